/*
 * Draws the backstage column and turns clicks and keys into one call of m_choose, with an item's
 * index or kBack. GetItemRect alone decides where a row lies, so painting, hit testing and the
 * focus frame agree. m_hot and m_current are positions for the mouse and the keyboard, while
 * m_selected is an item id. A choice is passed on without asking whether the item is enabled, so
 * the handler must decide that. Each paint records the enabled states it drew, and OnIdle compares
 * them with the current answers to repaint when one changes.
 */
#include "BackstageButtonColumn.h"

#include <algorithm>
#include <cwctype>

#include <wx/dcbuffer.h>

#include "ribbon/model/RibbonVisualManager.h"
#include "ribbon/view/WxRibbonCanvas.h"

namespace vx::backstage {

namespace {

constexpr int kTextIndent = 40;
constexpr int kIconIndent = 14;
constexpr int kFocusInset = 2;

}  // namespace

BackstageButtonColumn::BackstageButtonColumn(wxWindow* parent)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxSize(kWidth, -1), wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE)
{
    // wxAutoBufferedPaintDC in OnPaint requires this style; OnPaint then has to fill the whole
    // background itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &BackstageButtonColumn::OnPaint, this);
    Bind(wxEVT_LEFT_UP, &BackstageButtonColumn::OnLeftUp, this);
    Bind(wxEVT_MOTION, &BackstageButtonColumn::OnMotion, this);
    Bind(wxEVT_LEAVE_WINDOW, &BackstageButtonColumn::OnLeave, this);
    Bind(wxEVT_IDLE, &BackstageButtonColumn::OnIdle, this);
    Bind(wxEVT_KEY_DOWN, &BackstageButtonColumn::OnKeyDown, this);
    Bind(wxEVT_SET_FOCUS, &BackstageButtonColumn::OnFocusChange, this);
    Bind(wxEVT_KILL_FOCUS, &BackstageButtonColumn::OnFocusChange, this);
}

void BackstageButtonColumn::AddItem(const BackstageItem& item)
{
    m_items.push_back(item);
    Refresh();
}

void BackstageButtonColumn::SetSelected(int id)
{
    m_selected = id;
    // Moves the keyboard position along with the selection. An id that no item has leaves
    // m_current where it was.
    for (size_t i = 0; i < m_items.size(); ++i)
        if (!m_items[i].separator && m_items[i].id == id) m_current = static_cast<int>(i);
    Refresh();
}

void BackstageButtonColumn::ShowKeyTips(bool show)
{
    m_keyTips = show;
    Refresh();
}

wxRect BackstageButtonColumn::GetItemRect(size_t index) const
{
    // Adds up the heights above the row. For two items, a separator and a third item, index 3
    // starts at kBackHeight + 2 * kItemHeight + kSeparatorHeight. An index past the end gives an
    // item-sized row just below the last one.
    int y = kBackHeight;
    for (size_t i = 0; i < index && i < m_items.size(); ++i) y += m_items[i].separator ? kSeparatorHeight : kItemHeight;
    const int height = index < m_items.size() && m_items[index].separator ? kSeparatorHeight : kItemHeight;
    return {0, y, GetClientSize().x, height};
}

bool BackstageButtonColumn::IsItemEnabled(const BackstageItem& item) const
{
    // Separators count as enabled to match the true that OnPaint records for them; otherwise
    // OnIdle would repaint without end.
    if (item.separator) return true;
    const std::function<bool(int id)>& query = item.IsPage() ? m_pageEnabled : m_enabled;
    // Without a query the item is enabled.
    return !query || query(item.id);
}

int BackstageButtonColumn::HitTest(const wxPoint& point) const
{
    // The back button takes the full width of the top strip. Separators and the space below the
    // items give -1, the same value m_hot uses for no row, so kBack has to be a different number.
    if (point.y >= 0 && point.y < kBackHeight) return kBack;
    for (size_t i = 0; i < m_items.size(); ++i)
        if (!m_items[i].separator && GetItemRect(i).Contains(point)) return static_cast<int>(i);
    return -1;
}

void BackstageButtonColumn::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    ribbon::RibbonVisualManager& vm = ribbon::RibbonVisualManager::Default();
    ribbon::WxRibbonCanvas canvas(dc);
    dc.SetBackground(ribbon::WxRibbonCanvas::ToWx(vm.GetAccentColour()));
    dc.Clear();
    dc.SetFont(GetFont());
    dc.SetPen(wxPen(*wxWHITE, 2));
    // The back button: an arrow pointing left.
    const int mid = kBackHeight / 2;
    dc.DrawLine(kIconIndent, mid, kIconIndent + 18, mid);
    dc.DrawLine(kIconIndent, mid, kIconIndent + 7, mid - 7);
    dc.DrawLine(kIconIndent, mid, kIconIndent + 7, mid + 7);
    // Starts with true for each row, which stays for separators; the loop then stores the real
    // answer for items.
    m_drawnEnabled.assign(m_items.size(), true);
    for (size_t i = 0; i < m_items.size(); ++i) {
        const BackstageItem& item = m_items[i];
        const wxRect box = GetItemRect(i);
        const ribbon::RibbonRect rect = ribbon::RibbonRect::FromSize(box.x, box.y, box.width, box.height);
        if (item.separator) {
            vm.OnDrawBackstageSeparator(canvas, rect);
            continue;
        }
        const bool enabled = IsItemEnabled(item);
        m_drawnEnabled[i] = enabled;
        // The fill comes before the icon and label, which would otherwise be covered, and it
        // returns the text colour that suits the row's state.
        const ribbon::RibbonColour text =
            vm.OnFillBackstageButton(canvas, rect, static_cast<int>(i) == m_hot, item.id == m_selected, enabled);
        if (item.icon.IsOk())
            dc.DrawBitmap(enabled ? item.icon : item.icon.ConvertToDisabled(), kIconIndent,
                          box.y + (box.height - item.icon.GetHeight()) / 2, true);
        dc.SetTextForeground(ribbon::WxRibbonCanvas::ToWx(text));
        // The label starts at a fixed indent, so texts line up whether or not an item has an icon.
        dc.DrawLabel(item.text, wxRect(kTextIndent, box.y, box.width - kTextIndent, box.height),
                     wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL);
    }
    const wxSize size = GetClientSize();
    vm.OnDrawBackstageLogo(canvas, {0, 0, size.x, size.y});
    if (HasFocus()) {
        dc.SetPen(wxPen(*wxWHITE, 1, wxPENSTYLE_DOT));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        // m_current must be kBack or a valid index here, since it is converted to an unsigned
        // index without a check.
        const wxRect current = m_current == kBack ? wxRect(0, 0, size.x, kBackHeight) : GetItemRect(static_cast<size_t>(m_current));
        dc.DrawRectangle(wxRect(current).Deflate(kFocusInset));
    }
    // Drawn last so that the tips lie on top of icons, logo and focus frame.
    if (m_keyTips) DrawKeyTips(dc);
}

void BackstageButtonColumn::DrawKeyTips(wxDC& dc)
{
    ribbon::WxRibbonCanvas canvas(dc);
    for (size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i].separator || m_items[i].keys.empty()) continue;
        const wxRect box = GetItemRect(i);
        // Over the icon, clear of the text.
        ribbon::RibbonVisualManager::Default().OnDrawKeyTip(canvas, {kIconIndent + 8, box.y + box.height / 2},
                                                             m_items[i].keys);
    }
}

void BackstageButtonColumn::OnLeftUp(wxMouseEvent& event)
{
    // A click anywhere in the column puts the tips away, even one that hits no item.
    ShowKeyTips(false);
    const int hit = HitTest(event.GetPosition());
    if (hit != -1 && m_choose) m_choose(hit);
}

void BackstageButtonColumn::OnMotion(wxMouseEvent& event)
{
    const int hot = HitTest(event.GetPosition());
    // Moving within one row changes nothing on screen, so a repaint is asked for only when the row
    // changes.
    if (hot == m_hot) return;
    m_hot = hot;
    Refresh();
}

void BackstageButtonColumn::OnIdle(wxIdleEvent& event)
{
    event.Skip();
    // The sizes differ after AddItem until the next paint, which AddItem has already asked for. A
    // column that is not on screen does not ask its queries.
    if (m_drawnEnabled.size() != m_items.size() || !IsShownOnScreen()) return;
    for (size_t i = 0; i < m_items.size(); ++i)
        if (IsItemEnabled(m_items[i]) != m_drawnEnabled[i]) {
            // One difference is enough: the paint redraws the rows and renews the record, so the
            // next idle event finds them equal.
            Refresh();
            return;
        }
}

void BackstageButtonColumn::OnKeyDown(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    // Tab with Ctrl or Alt is left alone and ends in the last branch, where it is passed on.
    if (key == WXK_TAB && !event.ControlDown() && !event.AltDown()) {
        ShowKeyTips(false);
        Navigate(event.ShiftDown() ? wxNavigationKeyEvent::IsBackward : wxNavigationKeyEvent::IsForward);
    } else if (key == WXK_UP || key == WXK_NUMPAD_UP) {
        MoveCurrent(-1);
    } else if (key == WXK_DOWN || key == WXK_NUMPAD_DOWN) {
        MoveCurrent(1);
    } else if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER || key == WXK_SPACE) {
        ShowKeyTips(false);
        if (m_choose) m_choose(m_current);
    } else if (!m_keyTips || event.HasAnyModifiers() || !ChooseByKeys(static_cast<wchar_t>(event.GetUnicodeKey()))) {
        // Letters choose only while the tips are shown and no modifier is held. ChooseByKeys
        // stands last in the condition because it acts at once when it finds a match. Other keys,
        // such as Escape, are skipped so that they can be handled elsewhere.
        event.Skip();
    }
}

// The back button, then the items a choice would run, from top to bottom, round and round.
void BackstageButtonColumn::MoveCurrent(int step)
{
    std::vector<int> order{kBack};
    for (size_t i = 0; i < m_items.size(); ++i)
        if (!m_items[i].separator && IsItemEnabled(m_items[i])) order.push_back(static_cast<int>(i));
    const auto found = std::find(order.begin(), order.end(), m_current);
    // If the current item has been disabled since, the move starts from the back button.
    const int at = found == order.end() ? 0 : static_cast<int>(found - order.begin());
    const int count = static_cast<int>(order.size());
    // Adding count keeps the remainder from going negative. With items 0, 1 and 3 enabled the
    // order has four entries, so Up from the back button gives (0 - 1 + 4) % 4 = 3, which is item
    // 3. The back button is in the list, so count is at least 1.
    m_current = order[static_cast<size_t>((at + step + count) % count)];
    Refresh();
}

bool BackstageButtonColumn::ChooseByKeys(wchar_t key)
{
    // The comparison is with a single upper-case character, so an item's keys must be stored that
    // way to match. If two items share a key, the first one wins.
    const std::wstring typed(1, static_cast<wchar_t>(std::towupper(key)));
    for (size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i].separator || m_items[i].keys != typed) continue;
        ShowKeyTips(false);
        m_current = static_cast<int>(i);
        if (m_choose) m_choose(m_current);
        // The key counts as used even when no handler is set, so OnKeyDown does not pass it on.
        return true;
    }
    return false;
}

void BackstageButtonColumn::OnFocusChange(wxFocusEvent& event)
{
    // wxWidgets needs focus events to be passed on for its own handling.
    event.Skip();
    // The tips go when the keys go to another control, not when another program takes them.
    if (event.GetEventType() == wxEVT_KILL_FOCUS && event.GetWindow()) m_keyTips = false;
    // The dotted frame is drawn only while the column has the focus, so both gaining and losing it
    // need a repaint.
    Refresh();
}

void BackstageButtonColumn::OnLeave(wxMouseEvent&)
{
    // No motion event comes once the mouse is outside, so the last row would otherwise stay
    // highlighted.
    m_hot = -1;
    Refresh();
}

}  // namespace vx::backstage
