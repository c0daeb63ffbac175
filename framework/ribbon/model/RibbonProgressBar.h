#pragma once

#include "RibbonElement.h"

namespace vx::ribbon {

// A progress bar; an infinite one shows activity without a known end.
class RibbonProgressBar : public RibbonCloneable<RibbonProgressBar, RibbonElement> {
public:
    RibbonProgressBar() = default;
    RibbonProgressBar(std::uint32_t id, int width, int height = 14) : RibbonCloneable(id), width_(width), height_(height) {}

    int GetRangeMin() const { return min_; }
    int GetRangeMax() const { return max_; }
    void SetRange(int minimum, int maximum);
    int GetPos() const { return pos_; }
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
    int min_ = 0;
    int max_ = 100;
    int pos_ = 0;
    bool infinite_ = false;
};

}  // namespace vx::ribbon
