#include "RibbonButtonsGroup.h"

#include <algorithm>

#include "RibbonMetrics.h"

namespace vx::ribbon {

RibbonElement* RibbonButtonsGroup::AddButton(std::unique_ptr<RibbonElement> button)
{
    RibbonElement* raw = button.get();
    raw->SetParents(GetBar(), GetCategory(), GetPanel(), this);
    buttons_.push_back(std::move(button));
    return raw;
}

void RibbonButtonsGroup::CopyFrom(const RibbonElement& source)
{
    RibbonElement::CopyFrom(source);
    const auto* group = dynamic_cast<const RibbonButtonsGroup*>(&source);
    if (!group) return;
    buttons_.clear();
    for (const auto& button : group->buttons_) AddButton(button->Clone());
}

RibbonSize RibbonButtonsGroup::GetIntermediateSize(RibbonCanvas& canvas)
{
    widths_.clear();
    RibbonSize total{0, metrics::kRowHeight};
    for (const auto& button : buttons_) {
        // Grouped buttons show their small image only, unless they have nothing else.
        button->SetMode(button->CanBeCompact() ? RibbonElementMode::Compact : RibbonElementMode::Intermediate);
        const RibbonSize size = button->GetSize(canvas);
        widths_.push_back(size.width);
        total.width += size.width;
        total.height = std::max(total.height, size.height);
    }
    return total;
}

void RibbonButtonsGroup::OnAfterChangeRect()
{
    int x = GetRect().left;
    for (size_t i = 0; i < buttons_.size() && i < widths_.size(); ++i) {
        buttons_[i]->SetRect({x, GetRect().top, x + widths_[i], GetRect().bottom});
        x += widths_[i];
    }
}

void RibbonButtonsGroup::OnDraw(RibbonCanvas& canvas)
{
    for (const auto& button : buttons_) button->OnDraw(canvas);
}

}  // namespace vx::ribbon
