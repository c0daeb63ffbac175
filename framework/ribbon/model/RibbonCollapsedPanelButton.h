#pragma once

#include "RibbonButton.h"

namespace vx::ribbon {

// What a panel shows when the ribbon is too narrow for it: one large button that drops the
// whole panel.
class RibbonCollapsedPanelButton : public RibbonCloneable<RibbonCollapsedPanelButton, RibbonButton> {
public:
    RibbonCollapsedPanelButton() = default;

    bool CanBeAddedToQAT() const override { return false; }
    bool HasDropDown() const override { return true; }
    RibbonPopupKind GetPopupKind() const override { return RibbonPopupKind::Panel; }
    RibbonClickAction OnClick(RibbonPoint point) override { return RibbonClickAction::DropDown; }
    void DrawImage(RibbonCanvas& canvas, const RibbonRect& rect, bool large) override;
};

}  // namespace vx::ribbon
