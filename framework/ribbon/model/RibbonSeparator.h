/*
 * Describes a ribbon element that only divides its neighbours: no click, no tab stop, no place in
 * the quick access toolbar. One flag, set at construction or by CopyFrom, decides its direction,
 * its size and whether it counts as large.
 */
#pragma once

#include "RibbonElement.h"

namespace vx::ribbon {

// A line between elements: vertical between panel columns, horizontal in menus.
class RibbonSeparator : public RibbonCloneable<RibbonSeparator, RibbonElement> {
public:
    // Vertical unless told otherwise.
    RibbonSeparator() = default;
    explicit RibbonSeparator(bool horizontal) : m_horizontal(horizontal) {}

    bool IsSeparator() const override { return true; }
    bool CanBeLarge() const override { return !m_horizontal; }
    bool IsAlwaysLarge() const override { return !m_horizontal; }
    bool IsTabStop() const override { return false; }
    bool CanBeAddedToQAT() const override { return false; }
    void CopyFrom(const RibbonElement& source) override;
    RibbonSize GetRegularSize(RibbonCanvas& canvas) override;
    RibbonSize GetIntermediateSize(RibbonCanvas& canvas) override;
    void OnDraw(RibbonCanvas& canvas) override;
    RibbonClickAction OnClick(RibbonPoint point) override { return RibbonClickAction::None; }

private:
    bool m_horizontal = false;
};

}  // namespace vx::ribbon
