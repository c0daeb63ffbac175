// The program's look over the ribbon's visual manager: its three styles with the orange-red
// accent; document tabs lit when active; the status bar on the accent colour with its page and
// zoom boxes, buttons, links and the flat zoom slider drawn on it, and no size grip; the search
// button of a find field on the accent tint; category tabs that keep joined to their category and
// show where they were squeezed; the message area open on its right; the File view's buttons,
// separators and logo. On a screen of 256 colours or fewer, or
// under a high-contrast theme, everything is drawn as the plain manager draws it.
#pragma once

#include "ribbon/model/RibbonImage.h"
#include "ribbon/model/RibbonVisualManager.h"

class CVxVisualManagerVelox2013 : public vx::ribbon::RibbonVisualManager {
public:
    static constexpr vx::ribbon::RibbonColour kAccent = vx::ribbon::RibbonColour::Rgb(240, 71, 28);
    static constexpr vx::ribbon::RibbonColour kHotLink = vx::ribbon::RibbonColour::Rgb(255, 159, 128);
    static constexpr vx::ribbon::RibbonColour kActiveTab = vx::ribbon::RibbonColour::Rgb(251, 251, 251);
    static constexpr vx::ribbon::RibbonColour kBackstageDisabledText = vx::ribbon::RibbonColour::Rgb(246, 145, 119);
    static constexpr vx::ribbon::RibbonColour kBackstageSeparator = vx::ribbon::RibbonColour::Rgb(242, 101, 65);

    CVxVisualManagerVelox2013();

    // The screen decides at every colour set-up; a test may decide in its place.
    void UsePlainLook(bool plain) { m_plainLook = plain; }
    bool UsesPlainLook() const { return m_plainLook; }

    void SetupColors() override;
    void OnDrawSliderThumb(vx::ribbon::RibbonCanvas& canvas, vx::ribbon::RibbonSlider& slider,
                           const vx::ribbon::RibbonRect& rect) override;
    void OnDrawSliderChannel(vx::ribbon::RibbonCanvas& canvas, vx::ribbon::RibbonSlider& slider,
                             const vx::ribbon::RibbonRect& rect) override;
    void OnFillStatusBar(vx::ribbon::RibbonCanvas& canvas, const vx::ribbon::RibbonRect& rect) override;
    void OnDrawStatusBarSizeBox(vx::ribbon::RibbonCanvas& canvas, const vx::ribbon::RibbonRect& rect) override;
    vx::ribbon::RibbonColour GetRibbonHyperlinkTextColor(const vx::ribbon::RibbonHyperlink& link) const override;
    vx::ribbon::RibbonColour GetRibbonEditBackgroundColor(const vx::ribbon::RibbonEdit& edit) const override;
    vx::ribbon::RibbonColour GetRibbonEditTextColor(const vx::ribbon::RibbonEdit& edit) const override;
    void OnFillEditSearchButton(vx::ribbon::RibbonCanvas& canvas, const vx::ribbon::RibbonRect& rect) override;
    void OnDrawRibbonButtonBorder(vx::ribbon::RibbonCanvas& canvas, vx::ribbon::RibbonButton& button) override;
    vx::ribbon::RibbonColour OnFillRibbonButton(vx::ribbon::RibbonCanvas& canvas,
                                                vx::ribbon::RibbonButton& button) override;
    vx::ribbon::RibbonColour OnDrawRibbonCategoryTab(vx::ribbon::RibbonCanvas& canvas, vx::ribbon::RibbonCategory& tab,
                                                     bool active) override;
    void OnDrawCaptionBarInfoArea(vx::ribbon::RibbonCanvas& canvas, const vx::ribbon::RibbonRect& rect) override;
    vx::ribbon::RibbonColour OnFillBackstageButton(vx::ribbon::RibbonCanvas& canvas, const vx::ribbon::RibbonRect& rect,
                                                   bool hot, bool shown, bool enabled) override;
    void OnDrawBackstageSeparator(vx::ribbon::RibbonCanvas& canvas, const vx::ribbon::RibbonRect& rect) override;
    void OnDrawBackstageLogo(vx::ribbon::RibbonCanvas& canvas, const vx::ribbon::RibbonRect& rect) override;

protected:
    vx::ribbon::RibbonColour GetActiveTabFill() const override;

private:
    static bool ScreenNeedsPlainLook();
    void DrawTabSqueezeMark(vx::ribbon::RibbonCanvas& canvas, const vx::ribbon::RibbonRect& tab, int ratio) const;

    bool m_plainLook = false;
    vx::ribbon::RibbonImage m_logo;
};
