/*
 * Measures and draws a check box as a fixed square mark with its text to the right. Sizing and
 * drawing share the same paddings, so a change to one has to be matched in the other.
 */
#include "RibbonCheckBox.h"

#include "RibbonMetrics.h"
#include "RibbonTextFormat.h"
#include "RibbonVisualManager.h"

namespace vx::ribbon {

namespace {

constexpr int kBox = 13;

}  // namespace

RibbonSize RibbonCheckBox::GetIntermediateSize(RibbonCanvas& canvas)
{
    // Refreshes the size that TextSize() returns, so it has to run before the sum below.
    OnCalcTextSize(canvas);
    return {kBox + 3 * metrics::kTextPadding + TextSize().width, metrics::kRowHeight};
}

void RibbonCheckBox::DrawMark(RibbonCanvas& canvas, const RibbonRect& box)
{
    RibbonVisualManager::Default().OnDrawCheckBox(canvas, box, IsChecked(), IsHighlighted(), IsEnabled());
}

void RibbonCheckBox::OnDraw(RibbonCanvas& canvas)
{
    const RibbonRect rect = GetRect();
    if (rect.IsEmpty()) return;
    RibbonVisualManager& vm = RibbonVisualManager::Default();
    // Centres the box vertically: a rect 22 high leaves 9 spare pixels, so the box starts 4 below
    // the top.
    const int top = rect.top + (rect.Height() - kBox) / 2;
    DrawMark(canvas, RibbonRect::FromSize(rect.left + metrics::kTextPadding, top, kBox, kBox));
    const RibbonRect textRect{rect.left + kBox + 2 * metrics::kTextPadding, rect.top, rect.right, rect.bottom};
    DoDrawText(canvas, GetText(), textRect, kTextVCentre | kTextSingleLine,
               IsEnabled() ? vm.Roles().text : vm.Roles().disabledText);
}

}  // namespace vx::ribbon
