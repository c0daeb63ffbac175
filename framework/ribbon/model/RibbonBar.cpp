/*
 * Holds the ribbon's categories, main button, tab row elements and the m_qat toolbar, and works
 * out their rectangles, hit testing, drawing and key tips. Most setters that affect the layout end
 * in ForceRecalcLayout, which moves nothing itself but notifies the observer. Rectangles change
 * when RecalcLayout is called with a canvas and a width, and HitTest and Draw then read what it
 * stored. Whose panels show is decided in ShownCategory from m_active, m_minimized and m_dropped.
 * Commands leave through m_target and notices through m_observer, and either may be null.
 */
#include "RibbonBar.h"

#include <algorithm>
#include <utility>

#include "RibbonCommandTarget.h"
#include "RibbonFloaty.h"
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

// Large elements outside the toolbar get their badge at the bottom centre, others near the lower
// left corner. A small element spanning 100 to 160 across and 20 to 42 down gets (110, 38).
RibbonPoint BadgeFor(const RibbonElement& element)
{
    const RibbonRect r = element.GetRect();
    if (element.GetMode() == RibbonElementMode::Large && !element.IsQATMode()) return BadgeBelow(r);
    return {r.left + 10, r.bottom - 4};
}

}  // namespace

RibbonBar::RibbonBar() : m_qat(*this), m_keyTips(*this) {}

RibbonBar::~RibbonBar()
{
    // Children tell the bar they are going; by now nobody is listening.
    if (m_observer) m_observer->OnRibbonBarGone();
    // Must be null before anything below is destroyed, since ForgetElement would otherwise pass
    // dying elements to the observer. The containers are then emptied here, while the bar's other
    // members, m_keyTips among them, still exist to be called.
    m_observer = nullptr;
    m_qat.ClearButtons();
    m_categories.clear();
    m_tabElements.clear();
    m_mainCategory.reset();
    m_mainButton.reset();
}

// Takes ownership; a null button just removes the present one. The main category may not exist
// yet, in which case AddMainCategory sets the parents again, so the two can be called in either
// order.
void RibbonBar::SetMainButton(std::unique_ptr<RibbonMainButton> button, RibbonSize imageSize)
{
    m_mainButton = std::move(button);
    if (!m_mainButton) return;
    m_mainButton->SetImageSize(imageSize);
    m_mainButton->SetParents(this, m_mainCategory.get(), nullptr, nullptr);
}

// Replaces an earlier main category and gives the new one a first panel, which is the one
// GetMainPanel returns. It is kept outside m_categories, so it has no tab and no category index.
RibbonCategory* RibbonBar::AddMainCategory(const std::wstring& name, RibbonImageList smallImages,
                                           RibbonImageList largeImages)
{
    m_mainCategory = std::make_unique<RibbonCategory>(name, std::move(smallImages), std::move(largeImages));
    m_mainCategory->SetBar(this);
    m_mainCategory->AddPanel(name);
    if (m_mainButton) m_mainButton->SetParents(this, m_mainCategory.get(), nullptr, nullptr);
    return m_mainCategory.get();
}

RibbonPanel* RibbonBar::GetMainPanel() { return m_mainCategory ? m_mainCategory->GetPanel(0) : nullptr; }

void RibbonBar::OpenBackstage(bool byKeys)
{
    if (m_backstageHandler) m_backstageHandler(byKeys);
}

// The first visible category to arrive becomes the active one. No layout is requested here; the
// caller has to see to that.
RibbonCategory* RibbonBar::AdoptCategory(std::unique_ptr<RibbonCategory> category, int index)
{
    category->SetBar(this);
    RibbonCategory* raw = InsertOwned(m_categories, std::move(category), index);
    if (!m_active && raw->IsVisible()) m_active = raw;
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
    // Hidden before it is adopted, so that AdoptCategory cannot make it the active category.
    category->SetVisible(false);
    // One caption is kept per context id. A second category with the same id shares the first
    // one's caption, and the text and colour passed with it do not change that caption.
    if (!GetContextCaption(contextId)) m_captions.push_back({contextId, caption, colour, {}});
    return AdoptCategory(std::move(category), -1);
}

bool RibbonBar::RemoveCategory(int index)
{
    RibbonCategory* category = GetCategory(index);
    if (!category) return false;
    if (m_dropped == category) m_dropped = nullptr;
    // Noted before the erase, which destroys the category. m_active is a plain pointer and must be
    // null before EnsureActiveVisible runs, as that would otherwise call IsVisible on a destroyed
    // object.
    const bool wasActive = m_active == category;
    m_categories.erase(m_categories.begin() + index);
    if (wasActive) {
        m_active = nullptr;
        EnsureActiveVisible();
    }
    m_qat.Rebuild();
    ForceRecalcLayout();
    return true;
}

RibbonCategory* RibbonBar::GetCategory(int index) const { return OwnedAt(m_categories, index); }

int RibbonBar::GetCategoryIndex(const RibbonCategory* category) const { return IndexOfOwned(m_categories, category); }

void RibbonBar::ShowCategory(int index, bool show)
{
    RibbonCategory* category = GetCategory(index);
    if (!category) return;
    category->SetVisible(show);
    EnsureActiveVisible();
    ForceRecalcLayout();
}

// Refuses null, a category this bar does not own and a hidden one. On a minimized bar, activating
// a tab also drops its panels open.
bool RibbonBar::SetActiveCategory(RibbonCategory* category, bool setFocus)
{
    if (!category || GetCategoryIndex(category) < 0 || !category->IsVisible()) return false;
    m_active = category;
    if (m_minimized) m_dropped = category;
    ForceRecalcLayout();
    return true;
}

// Keeps the active category while it is visible. Otherwise the first of TabOrder takes over, so an
// ordinary tab is preferred to a context tab, and with no visible tab m_active ends up null.
void RibbonBar::EnsureActiveVisible()
{
    if (m_active && m_active->IsVisible()) return;
    m_active = nullptr;
    const std::vector<RibbonCategory*> tabs = TabOrder();
    if (!tabs.empty()) m_active = tabs.front();
}

// Answers whether any category carries the id, not whether its visibility changed; when none does,
// no layout is requested.
bool RibbonBar::ShowContextCategories(int contextId, bool show)
{
    bool any = false;
    for (auto& category : m_categories) {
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
    // Showing comes first because SetActiveCategory refuses hidden categories. The first category
    // with the id, in m_categories order, becomes active.
    if (!ShowContextCategories(contextId, true)) return false;
    for (auto& category : m_categories)
        if (category->GetContextID() == contextId) return SetActiveCategory(category.get());
    return false;
}

// Answers whether a context category was visible before the call. A layout is requested either
// way.
bool RibbonBar::HideAllContextCategories()
{
    bool any = false;
    for (auto& category : m_categories) {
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
    for (auto& caption : m_captions) {
        if (caption.contextId != contextId) continue;
        caption.text = text;
        // A longer caption can widen the tabs under it, so a repaint alone would not do.
        ForceRecalcLayout();
        return true;
    }
    return false;
}

const RibbonContextCaption* RibbonBar::GetContextCaption(int contextId) const
{
    for (const auto& caption : m_captions)
        if (caption.contextId == contextId) return &caption;
    return nullptr;
}

RibbonElement* RibbonBar::AddToTabs(std::unique_ptr<RibbonElement> element)
{
    RibbonElement* raw = element.get();
    raw->SetParents(this, nullptr, nullptr, nullptr);
    raw->SetMode(RibbonElementMode::Intermediate);
    m_tabElements.push_back(std::move(element));
    return raw;
}

// Changing the state, or setting the same one again, folds away a dropped category.
void RibbonBar::SetMinimized(bool minimized)
{
    m_minimized = minimized;
    m_dropped = nullptr;
    ForceRecalcLayout();
}

void RibbonBar::SetDroppedCategory(RibbonCategory* category)
{
    // Only a minimized bar can have a dropped category; otherwise whatever is passed is stored as
    // null.
    m_dropped = m_minimized ? category : nullptr;
    ForceRecalcLayout();
}

void RibbonBar::SetNonPermittedCommands(const std::vector<std::uint32_t>& ids)
{
    m_nonPermitted = ids;
    ForceRecalcLayout();
}

bool RibbonBar::IsCommandPermitted(std::uint32_t id) const
{
    return std::find(m_nonPermitted.begin(), m_nonPermitted.end(), id) == m_nonPermitted.end();
}

// Returns the first match, searching the categories, then the main category, then the tab row
// elements. Toolbar buttons are not searched, unlike in GetElementsByID. With activeCategoryOnly
// set, nothing outside m_active is looked at.
RibbonElement* RibbonBar::FindByID(std::uint32_t id, bool activeCategoryOnly) const
{
    if (activeCategoryOnly) return m_active ? m_active->FindByID(id) : nullptr;
    for (const auto& category : m_categories)
        if (RibbonElement* found = category->FindByID(id)) return found;
    if (m_mainCategory)
        if (RibbonElement* found = m_mainCategory->FindByID(id)) return found;
    for (const auto& element : m_tabElements)
        if (RibbonElement* found = element->FindByID(id)) return found;
    return nullptr;
}

// Collects every element with the id, toolbar buttons included, so one command can yield several
// entries.
std::vector<RibbonElement*> RibbonBar::GetElementsByID(std::uint32_t id) const
{
    std::vector<RibbonElement*> found;
    for (const auto& category : m_categories) category->CollectByID(id, found);
    if (m_mainCategory) m_mainCategory->CollectByID(id, found);
    for (const auto& element : m_tabElements) element->CollectByID(id, found);
    for (const auto& button : m_qat.GetButtons()) button->CollectByID(id, found);
    return found;
}

void RibbonBar::ExecuteCommand(std::uint32_t id)
{
    if (!IsCommandPermitted(id)) return;
    // A dropped tab is folded before the target hears of the command, so the handler already finds
    // the bar closed up.
    if (m_dropped) SetDroppedCategory(nullptr);
    if (m_target) m_target->OnRibbonCommand(id);
}

// Asks the target only about what can be seen or reached now: the shown category, the toolbar, the
// tab row elements and the main panel. Other categories keep their old state until they are shown
// and this runs again. The calls stand to the right of |=, so each is made even when changed is
// already true; a short-circuiting || would skip them.
bool RibbonBar::UpdateCommandStates()
{
    if (!m_target) return false;
    bool changed = false;
    if (RibbonCategory* shown = ShownCategory()) changed |= shown->UpdateState(*m_target);
    changed |= m_qat.UpdateState(*m_target);
    for (const auto& element : m_tabElements) changed |= element->UpdateState(*m_target);
    if (RibbonPanel* main = GetMainPanel()) changed |= main->UpdateState(*m_target);
    return changed;
}

// With contexts in brackets, categories A(0), X(5), B(0), Y(7), Z(5) come out as A, B, X, Z, Y.
// Hidden categories are left out, and a context whose tabs are all hidden takes no place. Layout,
// drawing, hit testing and key tips share this order.
std::vector<RibbonCategory*> RibbonBar::TabOrder() const
{
    // Ordinary tabs first, then each context's tabs together, contexts in order of appearance.
    std::vector<RibbonCategory*> order;
    std::vector<int> contexts;
    for (const auto& category : m_categories) {
        if (!category->IsVisible()) continue;
        if (category->GetContextID() == 0) order.push_back(category.get());
        else if (std::find(contexts.begin(), contexts.end(), category->GetContextID()) == contexts.end())
            contexts.push_back(category->GetContextID());
    }
    for (int context : contexts)
        for (const auto& category : m_categories)
            if (category->IsVisible() && category->GetContextID() == context) order.push_back(category.get());
    return order;
}

// On a minimized bar this is the dropped category, or null while it is folded; m_active does not
// count there.
RibbonCategory* RibbonBar::ShownCategory() const
{
    if (m_minimized) return m_dropped;
    return m_active && m_active->IsVisible() ? m_active : nullptr;
}

// Entry i of widths belongs to entry i of tabs. Must run before LayoutTabs sums the widths, or the
// added pixels would be missing from the total.
void RibbonBar::WidenForCaptions(RibbonCanvas& canvas, const std::vector<RibbonCategory*>& tabs,
                                 std::vector<int>& widths) const
{
    // A context's tabs together are at least as wide as its caption, shared out evenly.
    for (const auto& caption : m_captions) {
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
        // The remainder goes to the first tabs, one pixel each. Tabs of 50 and 40 under a caption
        // needing 125 lack 35, so they get 18 and 17 and end at 68 and 57.
        for (int m = 0; m < count; ++m) widths[members[static_cast<size_t>(m)]] += extra / count + (m < extra % count ? 1 : 0);
    }
}

void RibbonBar::LayoutTabs(RibbonCanvas& canvas, int left, int right, int top)
{
    // Every category is cleared first, hidden ones too. A tab that gets no place below thus has an
    // empty rectangle, which LayoutCaptions relies on to skip it.
    for (const auto& category : m_categories) category->SetTabRect({});
    m_tabTruncateRatio = 0;
    const std::vector<RibbonCategory*> tabs = TabOrder();
    if (tabs.empty()) return;
    std::vector<int> widths;
    for (RibbonCategory* tab : tabs) widths.push_back(canvas.TextExtent(tab->GetName()).width + 2 * kTabPadding);
    WidenForCaptions(canvas, tabs, widths);
    int total = 0;
    for (int width : widths) total += width;
    const int available = right - left;
    // The missing width as a percentage of the wanted width: 400 wanted with 300 available gives
    // 25.
    m_tabTruncateRatio = total > available ? (total - available) * 100 / total : 0;
    int x = left;
    for (size_t i = 0; i < tabs.size(); ++i) {
        int width = widths[i];
        // Tabs shrink in proportion: with 400 wanted and 300 available, a tab of 100 becomes 75,
        // while one of 30 would become 22 and is raised to 28. Because of that raise the row can
        // still overflow, and the check below ends it at the first tab that does not fit.
        if (total > available) width = std::max(kMinTabWidth, widths[i] * available / total);
        // A tab with no room even at its least width is left out, never drawn over its neighbours.
        if (x + width > right) break;
        tabs[i]->SetTabRect(RibbonRect::FromSize(x, top, width, metrics::kTabRowHeight));
        x += width;
    }
}

// Stretches each caption from the leftmost to the rightmost placed tab of its context. With no
// placed tab the rectangle stays empty, and LayoutCaption and Draw pass it over.
void RibbonBar::LayoutCaptions(int top, int height)
{
    for (auto& caption : m_captions) {
        caption.rect = {};
        for (const auto& category : m_categories) {
            if (category->GetContextID() != caption.contextId || category->GetTabRect().IsEmpty()) continue;
            const RibbonRect tab = category->GetTabRect();
            if (caption.rect.IsEmpty()) caption.rect = {tab.left, top, tab.right, top + height};
            caption.rect.left = std::min(caption.rect.left, tab.left);
            caption.rect.right = std::max(caption.rect.right, tab.right);
        }
    }
}

// Works from top to bottom, with y as the lower edge of what is placed so far, and returns the
// final height. The top row is reserved even when the toolbar sits below the panels, because the
// caption is drawn there.
int RibbonBar::RecalcLayout(RibbonCanvas& canvas, int width)
{
    m_qat.Rebuild();
    int y = 0;
    m_qatRow = {0, 0, width, metrics::kQatRowHeight};
    // The frame's icon comes first in the caption area, as on a window's title bar.
    const int qatLeft = m_captionIcon.IsEmpty() ? 4 : kCaptionIconSpace;
    if (m_qat.IsOnTop()) m_qat.Layout(canvas, qatLeft, 0, metrics::kQatRowHeight);
    y += metrics::kQatRowHeight;

    m_tabRow = {0, y, width, y + metrics::kTabRowHeight};
    int left = 0;
    if (m_mainButton) {
        const RibbonSize size = m_mainButton->GetIntermediateSize(canvas);
        m_mainButton->SetRect(RibbonRect::FromSize(0, y, size.width, metrics::kTabRowHeight));
        left = size.width + 2;
    }
    int right = width;
    // Left empty when there is no minimize button, so an old rectangle cannot be hit.
    m_minimizeRect = {};
    if (m_minimizeButton) {
        m_minimizeRect = {width - kMinimizeButtonWidth, y, width, m_tabRow.bottom};
        right = m_minimizeRect.left;
    }
    // Placed from the right edge inwards, in reverse, so the elements read from left to right in
    // the order they were added. Each one moves the right limit for the tabs further in.
    for (auto it = m_tabElements.rbegin(); it != m_tabElements.rend(); ++it) {
        const RibbonSize size = (*it)->GetSize(canvas);
        const int height = std::min(size.height, metrics::kTabRowHeight);
        (*it)->SetRect({right - size.width, y + (metrics::kTabRowHeight - height) / 2, right,
                        y + (metrics::kTabRowHeight + height) / 2});
        right -= size.width + 2;
    }
    // The order of these three calls matters: LayoutCaptions reads the tab rectangles, and
    // LayoutCaption reads the context captions' rectangles.
    LayoutTabs(canvas, left + 2, right, y);
    LayoutCaptions(0, metrics::kQatRowHeight);
    LayoutCaption(width);
    y = m_tabRow.bottom;

    m_panelsRect = {};
    if (RibbonCategory* shown = ShownCategory()) {
        m_panelsRect = {0, y, width, y + metrics::kPanelHeight + 2};
        shown->Layout(canvas, m_panelsRect.Deflated(0, 1));
        // A dropped tab lies over the content below; the bar keeps its folded height.
        if (!m_dropped) y = m_panelsRect.bottom;
    }
    if (!m_qat.IsOnTop()) {
        m_qat.Layout(canvas, qatLeft, y, metrics::kQatRowHeight);
        y += metrics::kQatRowHeight;
    }
    m_height = y;
    return m_height;
}

// The window caption's text starts after the toolbar, if that is on top, and after the rightmost
// context caption. At width 800, with the toolbar ending at 120 and a context caption at 300, it
// runs from 308 to 792.
void RibbonBar::LayoutCaption(int width)
{
    m_captionRect = m_qatRow;
    m_captionTextRect = m_captionRect;
    if (m_qat.IsOnTop()) m_captionTextRect.left = m_qat.GetRect().right + kCaptionGap;
    for (const auto& caption : m_captions)
        if (!caption.rect.IsEmpty()) m_captionTextRect.left = std::max(m_captionTextRect.left, caption.rect.right + kCaptionGap);
    // Never less than left, so a crowded row gives a rectangle of no width rather than a negative
    // one.
    m_captionTextRect.right = std::max(m_captionTextRect.left, width - kCaptionGap);
}

void RibbonBar::SetCaption(const std::wstring& text, bool active)
{
    // The caption's rectangles do not depend on its text, so a change needs only a repaint, and an
    // unchanged caption needs nothing.
    if (text == m_captionText && active == m_captionActive) return;
    m_captionText = text;
    m_captionActive = active;
    InvalidateRect(m_captionRect);
}

void RibbonBar::SetCaptionIcon(RibbonImage icon)
{
    m_captionIcon = std::move(icon);
    // An icon moves the toolbar's left edge, so the rows have to be laid out again.
    ForceRecalcLayout();
}

// While layouts are held the request is only remembered, however many come in; ReleaseLayouts
// passes on a single one.
void RibbonBar::ForceRecalcLayout()
{
    if (m_layoutHolds > 0) m_layoutHeld = true;
    else if (m_observer) m_observer->OnRibbonLayoutChanged();
}

void RibbonBar::HoldLayouts() { ++m_layoutHolds; }

// Holds nest, and only the release that brings the count to 0 sends the remembered request. With
// two holds and three changes, the first release does nothing and the second sends one notice. A
// release without a hold is ignored, and the flag is cleared before the notice goes out.
void RibbonBar::ReleaseLayouts()
{
    if (m_layoutHolds > 0 && --m_layoutHolds == 0 && std::exchange(m_layoutHeld, false)) ForceRecalcLayout();
}

RibbonHit RibbonBar::HitTest(RibbonPoint point)
{
    using Kind = RibbonHit::Kind;
    if (m_mainButton && m_mainButton->GetRect().Contains(point)) return {Kind::Element, m_mainButton.get(), nullptr};
    if (RibbonElement* hit = m_qat.HitTest(point)) return {Kind::Element, hit, nullptr};
    if (m_qat.GetCustomizeRect().Contains(point)) return {Kind::QatCustomize, nullptr, nullptr};
    if (m_minimizeRect.Contains(point)) return {Kind::MinimizeButton, nullptr, nullptr};
    // A dropped tab covers the toolbar below the folded bar.
    if (m_dropped && m_panelsRect.Contains(point)) {
        RibbonElement* hit = m_dropped->HitTest(point);
        // A miss inside the dropped panels ends the search here, with Kind::None but with the
        // category filled in, so the caller can tell it from a point outside the bar.
        return {hit ? Kind::Element : Kind::None, hit, m_dropped};
    }
    for (const auto& element : m_tabElements)
        if (RibbonElement* hit = element->HitTest(point)) return {Kind::Element, hit, nullptr};
    for (RibbonCategory* tab : TabOrder())
        if (tab->GetTabRect().Contains(point)) return {Kind::Tab, nullptr, tab};
    if (RibbonCategory* shown = ShownCategory())
        if (RibbonElement* hit = shown->HitTest(point)) return {Kind::Element, hit, shown};
    // Tested after the elements, because the toolbar can share this row and would otherwise be
    // reported as caption.
    if (m_qatRow.Contains(point)) return {Kind::Caption, nullptr, nullptr};
    return {};
}

void RibbonBar::Draw(RibbonCanvas& canvas, const RibbonRect& client)
{
    RibbonVisualManager& vm = RibbonVisualManager::Default();
    vm.OnFillBar(canvas, client);
    if (!m_captionText.empty() || !m_captionIcon.IsEmpty()) vm.OnDrawCaption(canvas, *this, m_captionRect, m_captionTextRect);
    for (const auto& caption : m_captions)
        if (!caption.rect.IsEmpty()) vm.OnDrawContextCaption(canvas, caption);
    m_qat.Draw(canvas);
    for (RibbonCategory* tab : TabOrder()) {
        // The active tab stays marked on a folded bar too, where ShownCategory is null.
        RibbonColour colour = vm.OnDrawRibbonCategoryTab(canvas, *tab, tab == ShownCategory() || tab == m_active);
        canvas.DrawText(tab->GetName(), tab->GetTabRect(), colour, kTextCentre | kTextVCentre | kTextSingleLine | kTextEllipsis);
    }
    if (m_mainButton) m_mainButton->OnDraw(canvas);
    for (const auto& element : m_tabElements) element->OnDraw(canvas);
    if (m_minimizeButton) vm.OnDrawMinimizeButton(canvas, m_minimizeRect, m_minimized);
    if (RibbonCategory* shown = ShownCategory()) shown->Draw(canvas);
    // The bar's own badges are not drawn while m_keyTips has menus.
    if (!m_keyTips.GetMenus().empty()) return;
    for (const auto& tip : m_keyTips.GetVisibleTips()) vm.OnDrawKeyTip(canvas, tip.anchor, tip.keys);
}

void RibbonBar::InvalidateRect(const RibbonRect& rect)
{
    if (m_observer) m_observer->OnRibbonInvalidate(rect);
}

void RibbonBar::NotifyHighlightSet(RibbonElement& element)
{
    if (m_observer) m_observer->OnRibbonHighlightSet(element);
}

void RibbonBar::NotifyEditTextChanged(RibbonEdit& edit)
{
    if (m_observer) m_observer->OnRibbonEditTextChanged(edit);
}

// Key tips hold plain pointers to elements, so they must let go of this one whether or not there
// is an observer to tell.
void RibbonBar::ForgetElement(RibbonElement& element)
{
    m_keyTips.Forget(element);
    if (m_observer) m_observer->OnRibbonElementGone(element);
}

void RibbonBar::DropPanel(RibbonPanel& panel)
{
    if (m_observer) m_observer->OnRibbonDropPanel(panel);
}

// Ownership passes to the observer; without one the floaty is destroyed when the call ends.
void RibbonBar::ShowFloaty(std::unique_ptr<RibbonFloaty> floaty, RibbonPoint screenPoint)
{
    if (m_observer) m_observer->OnRibbonShowFloaty(std::move(floaty), screenPoint);
}

void RibbonBar::ShowKeyTips()
{
    m_keyTips.ShowTop();
    // 1 << 15 is 32768, a width meant to reach past the right edge, so the bar is repainted over
    // its full height.
    InvalidateRect({0, 0, 1 << 15, m_height});
}

// Fills tips and texts side by side, so entry i of one belongs to entry i of the other. The add
// helper pushes to both and keeps them in step.
std::vector<RibbonKeyTip> RibbonBar::CollectTopKeyTips(std::vector<std::wstring>& texts)
{
    std::vector<RibbonKeyTip> tips;
    auto add = [&](RibbonKeyTip tip, const std::wstring& text) {
        tips.push_back(std::move(tip));
        texts.push_back(text);
    };
    if (m_mainButton)
        add({m_mainButton->GetKeys(), m_mainButton.get(), nullptr, BadgeBelow(m_mainButton->GetRect())},
            m_mainButton->GetText());
    int number = 1;
    for (const auto& button : m_qat.GetButtons()) {
        // 1 to 9, then 09 down to 01; further buttons get keys from their text.
        std::wstring keys;
        // The tenth button gets 19 - 10, so "09", and the eighteenth "01"; from the nineteenth on
        // keys stays empty. The leading 0 keeps the two-digit keys apart from 1 to 9.
        if (number <= 9) keys = std::to_wstring(number);
        else if (number <= 18) keys = L"0" + std::to_wstring(19 - number);
        add({keys, button.get(), nullptr, BadgeBelow(button->GetRect())}, button->GetText());
        ++number;
    }
    for (RibbonCategory* tab : TabOrder())
        add({tab->GetKeys(), nullptr, tab, BadgeBelow(tab->GetTabRect())}, tab->GetName());
    for (const auto& element : m_tabElements)
        add({element->GetKeys(), element.get(), nullptr, BadgeBelow(element->GetRect())}, element->GetText());
    return tips;
}

// An element with menu keys gives two tips, the second 14 lower and flagged with true. Texts gets
// an entry for each, so the lists stay matched; an element without text offers its tooltip for the
// first.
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
    }
    return tips;
}

std::vector<RibbonKeyTip> RibbonBar::CollectMenuKeyTips(RibbonElement& owner, std::vector<std::wstring>& texts)
{
    // The menu lays its items out itself; it places their badges.
    std::vector<RibbonKeyTip> tips;
    for (size_t i = 0; i < owner.GetChildCount(); ++i) {
        RibbonElement& item = *owner.GetChild(i);
        // Separators and hidden items are skipped in both lists, so positions in them can differ
        // from the child index.
        if (item.IsSeparator() || !item.IsVisible()) continue;
        tips.push_back({item.GetKeys(), &item, nullptr, {}});
        texts.push_back(item.GetText());
    }
    return tips;
}

void RibbonBar::KeyTipsChanged()
{
    if (m_observer) m_observer->OnRibbonKeyTipsChanged();
}

}  // namespace vx::ribbon
