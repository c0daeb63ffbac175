// The ribbon's Redo button (command 57644): the Undo button with the texts of redo actions under
// its history list.
#pragma once

#include "CVxAVRibbonUndoButton.h"

class CVxAVRibbonRedoButton : public vx::ribbon::RibbonCloneable<CVxAVRibbonRedoButton, CVxAVRibbonUndoButton> {
public:

    CVxAVRibbonRedoButton();
    CVxAVRibbonRedoButton(std::uint32_t id, const std::wstring& text, int smallImage = -1, int largeImage = -1);
};
