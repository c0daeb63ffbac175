/*
 * Builds a menu from the owner's visible children, stacked in one column, and draws it with the
 * badges of the key tips that belong to it. The constructor lays the items out once, and the
 * rectangles it stores in them then serve painting, hit testing and the conversion to screen
 * coordinates. The popup holds only references and plain pointers to the owner, the items and the
 * tips, so all of them must outlive it.
 */
#include "RibbonMenuPopup.h"

#include <algorithm>

#include <wx/dcbuffer.h>
#include <wx/dcclient.h>

#include "ribbon/model/RibbonElement.h"
#include "ribbon/model/RibbonVisualManager.h"
#include "WxRibbonCanvas.h"

namespace vx::ribbon {

namespace {

constexpr int kBorder = 1;

// Over the item's icon, as on the ribbon's small buttons.
RibbonPoint BadgeOf(const RibbonElement& item) { return {item.GetRect().left + 12, item.GetRect().Centre().y}; }

}  // namespace

RibbonMenuPopup::RibbonMenuPopup(wxWindow* parent, RibbonElement& owner, const RibbonKeyTips& tips)
    : wxPopupWindow(parent, wxBORDER_NONE), m_owner(owner), m_tips(tips)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // Visibility is read only here: an item shown or hidden later does not change an open menu.
    for (size_t i = 0; i < owner.GetChildCount(); ++i)
        if (owner.GetChild(i)->IsVisible()) m_items.push_back(owner.GetChild(i));
    LayoutItems();
    Bind(wxEVT_PAINT, &RibbonMenuPopup::OnPaint, this);
    Bind(wxEVT_MOTION, &RibbonMenuPopup::OnMotion, this);
    Bind(wxEVT_LEAVE_WINDOW, &RibbonMenuPopup::OnLeave, this);
    Bind(wxEVT_LEFT_UP, &RibbonMenuPopup::OnLeftUp, this);
}

// Measures first and places afterwards, because each item gets the width of the widest one.
// Heights of 22 and 5 give tops of 1 and 23 and a client height of 1 + 22 + 5 + 1 = 29.
void RibbonMenuPopup::LayoutItems()
{
    wxClientDC dc(this);
    WxRibbonCanvas canvas(dc);
    int width = 0;
    std::vector<int> heights;
    for (RibbonElement* item : m_items) {
        item->SetMode(RibbonElementMode::Intermediate);
        const RibbonSize size = item->GetSize(canvas);
        width = std::max(width, size.width);
        heights.push_back(size.height);
    }
    int top = kBorder;
    for (size_t i = 0; i < m_items.size(); ++i) {
        m_items[i]->SetRect(RibbonRect::FromSize(kBorder, top, width, heights[i]));
        top += heights[i];
    }
    SetClientSize(width + 2 * kBorder, top + kBorder);
}

void RibbonMenuPopup::ShowNear(const wxPoint& origin, const wxSize& size)
{
    Position(origin, size);
    Show();
}

wxRect RibbonMenuPopup::ScreenRectOf(const RibbonElement& item) const
{
    const RibbonRect r = item.GetRect();
    return {ClientToScreen(wxPoint(r.left, r.top)), wxSize(r.Width(), r.Height())};
}

RibbonElement* RibbonMenuPopup::ItemAt(RibbonPoint point) const
{
    // Separators are passed over, so they neither light up nor take a click.
    for (RibbonElement* item : m_items)
        if (!item->IsSeparator() && item->GetRect().Contains(point)) return item;
    return nullptr;
}

void RibbonMenuPopup::SetHot(RibbonElement* item)
{
    // Motion events arrive in a stream; returning here repaints only when the item under the
    // cursor changes.
    if (item == m_hot) return;
    if (m_hot) m_hot->SetHighlighted(false);
    m_hot = item;
    if (m_hot) m_hot->SetHighlighted(true);
    Refresh();
}

void RibbonMenuPopup::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    WxRibbonCanvas canvas(dc);
    const wxSize size = GetClientSize();
    RibbonVisualManager& vm = RibbonVisualManager::Default();
    vm.OnFillToolTip(canvas, {0, 0, size.x, size.y});
    for (RibbonElement* item : m_items) item->OnDraw(canvas);
    for (const RibbonKeyTip& tip : m_tips.GetVisibleTips())
        if (std::find(m_items.begin(), m_items.end(), tip.element) != m_items.end())
            vm.OnDrawKeyTip(canvas, BadgeOf(*tip.element), tip.keys);
}

void RibbonMenuPopup::OnMotion(wxMouseEvent& event) { SetHot(ItemAt({event.GetX(), event.GetY()})); }

void RibbonMenuPopup::OnLeave(wxMouseEvent&) { SetHot(nullptr); }

void RibbonMenuPopup::OnLeftUp(wxMouseEvent& event)
{
    RibbonElement* item = ItemAt({event.GetX(), event.GetY()});
    if (!item || !m_click) return;
    // The highlight is stored in the element and not in the popup, so it would stay set after the
    // menu is gone.
    SetHot(nullptr);
    // The handler may close this menu; it goes only once the handler has returned.
    m_click(*item);
}

}  // namespace vx::ribbon
