/*
 * Describes a display-only ribbon element whose position lives in a RibbonRange, which clamps it
 * to the range. It reports a fixed size, takes no tab stop and no clicks, and cannot join the
 * quick access toolbar.
 */
#pragma once

#include "RibbonElement.h"
#include "RibbonRange.h"

namespace vx::ribbon {

// A progress bar; an infinite one shows activity without a known end.
class RibbonProgressBar : public RibbonCloneable<RibbonProgressBar, RibbonElement> {
public:
    RibbonProgressBar() = default;
    RibbonProgressBar(std::uint32_t id, int width, int height = 14) : RibbonCloneable(id), m_width(width), m_height(height) {}

    int GetRangeMin() const { return m_range.Min(); }
    int GetRangeMax() const { return m_range.Max(); }
    // Narrowing the range also moves the position: at 80, a new range of 0 to 50 leaves it at 50.
    // Nothing is redrawn here.
    void SetRange(int minimum, int maximum) { m_range.SetRange(minimum, maximum); }
    int GetPos() const { return m_range.Pos(); }
    void SetPos(int pos, bool redraw = true);
    bool IsInfinite() const { return m_infinite; }
    void SetInfinite(bool on) { m_infinite = on; }

    bool CanBeAddedToQAT() const override { return false; }
    bool IsTabStop() const override { return false; }
    void CopyFrom(const RibbonElement& source) override;
    RibbonSize GetIntermediateSize(RibbonCanvas& canvas) override { return {m_width, m_height}; }
    void OnDraw(RibbonCanvas& canvas) override;
    RibbonClickAction OnClick(RibbonPoint point) override { return RibbonClickAction::None; }

private:
    int m_width = 100;
    int m_height = 14;
    RibbonRange m_range;
    bool m_infinite = false;
};

}  // namespace vx::ribbon
