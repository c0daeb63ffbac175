/*
 * Builds the find box and, on demand, gives it the one search image it needs.
 */
#include "CVxAVRibbonFindEditBox.h"

#include "CVxAVRibbonImages.h"
#include "ProgramCommandIds.h"

CVxAVRibbonFindEditBox::CVxAVRibbonFindEditBox() : RibbonCloneable(ProgramCommandIds::kFindBox, kWidth, std::wstring(), -1) {}

void CVxAVRibbonFindEditBox::SetSearchIcon()
{
    if (m_searchIconSet || !IsSearchMode()) return;
    const vx::ribbon::RibbonImageList images =
        CVxAVRibbonImages::LoadList(kSearchImages, CVxAVRibbonImages::kSmall, CVxAVRibbonImages::kSmall);
    if (const vx::ribbon::RibbonImage* icon = images.Get(kSearchIcon)) SetSearchImage(*icon);
    // Set even when the list has no such image, so the load is not tried again.
    m_searchIconSet = 1;
}
