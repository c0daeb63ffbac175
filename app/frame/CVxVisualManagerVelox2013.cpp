#include "CVxVisualManagerVelox2013.h"

#include "RibbonHyperlink.h"
#include "RibbonSlider.h"

using vx::ribbon::RibbonCanvas;
using vx::ribbon::RibbonColour;
using vx::ribbon::RibbonRect;

CVxVisualManagerVelox2013::CVxVisualManagerVelox2013()
{
    SetAccentColour(kAccent);
}

void CVxVisualManagerVelox2013::OnDrawSliderThumb(RibbonCanvas& canvas, vx::ribbon::RibbonSlider& slider,
                                                  const RibbonRect& rect)
{
    const bool hot = slider.IsEnabled() && (slider.IsPressed() || slider.IsHighlighted());
    const RibbonColour colour = hot ? Roles().hot : Globals().face;
    RibbonRect thumb = rect;
    thumb.top = (rect.top + rect.bottom) / 2 - 5;
    thumb.bottom = (thumb.top + rect.bottom) / 2 + 4;
    thumb.left = (rect.left + rect.right) / 2 - 1;
    thumb.right = (thumb.left + rect.right) / 2 + 1;
    canvas.FillRect(thumb, colour);
    canvas.FrameRect(thumb, colour);
}

void CVxVisualManagerVelox2013::OnDrawSliderChannel(RibbonCanvas& canvas, vx::ribbon::RibbonSlider&,
                                                    const RibbonRect& rect)
{
    canvas.FillRect(rect, Globals().face);
    const int centre = (rect.left + rect.right) / 2;
    canvas.DrawLine({centre, rect.top - 2}, {centre, rect.bottom + 2}, Globals().face);
}

void CVxVisualManagerVelox2013::OnFillStatusBar(RibbonCanvas& canvas, const RibbonRect& rect)
{
    canvas.FillRect(rect, GetAccentColour());
}

RibbonColour CVxVisualManagerVelox2013::GetRibbonHyperlinkTextColor(const vx::ribbon::RibbonHyperlink& link) const
{
    if (!link.IsEnabled()) return RibbonVisualManager::GetRibbonHyperlinkTextColor(link);
    if (IsDarkTheme()) return link.IsHighlighted() ? GetAccentColour() : Roles().emphasis;
    return link.IsHighlighted() ? kHotLink : Roles().accentTint;
}
