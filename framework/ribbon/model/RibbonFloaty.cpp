#include "RibbonFloaty.h"

#include <algorithm>

#include "RibbonBar.h"
#include "RibbonMetrics.h"
#include "RibbonSeparator.h"

namespace vx::ribbon {

namespace {

constexpr int kFadeStep = 40;
constexpr int kCloseDistance = 4 * kFadeStep;
constexpr int kPadding = 3;

int DistanceOutside(const RibbonRect& r, RibbonPoint p)
{
    const int dx = p.x < r.left ? r.left - p.x : (p.x >= r.right ? p.x - r.right + 1 : 0);
    const int dy = p.y < r.top ? r.top - p.y : (p.y >= r.bottom ? p.y - r.bottom + 1 : 0);
    return std::max(dx, dy);
}

}  // namespace

void RibbonFloaty::SetCommands(RibbonBar& bar, const std::vector<std::uint32_t>& ids)
{
    elements_.clear();
    for (std::uint32_t id : ids) {
        std::unique_ptr<RibbonElement> copy;
        if (id == 0) copy = std::make_unique<RibbonSeparator>(false);
        else if (RibbonElement* source = bar.FindByID(id)) copy = source->Clone();
        if (!copy) continue;
        copy->SetQATMode(true);
        copy->SetParents(&bar, copy->GetCategory(), nullptr, nullptr);
        elements_.push_back(std::move(copy));
    }
}

void RibbonFloaty::SetActive(bool on)
{
    active_ = on;
    if (!on) return;
    closeRequested_ = false;
    alpha_ = 255;
}

RibbonElement* RibbonFloaty::HitTest(RibbonPoint point) const
{
    for (const auto& element : elements_)
        if (RibbonElement* hit = element->HitTest(point)) return hit;
    return nullptr;
}

RibbonSize RibbonFloaty::Layout(RibbonCanvas& canvas)
{
    const size_t perRow = oneRow_ ? elements_.size() : (elements_.size() + 1) / 2;
    int x = kPadding;
    int y = kPadding;
    int width = 0;
    for (size_t i = 0; i < elements_.size(); ++i) {
        if (perRow > 0 && i == perRow) {
            x = kPadding;
            y += metrics::kRowHeight;
        }
        const RibbonSize size = elements_[i]->GetSize(canvas);
        elements_[i]->SetRect(RibbonRect::FromSize(x, y, size.width, metrics::kRowHeight));
        x += size.width;
        width = std::max(width, x);
    }
    return {width + kPadding, y + metrics::kRowHeight + kPadding};
}

bool RibbonFloaty::AnyElementActive() const
{
    return std::any_of(elements_.begin(), elements_.end(), [](const auto& e) {
        return e->IsDroppedDown() || e->IsHighlighted() || e->IsPressed();
    });
}

bool RibbonFloaty::OnUpdateTransparency(const RibbonRect& window, RibbonPoint cursor)
{
    unsigned char alpha = 255;
    const int distance = AnyElementActive() ? 0 : DistanceOutside(window, cursor);
    if (distance > kCloseDistance) {
        RequestClose();
        return false;
    }
    if (distance >= kFadeStep) alpha = static_cast<unsigned char>(255 - 255 * distance / (kCloseDistance + 1));
    if (alpha == alpha_) return false;
    alpha_ = alpha;
    return true;
}

}  // namespace vx::ribbon
