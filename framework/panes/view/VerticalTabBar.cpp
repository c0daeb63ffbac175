/*
 * Draws and runs a vertical strip of buttons whose labels are turned on their side. Order,
 * position and hidden flags live in m_strip, while text, icon, tooltip and checked state live in
 * m_tabs under the same id, so buttons must be added to and removed from both. Changes to lengths
 * or visibility go through RecalcLayout, which lays the strip out to the client height, shows the
 * window when due and repaints. The mouse handlers turn a y coordinate into an id through the
 * strip.
 */
#include "VerticalTabBar.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>

namespace vx::panes {

namespace {

constexpr int kPadding = 6;
constexpr int kIconGap = 4;

}  // namespace

VerticalTabBar::VerticalTabBar(wxWindow* parent, wxWindowID id)
    : wxWindow(parent, id, wxDefaultPosition, wxSize(kWidth, -1), wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE)
{
    // wxAutoBufferedPaintDC needs this style, and OnPaint fills the whole background itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetMinSize(wxSize(kWidth, -1));
    Bind(wxEVT_PAINT, &VerticalTabBar::OnPaint, this);
    Bind(wxEVT_SIZE, &VerticalTabBar::OnSize, this);
    Bind(wxEVT_LEFT_DOWN, &VerticalTabBar::OnLeftDown, this);
    // The second press of a quick pair arrives as a double click, not as a button down; without
    // this binding its release would find no m_pressed and send no command.
    Bind(wxEVT_LEFT_DCLICK, &VerticalTabBar::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &VerticalTabBar::OnLeftUp, this);
    Bind(wxEVT_MOTION, &VerticalTabBar::OnMotion, this);
    Bind(wxEVT_LEAVE_WINDOW, &VerticalTabBar::OnLeave, this);
}

// Measured down the bar, so the icon counts with its height and the text with its unturned width.
// A 16 pixel icon and a 50 pixel text give 6 + 16 + 4 + 50 + 6 = 82; without the icon it is 62.
// DrawTab steps through the same distances.
int VerticalTabBar::TabLength(const Tab& tab) const
{
    const int icon = tab.icon.IsOk() ? tab.icon.GetHeight() + kIconGap : 0;
    return kPadding + icon + GetTextExtent(tab.text).x + kPadding;
}

void VerticalTabBar::InsertTab(size_t index, TabGroup group, int id, const std::wstring& text, const wxBitmap& icon,
                               const std::wstring& toolTip)
{
    Tab tab{text, icon, toolTip};
    // The length has to be measured before the tab is moved into the map.
    m_strip.Insert(index, {id, TabLength(tab), group});
    m_tabs[id] = std::move(tab);
    RecalcLayout();
}

void VerticalTabBar::RemoveTab(int id)
{
    m_strip.Remove(id);
    m_tabs.erase(id);
    if (m_hot == id) m_hot = -1;
    RecalcLayout();
}

void VerticalTabBar::SetTabHidden(int id, bool hidden)
{
    if (m_strip.SetHidden(id, hidden)) RecalcLayout();
}

void VerticalTabBar::SetTabChecked(int id, bool checked)
{
    auto it = m_tabs.find(id);
    if (it == m_tabs.end() || it->second.checked == checked) return;
    // The checked state does not enter the length, so a repaint is enough.
    it->second.checked = checked;
    Refresh();
}

void VerticalTabBar::SetPermanent()
{
    m_kept = true;
    RecalcLayout();
}

wxRect VerticalTabBar::GetTabRect(int id) const
{
    const TabStripItem* item = m_strip.Find(id);
    if (!item || item->hidden) return {};
    return {0, item->start, GetClientSize().x, item->length};
}

void VerticalTabBar::RecalcLayout()
{
    m_strip.Layout(GetClientSize().y);
    // The bar takes no room until it is given its first button.
    m_kept = m_kept || !m_strip.Items().empty();
    if (m_kept && !IsShown()) {
        Show();
        // The parent has to lay out again to give the newly shown bar its room.
        if (GetParent()) GetParent()->Layout();
    }
    Refresh();
}

void VerticalTabBar::OnSize(wxSizeEvent& event)
{
    m_strip.Layout(GetClientSize().y);
    Refresh();
    event.Skip();
}

void VerticalTabBar::DrawTab(wxDC& dc, const TabStripItem& item, const Tab& tab) const
{
    const wxRect rect = GetTabRect(item.id);
    const bool lit = tab.checked || item.id == m_hot;
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)));
    dc.SetBrush(lit ? wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT) : wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    dc.DrawRectangle(rect.Deflate(1, 0));
    dc.SetTextForeground(wxSystemSettings::GetColour(lit ? wxSYS_COLOUR_HIGHLIGHTTEXT : wxSYS_COLOUR_BTNTEXT));
    int y = rect.y + kPadding;
    if (tab.icon.IsOk()) {
        dc.DrawBitmap(tab.icon, rect.x + (rect.width - tab.icon.GetWidth()) / 2, y, true);
        y += tab.icon.GetHeight() + kIconGap;
    }
    // Turned a quarter clockwise, the text reads downwards with its top towards the right edge.
    const int textHeight = dc.GetCharHeight();
    dc.DrawRotatedText(tab.text, rect.x + (rect.width + textHeight) / 2, y, 270);
}

void VerticalTabBar::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    dc.Clear();
    dc.SetFont(GetFont());
    // at() throws on an id missing from m_tabs, so the strip must not hold an id the map lacks.
    for (const TabStripItem& item : m_strip.Items())
        if (!item.hidden) DrawTab(dc, item, m_tabs.at(item.id));
}

void VerticalTabBar::OnLeftDown(wxMouseEvent& event)
{
    m_pressed = m_strip.HitTest(event.GetPosition().y);
}

// A button is clicked as a tool bar's is: pressed and released on the same button.
void VerticalTabBar::OnLeftUp(wxMouseEvent& event)
{
    const int id = m_strip.HitTest(event.GetPosition().y);
    const int pressed = m_pressed;
    // Cleared before the command goes out, so one press sends at most one command.
    m_pressed = -1;
    if (id < 0 || id != pressed) return;
    wxCommandEvent command(wxEVT_MENU, id);
    command.SetEventObject(this);
    ProcessWindowEvent(command);
}

void VerticalTabBar::OnMotion(wxMouseEvent& event)
{
    const int id = m_strip.HitTest(event.GetPosition().y);
    if (id == m_hot) return;
    m_hot = id;
    auto it = m_tabs.find(id);
    if (it == m_tabs.end() || it->second.toolTip.empty()) UnsetToolTip();
    else SetToolTip(it->second.toolTip);
    Refresh();
}

void VerticalTabBar::OnLeave(wxMouseEvent&)
{
    m_hot = -1;
    Refresh();
}

}  // namespace vx::panes
