// The program's look over the ribbon's visual manager: its three styles with the orange-red
// accent, the status bar on the accent colour with the zoom slider drawn flat on it in the face
// colour (hot while used), the browse button filled with the accent tint, no size grip on the
// status bar, and hyperlinks in the accent colours.
#pragma once

#include "RibbonVisualManager.h"

class CVxVisualManagerVelox2013 : public vx::ribbon::RibbonVisualManager {
public:
    static constexpr vx::ribbon::RibbonColour kAccent = vx::ribbon::RibbonColour::Rgb(240, 71, 28);
    static constexpr vx::ribbon::RibbonColour kHotLink = vx::ribbon::RibbonColour::Rgb(255, 159, 128);

    CVxVisualManagerVelox2013();

    void OnDrawSliderThumb(vx::ribbon::RibbonCanvas& canvas, vx::ribbon::RibbonSlider& slider,
                           const vx::ribbon::RibbonRect& rect) override;
    void OnDrawSliderChannel(vx::ribbon::RibbonCanvas& canvas, vx::ribbon::RibbonSlider& slider,
                             const vx::ribbon::RibbonRect& rect) override;
    void OnFillStatusBar(vx::ribbon::RibbonCanvas& canvas, const vx::ribbon::RibbonRect& rect) override;
    void OnDrawStatusBarSizeBox(vx::ribbon::RibbonCanvas&, const vx::ribbon::RibbonRect&) override {}
    vx::ribbon::RibbonColour GetRibbonHyperlinkTextColor(const vx::ribbon::RibbonHyperlink& link) const override;
};
