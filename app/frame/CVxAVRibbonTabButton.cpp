/*
 * Measures, draws and tracks a button on the tab row. UpdateHighlight keeps the hot state and
 * OnClick decides whether a click is a command. OnCalcTextSize and OnDraw both take the caption
 * from ShownCaption, so the text measured is the text drawn.
 */
#include "CVxAVRibbonTabButton.h"

#include "ribbon/model/RibbonBar.h"
#include "ribbon/model/RibbonMetrics.h"
#include "ribbon/model/RibbonTextFormat.h"
#include "ribbon/model/RibbonVisualManager.h"

using vx::ribbon::RibbonCanvas;
using vx::ribbon::RibbonRect;
using vx::ribbon::RibbonSize;

CVxAVRibbonTabButton::CVxAVRibbonTabButton()
{
    SetDefaultCommand(false);
}

CVxAVRibbonTabButton::CVxAVRibbonTabButton(std::uint32_t id, const std::wstring& caption,
                                           const vx::ribbon::RibbonImage* icon)
    : RibbonCloneable(id, caption)
{
    if (icon) SetIcon(*icon);
    SetDefaultCommand(false);
}

std::wstring CVxAVRibbonTabButton::ShownCaption(const std::wstring& caption)
{
    std::wstring shown;
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] != L'&') shown += caption[i];
        else if (i + 1 < caption.size() && caption[i + 1] == L'&') shown += caption[i++];
    }
    return shown;
}

int CVxAVRibbonTabButton::Scaled(int size) const
{
    const double scale = ImageScale();
    // Adding a half rounds to the nearest pixel: 26 at a scale of 1.25 is 32.5, which gives 33.
    return scale == 1.0 ? size : static_cast<int>(size * scale + 0.5);
}

bool CVxAVRibbonTabButton::UpdateHighlight(vx::ribbon::RibbonPoint point)
{
    const bool inside = GetRect().Contains(point);
    // Moves within the button, or wholly outside it, cause no notice to the bar and no repaint.
    if (inside == IsHighlighted()) return false;
    SetHighlighted(inside);
    if (vx::ribbon::RibbonBar* bar = GetBar()) bar->NotifyHighlightSet(*this);
    Redraw();
    return true;
}

vx::ribbon::RibbonClickAction CVxAVRibbonTabButton::OnClick(vx::ribbon::RibbonPoint point)
{
    if (HasDropDown() || !IsEnabled() || GetID() == kNoId) return RibbonButton::OnClick(point);
    return vx::ribbon::RibbonClickAction::Command;
}

RibbonSize CVxAVRibbonTabButton::GetSize(RibbonCanvas& canvas)
{
    return {RibbonButton::GetSize(canvas).width + 20, Scaled(kHeight)};
}

void CVxAVRibbonTabButton::OnCalcTextSize(RibbonCanvas& canvas)
{
    SetTextSize(GetText().empty() ? RibbonSize{} : canvas.TextExtent(ShownCaption(GetText())));
}

void CVxAVRibbonTabButton::OnDraw(RibbonCanvas& canvas)
{
    if (GetRect().IsEmpty()) return;
    const bool highlighted = IsHighlighted();
    // A dropped-down button is drawn as highlighted; the real state, saved above, is put back at
    // the end.
    if (IsDroppedDown()) SetHighlighted(true);
    const int icon = Scaled(kIconSize);
    const RibbonRect inner = GetRect().Deflated(vx::ribbon::metrics::kTextPadding, 2);
    // The last 12 pixels belong to the arrow, with the icon to their left. The caption stops at
    // the icon's place even when there is no icon.
    const int iconRight = inner.right - 12;
    const int iconTop = (inner.top + inner.bottom) / 2 - icon / 2;
    const RibbonRect iconRect{iconRight - icon, iconTop, iconRight, iconTop + icon};
    vx::ribbon::RibbonColour text = OnFillBackground(canvas);
    const vx::ribbon::RibbonVisualManager& vm = vx::ribbon::RibbonVisualManager::Default();
    // A background that names no text colour leaves the choice to the visual manager.
    if (text.IsNone()) text = IsEnabled() ? vm.Roles().text : vm.Roles().disabledText;
    DrawMenuArrow(canvas, {iconRight, inner.top, inner.right, inner.bottom}, text);
    DrawImage(canvas, iconRect, true);
    RibbonRect textRect{inner.left, inner.top + 1, iconRect.left, inner.bottom + 1};
    DoDrawText(canvas, ShownCaption(GetText()), textRect,
               vx::ribbon::kTextSingleLine | vx::ribbon::kTextVCentre | vx::ribbon::kTextEllipsis, text);
    OnDrawBorder(canvas);
    SetHighlighted(highlighted);
}

void CVxAVRibbonTabButton::DrawImage(RibbonCanvas& canvas, const RibbonRect& rect, bool)
{
    if (const vx::ribbon::RibbonImage* icon = GetIcon()) canvas.DrawImage(*icon, rect, false);
}
