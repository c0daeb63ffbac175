/*
 * Lays a row of owned buttons edge to edge and draws them in order. GetIntermediateSize picks each
 * button's mode and records its width in m_widths, and OnAfterChangeRect places the buttons by
 * those widths, so measuring must come before the rectangle is set.
 */
#include "RibbonButtonsGroup.h"

#include <algorithm>

#include "RibbonMetrics.h"

namespace vx::ribbon {

RibbonElement* RibbonButtonsGroup::AddButton(std::unique_ptr<RibbonElement> button)
{
    RibbonElement* raw = button.get();
    raw->SetParents(GetBar(), GetCategory(), GetPanel(), this);
    m_buttons.push_back(std::move(button));
    return raw;
}

// The buttons are cloned with this group as their parent; the widths are not copied, so the copy
// has to be measured before it is placed.
void RibbonButtonsGroup::CopyFrom(const RibbonElement& source)
{
    RibbonElement::CopyFrom(source);
    const auto* group = dynamic_cast<const RibbonButtonsGroup*>(&source);
    if (!group) return;
    m_buttons.clear();
    for (const auto& button : group->m_buttons) AddButton(button->Clone());
}

RibbonSize RibbonButtonsGroup::GetIntermediateSize(RibbonCanvas& canvas)
{
    m_widths.clear();
    RibbonSize total{0, metrics::kRowHeight};
    for (const auto& button : m_buttons) {
        // Grouped buttons show their small image only, unless they have nothing else.
        button->SetMode(button->CanBeCompact() ? RibbonElementMode::Compact : RibbonElementMode::Intermediate);
        const RibbonSize size = button->GetSize(canvas);
        m_widths.push_back(size.width);
        total.width += size.width;
        total.height = std::max(total.height, size.height);
    }
    return total;
}

void RibbonButtonsGroup::OnAfterChangeRect()
{
    int x = GetRect().left;
    // Widths 22, 22 and 30 from left 100 give 100-122, 122-144 and 144-174. A button added since
    // the last measuring has no width and is not placed.
    for (size_t i = 0; i < m_buttons.size() && i < m_widths.size(); ++i) {
        m_buttons[i]->SetRect({x, GetRect().top, x + m_widths[i], GetRect().bottom});
        x += m_widths[i];
    }
}

void RibbonButtonsGroup::OnDraw(RibbonCanvas& canvas)
{
    for (const auto& button : m_buttons) button->OnDraw(canvas);
}

}  // namespace vx::ribbon
