#pragma once

#include <map>
#include <string>

#include <wx/bitmap.h>
#include <wx/window.h>

#include "panes/model/TabStrip.h"

namespace vx::panes {

// A bar of tab buttons along a frame edge with rotated text, in a top and a bottom group.
// A click (press and release on one button) sends the button's id up to the parents as a menu
// command. The bar shows from its first button on, hidden buttons too, and stays; a permanent bar
// shows from the start.
class VerticalTabBar : public wxWindow {
public:
    static constexpr int kWidth = 24;

    explicit VerticalTabBar(wxWindow* parent, wxWindowID id = wxID_ANY);

    void InsertTab(size_t index, TabGroup group, int id, const std::wstring& text, const wxBitmap& icon,
                   const std::wstring& toolTip);
    void RemoveTab(int id);
    void SetTabHidden(int id, bool hidden);
    void SetTabChecked(int id, bool checked);
    // Shown from now on, with or without buttons.
    void SetPermanent();
    // Whether the bar shows where bars are shown: permanent, or given a button once.
    bool WantsShowing() const { return m_kept; }
    const TabStrip& Strip() const { return m_strip; }
    // Empty for a hidden or unknown tab.
    wxRect GetTabRect(int id) const;
    void RecalcLayout();

private:
    struct Tab {
        std::wstring text;
        wxBitmap icon;
        std::wstring toolTip;
        bool checked = false;
    };

    int TabLength(const Tab& tab) const;
    void DrawTab(wxDC& dc, const TabStripItem& item, const Tab& tab) const;
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeave(wxMouseEvent& event);

    TabStrip m_strip;
    std::map<int, Tab> m_tabs;
    int m_hot = -1;
    int m_pressed = -1;
    bool m_kept = false;
};

}  // namespace vx::panes
