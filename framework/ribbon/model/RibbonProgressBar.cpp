#include "RibbonProgressBar.h"

#include <algorithm>

#include "RibbonVisualManager.h"

namespace vx::ribbon {

void RibbonProgressBar::SetRange(int minimum, int maximum)
{
    min_ = std::min(minimum, maximum);
    max_ = std::max(minimum, maximum);
    pos_ = std::clamp(pos_, min_, max_);
}

void RibbonProgressBar::SetPos(int pos, bool redraw)
{
    // An infinite bar wraps around so it keeps moving.
    pos_ = infinite_ && max_ > min_ ? min_ + (pos - min_) % (max_ - min_ + 1) : std::clamp(pos, min_, max_);
    if (redraw) Redraw();
}

void RibbonProgressBar::CopyFrom(const RibbonElement& source)
{
    RibbonElement::CopyFrom(source);
    const auto* bar = dynamic_cast<const RibbonProgressBar*>(&source);
    if (!bar) return;
    width_ = bar->width_;
    height_ = bar->height_;
    min_ = bar->min_;
    max_ = bar->max_;
    pos_ = bar->pos_;
    infinite_ = bar->infinite_;
}

void RibbonProgressBar::OnDraw(RibbonCanvas& canvas)
{
    RibbonVisualManager::Default().OnDrawProgress(canvas, *this, GetRect());
}

}  // namespace vx::ribbon
