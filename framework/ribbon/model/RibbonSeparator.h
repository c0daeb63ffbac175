#pragma once

#include "RibbonElement.h"

namespace vx::ribbon {

// A line between elements: vertical between panel columns, horizontal in menus.
class RibbonSeparator : public RibbonCloneable<RibbonSeparator, RibbonElement> {
public:
    RibbonSeparator() = default;
    explicit RibbonSeparator(bool horizontal) : horizontal_(horizontal) {}

    bool IsHorizontal() const { return horizontal_; }
    bool IsSeparator() const override { return true; }
    bool CanBeLarge() const override { return !horizontal_; }
    bool IsAlwaysLarge() const override { return !horizontal_; }
    bool IsTabStop() const override { return false; }
    bool CanBeAddedToQAT() const override { return false; }
    void CopyFrom(const RibbonElement& source) override;
    RibbonSize GetRegularSize(RibbonCanvas& canvas) override;
    RibbonSize GetIntermediateSize(RibbonCanvas& canvas) override;
    void OnDraw(RibbonCanvas& canvas) override;
    RibbonClickAction OnClick(RibbonPoint point) override { return RibbonClickAction::None; }

private:
    bool horizontal_ = false;
};

}  // namespace vx::ribbon
