/*
 * Copies, measures and draws the application button, leaving its look to the visual manager.
 */
#include "RibbonMainButton.h"

#include "RibbonMetrics.h"
#include "RibbonVisualManager.h"

namespace vx::ribbon {

void RibbonMainButton::CopyFrom(const RibbonElement& source)
{
    RibbonButton::CopyFrom(source);
    if (const auto* main = dynamic_cast<const RibbonMainButton*>(&source)) m_imageSize = main->m_imageSize;
}

RibbonSize RibbonMainButton::GetIntermediateSize(RibbonCanvas& canvas)
{
    OnCalcTextSize(canvas);
    // The height is that of the tab row, and six paddings widen the text: 50 gives 50 + 6 * 4 =
    // 74.
    return {TextSize().width + 6 * metrics::kTextPadding, metrics::kTabRowHeight};
}

void RibbonMainButton::OnDraw(RibbonCanvas& canvas) { RibbonVisualManager::Default().OnDrawMainButton(canvas, *this); }

}  // namespace vx::ribbon
