/*
 * Sizes and draws the separator line according to its direction, which is copied along with the
 * base element's state.
 */
#include "RibbonSeparator.h"

#include "RibbonMetrics.h"
#include "RibbonVisualManager.h"

namespace vx::ribbon {

void RibbonSeparator::CopyFrom(const RibbonElement& source)
{
    RibbonElement::CopyFrom(source);
    if (const auto* separator = dynamic_cast<const RibbonSeparator*>(&source)) m_horizontal = separator->m_horizontal;
}

RibbonSize RibbonSeparator::GetRegularSize(RibbonCanvas& canvas)
{
    // The 5 is the thickness across the line; being odd, it leaves two pixels on either side of
    // the centred line.
    return m_horizontal ? RibbonSize{metrics::kRowHeight, 5} : RibbonSize{5, metrics::kPanelContentHeight};
}

RibbonSize RibbonSeparator::GetIntermediateSize(RibbonCanvas& canvas)
{
    return m_horizontal ? RibbonSize{metrics::kRowHeight, 5} : RibbonSize{5, metrics::kRowHeight};
}

void RibbonSeparator::OnDraw(RibbonCanvas& canvas)
{
    RibbonVisualManager::Default().OnDrawSeparator(canvas, GetRect(), m_horizontal);
}

}  // namespace vx::ribbon
