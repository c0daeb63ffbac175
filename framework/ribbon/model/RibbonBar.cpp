#include "RibbonBar.h"

#include <algorithm>

#include "RibbonCommandTarget.h"
#include "RibbonMetrics.h"
#include "RibbonOwnedList.h"
#include "RibbonTextFormat.h"
#include "RibbonVisualManager.h"

namespace vx::ribbon {

namespace {

constexpr int kTabPadding = 12;
constexpr int kMinTabWidth = 28;
constexpr int kMinimizeButtonWidth = 22;
constexpr int kCaptionGap = 8;
constexpr int kCaptionIconSpace = 6 + metrics::kSmallImage + 4;

RibbonPoint BadgeBelow(const RibbonRect& rect) { return {rect.Centre().x, rect.bottom - 2}; }

RibbonPoint BadgeFor(const RibbonElement& element)
{
    const RibbonRect r = element.GetRect();
    if (element.GetMode() == RibbonElementMode::Large && !element.IsQATMode()) return BadgeBelow(r);
    return {r.left + 10, r.bottom - 4};
}

}  // namespace

RibbonBar::RibbonBar() : qat_(*this), keyTips_(*this) {}

RibbonBar::~RibbonBar()
{
    // Children tell the bar they are going; by now nobody is listening.
    if (observer_) observer_->OnRibbonBarGone();
    observer_ = nullptr;
    qat_.ClearButtons();
    categories_.clear();
    tabElements_.clear();
    mainCategory_.reset();
    mainButton_.reset();
}

void RibbonBar::SetMainButton(std::unique_ptr<RibbonMainButton> button, RibbonSize imageSize)
{
    mainButton_ = std::move(button);
    if (!mainButton_) return;
    mainButton_->SetImageSize(imageSize);
    mainButton_->SetParents(this, mainCategory_.get(), nullptr, nullptr);
}

RibbonCategory* RibbonBar::AddMainCategory(const std::wstring& name, RibbonImageList smallImages,
                                           RibbonImageList largeImages)
{
    mainCategory_ = std::make_unique<RibbonCategory>(name, std::move(smallImages), std::move(largeImages));
    mainCategory_->SetBar(this);
    mainCategory_->AddPanel(name);
    if (mainButton_) mainButton_->SetParents(this, mainCategory_.get(), nullptr, nullptr);
    return mainCategory_.get();
}

RibbonPanel* RibbonBar::GetMainPanel() { return mainCategory_ ? mainCategory_->GetPanel(0) : nullptr; }

void RibbonBar::OpenBackstage()
{
    if (backstageHandler_) backstageHandler_();
}

RibbonCategory* RibbonBar::AdoptCategory(std::unique_ptr<RibbonCategory> category, int index)
{
    category->SetBar(this);
    RibbonCategory* raw = InsertOwned(categories_, std::move(category), index);
    if (!active_ && raw->IsVisible()) active_ = raw;
    return raw;
}

RibbonCategory* RibbonBar::AddCategory(const std::wstring& name, RibbonImageList smallImages,
                                       RibbonImageList largeImages, int index)
{
    return AdoptCategory(std::make_unique<RibbonCategory>(name, std::move(smallImages), std::move(largeImages)), index);
}

RibbonCategory* RibbonBar::AddContextCategory(const std::wstring& name, const std::wstring& caption, int contextId,
                                              RibbonCategoryColour colour, RibbonImageList smallImages,
                                              RibbonImageList largeImages)
{
    auto category = std::make_unique<RibbonCategory>(name, std::move(smallImages), std::move(largeImages));
    category->SetContextID(contextId);
    category->SetTabColour(colour);
    category->SetVisible(false);
    if (!GetContextCaption(contextId)) captions_.push_back({contextId, caption, colour, {}});
    return AdoptCategory(std::move(category), -1);
}

bool RibbonBar::RemoveCategory(int index)
{
    RibbonCategory* category = GetCategory(index);
    if (!category) return false;
    if (dropped_ == category) dropped_ = nullptr;
    const bool wasActive = active_ == category;
    categories_.erase(categories_.begin() + index);
    if (wasActive) {
        active_ = nullptr;
        EnsureActiveVisible();
    }
    qat_.Rebuild();
    ForceRecalcLayout();
    return true;
}

int RibbonBar::GetVisibleCategoryCount() const
{
    return static_cast<int>(std::count_if(categories_.begin(), categories_.end(),
                                          [](const auto& c) { return c->IsVisible(); }));
}

RibbonCategory* RibbonBar::GetCategory(int index) const { return OwnedAt(categories_, index); }

int RibbonBar::GetCategoryIndex(const RibbonCategory* category) const { return IndexOfOwned(categories_, category); }

void RibbonBar::ShowCategory(int index, bool show)
{
    RibbonCategory* category = GetCategory(index);
    if (!category) return;
    category->SetVisible(show);
    EnsureActiveVisible();
    ForceRecalcLayout();
}

bool RibbonBar::SetActiveCategory(RibbonCategory* category, bool setFocus)
{
    if (!category || GetCategoryIndex(category) < 0 || !category->IsVisible()) return false;
    active_ = category;
    if (minimized_) dropped_ = category;
    ForceRecalcLayout();
    return true;
}

void RibbonBar::EnsureActiveVisible()
{
    if (active_ && active_->IsVisible()) return;
    active_ = nullptr;
    const std::vector<RibbonCategory*> tabs = TabOrder();
    if (!tabs.empty()) active_ = tabs.front();
}

bool RibbonBar::ShowContextCategories(int contextId, bool show)
{
    bool any = false;
    for (auto& category : categories_) {
        if (category->GetContextID() != contextId) continue;
        category->SetVisible(show);
        any = true;
    }
    if (!any) return false;
    EnsureActiveVisible();
    ForceRecalcLayout();
    return true;
}

bool RibbonBar::ActivateContextCategory(int contextId)
{
    if (!ShowContextCategories(contextId, true)) return false;
    for (auto& category : categories_)
        if (category->GetContextID() == contextId) return SetActiveCategory(category.get());
    return false;
}

bool RibbonBar::HideAllContextCategories()
{
    bool any = false;
    for (auto& category : categories_) {
        if (category->GetContextID() == 0 || !category->IsVisible()) continue;
        category->SetVisible(false);
        any = true;
    }
    EnsureActiveVisible();
    ForceRecalcLayout();
    return any;
}

bool RibbonBar::SetContextCaption(int contextId, const std::wstring& text)
{
    for (auto& caption : captions_) {
        if (caption.contextId != contextId) continue;
        caption.text = text;
        ForceRecalcLayout();
        return true;
    }
    return false;
}

const RibbonContextCaption* RibbonBar::GetContextCaption(int contextId) const
{
    for (const auto& caption : captions_)
        if (caption.contextId == contextId) return &caption;
    return nullptr;
}

RibbonElement* RibbonBar::AddToTabs(std::unique_ptr<RibbonElement> element)
{
    RibbonElement* raw = element.get();
    raw->SetParents(this, nullptr, nullptr, nullptr);
    raw->SetMode(RibbonElementMode::Intermediate);
    tabElements_.push_back(std::move(element));
    return raw;
}

void RibbonBar::SetMinimized(bool minimized)
{
    minimized_ = minimized;
    dropped_ = nullptr;
    ForceRecalcLayout();
}

void RibbonBar::SetDroppedCategory(RibbonCategory* category)
{
    dropped_ = minimized_ ? category : nullptr;
    ForceRecalcLayout();
}

void RibbonBar::SetNonPermittedCommands(const std::vector<std::uint32_t>& ids)
{
    nonPermitted_ = ids;
    ForceRecalcLayout();
}

bool RibbonBar::IsCommandPermitted(std::uint32_t id) const
{
    return std::find(nonPermitted_.begin(), nonPermitted_.end(), id) == nonPermitted_.end();
}

RibbonElement* RibbonBar::FindByID(std::uint32_t id, bool activeCategoryOnly) const
{
    if (activeCategoryOnly) return active_ ? active_->FindByID(id) : nullptr;
    for (const auto& category : categories_)
        if (RibbonElement* found = category->FindByID(id)) return found;
    if (mainCategory_)
        if (RibbonElement* found = mainCategory_->FindByID(id)) return found;
    for (const auto& element : tabElements_)
        if (RibbonElement* found = element->FindByID(id)) return found;
    return nullptr;
}

std::vector<RibbonElement*> RibbonBar::GetElementsByID(std::uint32_t id) const
{
    std::vector<RibbonElement*> found;
    for (const auto& category : categories_) category->CollectByID(id, found);
    if (mainCategory_) mainCategory_->CollectByID(id, found);
    for (const auto& element : tabElements_) element->CollectByID(id, found);
    for (const auto& button : qat_.GetButtons()) button->CollectByID(id, found);
    return found;
}

void RibbonBar::ExecuteCommand(std::uint32_t id)
{
    if (!IsCommandPermitted(id)) return;
    if (dropped_) SetDroppedCategory(nullptr);
    if (target_) target_->OnRibbonCommand(id);
}

bool RibbonBar::UpdateCommandStates()
{
    if (!target_) return false;
    bool changed = false;
    if (RibbonCategory* shown = ShownCategory()) changed |= shown->UpdateState(*target_);
    changed |= qat_.UpdateState(*target_);
    for (const auto& element : tabElements_) changed |= element->UpdateState(*target_);
    if (RibbonPanel* main = GetMainPanel()) changed |= main->UpdateState(*target_);
    return changed;
}

std::vector<RibbonCategory*> RibbonBar::TabOrder() const
{
    // Ordinary tabs first, then each context's tabs together, contexts in order of appearance.
    std::vector<RibbonCategory*> order;
    std::vector<int> contexts;
    for (const auto& category : categories_) {
        if (!category->IsVisible()) continue;
        if (category->GetContextID() == 0) order.push_back(category.get());
        else if (std::find(contexts.begin(), contexts.end(), category->GetContextID()) == contexts.end())
            contexts.push_back(category->GetContextID());
    }
    for (int context : contexts)
        for (const auto& category : categories_)
            if (category->IsVisible() && category->GetContextID() == context) order.push_back(category.get());
    return order;
}

RibbonCategory* RibbonBar::ShownCategory() const
{
    if (minimized_) return dropped_;
    return active_ && active_->IsVisible() ? active_ : nullptr;
}

void RibbonBar::WidenForCaptions(RibbonCanvas& canvas, const std::vector<RibbonCategory*>& tabs,
                                 std::vector<int>& widths) const
{
    // A context's tabs together are at least as wide as its caption, shared out evenly.
    for (const auto& caption : captions_) {
        std::vector<size_t> members;
        int width = 0;
        for (size_t i = 0; i < tabs.size(); ++i) {
            if (tabs[i]->GetContextID() != caption.contextId) continue;
            members.push_back(i);
            width += widths[i];
        }
        const int needed = canvas.TextExtent(caption.text).width + 2 * kTabPadding;
        if (members.empty() || width >= needed) continue;
        const int extra = needed - width;
        const int count = static_cast<int>(members.size());
        for (int m = 0; m < count; ++m) widths[members[static_cast<size_t>(m)]] += extra / count + (m < extra % count ? 1 : 0);
    }
}

void RibbonBar::LayoutTabs(RibbonCanvas& canvas, int left, int right, int top)
{
    for (const auto& category : categories_) category->SetTabRect({});
    const std::vector<RibbonCategory*> tabs = TabOrder();
    if (tabs.empty()) return;
    std::vector<int> widths;
    for (RibbonCategory* tab : tabs) widths.push_back(canvas.TextExtent(tab->GetName()).width + 2 * kTabPadding);
    WidenForCaptions(canvas, tabs, widths);
    int total = 0;
    for (int width : widths) total += width;
    const int available = right - left;
    int x = left;
    for (size_t i = 0; i < tabs.size(); ++i) {
        int width = widths[i];
        if (total > available) width = std::max(kMinTabWidth, widths[i] * available / total);
        tabs[i]->SetTabRect(RibbonRect::FromSize(x, top, width, metrics::kTabRowHeight));
        x += width;
    }
}

void RibbonBar::LayoutCaptions(int top, int height)
{
    for (auto& caption : captions_) {
        caption.rect = {};
        for (const auto& category : categories_) {
            if (category->GetContextID() != caption.contextId || category->GetTabRect().IsEmpty()) continue;
            const RibbonRect tab = category->GetTabRect();
            if (caption.rect.IsEmpty()) caption.rect = {tab.left, top, tab.right, top + height};
            caption.rect.left = std::min(caption.rect.left, tab.left);
            caption.rect.right = std::max(caption.rect.right, tab.right);
        }
    }
}

int RibbonBar::RecalcLayout(RibbonCanvas& canvas, int width)
{
    qat_.Rebuild();
    int y = 0;
    qatRow_ = {0, 0, width, metrics::kQatRowHeight};
    // The frame's icon comes first in the caption area, as on a window's title bar.
    const int qatLeft = captionIcon_.IsEmpty() ? 4 : kCaptionIconSpace;
    if (qat_.IsOnTop()) qat_.Layout(canvas, qatLeft, 0, metrics::kQatRowHeight);
    y += metrics::kQatRowHeight;

    tabRow_ = {0, y, width, y + metrics::kTabRowHeight};
    int left = 0;
    if (mainButton_) {
        const RibbonSize size = mainButton_->GetIntermediateSize(canvas);
        mainButton_->SetRect(RibbonRect::FromSize(0, y, size.width, metrics::kTabRowHeight));
        left = size.width + 2;
    }
    int right = width;
    minimizeRect_ = {};
    if (minimizeButton_) {
        minimizeRect_ = {width - kMinimizeButtonWidth, y, width, tabRow_.bottom};
        right = minimizeRect_.left;
    }
    for (auto it = tabElements_.rbegin(); it != tabElements_.rend(); ++it) {
        const RibbonSize size = (*it)->GetSize(canvas);
        const int height = std::min(size.height, metrics::kTabRowHeight);
        (*it)->SetRect({right - size.width, y + (metrics::kTabRowHeight - height) / 2, right,
                        y + (metrics::kTabRowHeight + height) / 2});
        right -= size.width + 2;
    }
    LayoutTabs(canvas, left + 2, right, y);
    LayoutCaptions(0, metrics::kQatRowHeight);
    LayoutCaption(width);
    y = tabRow_.bottom;

    panelsRect_ = {};
    if (RibbonCategory* shown = ShownCategory()) {
        panelsRect_ = {0, y, width, y + metrics::kPanelHeight + 2};
        shown->Layout(canvas, panelsRect_.Deflated(0, 1));
        // A dropped tab lies over the content below; the bar keeps its folded height.
        if (!dropped_) y = panelsRect_.bottom;
    }
    if (!qat_.IsOnTop()) {
        qat_.Layout(canvas, qatLeft, y, metrics::kQatRowHeight);
        y += metrics::kQatRowHeight;
    }
    height_ = y;
    return height_;
}

void RibbonBar::LayoutCaption(int width)
{
    captionRect_ = qatRow_;
    captionTextRect_ = captionRect_;
    if (qat_.IsOnTop()) captionTextRect_.left = qat_.GetRect().right + kCaptionGap;
    for (const auto& caption : captions_)
        if (!caption.rect.IsEmpty()) captionTextRect_.left = std::max(captionTextRect_.left, caption.rect.right + kCaptionGap);
    captionTextRect_.right = std::max(captionTextRect_.left, width - kCaptionGap);
}

void RibbonBar::SetCaption(const std::wstring& text, bool active)
{
    if (text == captionText_ && active == captionActive_) return;
    captionText_ = text;
    captionActive_ = active;
    InvalidateRect(captionRect_);
}

void RibbonBar::SetCaptionIcon(RibbonImage icon)
{
    captionIcon_ = std::move(icon);
    ForceRecalcLayout();
}

void RibbonBar::ForceRecalcLayout()
{
    if (observer_) observer_->OnRibbonLayoutChanged();
}

RibbonHit RibbonBar::HitTest(RibbonPoint point)
{
    using Kind = RibbonHit::Kind;
    if (mainButton_ && mainButton_->GetRect().Contains(point)) return {Kind::Element, mainButton_.get(), nullptr};
    if (RibbonElement* hit = qat_.HitTest(point)) return {Kind::Element, hit, nullptr};
    if (qat_.GetCustomizeRect().Contains(point)) return {Kind::QatCustomize, nullptr, nullptr};
    if (minimizeRect_.Contains(point)) return {Kind::MinimizeButton, nullptr, nullptr};
    // A dropped tab covers the toolbar below the folded bar.
    if (dropped_ && panelsRect_.Contains(point)) {
        RibbonElement* hit = dropped_->HitTest(point);
        return {hit ? Kind::Element : Kind::None, hit, dropped_};
    }
    for (const auto& element : tabElements_)
        if (RibbonElement* hit = element->HitTest(point)) return {Kind::Element, hit, nullptr};
    for (RibbonCategory* tab : TabOrder())
        if (tab->GetTabRect().Contains(point)) return {Kind::Tab, nullptr, tab};
    if (RibbonCategory* shown = ShownCategory())
        if (RibbonElement* hit = shown->HitTest(point)) return {Kind::Element, hit, shown};
    if (qatRow_.Contains(point)) return {Kind::Caption, nullptr, nullptr};
    return {};
}

void RibbonBar::Draw(RibbonCanvas& canvas, const RibbonRect& client)
{
    RibbonVisualManager& vm = RibbonVisualManager::Default();
    vm.OnFillBar(canvas, client);
    if (!captionText_.empty() || !captionIcon_.IsEmpty()) vm.OnDrawCaption(canvas, *this, captionRect_, captionTextRect_);
    for (const auto& caption : captions_)
        if (!caption.rect.IsEmpty()) vm.OnDrawContextCaption(canvas, caption);
    qat_.Draw(canvas);
    for (RibbonCategory* tab : TabOrder()) {
        RibbonColour colour = vm.OnDrawRibbonCategoryTab(canvas, *tab, tab == ShownCategory() || tab == active_);
        canvas.DrawText(tab->GetName(), tab->GetTabRect(), colour, kTextCentre | kTextVCentre | kTextSingleLine);
    }
    if (mainButton_) mainButton_->OnDraw(canvas);
    for (const auto& element : tabElements_) element->OnDraw(canvas);
    if (minimizeButton_) vm.OnDrawMinimizeButton(canvas, minimizeRect_, minimized_);
    if (RibbonCategory* shown = ShownCategory()) shown->Draw(canvas);
    for (const auto& tip : keyTips_.GetVisibleTips()) vm.OnDrawKeyTip(canvas, tip.anchor, tip.keys);
}

void RibbonBar::InvalidateRect(const RibbonRect& rect)
{
    if (observer_) observer_->OnRibbonInvalidate(rect);
}

void RibbonBar::NotifyEditTextChanged(RibbonEdit& edit)
{
    if (observer_) observer_->OnRibbonEditTextChanged(edit);
}

void RibbonBar::ForgetElement(RibbonElement& element)
{
    if (observer_) observer_->OnRibbonElementGone(element);
}

void RibbonBar::DropPanel(RibbonPanel& panel)
{
    if (observer_) observer_->OnRibbonDropPanel(panel);
}

void RibbonBar::ShowFloaty(RibbonFloaty& floaty, RibbonPoint screenPoint)
{
    if (observer_) observer_->OnRibbonShowFloaty(floaty, screenPoint);
}

void RibbonBar::ShowKeyTips()
{
    keyTips_.ShowTop();
    InvalidateRect({0, 0, 1 << 15, height_});
}

std::vector<RibbonKeyTip> RibbonBar::CollectTopKeyTips(std::vector<std::wstring>& texts)
{
    std::vector<RibbonKeyTip> tips;
    auto add = [&](RibbonKeyTip tip, const std::wstring& text) {
        tips.push_back(std::move(tip));
        texts.push_back(text);
    };
    if (mainButton_)
        add({mainButton_->GetKeys(), mainButton_.get(), nullptr, BadgeBelow(mainButton_->GetRect())},
            mainButton_->GetText());
    int number = 1;
    for (const auto& button : qat_.GetButtons()) {
        // 1 to 9, then 09 down to 01; further buttons get keys from their text.
        std::wstring keys;
        if (number <= 9) keys = std::to_wstring(number);
        else if (number <= 18) keys = L"0" + std::to_wstring(19 - number);
        add({keys, button.get(), nullptr, BadgeBelow(button->GetRect())}, button->GetText());
        ++number;
    }
    for (RibbonCategory* tab : TabOrder())
        add({tab->GetKeys(), nullptr, tab, BadgeBelow(tab->GetTabRect())}, tab->GetName());
    for (const auto& element : tabElements_)
        add({element->GetKeys(), element.get(), nullptr, BadgeBelow(element->GetRect())}, element->GetText());
    return tips;
}

void RibbonBar::AddMenuKeyTips(RibbonElement& element, RibbonPoint anchor, std::vector<RibbonKeyTip>& tips,
                               std::vector<std::wstring>& texts)
{
    // Menu items with keys of their own can be typed straight from the category.
    if (!dynamic_cast<RibbonButton*>(&element)) return;
    for (size_t i = 0; i < element.GetChildCount(); ++i) {
        RibbonElement& item = *element.GetChild(i);
        if (item.GetKeys().empty()) continue;
        anchor.y += 18;
        tips.push_back({item.GetKeys(), &item, nullptr, anchor});
        texts.push_back(item.GetText());
        AddMenuKeyTips(item, anchor, tips, texts);
    }
}

std::vector<RibbonKeyTip> RibbonBar::CollectCategoryKeyTips(RibbonCategory& category, std::vector<std::wstring>& texts)
{
    std::vector<RibbonKeyTip> tips;
    for (RibbonElement* element : category.GetKeyTipElements()) {
        const RibbonPoint anchor = BadgeFor(*element);
        tips.push_back({element->GetKeys(), element, nullptr, anchor});
        texts.push_back(element->GetText().empty() ? element->GetToolTipText() : element->GetText());
        if (!element->GetMenuKeys().empty()) {
            tips.push_back({element->GetMenuKeys(), element, nullptr, {anchor.x, anchor.y + 14}, true});
            texts.push_back(element->GetText());
        }
        AddMenuKeyTips(*element, anchor, tips, texts);
    }
    return tips;
}

}  // namespace vx::ribbon
