// A strip of tabs whose panels the owner places: each panel shows only while it is selected.
// SelectPanel shows a panel without moving the tab selection. As in the toolkit's notebooks, the
// keys of the window the strip is in switch its tabs: Ctrl+Tab and Ctrl+Page Down to the next
// (after the last, the first), Ctrl+Shift+Tab and Ctrl+Page Up to the one before.
#pragma once

#include <functional>
#include <vector>

#include <wx/control.h>

namespace vx::fw {

class TabControl : public wxControl {
public:
    explicit TabControl(wxWindow* parent, wxWindowID id = wxID_ANY);
    ~TabControl() override;

    int AddTab(const wxString& title, wxWindow* panel = nullptr);
    // Forgets every tab; the panels stay as they are.
    void RemoveAllTabs();
    int Count() const { return static_cast<int>(m_tabs.size()); }
    int Selection() const { return m_selection; }
    wxWindow* Panel(int index) const { return m_tabs.at(index).panel; }

    // Selects the tab and shows its panel; the handler hears of a change.
    void SetSelection(int index);
    void SelectPanel(int index);
    void SetSelectionHandler(std::function<void(int index)> handler) { m_onSelect = std::move(handler); }

    wxRect TabRect(int index) const;
    int HitTest(const wxPoint& point) const;

protected:
    wxSize DoGetBestSize() const override;

private:
    struct Tab {
        wxString title;
        wxWindow* panel;
    };

    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnWindowKey(wxKeyEvent& event);
    int TabHeight() const;

    std::vector<Tab> m_tabs;
    int m_selection = -1;
    std::function<void(int)> m_onSelect;
    wxWindow* m_window;
};

}  // namespace vx::fw
