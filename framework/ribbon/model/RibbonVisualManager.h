#pragma once

#include <memory>
#include <string>

#include "RibbonCanvas.h"
#include "RibbonCategoryColour.h"
#include "RibbonContextCaption.h"
#include "RibbonDocumentTab.h"
#include "RibbonGlobalColours.h"
#include "RibbonRoleColours.h"
#include "RibbonVisualStyle.h"

namespace vx::ribbon {

class RibbonBar;
class RibbonButton;
class RibbonCategory;
class RibbonEdit;
class RibbonHyperlink;
class RibbonMainButton;
class RibbonPanel;
class RibbonProgressBar;
class RibbonSlider;

// Draws every part of the ribbon in one of three styles with an accent colour. The program
// installs a subclass as the default to change colours or any drawing hook.
class RibbonVisualManager {
public:
    RibbonVisualManager();
    virtual ~RibbonVisualManager() = default;

    static RibbonVisualManager& Default();
    // Takes the manager and sets its colours up; null restores the plain manager.
    static void SetDefault(std::unique_ptr<RibbonVisualManager> manager);

    void SetStyle(RibbonVisualStyle style);
    RibbonVisualStyle GetStyle() const { return m_style; }
    RibbonColour GetAccentColour() const { return m_accent; }
    void SetAccentColour(RibbonColour colour);
    const RibbonGlobalColours& Globals() const { return m_globals; }
    const RibbonRoleColours& Roles() const { return m_roles; }
    static RibbonColour CategoryColourToRgb(RibbonCategoryColour colour);

    // Colour set-up: the roles from the style and accent, after the global palette.
    virtual void SetupColors();
    virtual void ModifyGlobalColors();
    virtual bool IsDarkTheme() const { return m_style == RibbonVisualStyle::DarkGray; }

    virtual void OnFillBar(RibbonCanvas& canvas, const RibbonRect& rect);
    virtual void OnFillStatusBar(RibbonCanvas& canvas, const RibbonRect& rect) { OnFillBar(canvas, rect); }
    virtual void OnDrawMainButton(RibbonCanvas& canvas, RibbonMainButton& button);
    // Answers the tab's text colour.
    virtual RibbonColour OnDrawRibbonCategoryTab(RibbonCanvas& canvas, RibbonCategory& tab, bool active);
    virtual void OnDrawRibbonCategory(RibbonCanvas& canvas, RibbonCategory& category, const RibbonRect& rect);
    virtual void OnDrawContextCaption(RibbonCanvas& canvas, const RibbonContextCaption& caption);
    virtual void OnDrawPanel(RibbonCanvas& canvas, RibbonPanel& panel);
    virtual void OnDrawLaunchButton(RibbonCanvas& canvas, RibbonButton& button);
    // Answers the text colour, None for the default.
    virtual RibbonColour OnFillRibbonButton(RibbonCanvas& canvas, RibbonButton& button);
    virtual void OnDrawRibbonButtonBorder(RibbonCanvas& canvas, RibbonButton& button);
    virtual void OnFillHighlightedArea(RibbonCanvas& canvas, const RibbonRect& rect, RibbonColour colour);
    virtual void OnDrawMenuArrow(RibbonCanvas& canvas, const RibbonRect& rect, RibbonColour colour);
    virtual void OnDrawCheckBox(RibbonCanvas& canvas, const RibbonRect& box, bool checked, bool highlighted,
                                bool enabled);
    virtual void OnDrawRadioButton(RibbonCanvas& canvas, const RibbonRect& box, bool checked, bool highlighted,
                                   bool enabled);
    virtual void OnDrawSeparator(RibbonCanvas& canvas, const RibbonRect& rect, bool horizontal);
    virtual void OnDrawSpinButtons(RibbonCanvas& canvas, const RibbonRect& rect, bool enabled);
    virtual void OnDrawComboDropButton(RibbonCanvas& canvas, const RibbonRect& rect, bool highlighted, bool enabled);
    // Behind the image of a search field's button; the plain manager leaves the field's own fill.
    virtual void OnFillEditSearchButton(RibbonCanvas&, const RibbonRect&) {}
    virtual RibbonColour GetRibbonEditBackgroundColor(const RibbonEdit& edit) const;
    virtual RibbonColour GetRibbonEditTextColor(const RibbonEdit& edit) const;
    virtual RibbonColour GetRibbonHyperlinkTextColor(const RibbonHyperlink& link) const;
    virtual void OnDrawSliderChannel(RibbonCanvas& canvas, RibbonSlider& slider, const RibbonRect& rect);
    virtual void OnDrawSliderThumb(RibbonCanvas& canvas, RibbonSlider& slider, const RibbonRect& rect);
    virtual void OnDrawSliderZoomButton(RibbonCanvas& canvas, RibbonSlider& slider, const RibbonRect& rect,
                                        bool zoomIn);
    virtual void OnDrawProgress(RibbonCanvas& canvas, RibbonProgressBar& progress, const RibbonRect& rect);
    virtual void OnDrawMinimizeButton(RibbonCanvas& canvas, const RibbonRect& rect, bool minimized);
    virtual void OnDrawQatCustomizeButton(RibbonCanvas& canvas, const RibbonRect& rect);
    virtual void OnDrawKeyTip(RibbonCanvas& canvas, RibbonPoint centre, const std::wstring& keys);
    virtual void OnFillToolTip(RibbonCanvas& canvas, const RibbonRect& rect);
    // List items of drop-downs; answers the text colour, None for the default.
    virtual RibbonColour OnFillListBoxItem(RibbonCanvas& canvas, const RibbonRect& rect, bool highlighted,
                                           bool selected);
    virtual void OnDrawCaptionBarInfoArea(RibbonCanvas& canvas, const RibbonRect& rect);
    virtual void OnDrawStatusBarSizeBox(RibbonCanvas& canvas, const RibbonRect& rect);
    // The frame's icon and title in the bar's caption area; the text keeps inside textRect.
    virtual void OnDrawCaption(RibbonCanvas& canvas, RibbonBar& bar, const RibbonRect& captionRect,
                               const RibbonRect& textRect);
    // Document tabs of the frame.
    virtual void OnDrawTab(RibbonCanvas& canvas, const RibbonDocumentTab& tab);
    // The File view's column of buttons on the accent colour: a button's fill, answering its text
    // colour; a separator; the logo at the column's foot.
    virtual RibbonColour OnFillBackstageButton(RibbonCanvas& canvas, const RibbonRect& rect, bool hot, bool shown,
                                               bool enabled);
    virtual void OnDrawBackstageSeparator(RibbonCanvas& canvas, const RibbonRect& rect);
    virtual void OnDrawBackstageLogo(RibbonCanvas&, const RibbonRect&) {}

protected:
    virtual RibbonColour GetActiveTabFill() const { return m_globals.light; }
    void DrawArrow(RibbonCanvas& canvas, RibbonPoint centre, bool down, RibbonColour colour);
    void DrawTabColourBar(RibbonCanvas& canvas, const RibbonDocumentTab& tab, const RibbonRect& rect);
    void DrawTabFrame(RibbonCanvas& canvas, const RibbonDocumentTab& tab, const RibbonRect& rect);

private:
    RibbonVisualStyle m_style = RibbonVisualStyle::White;
    RibbonColour m_accent = RibbonColour::Rgb(43, 87, 154);
    RibbonGlobalColours m_globals;
    RibbonRoleColours m_roles;
};

}  // namespace vx::ribbon
