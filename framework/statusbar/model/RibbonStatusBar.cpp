/*
 * Keeps the status bar's elements in one list and lays them out as two rows, one growing from the
 * left and one from the right. The Add methods and RemoveElement change the list and ask the host
 * for a new layout; they place nothing themselves. RecalcLayout then gives each element a
 * rectangle, or an empty one when it is hidden or does not fit. Draw and HitTest go by those
 * rectangles alone, so a layout has to run before either shows or finds a new element.
 */
#include "RibbonStatusBar.h"

#include <algorithm>

#include "ribbon/model/RibbonCommandTarget.h"
#include "ribbon/model/RibbonVisualManager.h"

namespace vx::ribbon {

namespace {

constexpr int kElementGap = 2;

}  // namespace

RibbonStatusBar::RibbonStatusBar() { m_host.SetStatusBarHost(true); }

RibbonStatusBar::~RibbonStatusBar() = default;

RibbonElement* RibbonStatusBar::Adopt(Entry entry, bool visible)
{
    // The element stays where it is on the heap when the entry is moved or the vector grows, so
    // the pointer handed back holds until the element is removed.
    RibbonElement* raw = entry.element.get();
    // Nothing is added for a null element. The loops below dereference entry.element without a
    // check and depend on this.
    if (!raw) return nullptr;
    raw->SetParents(&m_host, nullptr, nullptr, nullptr);
    raw->SetVisible(visible);
    m_entries.push_back(std::move(entry));
    RequestLayout();
    return raw;
}

RibbonElement* RibbonStatusBar::AddElement(std::unique_ptr<RibbonElement> element, const std::wstring& displayName,
                                           bool visible)
{
    return Adopt({std::move(element), displayName, false, false}, visible);
}

RibbonElement* RibbonStatusBar::AddExtendedElement(std::unique_ptr<RibbonElement> element,
                                                   const std::wstring& displayName, bool visible)
{
    return Adopt({std::move(element), displayName, true, false}, visible);
}

RibbonElement* RibbonStatusBar::AddDynamicElement(std::unique_ptr<RibbonElement> element)
{
    // Not extended, so it joins the left row; its display name is empty.
    return Adopt({std::move(element), {}, false, true}, true);
}

bool RibbonStatusBar::RemoveElement(std::uint32_t id)
{
    // Compares the entries' own ids only, while FindByID also searches children. A button 12
    // inside group 10 can be found, but RemoveElement(12) answers false.
    auto it = std::find_if(m_entries.begin(), m_entries.end(),
                           [id](const Entry& entry) { return entry.element->GetID() == id; });
    if (it == m_entries.end()) return false;
    // Each element tells the window as it goes (it may be hot or pressed there).
    m_entries.erase(it);
    RequestLayout();
    return true;
}

RibbonElement* RibbonStatusBar::FindByID(std::uint32_t id) const
{
    for (const Entry& entry : m_entries)
        if (RibbonElement* found = entry.element->FindByID(id)) return found;
    return nullptr;
}

RibbonRect RibbonStatusBar::ClientWithoutGrip(const RibbonRect& client)
{
    // Cleared first, so that Draw paints no grip from an earlier layout once the grip is switched
    // off.
    m_gripRect = {};
    if (!m_sizeGrip) return client;
    // The grip is a square as high as the bar. A client 1000 wide and 24 high gives a grip from
    // 976 to 1000 and leaves 0 to 976 for elements.
    const int side = std::min(client.Height(), client.Width());
    m_gripRect = {client.right - side, client.top, client.right, client.bottom};
    return {client.left, client.top, m_gripRect.left, client.bottom};
}

int RibbonStatusBar::Place(RibbonCanvas& canvas, RibbonElement& element, int x, const RibbonRect& client)
{
    const RibbonSize size = element.GetSize(canvas);
    // An element taller than the bar is cut to its height, so the offset below is never negative.
    // One 20 high in a 24 high client starts 2 below the top.
    const int height = std::min(size.height, client.Height());
    const int top = client.top + (client.Height() - height) / 2;
    element.SetRect(RibbonRect::FromSize(x, top, size.width, height));
    return size.width;
}

void RibbonStatusBar::RecalcLayout(RibbonCanvas& canvas, const RibbonRect& client)
{
    const RibbonRect area = ClientWithoutGrip(client);
    // Right-hand elements keep their place first; left ones stop at the first that does not fit,
    // so the order the program gave is never broken by a later, narrower element.
    int right = area.right;
    // Walked backwards, so the extended element added last ends up furthest right.
    for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it) {
        if (!it->extended) continue;
        RibbonElement& element = *it->element;
        const int width = element.GetSize(canvas).width;
        if (!element.IsVisible() || right - width < area.left) {
            Drop(element);
            continue;
        }
        // With right at 1000, an element 60 wide takes 940 to 1000 and right becomes 938.
        right -= Place(canvas, element, right - width, area) + kElementGap;
    }
    int x = area.left;
    bool full = false;
    for (Entry& entry : m_entries) {
        if (entry.extended) continue;
        RibbonElement& element = *entry.element;
        // Once set, full stays set for the rest of the row. A hidden element never sets it, so it
        // costs the ones after it nothing.
        full = full || (element.IsVisible() && x + element.GetSize(canvas).width > right);
        if (full || !element.IsVisible()) {
            Drop(element);
            continue;
        }
        x += Place(canvas, element, x, area) + kElementGap;
    }
    // x and right both include a gap. A left row ending at 200 and a right element starting at 940
    // give 938 - 202 = 736. The clamp covers rows that meet, where x can pass right.
    SetSpace(std::max(0, right - x));
}

void RibbonStatusBar::Draw(RibbonCanvas& canvas, const RibbonRect& client)
{
    RibbonVisualManager& vm = RibbonVisualManager::Default();
    vm.OnFillStatusBar(canvas, client);
    for (const Entry& entry : m_entries) {
        RibbonElement& element = *entry.element;
        if (!IsPlaced(element)) continue;
        element.OnDraw(canvas);
        const auto* group = dynamic_cast<const RibbonButtonsGroup*>(&element);
        // Drawn after the group itself, so the border lies on top of its contents.
        if (group && IsShowGroupBorder(*group)) canvas.FrameRect(element.GetRect(), vm.Globals().lightBorder);
    }
    if (!m_gripRect.IsEmpty()) vm.OnDrawStatusBarSizeBox(canvas, m_gripRect);
}

RibbonElement* RibbonStatusBar::HitTest(RibbonPoint point) const
{
    for (const Entry& entry : m_entries)
        if (IsPlaced(*entry.element))
            if (RibbonElement* hit = entry.element->HitTest(point)) return hit;
    return nullptr;
}

bool RibbonStatusBar::UpdateCommandStates()
{
    RibbonCommandTarget* target = m_host.GetCommandTarget();
    if (!target) return false;
    bool changed = false;
    // The |= calls UpdateState on every element; a short-circuiting || would stop updating after
    // the first change.
    for (const Entry& entry : m_entries) changed |= entry.element->UpdateState(*target);
    return changed;
}

}  // namespace vx::ribbon
