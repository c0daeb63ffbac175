#include "RibbonPanel.h"

#include <algorithm>

#include "RibbonBar.h"
#include "RibbonMetrics.h"
#include "RibbonOwnedList.h"
#include "RibbonVisualManager.h"

namespace vx::ribbon {

namespace {

constexpr int kColumnGap = 2;

}  // namespace

RibbonPanel::RibbonPanel(const std::wstring& name, std::optional<RibbonImage> icon)
    : name_(name), icon_(std::move(icon))
{
    collapsed_.SetText(name);
    collapsed_.SetMode(RibbonElementMode::Large);
}

void RibbonPanel::SetName(const std::wstring& name)
{
    name_ = name;
    collapsed_.SetText(name);
}

void RibbonPanel::SetParents(RibbonBar* bar, RibbonCategory* category)
{
    bar_ = bar;
    category_ = category;
    for (auto& element : elements_) Adopt(*element);
    launch_.SetParents(bar, category, this, nullptr);
    collapsed_.SetParents(bar, category, this, nullptr);
}

void RibbonPanel::Adopt(RibbonElement& element) { element.SetParents(bar_, category_, this, nullptr); }

RibbonElement* RibbonPanel::Add(std::unique_ptr<RibbonElement> element) { return Insert(std::move(element), -1); }

RibbonElement* RibbonPanel::Insert(std::unique_ptr<RibbonElement> element, int index)
{
    if (!element) return nullptr;
    Adopt(*element);
    return InsertOwned(elements_, std::move(element), index);
}

bool RibbonPanel::ReplaceByID(std::uint32_t id, std::unique_ptr<RibbonElement> element)
{
    for (auto& slot : elements_) {
        if (slot->GetID() != id) continue;
        Adopt(*element);
        slot = std::move(element);
        return true;
    }
    return false;
}

std::unique_ptr<RibbonElement> RibbonPanel::Detach(int index)
{
    std::unique_ptr<RibbonElement> element = DetachOwned(elements_, index);
    if (element) element->SetParents(nullptr, nullptr, nullptr, nullptr);
    return element;
}

bool RibbonPanel::DeleteAt(int index) { return DetachOwned(elements_, index) != nullptr; }

RibbonElement* RibbonPanel::GetElement(int index) const { return OwnedAt(elements_, index); }

int RibbonPanel::GetIndex(const RibbonElement* element) const { return IndexOfOwned(elements_, element); }

RibbonElement* RibbonPanel::FindByID(std::uint32_t id) const
{
    for (const auto& element : elements_)
        if (RibbonElement* found = element->FindByID(id)) return found;
    return nullptr;
}

void RibbonPanel::CollectByID(std::uint32_t id, std::vector<RibbonElement*>& found) const
{
    for (const auto& element : elements_) element->CollectByID(id, found);
}

void RibbonPanel::EnableLaunchButton(std::uint32_t id, const std::wstring& toolTip, const std::wstring& description)
{
    hasLaunch_ = true;
    launch_.SetID(id);
    launch_.SetToolTipText(toolTip.empty() ? name_ : toolTip);
    launch_.SetDescription(description);
    launch_.SetParents(bar_, category_, this, nullptr);
}

void RibbonPanel::Invoke()
{
    if (IsCollapsed()) {
        if (bar_) bar_->DropPanel(*this);
    } else if (hasLaunch_) {
        launch_.NotifyCommand();
    }
}

RibbonElementMode RibbonPanel::ModeFor(const RibbonElement& element, int level) const
{
    if (element.IsAlwaysLarge()) return RibbonElementMode::Large;
    if (level == 0 && element.CanBeLarge()) return RibbonElementMode::Large;
    if (level >= 2 && element.CanBeCompact()) return RibbonElementMode::Compact;
    return RibbonElementMode::Intermediate;
}

std::vector<RibbonPanel::Column> RibbonPanel::BuildColumns(RibbonCanvas& canvas, int level)
{
    std::vector<Column> columns;
    Column current;
    auto flush = [&] {
        if (!current.items.empty()) columns.push_back(std::move(current));
        current = Column{};
    };
    for (const auto& element : elements_) {
        element->SetRect({});
        if (!element->IsVisible()) continue;
        const RibbonElementMode mode = ModeFor(*element, level);
        element->SetMode(mode);
        const int width = element->GetSize(canvas).width;
        if (mode == RibbonElementMode::Large) {
            flush();
            columns.push_back(Column{{element.get()}, width});
            continue;
        }
        if (current.items.size() == static_cast<size_t>(metrics::kRows)) flush();
        current.items.push_back(element.get());
        current.width = std::max(current.width, width);
    }
    flush();
    return columns;
}

void RibbonPanel::PlaceColumn(RibbonCanvas& canvas, const Column& column, int left, int top)
{
    if (column.items.size() == 1 && column.items.front()->GetMode() == RibbonElementMode::Large) {
        column.items.front()->SetRect(RibbonRect::FromSize(left, top, column.width, metrics::kPanelContentHeight));
        return;
    }
    const int used = static_cast<int>(column.items.size()) * metrics::kRowHeight;
    int y = top + (centreVertically_ ? (metrics::kPanelContentHeight - used) / 2 : 0);
    for (RibbonElement* element : column.items) {
        const int width = justify_ ? column.width : element->GetSize(canvas).width;
        element->SetRect(RibbonRect::FromSize(left, y, width, metrics::kRowHeight));
        y += metrics::kRowHeight;
    }
}

int RibbonPanel::Layout(RibbonCanvas& canvas, int level, int left, int top)
{
    inDropDown_ = false;
    level_ = std::clamp(level, 0, kCollapsedLevel);
    const int captionWidth = canvas.TextExtent(name_).width + 2 * metrics::kPanelMargin +
                             (hasLaunch_ ? metrics::kLaunchButtonSize + kColumnGap : 0);
    const int contentTop = top + metrics::kPanelMargin;
    if (IsCollapsed()) {
        for (const auto& element : elements_) element->SetRect({});
        const int width = std::max(metrics::kCollapsedPanelWidth, collapsed_.GetRegularSize(canvas).width + 4);
        collapsed_.SetRect(RibbonRect::FromSize(left + 2, contentTop, width - 4, metrics::kPanelContentHeight));
        launch_.SetRect({});
        rect_ = RibbonRect::FromSize(left, top, width, metrics::kPanelHeight);
        return width;
    }
    collapsed_.SetRect({});
    const std::vector<Column> columns = BuildColumns(canvas, level_);
    int contentWidth = 0;
    for (const Column& column : columns) contentWidth += column.width + kColumnGap;
    const int width = std::max(contentWidth - kColumnGap + 2 * metrics::kPanelMargin, captionWidth);
    int x = left + (width - contentWidth + kColumnGap) / 2;
    for (const Column& column : columns) {
        PlaceColumn(canvas, column, x, contentTop);
        x += column.width + kColumnGap;
    }
    rect_ = RibbonRect::FromSize(left, top, width, metrics::kPanelHeight);
    if (hasLaunch_) {
        const RibbonRect caption = GetCaptionRect();
        launch_.SetRect({caption.right - metrics::kLaunchButtonSize - 2, caption.top + 2, caption.right - 2,
                         caption.top + 2 + metrics::kLaunchButtonSize});
    }
    return width;
}

int RibbonPanel::LayoutDropDown(RibbonCanvas& canvas)
{
    const RibbonRect button = collapsed_.GetRect();
    const int width = Layout(canvas, 0, 0, 0);
    collapsed_.SetRect(button);
    inDropDown_ = true;
    return width;
}

void RibbonPanel::DrawInBar(RibbonCanvas& canvas)
{
    if (inDropDown_) collapsed_.OnDraw(canvas);
    else Draw(canvas);
}

RibbonElement* RibbonPanel::HitTestInBar(RibbonPoint point)
{
    return inDropDown_ ? collapsed_.HitTest(point) : HitTest(point);
}

RibbonRect RibbonPanel::GetCaptionRect() const
{
    return {rect_.left, rect_.bottom - metrics::kPanelCaptionHeight, rect_.right, rect_.bottom};
}

void RibbonPanel::Draw(RibbonCanvas& canvas)
{
    RibbonVisualManager& vm = RibbonVisualManager::Default();
    vm.OnDrawPanel(canvas, *this);
    if (IsCollapsed()) {
        collapsed_.OnDraw(canvas);
        return;
    }
    for (const auto& element : elements_)
        if (!element->GetRect().IsEmpty()) element->OnDraw(canvas);
    if (hasLaunch_) vm.OnDrawLaunchButton(canvas, launch_);
}

RibbonElement* RibbonPanel::HitTest(RibbonPoint point)
{
    if (!rect_.Contains(point)) return nullptr;
    if (IsCollapsed()) return collapsed_.HitTest(point);
    if (hasLaunch_ && launch_.GetRect().Contains(point)) return &launch_;
    for (const auto& element : elements_)
        if (RibbonElement* hit = element->HitTest(point)) return hit;
    return nullptr;
}

bool RibbonPanel::UpdateState(RibbonCommandTarget& target)
{
    bool changed = false;
    for (const auto& element : elements_) changed |= element->UpdateState(target);
    if (hasLaunch_) changed |= launch_.UpdateState(target);
    return changed;
}

void RibbonPanel::CollectKeyTipElements(std::vector<RibbonElement*>& out)
{
    if (IsCollapsed()) {
        out.push_back(&collapsed_);
        return;
    }
    for (const auto& element : elements_) {
        if (element->GetRect().IsEmpty()) continue;
        if (element->IsTabStop()) out.push_back(element.get());
        // Grouped buttons carry key tips of their own, the group none.
        else if (!element->IsSeparator())
            for (size_t i = 0; i < element->GetChildCount(); ++i) out.push_back(element->GetChild(i));
    }
    if (hasLaunch_) out.push_back(&launch_);
}

}  // namespace vx::ribbon
