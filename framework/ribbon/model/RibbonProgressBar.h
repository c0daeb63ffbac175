#pragma once

#include "RibbonElement.h"
#include "RibbonRange.h"

namespace vx::ribbon {

// A progress bar; an infinite one shows activity without a known end.
class RibbonProgressBar : public RibbonCloneable<RibbonProgressBar, RibbonElement> {
public:
    RibbonProgressBar() = default;
    RibbonProgressBar(std::uint32_t id, int width, int height = 14) : RibbonCloneable(id), width_(width), height_(height) {}

    int GetRangeMin() const { return range_.Min(); }
    int GetRangeMax() const { return range_.Max(); }
    void SetRange(int minimum, int maximum) { range_.SetRange(minimum, maximum); }
    int GetPos() const { return range_.Pos(); }
    void SetPos(int pos, bool redraw = true);
    bool IsInfinite() const { return infinite_; }
    void SetInfinite(bool on) { infinite_ = on; }

    bool CanBeAddedToQAT() const override { return false; }
    bool IsTabStop() const override { return false; }
    void CopyFrom(const RibbonElement& source) override;
    RibbonSize GetIntermediateSize(RibbonCanvas& canvas) override { return {width_, height_}; }
    void OnDraw(RibbonCanvas& canvas) override;
    RibbonClickAction OnClick(RibbonPoint point) override { return RibbonClickAction::None; }

private:
    int width_ = 100;
    int height_ = 14;
    RibbonRange range_;
    bool infinite_ = false;
};

}  // namespace vx::ribbon
