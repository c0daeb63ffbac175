/*
 * Builds a small toolbar from clones of the bar's elements, so its layout and highlight state
 * never touch the originals. SetCommands makes the clones, Layout must then place them before
 * HitTest can find any, and OnUpdateTransparency turns the cursor's distance into opacity or a
 * close request. Closing is only flagged here; the window holding the floaty has to act on it.
 */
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

}  // namespace

int RibbonFloaty::DistanceOutside(const RibbonRect& r, RibbonPoint p)
{
    // Right and bottom are exclusive: with left 10 and right 20, x 19 gives 0 and x 20 gives 1.
    const int dx = p.x < r.left ? r.left - p.x : (p.x >= r.right ? p.x - r.right + 1 : 0);
    const int dy = p.y < r.top ? r.top - p.y : (p.y >= r.bottom ? p.y - r.bottom + 1 : 0);
    return std::max(dx, dy);
}

void RibbonFloaty::SetCommands(RibbonBar& bar, const std::vector<std::uint32_t>& ids)
{
    m_elements.clear();
    for (std::uint32_t id : ids) {
        std::unique_ptr<RibbonElement> copy;
        if (id == 0) copy = std::make_unique<RibbonSeparator>(false);
        else if (RibbonElement* source = bar.FindByID(id)) copy = source->Clone();
        if (!copy) continue;
        copy->SetQATMode(true);
        // Passes back the category that CopyFrom took from the source, since a null one would
        // leave the copy without images.
        copy->SetParents(&bar, copy->GetCategory(), nullptr, nullptr);
        m_elements.push_back(std::move(copy));
    }
}

void RibbonFloaty::SetActive(bool on)
{
    m_active = on;
    if (!on) return;
    m_closeRequested = false;
    m_alpha = 255;
}

RibbonElement* RibbonFloaty::HitTest(RibbonPoint point) const
{
    for (const auto& element : m_elements)
        if (RibbonElement* hit = element->HitTest(point)) return hit;
    return nullptr;
}

RibbonSize RibbonFloaty::Layout(RibbonCanvas& canvas)
{
    // Rounds up so the first of two rows takes the odd element: 5 elements split into 3 and 2.
    const size_t perRow = m_oneRow ? m_elements.size() : (m_elements.size() + 1) / 2;
    int x = kPadding;
    int y = kPadding;
    int width = 0;
    for (size_t i = 0; i < m_elements.size(); ++i) {
        if (perRow > 0 && i == perRow) {
            x = kPadding;
            y += metrics::kRowHeight;
        }
        const RibbonSize size = m_elements[i]->GetSize(canvas);
        m_elements[i]->SetRect(RibbonRect::FromSize(x, y, size.width, metrics::kRowHeight));
        x += size.width;
        width = std::max(width, x);
    }
    return {width + kPadding, y + metrics::kRowHeight + kPadding};
}

bool RibbonFloaty::AnyElementActive() const
{
    return std::any_of(m_elements.begin(), m_elements.end(), [](const auto& e) {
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
    // Distance 40 gives 255 - 10200 / 161 = 192, and the limit of 160 gives 2. The extra 1 in the
    // divisor keeps the floaty from turning fully transparent before it closes.
    if (distance >= kFadeStep) alpha = static_cast<unsigned char>(255 - 255 * distance / (kCloseDistance + 1));
    if (alpha == m_alpha) return false;
    m_alpha = alpha;
    return true;
}

}  // namespace vx::ribbon
