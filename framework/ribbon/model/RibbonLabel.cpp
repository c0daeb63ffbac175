/*
 * Sizes and draws an element that is only text: the width is the measured text plus padding, the
 * height a fixed metric for the mode.
 */
#include "RibbonLabel.h"

#include <algorithm>

#include "RibbonMetrics.h"
#include "RibbonTextFormat.h"
#include "RibbonVisualManager.h"

namespace vx::ribbon {

namespace {

constexpr int kMultiLineWidth = 120;

}  // namespace

void RibbonLabel::CopyFrom(const RibbonElement& source)
{
    RibbonButton::CopyFrom(source);
    if (const auto* label = dynamic_cast<const RibbonLabel*>(&source)) m_multiLine = label->m_multiLine;
}

RibbonSize RibbonLabel::GetRegularSize(RibbonCanvas& canvas)
{
    OnCalcTextSize(canvas);
    // The measured width is capped: text 200 wide gives min(200, 120) + 2 * 4 = 128, and word
    // breaking in OnDraw lets a multi-line label wrap inside that.
    return {std::min(TextSize().width, kMultiLineWidth) + 2 * metrics::kTextPadding, metrics::kPanelContentHeight};
}

RibbonSize RibbonLabel::GetIntermediateSize(RibbonCanvas& canvas)
{
    OnCalcTextSize(canvas);
    return {TextSize().width + 2 * metrics::kTextPadding, metrics::kRowHeight};
}

void RibbonLabel::OnDraw(RibbonCanvas& canvas)
{
    const unsigned format = m_multiLine ? kTextWordBreak : (kTextVCentre | kTextSingleLine);
    DoDrawText(canvas, GetText(), GetRect().Deflated(metrics::kTextPadding, 0), format,
               RibbonVisualManager::Default().Roles().text);
}

}  // namespace vx::ribbon
