#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include <wx/aui/framemanager.h>
#include <wx/window.h>

#include "DockLayoutManager.h"
#include "panes/model/DockSide.h"
#include "DockingPane.h"
#include "panes/model/DockingSide.h"
#include "VerticalTabBar.h"

namespace vx::panes {

// The frame's middle with docking panes on three sides around a centre window. Each side shows
// at most one pane, in one place and size that its panes share unless the program gives a pane
// its own. Tab bars on the left (left panes at the top, bottom panes at the bottom) and on the
// right list the panes; a tab click or the pane's close button hides or shows it, or sends the
// pane's command to the program that routes it. A pane destroyed by anyone leaves its side and
// its tab.
class DockingHost : public wxWindow {
public:
    using CommandHandler = std::function<void(int id)>;
    // The size a pane takes as it is shown, told the side's pane it replaces (null when none
    // showed); none: the size of the side's place.
    using PlaceHandler = std::function<std::optional<wxSize>(const DockingPane& shown, const DockingPane* replaced)>;

    explicit DockingHost(wxWindow* parent, wxWindowID id = wxID_ANY);
    ~DockingHost() override;

    // Moves the window into the middle.
    void SetCenter(wxWindow* window);
    // Full screen gives the middle the whole area, without its border.
    void ShowCenterBorder(bool show);
    DockingPane* AddPane(int id, DockSide side, int order, const std::wstring& title, const std::wstring& toolTip,
                         const wxBitmap& icon = wxBitmap());
    DockingPane* FindPane(int id) const;
    // Takes the pane out of its side and its tab before its owner destroys it.
    void RemovePane(int id);
    void ShowPane(int id, bool show);
    void TogglePane(int id);
    // The size the pane's side gives its shown pane; the next pane shown there takes it too.
    void SetPaneSize(int id, const wxSize& size);
    // The size a side gives the first pane shown there.
    void SetPlaceSize(DockSide side, const wxSize& size) { m_placeSizes[static_cast<size_t>(side)] = size; }
    // The size of the side's shown pane; with none shown, the size the next one takes.
    wxSize GetPlaceSize(DockSide side) const;
    bool IsPaneShown(int id) const;
    int GetCurrentPane(DockSide side) const { return Side(side).GetCurrent(); }
    void SetPaneTabHidden(int id, bool hidden);
    VerticalTabBar* GetTabBar(DockSide side) const { return side == DockSide::Right ? m_rightTabs : m_leftTabs; }
    // Asks the panes' tool bars, bottom side first, then left, then right.
    PanelToolBarButton* FindPanelToolBarButton(int id) const;
    // A tab click and the close button of a shown pane send the pane's id here instead of
    // toggling it; a pane still shown after its close button is hidden all the same.
    void SetCommandHandler(CommandHandler handler) { m_commandHandler = std::move(handler); }
    void SetPlaceHandler(PlaceHandler handler) { m_placeHandler = std::move(handler); }

private:
    DockingSide& Side(DockSide side) { return m_sides[static_cast<size_t>(side)]; }
    const DockingSide& Side(DockSide side) const { return m_sides[static_cast<size_t>(side)]; }
    void Apply(DockSide side, const PaneSwitch& change);
    void SetPaneVisible(DockingPane& pane, bool visible);
    // Gives the pane that size now; the user may drag it afterwards.
    void Place(DockingPane& pane, const wxSize& size);
    void ForgetPane(DockingPane& pane);
    void OnPaneDestroyed(wxWindowDestroyEvent& event);
    void OnPaneClose(wxAuiManagerEvent& event);
    void OnMenu(wxCommandEvent& event);

    wxWindow* m_area;
    VerticalTabBar* m_leftTabs;
    VerticalTabBar* m_rightTabs;
    DockLayoutManager m_aui;
    std::array<DockingSide, 3> m_sides;
    std::array<wxSize, 3> m_placeSizes;
    std::map<int, DockingPane*> m_panes;
    CommandHandler m_commandHandler;
    PlaceHandler m_placeHandler;
};

}  // namespace vx::panes
