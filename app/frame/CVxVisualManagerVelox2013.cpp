/*
 * Draws the ribbon, status bar and backstage in flat colours taken from the theme's roles and one
 * accent colour. SetupColors settles m_plainLook, and the drawing and colour methods look at it
 * first: when it is set, they hand over to the base manager, or keep its result. Otherwise they
 * paint and, where they return a colour, choose it from the item's state. An edit box in the
 * status bar is shared work: OnFillRibbonButton leaves it unpainted, OnDrawRibbonButtonBorder
 * fills and frames it, and the two edit colour getters keep its text and background apart.
 */
#include "CVxVisualManagerVelox2013.h"

#include <algorithm>

#include <wx/gdicmn.h>
#include <wx/settings.h>

#include "CVxAVRibbonImages.h"
#include "ribbon/model/RibbonBar.h"
#include "ribbon/model/RibbonButton.h"
#include "ribbon/model/RibbonCategory.h"
#include "ribbon/model/RibbonEdit.h"
#include "ribbon/model/RibbonHyperlink.h"
#include "ribbon/model/RibbonSlider.h"

using vx::ribbon::RibbonButton;
using vx::ribbon::RibbonCanvas;
using vx::ribbon::RibbonColour;
using vx::ribbon::RibbonEdit;
using vx::ribbon::RibbonRect;
using Base = vx::ribbon::RibbonVisualManager;

namespace {

constexpr RibbonColour kWhite = RibbonColour::Rgb(255, 255, 255);
constexpr int kLogoBitmap = 797;
constexpr int kLogoWidth = 101;
constexpr int kLogoHeight = 41;
constexpr int kLogoFootRoom = 71;

// Null for a button that is not an edit box, which callers use as the test.
const RibbonEdit* AsEdit(const RibbonButton& button) { return dynamic_cast<const RibbonEdit*>(&button); }

}  // namespace

CVxVisualManagerVelox2013::CVxVisualManagerVelox2013()
{
    SetAccentColour(kAccent);
}

// True for 256 colours or fewer, or when the theme's name contains "contrast" in any case, so
// "HighContrast" counts.
bool CVxVisualManagerVelox2013::ScreenNeedsPlainLook()
{
    if (wxDisplayDepth() <= 8) return true;
    return wxSystemSettings::GetAppearance().GetName().Lower().Contains("contrast");
}

void CVxVisualManagerVelox2013::SetupColors()
{
    Base::SetupColors();
    // Settled here and not at each drawing, so a change of theme or colour depth shows only after
    // the colours are set up again.
    m_plainLook = ScreenNeedsPlainLook();
}

RibbonColour CVxVisualManagerVelox2013::GetActiveTabFill() const
{
    return m_plainLook ? Base::GetActiveTabFill() : kActiveTab;
}

void CVxVisualManagerVelox2013::OnDrawSliderThumb(RibbonCanvas& canvas, vx::ribbon::RibbonSlider& slider,
                                                  const RibbonRect& rect)
{
    if (m_plainLook) return Base::OnDrawSliderThumb(canvas, slider, rect);
    // A disabled slider stays in the face colour even with the pointer on it.
    const bool hot = slider.IsEnabled() && (slider.IsPressed() || slider.IsHighlighted());
    const RibbonColour colour = hot ? Roles().hot : Globals().face;
    RibbonRect thumb = rect;
    thumb.top = (rect.top + rect.bottom) / 2 - 5;
    // Worked out from the top just moved, not from rect.top, so the order of these lines matters;
    // right depends on left in the same way. A rect from 0 to 20 down and 0 to 10 across gives a
    // thumb from 5 to 16 and from 4 to 8.
    thumb.bottom = (thumb.top + rect.bottom) / 2 + 4;
    thumb.left = (rect.left + rect.right) / 2 - 1;
    thumb.right = (thumb.left + rect.right) / 2 + 1;
    canvas.FillRect(thumb, colour);
    canvas.FrameRect(thumb, colour);
}

void CVxVisualManagerVelox2013::OnDrawSliderChannel(RibbonCanvas& canvas, vx::ribbon::RibbonSlider& slider,
                                                    const RibbonRect& rect)
{
    if (m_plainLook) return Base::OnDrawSliderChannel(canvas, slider, rect);
    canvas.FillRect(rect, Globals().face);
    const int centre = (rect.left + rect.right) / 2;
    // A mark across the middle of the channel, reaching 2 pixels past it above and below.
    canvas.DrawLine({centre, rect.top - 2}, {centre, rect.bottom + 2}, Globals().face);
}

void CVxVisualManagerVelox2013::OnFillStatusBar(RibbonCanvas& canvas, const RibbonRect& rect)
{
    if (m_plainLook) return Base::OnFillStatusBar(canvas, rect);
    canvas.FillRect(rect, GetAccentColour());
}

void CVxVisualManagerVelox2013::OnDrawStatusBarSizeBox(RibbonCanvas& canvas, const RibbonRect& rect)
{
    // Only the plain look has a size box; otherwise nothing is drawn over the accent fill of the
    // status bar.
    if (m_plainLook) Base::OnDrawStatusBarSizeBox(canvas, rect);
}

RibbonColour CVxVisualManagerVelox2013::GetRibbonHyperlinkTextColor(const vx::ribbon::RibbonHyperlink& link) const
{
    if (m_plainLook || !link.IsEnabled()) return Base::GetRibbonHyperlinkTextColor(link);
    const bool hot = link.IsHighlighted();
    // The status bar is filled with the accent colour, so its links take colours of their own;
    // elsewhere a dark theme can use the accent itself for a highlighted link.
    if (link.IsInStatusBar()) {
        if (IsDarkTheme()) return hot ? Roles().frame : Roles().emphasis;
        return hot ? Roles().hot : Roles().frame;
    }
    if (IsDarkTheme()) return hot ? GetAccentColour() : Roles().emphasis;
    return hot ? kHotLink : Roles().accentTint;
}

RibbonColour CVxVisualManagerVelox2013::GetRibbonEditBackgroundColor(const RibbonEdit& edit) const
{
    if (m_plainLook || !edit.IsInStatusBar()) return Base::GetRibbonEditBackgroundColor(edit);
    // Under the pointer, background and text change places: GetRibbonEditTextColor returns the
    // same two colours the other way round. Change both together, or the text may vanish into its
    // background.
    return edit.IsHighlighted() ? Roles().statusBarHighlight : GetAccentColour();
}

RibbonColour CVxVisualManagerVelox2013::GetRibbonEditTextColor(const RibbonEdit& edit) const
{
    // A disabled edit takes the base's text colour but keeps the status bar background above.
    if (m_plainLook || !edit.IsInStatusBar() || !edit.IsEnabled()) return Base::GetRibbonEditTextColor(edit);
    return edit.IsHighlighted() ? GetAccentColour() : Roles().statusBarHighlight;
}

void CVxVisualManagerVelox2013::OnFillEditSearchButton(RibbonCanvas& canvas, const RibbonRect& rect)
{
    if (m_plainLook) return Base::OnFillEditSearchButton(canvas, rect);
    canvas.FillRect(rect, Roles().accentTint);
}

void CVxVisualManagerVelox2013::OnDrawRibbonButtonBorder(RibbonCanvas& canvas, RibbonButton& button)
{
    const RibbonEdit* edit = AsEdit(button);
    if (m_plainLook || !edit || !edit->IsInStatusBar()) return Base::OnDrawRibbonButtonBorder(canvas, button);
    // The fill is done here because OnFillRibbonButton skips edits. The accent frame blends into
    // the status bar and shows only around a highlighted edit.
    canvas.FillRect(edit->GetEditRect(), GetRibbonEditBackgroundColor(*edit));
    canvas.FrameRect(edit->GetEditRect(), GetAccentColour());
}

RibbonColour CVxVisualManagerVelox2013::OnFillRibbonButton(RibbonCanvas& canvas, RibbonButton& button)
{
    if (m_plainLook || !button.IsInStatusBar()) return Base::OnFillRibbonButton(canvas, button);
    // None, as nothing has been filled yet; the border step paints the edit.
    if (AsEdit(button)) return RibbonColour::None();
    const bool hot = button.IsHighlighted() && button.IsEnabled();
    // The pointer wins over the checked state: a checked button that is highlighted but not
    // pressed gets the tint. Pressed under the pointer, or checked without it, it gets the
    // emphasis colour, and a checked button keeps that when disabled.
    if (hot && !button.IsPressed()) canvas.FillRect(button.GetRect(), Roles().accentTint);
    else if (hot || button.IsChecked()) canvas.FillRect(button.GetRect(), Roles().emphasis);
    return kWhite;
}

RibbonColour CVxVisualManagerVelox2013::OnDrawRibbonCategoryTab(RibbonCanvas& canvas, vx::ribbon::RibbonCategory& tab,
                                                                bool active)
{
    const vx::ribbon::RibbonBar* bar = tab.GetBar();
    if (m_plainLook || !bar) return Base::OnDrawRibbonCategoryTab(canvas, tab, active);
    const bool dropped = bar->GetDroppedCategory() == &tab;
    // With the ribbon minimized, the active tab looks like the others unless its category is
    // dropped down.
    active = active && (!bar->IsMinimized() || dropped);
    const bool hot = tab.IsTabHighlighted() && !dropped;
    RibbonRect rect = tab.GetTabRect();
    rect.top += 2;
    // Drawn before the tab's body yet not covered by it: for a tab from 10 to 70 the mark is at 69
    // and the body ends at 68.
    if (bar->GetTabTruncateRatio() > 0) DrawTabSqueezeMark(canvas, rect, bar->GetTabTruncateRatio());
    if (!active) return hot ? Roles().emphasis : Roles().text;
    const RibbonRect body{rect.left, rect.top, rect.right - 2, rect.bottom};
    canvas.FillRect(body, Roles().categoryFill);
    // Up the left side, along the top and down the right; the bottom stays open so the tab runs
    // into the category below.
    canvas.DrawLine({body.left, body.bottom}, {body.left, body.top}, Roles().categoryPen);
    canvas.DrawLine({body.left, body.top}, {body.right, body.top}, Roles().categoryPen);
    canvas.DrawLine({body.right, body.top}, {body.right, body.bottom}, Roles().categoryPen);
    const RibbonColour own = CategoryColourToRgb(tab.GetTabColour());
    // A tab with a colour of its own returns it darkened, and one without returns the emphasis
    // colour.
    return own.IsNone() ? Roles().emphasis : own.Darker(0.4);
}

void CVxVisualManagerVelox2013::DrawTabSqueezeMark(RibbonCanvas& canvas, const RibbonRect& tab, int ratio) const
{
    const int half = ratio / 2;
    // The mark's alpha follows the squeeze in opposite directions. In the light gray style it
    // rises from 50 and stops at 150; in the others it falls from 100 and stops at 10. A ratio of
    // 60 gives 80 and 70, and a ratio of 200 gives 150 and 10.
    const RibbonColour colour = GetStyle() == vx::ribbon::RibbonVisualStyle::LightGray
                                    ? Globals().text.PixelAlpha(half >= 101 ? 150 : half + 50)
                                    : Globals().face.PixelAlpha(half >= 91 ? 10 : 100 - half);
    canvas.DrawLine({tab.right - 1, tab.top}, {tab.right - 1, tab.bottom}, colour);
}

void CVxVisualManagerVelox2013::OnDrawCaptionBarInfoArea(RibbonCanvas& canvas, const RibbonRect& rect)
{
    if (m_plainLook) return Base::OnDrawCaptionBarInfoArea(canvas, rect);
    canvas.FillRect(rect, Roles().captionInfoFill);
    // Open on the right: the area runs on into the bar's buttons.
    const int right = rect.right - 1;
    const int bottom = rect.bottom - 1;
    canvas.DrawLine({right, rect.top}, {rect.left, rect.top}, Roles().captionInfoBorder);
    canvas.DrawLine({rect.left, rect.top}, {rect.left, bottom}, Roles().captionInfoBorder);
    canvas.DrawLine({rect.left, bottom}, {right, bottom}, Roles().captionInfoBorder);
}

RibbonColour CVxVisualManagerVelox2013::OnFillBackstageButton(RibbonCanvas& canvas, const RibbonRect& rect, bool hot,
                                                              bool shown, bool enabled)
{
    if (m_plainLook) return Base::OnFillBackstageButton(canvas, rect, hot, shown, enabled);
    // The pointer wins over the shown page, and a disabled button gets no fill in either case.
    if (hot && enabled) canvas.FillRect(rect, Roles().emphasis);
    else if (shown && enabled) canvas.FillRect(rect, Roles().accentTint);
    return enabled ? kWhite : kBackstageDisabledText;
}

void CVxVisualManagerVelox2013::OnDrawBackstageSeparator(RibbonCanvas& canvas, const RibbonRect& rect)
{
    if (m_plainLook) return Base::OnDrawBackstageSeparator(canvas, rect);
    const int y = rect.Centre().y;
    canvas.DrawLine({rect.left, y}, {rect.right, y}, kBackstageSeparator);
}

void CVxVisualManagerVelox2013::OnDrawBackstageLogo(RibbonCanvas& canvas, const RibbonRect& rect)
{
    if (m_plainLook) return Base::OnDrawBackstageLogo(canvas, rect);
    // Loaded at the first drawing and kept. A failed load leaves m_logo empty, so nothing is drawn
    // and the next drawing tries again.
    if (m_logo.IsEmpty()) {
        const vx::ribbon::RibbonImageList logo = CVxAVRibbonImages::LoadSingle(kLogoBitmap);
        if (const vx::ribbon::RibbonImage* image = logo.Get(0)) m_logo = *image;
    }
    if (m_logo.IsEmpty()) return;
    const int x = (rect.right - rect.left - kLogoWidth) / 2;
    // The top sits 71 pixels above the bottom edge, leaving 30 below a logo 41 high, but never
    // above the rect: from 0 to 500 it is 429, from 0 to 60 it is 0.
    const int y = std::max(rect.top, rect.bottom - kLogoFootRoom);
    canvas.DrawImage(m_logo, RibbonRect::FromSize(x, y, kLogoWidth, kLogoHeight), false);
}
