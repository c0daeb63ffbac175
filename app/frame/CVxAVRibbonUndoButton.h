// The ribbon's Undo button (command 57643): a split button whose list shows the undo history.
#pragma once

#include "ribbon/model/RibbonUndoButton.h"

class CVxAVRibbonUndoButton : public vx::ribbon::RibbonCloneable<CVxAVRibbonUndoButton, vx::ribbon::RibbonUndoButton> {
public:
    CVxAVRibbonUndoButton() = default;
    CVxAVRibbonUndoButton(std::uint32_t id, const std::wstring& text, int smallImage = -1, int largeImage = -1)
        : RibbonCloneable(id, text, smallImage, largeImage)
    {
    }
};
