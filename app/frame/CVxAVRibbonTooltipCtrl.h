// The ribbon's extended tooltip: the tooltip of a panel's launch button shows the picture that
// its owner gave the panel, beside the description.
#pragma once

#include "ribbon/view/RibbonToolTipWindow.h"

namespace vx::ribbon {
struct RibbonImage;
}

class CVxAVRibbonTooltipCtrl : public vx::ribbon::RibbonToolTipWindow {
public:
    explicit CVxAVRibbonTooltipCtrl(wxWindow* parent) : RibbonToolTipWindow(parent) {}

    vx::ribbon::RibbonSize GetIconSize() const override;

protected:
    void OnDrawIcon(vx::ribbon::RibbonCanvas& canvas, const vx::ribbon::RibbonRect& rect) override;

private:
    const vx::ribbon::RibbonImage* Picture() const;
};
