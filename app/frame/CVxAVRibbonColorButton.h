// The program's colour button: ten columns of 16 by 16 boxes, a More Colors button, and by its
// creation type an automatic choice on top: 1 "No Color" (no colour), 2 the automatic colour
// (black); any other type has none. The caption part does not fire the command by itself.
#pragma once

#include "ribbon/model/RibbonColourButton.h"

class CVxAVRibbonColorButton : public vx::ribbon::RibbonCloneable<CVxAVRibbonColorButton, vx::ribbon::RibbonColourButton> {
public:
    static constexpr int kNoColorType = 1;
    static constexpr int kAutomaticType = 2;

    CVxAVRibbonColorButton() = default;
    CVxAVRibbonColorButton(std::uint32_t id, const std::wstring& text, vx::ribbon::RibbonColour colour, int type);
};
