#include "RibbonQuickAccessToolbar.h"

#include <algorithm>

#include "RibbonBar.h"
#include "RibbonMetrics.h"
#include "RibbonVisualManager.h"

namespace vx::ribbon {

namespace {

constexpr int kCustomizeWidth = 14;

}  // namespace

void RibbonQuickAccessToolbar::SetDefaultCommands(const std::vector<std::uint32_t>& ids)
{
    defaults_ = ids;
    commands_ = ids;
    Rebuild();
}

void RibbonQuickAccessToolbar::SetCommands(const std::vector<std::uint32_t>& ids, bool reset)
{
    if (reset) commands_.clear();
    for (std::uint32_t id : ids)
        if (!Contains(id)) commands_.push_back(id);
    Rebuild();
}

bool RibbonQuickAccessToolbar::Contains(std::uint32_t id) const
{
    return std::find(commands_.begin(), commands_.end(), id) != commands_.end();
}

bool RibbonQuickAccessToolbar::AddCommand(std::uint32_t id)
{
    RibbonElement* element = bar_.FindByID(id);
    if (Contains(id) || !element || !element->CanBeAddedToQAT()) return false;
    commands_.push_back(id);
    Changed();
    return true;
}

bool RibbonQuickAccessToolbar::RemoveCommand(std::uint32_t id)
{
    const auto it = std::find(commands_.begin(), commands_.end(), id);
    if (it == commands_.end()) return false;
    commands_.erase(it);
    Changed();
    return true;
}

void RibbonQuickAccessToolbar::Reset()
{
    commands_ = defaults_;
    Changed();
}

void RibbonQuickAccessToolbar::SetOnTop(bool onTop)
{
    if (onTop_ == onTop) return;
    onTop_ = onTop;
    Changed();
}

void RibbonQuickAccessToolbar::Changed()
{
    Rebuild();
    bar_.ForceRecalcLayout();
    if (changed_) changed_();
}

void RibbonQuickAccessToolbar::Rebuild()
{
    buttons_.clear();
    for (std::uint32_t id : commands_) {
        RibbonElement* source = bar_.FindByID(id);
        if (!source) continue;
        std::unique_ptr<RibbonElement> copy = source->Clone();
        copy->SetQATMode(true);
        copy->SetParents(&bar_, source->GetCategory(), nullptr, nullptr);
        buttons_.push_back(std::move(copy));
    }
}

int RibbonQuickAccessToolbar::Layout(RibbonCanvas& canvas, int left, int top, int height)
{
    int x = left;
    for (const auto& button : buttons_) {
        const int width = button->GetSize(canvas).width;
        const int buttonHeight = std::min(height, metrics::kRowHeight);
        button->SetRect(RibbonRect::FromSize(x, top + (height - buttonHeight) / 2, width, buttonHeight));
        x += width;
    }
    customizeRect_ = RibbonRect::FromSize(x, top, kCustomizeWidth, height);
    rect_ = {left, top, customizeRect_.right, top + height};
    return rect_.Width();
}

RibbonElement* RibbonQuickAccessToolbar::HitTest(RibbonPoint point) const
{
    for (const auto& button : buttons_)
        if (RibbonElement* hit = button->HitTest(point)) return hit;
    return nullptr;
}

void RibbonQuickAccessToolbar::Draw(RibbonCanvas& canvas)
{
    for (const auto& button : buttons_) button->OnDraw(canvas);
    RibbonVisualManager::Default().OnDrawQatCustomizeButton(canvas, customizeRect_);
}

bool RibbonQuickAccessToolbar::UpdateState(RibbonCommandTarget& target)
{
    bool changed = false;
    for (const auto& button : buttons_) changed |= button->UpdateState(target);
    return changed;
}

}  // namespace vx::ribbon
