/*
 * Draws a button as underlined text and routes its click either to a command or to the link.
 * OnClick answers Command, and NotifyCommand then decides by id which of the two happens.
 */
#include "RibbonHyperlink.h"

#include "RibbonBar.h"
#include "RibbonCommandTarget.h"
#include "RibbonMetrics.h"
#include "RibbonTextFormat.h"
#include "RibbonVisualManager.h"

namespace vx::ribbon {

std::wstring RibbonHyperlink::GetToolTipText() const
{
    const std::wstring own = RibbonButton::GetToolTipText();
    return own.empty() ? m_link : own;
}

bool RibbonHyperlink::OpenLink()
{
    RibbonBar* bar = GetBar();
    RibbonCommandTarget* target = bar ? bar->GetCommandTarget() : nullptr;
    // Answers false without a bar, a target or a link; otherwise the target's own answer is passed
    // on.
    return target && !m_link.empty() && target->OnRibbonOpenLink(m_link);
}

void RibbonHyperlink::CopyFrom(const RibbonElement& source)
{
    RibbonButton::CopyFrom(source);
    if (const auto* link = dynamic_cast<const RibbonHyperlink*>(&source)) m_link = link->m_link;
}

RibbonSize RibbonHyperlink::GetIntermediateSize(RibbonCanvas& canvas)
{
    // Measures first, as TextSize is read right after.
    OnCalcTextSize(canvas);
    return {TextSize().width + 2 * metrics::kTextPadding, metrics::kRowHeight};
}

void RibbonHyperlink::OnDraw(RibbonCanvas& canvas)
{
    const RibbonColour colour = RibbonVisualManager::Default().GetRibbonHyperlinkTextColor(*this);
    DoDrawText(canvas, GetText(), GetRect().Deflated(metrics::kTextPadding, 0),
               kTextVCentre | kTextSingleLine | kTextUnderline, colour);
}

RibbonClickAction RibbonHyperlink::OnClick(RibbonPoint point)
{
    // Unlike the base, this ignores the id: a link with kNoId would otherwise answer None and its
    // click would not lead to OpenLink.
    return IsEnabled() ? RibbonClickAction::Command : RibbonClickAction::None;
}

void RibbonHyperlink::NotifyCommand()
{
    // A hyperlink with a command of its own reports it; one without opens its link.
    if (GetID() != kNoId && GetID() != 0) RibbonButton::NotifyCommand();
    else OpenLink();
}

}  // namespace vx::ribbon
