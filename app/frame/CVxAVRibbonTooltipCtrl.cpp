/*
 * Looks up the tooltip's picture through the main frame by command id. Size and drawing each ask
 * Picture again, so no pointer is kept between them; without a frame or an image the size is empty
 * and nothing is drawn.
 */
#include "CVxAVRibbonTooltipCtrl.h"

#include "CVxAVAppFrame.h"
#include "ribbon/model/RibbonImageList.h"

const vx::ribbon::RibbonImage* CVxAVRibbonTooltipCtrl::Picture() const
{
    const CVxAVAppFrame* frame = CVxAVAppFrame::Main();
    const vx::ribbon::RibbonImageList* images = frame ? frame->GetTooltipImage(GetCommandId()) : nullptr;
    return images ? images->Get(0) : nullptr;
}

vx::ribbon::RibbonSize CVxAVRibbonTooltipCtrl::GetIconSize() const
{
    const vx::ribbon::RibbonImage* picture = Picture();
    return picture ? vx::ribbon::RibbonSize{picture->width, picture->height} : vx::ribbon::RibbonSize{};
}

void CVxAVRibbonTooltipCtrl::OnDrawIcon(vx::ribbon::RibbonCanvas& canvas, const vx::ribbon::RibbonRect& rect)
{
    if (const vx::ribbon::RibbonImage* picture = Picture()) canvas.DrawImage(*picture, rect, false);
}
