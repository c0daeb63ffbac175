#include "RibbonProgressBar.h"

#include <algorithm>

#include "RibbonVisualManager.h"

namespace vx::ribbon {

void RibbonProgressBar::SetPos(int pos, bool redraw)
{
    // An infinite bar wraps around so it keeps moving.
    const int min = range_.Min();
    range_.SetPos(infinite_ ? min + (pos - min) % (range_.Max() - min + 1) : pos);
    if (redraw) Redraw();
}

void RibbonProgressBar::CopyFrom(const RibbonElement& source)
{
    RibbonElement::CopyFrom(source);
    const auto* bar = dynamic_cast<const RibbonProgressBar*>(&source);
    if (!bar) return;
    width_ = bar->width_;
    height_ = bar->height_;
    range_ = bar->range_;
    infinite_ = bar->infinite_;
}

void RibbonProgressBar::OnDraw(RibbonCanvas& canvas)
{
    RibbonVisualManager::Default().OnDrawProgress(canvas, *this, GetRect());
}

}  // namespace vx::ribbon
