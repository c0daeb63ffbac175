// The status bar's search box: an edit box that fires the find command (33074), with a search
// button whose image is set once, the first time the status bar lays it out.
#pragma once

#include "ribbon/model/RibbonEdit.h"

class CVxAVRibbonFindEditBox : public vx::ribbon::RibbonCloneable<CVxAVRibbonFindEditBox, vx::ribbon::RibbonEdit> {
public:
    static constexpr int kWidth = 140;
    static constexpr int kSearchImages = 745;
    static constexpr int kSearchIcon = 3;

    CVxAVRibbonFindEditBox();

    // Nothing after the first call, or while the box is not in search mode.
    void SetSearchIcon();

private:
    int m_searchIconSet = 0;
};
