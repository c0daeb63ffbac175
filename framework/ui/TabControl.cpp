/*
 * Draws and drives a row of tabs from one list, m_tabs, and one index, m_selection, which is -1
 * while there are no tabs. Clicks, arrow keys and the window's switching keys all end in
 * SetSelection, which shows the matching panel and calls the handler when the index changes.
 * TabRect works out the layout from the titles each time and serves painting, hit testing and the
 * best size, so the three agree. The key hook on the top-level window is removed in the
 * destructor, as that window can outlive the strip.
 */
#include "ui/TabControl.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>

#include "model/EventGuard.h"

namespace vx::fw {

namespace {

constexpr int TabPadding = 10;

// The tabs a key moves by: 1 forward, -1 back, 0 for a key that does not switch them.
int SwitchStep(const wxKeyEvent& event)
{
    // Shift reverses Tab but makes no difference to the Page keys; with Alt held no key counts.
    if (!event.ControlDown() || event.AltDown()) return 0;
    switch (event.GetKeyCode()) {
    case WXK_TAB: return event.ShiftDown() ? -1 : 1;
    case WXK_PAGEDOWN:
    case WXK_NUMPAD_PAGEDOWN: return 1;
    case WXK_PAGEUP:
    case WXK_NUMPAD_PAGEUP: return -1;
    default: return 0;
    }
}

}  // namespace

TabControl::TabControl(wxWindow* parent, wxWindowID id)
    : wxControl(parent, id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE | wxWANTS_CHARS),
      m_window(wxGetTopLevelParent(parent))
{
    // wxAutoBufferedPaintDC requires this style; OnPaint then has to fill the background itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &TabControl::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &TabControl::OnLeftDown, this);
    Bind(wxEVT_KEY_DOWN, &TabControl::OnKeyDown, this);
    // The hook event climbs from the focused window to the top-level one before normal key
    // handling, so the keys work wherever the focus is in that window.
    if (m_window) m_window->Bind(wxEVT_CHAR_HOOK, &TabControl::OnWindowKey, this);
}

TabControl::~TabControl()
{
    if (m_window) m_window->Unbind(wxEVT_CHAR_HOOK, &TabControl::OnWindowKey, this);
}

int TabControl::AddTab(const wxString& title, wxWindow* panel)
{
    m_tabs.push_back({title, panel});
    if (panel) panel->Show(false);
    // The first tab is selected as it is added, so a handler already set is called from within
    // this method.
    if (m_selection < 0) SetSelection(0);
    InvalidateBestSize();
    Refresh();
    return Count() - 1;
}

void TabControl::RemoveAllTabs()
{
    m_tabs.clear();
    m_selection = -1;
    InvalidateBestSize();
    Refresh();
}

void TabControl::SetSelection(int index)
{
    if (index < 0 || index >= Count()) return;
    const bool changed = index != m_selection;
    m_selection = index;
    // Done even for the tab already selected, which brings its panel back after SelectPanel has
    // shown another.
    SelectPanel(index);
    Refresh();
    if (changed && m_onSelect) EventGuard::Run("framework\\TabControl", [&] { m_onSelect(index); });
}

// An index that names no tab hides all the panels.
void TabControl::SelectPanel(int index)
{
    for (int i = 0; i < Count(); ++i)
        if (m_tabs[i].panel) m_tabs[i].panel->Show(i == index);
}

int TabControl::TabHeight() const { return GetCharHeight() + TabPadding; }

wxRect TabControl::TabRect(int index) const
{
    // With titles 40 and 60 pixels wide, the first tab covers 0 to 59 and the second starts at 60
    // and is 80 wide. The index must name a tab.
    int x = 0;
    for (int i = 0; i < index; ++i) x += GetTextExtent(m_tabs[i].title).x + 2 * TabPadding;
    return wxRect(x, 0, GetTextExtent(m_tabs.at(index).title).x + 2 * TabPadding, TabHeight());
}

int TabControl::HitTest(const wxPoint& point) const
{
    for (int i = 0; i < Count(); ++i)
        if (TabRect(i).Contains(point)) return i;
    return -1;
}

wxSize TabControl::DoGetBestSize() const
{
    // GetRight is the last pixel inside the rectangle, hence the added 1: a tab at 60 that is 80
    // wide gives 139 + 1 = 140.
    return wxSize(Count() ? TabRect(Count() - 1).GetRight() + 1 : 2 * TabPadding, TabHeight() + 1);
}

void TabControl::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    const wxColour window = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    dc.SetBackground(face);
    dc.Clear();
    dc.SetFont(GetFont());
    for (int i = 0; i < Count(); ++i) {
        const wxRect r = TabRect(i);
        dc.SetBrush(i == m_selection ? window : face);
        dc.SetPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW));
        dc.DrawRectangle(r);
        dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT));
        dc.DrawLabel(m_tabs[i].title, r, wxALIGN_CENTER);
    }
}

void TabControl::OnLeftDown(wxMouseEvent& event)
{
    SetFocus();
    int hit = HitTest(event.GetPosition());
    if (hit >= 0) SetSelection(hit);
}

void TabControl::OnWindowKey(wxKeyEvent& event)
{
    const int step = SwitchStep(event);
    // A strip that is hidden or empty passes the key on, so another one in the same window can
    // take it.
    if (!step || !Count() || !IsShownOnScreen()) {
        event.Skip();
        return;
    }
    // Adding Count() keeps the remainder from going negative: with 3 tabs, one back from 0 is (0 -
    // 1 + 3) % 3 = 2.
    SetSelection((m_selection + step + Count()) % Count());
    SetFocus();
}

void TabControl::OnKeyDown(wxKeyEvent& event)
{
    // The arrows stop at the first and last tab instead of wrapping; there the key is passed on.
    if (event.GetKeyCode() == WXK_LEFT && m_selection > 0)
        SetSelection(m_selection - 1);
    else if (event.GetKeyCode() == WXK_RIGHT && m_selection + 1 < Count())
        SetSelection(m_selection + 1);
    else
        event.Skip();
}

}  // namespace vx::fw
