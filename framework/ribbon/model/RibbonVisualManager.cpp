/*
 * Paints the ribbon's elements on a canvas in colours that follow from a style and an accent
 * colour. One shared manager is installed at a time; elements reach it through Default and pass
 * themselves or their rectangles to its drawing methods. SetupColors turns the two settings into
 * global and role colours, and must run again after either changes. Several fill methods return a
 * text colour, which hands the choice of label colour back to the caller, with None meaning that
 * they propose none.
 */
#include "RibbonVisualManager.h"

#include <algorithm>

#include "RibbonBar.h"
#include "RibbonCategory.h"
#include "RibbonEdit.h"
#include "RibbonHyperlink.h"
#include "RibbonMainButton.h"
#include "RibbonMetrics.h"
#include "RibbonPanel.h"
#include "RibbonProgressBar.h"
#include "RibbonSlider.h"
#include "RibbonTextFormat.h"

namespace vx::ribbon {

namespace {

// The one slot for the shared manager, held in a function-local static so it exists from the first
// call on; it is empty until Default or SetDefault fills it.
std::unique_ptr<RibbonVisualManager>& Installed()
{
    static std::unique_ptr<RibbonVisualManager> manager;
    return manager;
}

const RibbonColour kWhite = RibbonColour::Rgb(255, 255, 255);

// Picks by style; white also serves as the fallback for a value outside the enum.
RibbonColour StyleValue(RibbonVisualStyle style, RibbonColour white, RibbonColour lightGray, RibbonColour darkGray)
{
    switch (style) {
    case RibbonVisualStyle::LightGray:
        return lightGray;
    case RibbonVisualStyle::DarkGray:
        return darkGray;
    case RibbonVisualStyle::White:
        break;
    }
    return white;
}

}  // namespace

RibbonVisualManager::RibbonVisualManager() { SetupColors(); }

RibbonVisualManager& RibbonVisualManager::Default()
{
    // Made on demand, so drawing works without any earlier SetDefault call.
    if (!Installed()) Installed() = std::make_unique<RibbonVisualManager>();
    return *Installed();
}

void RibbonVisualManager::SetDefault(std::unique_ptr<RibbonVisualManager> manager)
{
    // The previous manager is destroyed here, so a reference from an earlier Default call must not
    // be kept. Passing null goes back to a stock manager, made by the Default call below.
    Installed() = std::move(manager);
    // A subclass's own set-up only runs once it is fully made.
    Default().SetupColors();
}

void RibbonVisualManager::SetStyle(RibbonVisualStyle style)
{
    m_style = style;
    SetupColors();
}

void RibbonVisualManager::SetAccentColour(RibbonColour colour)
{
    m_accent = colour;
    SetupColors();
}

// Base colours for category tabs and context captions. None comes back as an empty colour to be
// tested with IsNone: OnDrawRibbonCategoryTab then draws no strip, and OnDrawContextCaption takes
// the accent.
RibbonColour RibbonVisualManager::CategoryColourToRgb(RibbonCategoryColour colour)
{
    switch (colour) {
    case RibbonCategoryColour::Red:
        return RibbonColour::Rgb(255, 160, 160);
    case RibbonCategoryColour::Orange:
        return RibbonColour::Rgb(239, 189, 55);
    case RibbonCategoryColour::Yellow:
        return RibbonColour::Rgb(253, 229, 27);
    case RibbonCategoryColour::Green:
        return RibbonColour::Rgb(113, 190, 89);
    case RibbonCategoryColour::Blue:
        return RibbonColour::Rgb(128, 177, 196);
    case RibbonCategoryColour::Indigo:
        return RibbonColour::Rgb(114, 163, 224);
    case RibbonCategoryColour::Violet:
        return RibbonColour::Rgb(214, 178, 209);
    case RibbonCategoryColour::None:
        break;
    }
    return RibbonColour::None();
}

void RibbonVisualManager::ModifyGlobalColors()
{
    const RibbonVisualStyle s = m_style;
    // The values run white, light gray, dark gray in each call; a swapped pair would still
    // compile.
    m_globals.face = StyleValue(s, kWhite, RibbonColour::Rgb(241, 241, 241), RibbonColour::Rgb(222, 222, 222));
    m_globals.text = StyleValue(s, RibbonColour::Rgb(68, 68, 68), RibbonColour::Rgb(68, 68, 68),
                               RibbonColour::Rgb(38, 38, 38));
    m_globals.lightBorder = StyleValue(s, RibbonColour::Rgb(238, 238, 238), RibbonColour::Rgb(230, 230, 230),
                                      RibbonColour::Rgb(224, 224, 224));
    m_globals.highlight = kWhite;
    m_globals.darkBorder = StyleValue(s, RibbonColour::Rgb(162, 162, 162), RibbonColour::Rgb(198, 198, 198),
                                     RibbonColour::Rgb(171, 171, 171));
    m_globals.light = StyleValue(s, kWhite, RibbonColour::Rgb(250, 250, 250), RibbonColour::Rgb(243, 243, 243));
}

void RibbonVisualManager::SetupColors()
{
    // Has to come first: the roles below copy or blend the globals.
    ModifyGlobalColors();
    RibbonRoleColours& r = m_roles;
    r.barFill = m_globals.face;
    r.text = m_globals.text;
    r.disabledText = StyleValue(m_style, RibbonColour::Rgb(160, 160, 160), RibbonColour::Rgb(160, 160, 160),
                                RibbonColour::Rgb(130, 130, 130));
    r.emphasis = m_accent;
    r.accentTint = m_accent.PixelAlpha(m_style == RibbonVisualStyle::LightGray ? 85 : 125);
    r.hot = m_accent.Blend(kWhite, 40);
    r.frame = m_globals.darkBorder;
    // Three states of one accent, told apart by the blend amount alone: 85 when highlighted, 65
    // when pressed, 75 when checked.
    r.highlightFill = m_accent.Blend(kWhite, 85);
    r.pressedFill = m_accent.Blend(kWhite, 65);
    r.checkedFill = m_accent.Blend(kWhite, 75);
    r.pressedText = m_globals.text;
    r.editBackground = kWhite;
    r.editBackgroundDisabled = m_globals.face;
    r.editBorder = m_globals.darkBorder.Blend(kWhite, 30);
    // Text on the accent colour and the fill under accent-coloured text: pale, so both read.
    r.statusBarHighlight = m_accent.Blend(kWhite, 85);
    r.categoryFill = m_globals.light;
    r.categoryPen = m_globals.darkBorder.Blend(kWhite, 30);
    // From here on the values are fixed and follow neither style nor accent.
    r.captionInfoFill = RibbonColour::Rgb(255, 242, 157);
    r.captionInfoBorder = RibbonColour::Rgb(217, 195, 96);
    r.keyTipFill = RibbonColour::Rgb(64, 64, 64);
    r.keyTipText = kWhite;
}

// The point is the arrow's middle, not its tip: for 10,10 the down arrow has corners 7,9, 14,9 and
// 10,13, the up arrow 6,12, 14,12 and 10,8.
void RibbonVisualManager::DrawArrow(RibbonCanvas& canvas, RibbonPoint c, bool down, RibbonColour colour)
{
    if (down) canvas.FillPolygon({{c.x - 3, c.y - 1}, {c.x + 4, c.y - 1}, {c.x, c.y + 3}}, colour);
    else canvas.FillPolygon({{c.x - 4, c.y + 2}, {c.x + 4, c.y + 2}, {c.x, c.y - 2}}, colour);
}

void RibbonVisualManager::OnFillBar(RibbonCanvas& canvas, const RibbonRect& rect) { canvas.FillRect(rect, m_roles.barFill); }

void RibbonVisualManager::OnDrawMainButton(RibbonCanvas& canvas, RibbonMainButton& button)
{
    const RibbonRect rect = button.GetRect();
    RibbonColour fill = m_accent;
    // Pressed or dropped down wins over highlighted, as both can hold at once.
    if (button.IsPressed() || button.IsDroppedDown()) fill = m_accent.PixelAlpha(85);
    else if (button.IsHighlighted()) fill = m_accent.PixelAlpha(115);
    canvas.FillRect(rect, fill);
    canvas.DrawText(button.GetScenicText(), rect, kWhite, kTextCentre | kTextVCentre | kTextSingleLine);
}

// Paints the tab's background and returns the colour for its label. An inactive tab gets at most
// its coloured strip; an active one also gets a filled body with a pen line on the left, top and
// right, open below toward the category.
RibbonColour RibbonVisualManager::OnDrawRibbonCategoryTab(RibbonCanvas& canvas, RibbonCategory& tab, bool active)
{
    const RibbonRect rect = tab.GetTabRect();
    const RibbonColour own = CategoryColourToRgb(tab.GetTabColour());
    if (!own.IsNone()) canvas.FillRect({rect.left, rect.top, rect.right, rect.top + 3}, own);
    if (!active) return tab.IsTabHighlighted() ? m_roles.emphasis : m_roles.text;
    // The body starts 2 down, so the two upper rows of the 3 high strip stay visible, and ends 1
    // below the tab to run into the area underneath.
    const RibbonRect body{rect.left, rect.top + 2, rect.right - 2, rect.bottom + 1};
    canvas.FillRect(body, m_roles.categoryFill);
    canvas.DrawLine({body.left, body.bottom}, {body.left, body.top}, m_roles.categoryPen);
    canvas.DrawLine({body.left, body.top}, {body.right, body.top}, m_roles.categoryPen);
    canvas.DrawLine({body.right, body.top}, {body.right, body.bottom}, m_roles.categoryPen);
    return own.IsNone() ? m_roles.emphasis : own.Darker(0.4);
}

void RibbonVisualManager::OnDrawRibbonCategory(RibbonCanvas& canvas, RibbonCategory& category, const RibbonRect& rect)
{
    canvas.FillRect(rect, m_roles.categoryFill);
    const RibbonRect tab = category.GetTabRect();
    // The top line is broken under the tab so that an active tab and its category look joined: for
    // a tab from 50 to 120 it stops at 51 and resumes at 118, where the tab's right line stands.
    canvas.DrawLine({rect.left, rect.top}, {tab.left + 1, rect.top}, m_roles.categoryPen);
    canvas.DrawLine({tab.right - 2, rect.top}, {rect.right, rect.top}, m_roles.categoryPen);
    canvas.DrawLine({rect.left, rect.bottom - 1}, {rect.right, rect.bottom - 1}, m_roles.categoryPen);
}

void RibbonVisualManager::OnDrawContextCaption(RibbonCanvas& canvas, const RibbonContextCaption& caption)
{
    RibbonColour colour = CategoryColourToRgb(caption.colour);
    if (colour.IsNone()) colour = m_accent;
    canvas.FillRect(caption.rect, colour.Blend(m_globals.face, 70));
    canvas.FillRect({caption.rect.left, caption.rect.top, caption.rect.right, caption.rect.top + 3}, colour);
    canvas.DrawText(caption.text, caption.rect.Offset(0, 1), colour.Darker(0.5),
                    kTextCentre | kTextVCentre | kTextSingleLine | kTextEllipsis);
}

void RibbonVisualManager::OnDrawPanel(RibbonCanvas& canvas, RibbonPanel& panel)
{
    const RibbonRect rect = panel.GetRect();
    canvas.DrawLine({rect.right - 1, rect.top + 4}, {rect.right - 1, rect.bottom - 4}, m_globals.lightBorder.Darker(0.1));
    // A collapsed panel gets only the dividing line at its right edge; its caption is not drawn
    // here.
    if (panel.IsCollapsed()) return;
    RibbonRect caption = panel.GetCaptionRect();
    // Gives up the launch button's width so a long name is cut before it rather than running
    // underneath.
    if (panel.GetLaunchButton()) caption.right -= metrics::kLaunchButtonSize;
    canvas.DrawText(panel.GetName(), caption, m_roles.text.Blend(m_globals.face, 25),
                    kTextCentre | kTextVCentre | kTextSingleLine | kTextEllipsis);
}

// Builds the icon from a short corner at the top left, a diagonal and a filled triangle at the
// bottom right. The corner is measured from the left and top, the triangle from the right and
// bottom, so a larger button stretches only the diagonal.
void RibbonVisualManager::OnDrawLaunchButton(RibbonCanvas& canvas, RibbonButton& button)
{
    const RibbonRect r = button.GetRect();
    if (button.IsHighlighted()) OnFillHighlightedArea(canvas, r, m_roles.highlightFill);
    const RibbonColour colour = button.IsEnabled() ? m_roles.text : m_roles.disabledText;
    canvas.DrawLine({r.left + 3, r.top + 3}, {r.left + 3, r.top + 6}, colour);
    canvas.DrawLine({r.left + 3, r.top + 3}, {r.left + 7, r.top + 3}, colour);
    canvas.DrawLine({r.left + 5, r.top + 5}, {r.right - 4, r.bottom - 4}, colour);
    canvas.FillPolygon({{r.right - 3, r.bottom - 3}, {r.right - 7, r.bottom - 3}, {r.right - 3, r.bottom - 7}}, colour);
}

// State fills from OnFillRibbonButton and OnDrawLaunchButton pass through here, so a change
// reaches them together; slider buttons, list items and combo arrows fill directly.
void RibbonVisualManager::OnFillHighlightedArea(RibbonCanvas& canvas, const RibbonRect& rect, RibbonColour colour)
{
    canvas.FillRect(rect, colour);
}

// Fills a button's background by state, the first match winning: pressed or dropped down, then
// checked, then split, then plain highlight. The result is a text colour; only edits and the
// pressed state name one, the rest return None.
RibbonColour RibbonVisualManager::OnFillRibbonButton(RibbonCanvas& canvas, RibbonButton& button)
{
    if (dynamic_cast<RibbonEdit*>(&button)) return m_roles.text;
    // A disabled button never counts as hot, but it can still show as checked.
    const bool hot = button.IsHighlighted() && button.IsEnabled();
    const bool pressed = button.IsPressed() || button.IsDroppedDown();
    if (!hot && !pressed && !button.IsChecked()) return RibbonColour::None();
    const RibbonRect rect = button.GetRect();
    if (pressed) {
        OnFillHighlightedArea(canvas, rect, m_roles.pressedFill);
        return m_roles.pressedText;
    }
    if (button.IsChecked()) {
        // A checked button rests in the pressed fill and changes to the checked fill under the
        // pointer, so hovering still shows.
        OnFillHighlightedArea(canvas, rect, hot ? m_roles.checkedFill : m_roles.pressedFill);
        return RibbonColour::None();
    }
    // Only a hot button that is neither pressed nor checked gets this far. The half under the
    // pointer is filled and the other half only framed, which shows the two as separate targets.
    if (button.IsSplit()) {
        const bool menuHot = button.IsMenuAreaHighlighted();
        OnFillHighlightedArea(canvas, menuHot ? button.GetMenuRect() : button.GetCommandRect(), m_roles.highlightFill);
        canvas.FrameRect(menuHot ? button.GetCommandRect() : button.GetMenuRect(), m_roles.frame);
        return RibbonColour::None();
    }
    OnFillHighlightedArea(canvas, rect, m_roles.highlightFill);
    return RibbonColour::None();
}

void RibbonVisualManager::OnDrawRibbonButtonBorder(RibbonCanvas& canvas, RibbonButton& button)
{
    if (const auto* edit = dynamic_cast<RibbonEdit*>(&button)) {
        // A faint frame holds the label and the field together.
        canvas.FrameRect(edit->GetRect(), m_globals.lightBorder);
        RibbonColour colour = m_roles.editBorder;
        // Disabled is tested first, so a disabled edit with the focus or the pointer on it does
        // not get the accent.
        if (!edit->IsEnabled()) colour = m_roles.disabledText;
        else if (edit->IsHighlighted() || edit->IsDroppedDown() || edit->IsFocused()) colour = m_accent;
        canvas.FrameRect(edit->GetEditRect(), colour);
        return;
    }
    // Checked and highlighted comes first, so such a button keeps the accent frame even while
    // pressed.
    if (button.IsChecked() && button.IsHighlighted()) canvas.FrameRect(button.GetRect(), m_accent);
    else if (button.IsPressed() || button.IsDroppedDown()) canvas.FrameRect(button.GetRect(), m_roles.pressedFill.Darker(0.1));
}

void RibbonVisualManager::OnDrawMenuArrow(RibbonCanvas& canvas, const RibbonRect& rect, RibbonColour colour)
{
    DrawArrow(canvas, rect.Centre(), true, colour);
}

void RibbonVisualManager::OnDrawCheckBox(RibbonCanvas& canvas, const RibbonRect& box, bool checked, bool highlighted,
                                         bool enabled)
{
    canvas.FillRect(box, enabled ? kWhite : m_globals.face);
    canvas.FrameRect(box, highlighted && enabled ? m_accent : m_globals.darkBorder);
    if (!checked) return;
    const RibbonColour mark = enabled ? m_roles.text : m_roles.disabledText;
    // Offsets count from the left and top; only the last point's x follows the right side. A 13
    // wide box at 0,0 gets a tick through 3,6, 5,9 and 10,3.
    canvas.DrawLine({box.left + 3, box.top + 6}, {box.left + 5, box.top + 9}, mark);
    canvas.DrawLine({box.left + 5, box.top + 9}, {box.right - 3, box.top + 3}, mark);
}

void RibbonVisualManager::OnDrawRadioButton(RibbonCanvas& canvas, const RibbonRect& box, bool checked,
                                            bool highlighted, bool enabled)
{
    canvas.FillEllipse(box, enabled ? kWhite : m_globals.face, highlighted && enabled ? m_accent : m_globals.darkBorder);
    // The dot is inset by 3 on each side, 7 across in a 13 wide ring, and has no outline.
    if (checked) canvas.FillEllipse(box.Deflated(3, 3), enabled ? m_roles.text : m_roles.disabledText, RibbonColour::None());
}

void RibbonVisualManager::OnDrawSeparator(RibbonCanvas& canvas, const RibbonRect& rect, bool horizontal)
{
    const RibbonColour colour = m_globals.lightBorder.Darker(0.1);
    const RibbonPoint c = rect.Centre();
    // The line runs along the middle and stops 2 short of the rectangle at both ends.
    if (horizontal) canvas.DrawLine({rect.left + 2, c.y}, {rect.right - 2, c.y}, colour);
    else canvas.DrawLine({c.x, rect.top + 2}, {c.x, rect.bottom - 2}, colour);
}

void RibbonVisualManager::OnDrawSpinButtons(RibbonCanvas& canvas, const RibbonRect& rect, bool enabled)
{
    const RibbonColour colour = enabled ? m_roles.text : m_roles.disabledText;
    canvas.DrawLine({rect.left, rect.top}, {rect.left, rect.bottom}, m_roles.editBorder);
    // Splits the height into two halves with one arrow each: in a rectangle from 0 to 22 the
    // middle is 11, the up arrow centres on 6 and the down arrow on 16.
    const int middle = rect.top + rect.Height() / 2;
    DrawArrow(canvas, {rect.Centre().x, (rect.top + middle) / 2 + 1}, false, colour);
    DrawArrow(canvas, {rect.Centre().x, (middle + rect.bottom) / 2}, true, colour);
}

void RibbonVisualManager::OnDrawComboDropButton(RibbonCanvas& canvas, const RibbonRect& rect, bool highlighted,
                                                bool enabled)
{
    // Inset by 1 so the fill leaves the outermost pixels alone.
    if (highlighted && enabled) canvas.FillRect(rect.Deflated(1, 1), m_roles.highlightFill);
    DrawArrow(canvas, rect.Centre(), true, enabled ? m_roles.text : m_roles.disabledText);
}

// A disabled edit takes the face colour, the same as the bar fill, so its field no longer stands
// out as white.
RibbonColour RibbonVisualManager::GetRibbonEditBackgroundColor(const RibbonEdit& edit) const
{
    return edit.IsEnabled() ? m_roles.editBackground : m_roles.editBackgroundDisabled;
}

RibbonColour RibbonVisualManager::GetRibbonEditTextColor(const RibbonEdit& edit) const
{
    return edit.IsEnabled() ? m_roles.text : m_roles.disabledText;
}

RibbonColour RibbonVisualManager::GetRibbonHyperlinkTextColor(const RibbonHyperlink& link) const
{
    // Disabled must be checked first, or a disabled link would still show in the accent colour.
    if (!link.IsEnabled()) return m_roles.disabledText;
    return link.IsHighlighted() ? m_accent.Darker(0.2) : m_accent;
}

void RibbonVisualManager::OnDrawSliderChannel(RibbonCanvas& canvas, RibbonSlider& slider, const RibbonRect& rect)
{
    canvas.FillRect(rect, m_globals.darkBorder);
    // The short cross line marks the middle of the channel, not the current position. It reaches 2
    // beyond the channel above and below, so it is 6 high over a channel of 2.
    const int x = rect.Centre().x;
    canvas.DrawLine({x, rect.top - 2}, {x, rect.bottom + 2}, m_globals.darkBorder);
}

void RibbonVisualManager::OnDrawSliderThumb(RibbonCanvas& canvas, RibbonSlider& slider, const RibbonRect& rect)
{
    // A press keeps the thumb lit whatever part the pointer is over.
    const bool hot = slider.IsEnabled() && (slider.GetHotPart() == kSliderThumb || slider.IsPressed());
    const RibbonColour colour = hot ? m_accent : m_roles.text;
    canvas.FillRect(rect, colour);
}

void RibbonVisualManager::OnDrawSliderZoomButton(RibbonCanvas& canvas, RibbonSlider& slider, const RibbonRect& rect,
                                                 bool zoomIn)
{
    const int part = zoomIn ? kSliderZoomIn : kSliderZoomOut;
    if (slider.IsEnabled() && slider.GetHotPart() == part) canvas.FillRect(rect, m_roles.highlightFill);
    const RibbonColour colour = slider.IsEnabled() ? m_roles.text : m_roles.disabledText;
    const RibbonPoint c = rect.Centre();
    // Both buttons share the horizontal stroke; zooming in adds the vertical one to make a plus.
    canvas.DrawLine({c.x - 4, c.y}, {c.x + 5, c.y}, colour);
    if (zoomIn) canvas.DrawLine({c.x, c.y - 4}, {c.x, c.y + 5}, colour);
}

// Fills the inside of the frame in proportion to the position. For 0 to 100 at 50 in a width of
// 102, done is 50 and the fill runs from 1 to 51. An infinite bar keeps only the last quarter
// width, 25 here, so a block from 26 to 51 is seen instead.
void RibbonVisualManager::OnDrawProgress(RibbonCanvas& canvas, RibbonProgressBar& progress, const RibbonRect& rect)
{
    if (rect.IsEmpty()) return;
    canvas.FillRect(rect, kWhite);
    // At least 1, so a range of equal ends does not divide by zero.
    const int span = std::max(progress.GetRangeMax() - progress.GetRangeMin(), 1);
    const int done = (progress.GetPos() - progress.GetRangeMin()) * (rect.Width() - 2) / span;
    const int left = progress.IsInfinite() ? rect.left + 1 + std::max(done - rect.Width() / 4, 0) : rect.left + 1;
    canvas.FillRect({left, rect.top + 1, rect.left + 1 + done, rect.bottom - 1}, m_accent);
    canvas.FrameRect(rect, m_globals.darkBorder);
}

void RibbonVisualManager::OnDrawMinimizeButton(RibbonCanvas& canvas, const RibbonRect& rect, bool minimized)
{
    // Points down while minimized and up otherwise.
    DrawArrow(canvas, rect.Centre(), minimized, m_roles.text);
}

void RibbonVisualManager::OnDrawQatCustomizeButton(RibbonCanvas& canvas, const RibbonRect& rect)
{
    // The line lies 4 above the centre and the arrow's tip 4 below it, so the mark is balanced
    // around the centre.
    const RibbonPoint c = rect.Centre();
    canvas.DrawLine({c.x - 3, c.y - 4}, {c.x + 4, c.y - 4}, m_roles.text);
    DrawArrow(canvas, {c.x, c.y + 1}, true, m_roles.text);
}

void RibbonVisualManager::OnDrawKeyTip(RibbonCanvas& canvas, RibbonPoint centre, const std::wstring& keys)
{
    const RibbonSize text = canvas.TextExtent(keys);
    // The badge is 16 high and leaves 4 on either side of the text: text 10 wide centred at 50
    // gives a badge from 41 to 59.
    const RibbonRect badge = RibbonRect::FromSize(centre.x - text.width / 2 - 4, centre.y - 8, text.width + 8, 16);
    canvas.FillRect(badge, m_roles.keyTipFill);
    canvas.DrawText(keys, badge, m_roles.keyTipText, kTextCentre | kTextVCentre | kTextSingleLine);
}

void RibbonVisualManager::OnFillToolTip(RibbonCanvas& canvas, const RibbonRect& rect)
{
    canvas.FillRect(rect, kWhite);
    canvas.FrameRect(rect, m_globals.darkBorder);
}

RibbonColour RibbonVisualManager::OnFillListBoxItem(RibbonCanvas& canvas, const RibbonRect& rect, bool highlighted,
                                                    bool selected)
{
    // Highlighted and selected together take the pressed fill, so the pointer still shows on a
    // selected item. An item in neither state is left unpainted.
    if (highlighted) canvas.FillRect(rect, selected ? m_roles.pressedFill : m_roles.highlightFill);
    else if (selected) canvas.FillRect(rect, m_roles.checkedFill);
    return RibbonColour::None();
}

void RibbonVisualManager::OnDrawCaptionBarInfoArea(RibbonCanvas& canvas, const RibbonRect& rect)
{
    canvas.FillRect(rect, m_roles.captionInfoFill);
    canvas.FrameRect(rect, m_roles.captionInfoBorder);
}

void RibbonVisualManager::OnDrawStatusBarSizeBox(RibbonCanvas& canvas, const RibbonRect& rect)
{
    // Three diagonals across the bottom right corner: they start 3, 7 and 11 from the right on the
    // bottom row and end equally far up on the right column.
    for (int i = 0; i < 3; ++i)
        canvas.DrawLine({rect.right - 3 - 4 * i, rect.bottom - 1}, {rect.right - 1, rect.bottom - 3 - 4 * i},
                        m_globals.darkBorder);
}

void RibbonVisualManager::OnDrawCaption(RibbonCanvas& canvas, RibbonBar& bar, const RibbonRect& captionRect,
                                        const RibbonRect& textRect)
{
    RibbonRect text = textRect;
    const RibbonImage& icon = bar.GetCaptionIcon();
    if (!icon.IsEmpty()) {
        const int top = captionRect.top + (captionRect.Height() - metrics::kSmallImage) / 2 + 1;
        const RibbonRect iconRect = RibbonRect::FromSize(captionRect.left + 6, top, metrics::kSmallImage, metrics::kSmallImage);
        canvas.DrawImage(icon, iconRect, false);
        // The text starts at least 4 past the icon, or later if its rectangle already does. With
        // an image 16 wide in a caption from 0, the icon covers 6 to 22 and the text starts at 26
        // or beyond.
        text.left = std::max(text.left, iconRect.right + 4);
    }
    canvas.DrawText(bar.GetCaptionText(), text, bar.IsCaptionActive() ? m_roles.text : m_roles.disabledText,
                    kTextCentre | kTextVCentre | kTextSingleLine | kTextEllipsis);
}

// Paints from back to front: fill, colour bar, frame, icon, text. The frame has to follow the
// colour bar, as its outer line lies on the same edge and would be covered.
void RibbonVisualManager::OnDrawTab(RibbonCanvas& canvas, const RibbonDocumentTab& tab)
{
    RibbonRect rect = tab.rect;
    if (tab.active) {
        // The active tab reaches one pixel into the documents' edge to join them.
        if (tab.atBottom) --rect.top;
        else ++rect.bottom;
        canvas.FillRect(rect, GetActiveTabFill());
    } else if (tab.hot) {
        canvas.FillRect(rect.Deflated(0, 1), m_roles.highlightFill);
    }
    if (!tab.colour.IsNone()) DrawTabColourBar(canvas, tab, rect);
    if (tab.active) DrawTabFrame(canvas, tab, rect);
    RibbonRect content = rect.Deflated(metrics::kTextPadding, 0);
    if (!tab.icon.IsEmpty()) {
        const int top = content.top + (content.Height() - metrics::kSmallImage) / 2;
        canvas.DrawImage(tab.icon, RibbonRect::FromSize(content.left, top, metrics::kSmallImage, metrics::kSmallImage), false);
        content.left += metrics::kSmallImage + metrics::kTextPadding;
    }
    // A colour set on the tab wins; otherwise active and hot tabs take the emphasis colour.
    RibbonColour text = tab.textColour;
    if (text.IsNone()) text = tab.active || tab.hot ? m_roles.emphasis : m_roles.text;
    canvas.DrawText(tab.text, content, text, kTextCentre | kTextVCentre | kTextSingleLine | kTextEllipsis);
}

RibbonColour RibbonVisualManager::OnFillBackstageButton(RibbonCanvas& canvas, const RibbonRect& rect, bool hot,
                                                        bool shown, bool enabled)
{
    // Serves both as the hot fill and as the disabled label's colour, so the hot fill is kept to
    // enabled buttons; otherwise label and fill would be the same shade.
    const RibbonColour lit = m_accent.PixelAlpha(125);
    if (shown) canvas.FillRect(rect, m_accent.Darker(0.3));
    else if (hot && enabled) canvas.FillRect(rect, lit);
    return enabled ? kWhite : lit;
}

void RibbonVisualManager::OnDrawBackstageSeparator(RibbonCanvas& canvas, const RibbonRect& rect)
{
    const int y = rect.Centre().y;
    canvas.DrawLine({rect.left + 14, y}, {rect.right - 14, y}, m_accent.PixelAlpha(125));
}

// Draws the tab's own colour as a bar a sixth of the tab's height thick but never under 3: 24 high
// gives 4, 12 high gives 3.
void RibbonVisualManager::DrawTabColourBar(RibbonCanvas& canvas, const RibbonDocumentTab& tab, const RibbonRect& rect)
{
    // Along the edge away from the documents.
    const int thickness = std::max(3, rect.Height() / 6);
    // An active tab's bar stops 1 short at both sides, where DrawTabFrame puts its side lines.
    const int inset = tab.active ? 1 : 2;
    RibbonRect bar{rect.left + inset, rect.top, rect.right - inset, rect.top + thickness};
    if (tab.atBottom) bar = {bar.left, rect.bottom - thickness, bar.right, rect.bottom};
    canvas.FillRect(bar, tab.colour);
}

// OnDrawTab passes the rectangle already stretched by one pixel, so the side lines reach into the
// documents' edge together with the fill.
void RibbonVisualManager::DrawTabFrame(RibbonCanvas& canvas, const RibbonDocumentTab& tab, const RibbonRect& rect)
{
    // Open toward the documents.
    const int outer = tab.atBottom ? rect.bottom - 1 : rect.top;
    const int inner = tab.atBottom ? rect.top : rect.bottom - 1;
    canvas.DrawLine({rect.left, inner}, {rect.left, outer}, m_globals.darkBorder);
    canvas.DrawLine({rect.left, outer}, {rect.right - 1, outer}, m_globals.darkBorder);
    canvas.DrawLine({rect.right - 1, outer}, {rect.right - 1, inner}, m_globals.darkBorder);
}

}  // namespace vx::ribbon
