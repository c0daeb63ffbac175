#include "RibbonCategory.h"

#include <algorithm>

#include "RibbonMetrics.h"
#include "RibbonOwnedList.h"
#include "RibbonVisualManager.h"

namespace vx::ribbon {

namespace {

constexpr int kPanelGap = 1;

}  // namespace

RibbonCategory::RibbonCategory(const std::wstring& name, RibbonImageList smallImages, RibbonImageList largeImages)
    : name_(name), smallImages_(std::move(smallImages)), largeImages_(std::move(largeImages))
{
}

void RibbonCategory::SetBar(RibbonBar* bar)
{
    bar_ = bar;
    for (auto& panel : panels_) panel->SetParents(bar, this);
    for (auto& element : hidden_) element->SetParents(bar, this, nullptr, nullptr);
}

RibbonPanel* RibbonCategory::AddPanel(const std::wstring& name, std::optional<RibbonImage> icon, int index)
{
    auto panel = std::make_unique<RibbonPanel>(name, std::move(icon));
    panel->SetParents(bar_, this);
    return InsertOwned(panels_, std::move(panel), index);
}

std::unique_ptr<RibbonPanel> RibbonCategory::DetachPanel(int index)
{
    std::unique_ptr<RibbonPanel> panel = DetachOwned(panels_, index);
    if (panel) panel->SetParents(nullptr, nullptr);
    return panel;
}

bool RibbonCategory::RemovePanel(int index) { return DetachOwned(panels_, index) != nullptr; }

RibbonPanel* RibbonCategory::GetPanel(int index) const { return OwnedAt(panels_, index); }

int RibbonCategory::GetPanelIndex(const RibbonPanel* panel) const { return IndexOfOwned(panels_, panel); }

RibbonElement* RibbonCategory::AddHidden(std::unique_ptr<RibbonElement> element)
{
    RibbonElement* raw = element.get();
    raw->SetParents(bar_, this, nullptr, nullptr);
    hidden_.push_back(std::move(element));
    return raw;
}

RibbonElement* RibbonCategory::FindByID(std::uint32_t id, bool withHidden) const
{
    for (const auto& panel : panels_)
        if (RibbonElement* found = panel->FindByID(id)) return found;
    if (withHidden)
        for (const auto& element : hidden_)
            if (RibbonElement* found = element->FindByID(id)) return found;
    return nullptr;
}

void RibbonCategory::CollectByID(std::uint32_t id, std::vector<RibbonElement*>& found) const
{
    for (const auto& panel : panels_) panel->CollectByID(id, found);
    for (const auto& element : hidden_) element->CollectByID(id, found);
}

int RibbonCategory::WidthAt(RibbonCanvas& canvas, const std::vector<int>& levels)
{
    int width = kPanelGap;
    for (size_t i = 0; i < panels_.size(); ++i) width += panels_[i]->Layout(canvas, levels[i], 0, 0) + kPanelGap;
    return width;
}

bool RibbonCategory::StepDown(std::vector<int>& levels) const
{
    // Of the panels at the fullest level the rightmost steps down, so every panel gives up its
    // large images before any collapses.
    int lowest = RibbonPanel::kCollapsedLevel;
    for (int level : levels) lowest = std::min(lowest, level);
    if (lowest == RibbonPanel::kCollapsedLevel) return false;
    for (size_t i = levels.size(); i-- > 0;) {
        if (levels[i] == lowest) {
            ++levels[i];
            return true;
        }
    }
    return false;
}

void RibbonCategory::Layout(RibbonCanvas& canvas, const RibbonRect& area)
{
    rect_ = area;
    std::vector<int> levels(panels_.size(), 0);
    std::vector<int> best = levels;
    int bestWidth = WidthAt(canvas, levels);
    // A step that makes the ribbon no narrower (a collapsed button can be wider than a small
    // panel) is passed over unless later steps gain from it.
    while (bestWidth > area.Width() && StepDown(levels)) {
        const int width = WidthAt(canvas, levels);
        if (width < bestWidth) {
            best = levels;
            bestWidth = width;
        }
    }
    int x = area.left + kPanelGap;
    for (size_t i = 0; i < panels_.size(); ++i)
        x += panels_[i]->Layout(canvas, best[i], x, area.top) + kPanelGap;
}

void RibbonCategory::Draw(RibbonCanvas& canvas)
{
    RibbonVisualManager::Default().OnDrawRibbonCategory(canvas, *this, rect_);
    for (const auto& panel : panels_) panel->DrawInBar(canvas);
}

RibbonElement* RibbonCategory::HitTest(RibbonPoint point)
{
    for (const auto& panel : panels_)
        if (RibbonElement* hit = panel->HitTestInBar(point)) return hit;
    return nullptr;
}

bool RibbonCategory::UpdateState(RibbonCommandTarget& target)
{
    bool changed = false;
    for (const auto& panel : panels_) changed |= panel->UpdateState(target);
    return changed;
}

std::vector<RibbonElement*> RibbonCategory::GetKeyTipElements()
{
    std::vector<RibbonElement*> out;
    for (const auto& panel : panels_) panel->CollectKeyTipElements(out);
    return out;
}

}  // namespace vx::ribbon
