#include "DockingHost.h"

#include <wx/sizer.h>

#include "PaneBorderDockArt.h"
#include "PanelToolBar.h"

namespace vx::panes {

namespace {

constexpr int kDefaultPaneSize = 200;
constexpr const char* kCenterName = "centre";

int AuiDirection(DockSide side)
{
    switch (side) {
    case DockSide::Left:
        return wxAUI_DOCK_LEFT;
    case DockSide::Bottom:
        return wxAUI_DOCK_BOTTOM;
    case DockSide::Right:
        break;
    }
    return wxAUI_DOCK_RIGHT;
}

}  // namespace

DockingHost::DockingHost(wxWindow* parent, wxWindowID id)
    : wxWindow(parent, id),
      m_area(new wxWindow(this, wxID_ANY)),
      m_leftTabs(new VerticalTabBar(this)),
      m_rightTabs(new VerticalTabBar(this))
{
    m_placeSizes.fill(wxSize(kDefaultPaneSize, kDefaultPaneSize));
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(m_leftTabs, 0, wxEXPAND);
    sizer->Add(m_area, 1, wxEXPAND);
    sizer->Add(m_rightTabs, 0, wxEXPAND);
    SetSizer(sizer);
    m_leftTabs->Hide();
    m_rightTabs->Hide();
    m_aui.SetManagedWindow(m_area);
    m_aui.SetArtProvider(new PaneBorderDockArt);
    m_area->Bind(wxEVT_AUI_PANE_CLOSE, &DockingHost::OnPaneClose, this);
    Bind(wxEVT_MENU, &DockingHost::OnMenu, this);
}

DockingHost::~DockingHost()
{
    for (const auto& [id, pane] : m_panes) pane->Unbind(wxEVT_DESTROY, &DockingHost::OnPaneDestroyed, this);
    m_aui.UnInit();
}

void DockingHost::SetCenter(wxWindow* window)
{
    window->Reparent(m_area);
    // The toolkit shows a moved window only at the next idle time, after the first frame has
    // drawn the middle empty; the main window's first picture would not hold the documents.
    window->GTKShowFromOnIdle();
    m_aui.AddPane(window, wxAuiPaneInfo().CenterPane().Name(kCenterName));
    m_aui.Update();
}

void DockingHost::ShowCenterBorder(bool show)
{
    m_aui.GetPane(kCenterName).PaneBorder(show);
    m_aui.Update();
}

DockingPane* DockingHost::AddPane(int id, DockSide side, int order, const std::wstring& title,
                                  const std::wstring& toolTip, const wxBitmap& icon)
{
    auto* pane = new DockingPane(m_area, id, side, order);
    pane->SetTitle(title);
    pane->SetToolTipText(toolTip);
    pane->SetIcon(icon);
    // Every pane of a side sits in the same dock place; only the shown one takes room.
    m_aui.AddPane(pane, wxAuiPaneInfo()
                           .Name(wxString::Format("pane%d", id))
                           .Caption(title)
                           .Direction(AuiDirection(side))
                           .Layer(0)
                           .Row(0)
                           .Position(0)
                           .BestSize(m_placeSizes[static_cast<size_t>(side)])
                           .CloseButton(true)
                           .Floatable(false)
                           .Movable(false)
                           .Hide());
    m_panes[id] = pane;
    const size_t index = Side(side).Add(id, order);
    const TabGroup group = side == DockSide::Bottom ? TabGroup::Bottom : TabGroup::Top;
    GetTabBar(side)->InsertTab(index, group, id, title, icon, toolTip);
    pane->Bind(wxEVT_DESTROY, &DockingHost::OnPaneDestroyed, this);
    m_aui.Update();
    return pane;
}

DockingPane* DockingHost::FindPane(int id) const
{
    auto it = m_panes.find(id);
    return it == m_panes.end() ? nullptr : it->second;
}

void DockingHost::RemovePane(int id)
{
    DockingPane* pane = FindPane(id);
    if (!pane) return;
    pane->Unbind(wxEVT_DESTROY, &DockingHost::OnPaneDestroyed, this);
    if (pane->IsCurrent()) ShowPane(id, false);
    ForgetPane(*pane);
}

bool DockingHost::IsPaneShown(int id) const
{
    const DockingPane* pane = FindPane(id);
    return pane && pane->IsCurrent();
}

void DockingHost::ShowPane(int id, bool show)
{
    DockingPane* pane = FindPane(id);
    if (!pane) return;
    DockingSide& side = Side(pane->GetSide());
    Apply(pane->GetSide(), show ? side.Show(id) : side.Hide(id));
}

void DockingHost::TogglePane(int id)
{
    if (DockingPane* pane = FindPane(id)) Apply(pane->GetSide(), Side(pane->GetSide()).Toggle(id));
}

void DockingHost::SetPaneSize(int id, const wxSize& size)
{
    DockingPane* pane = FindPane(id);
    if (!pane) return;
    m_placeSizes[static_cast<size_t>(pane->GetSide())] = size;
    Place(*pane, size);
}

wxSize DockingHost::GetPlaceSize(DockSide side) const
{
    const DockingPane* shown = FindPane(GetCurrentPane(side));
    return shown && shown->IsShown() ? shown->GetSize() : m_placeSizes[static_cast<size_t>(side)];
}

void DockingHost::Place(DockingPane& pane, const wxSize& size)
{
    // A dock keeps the size it had: it forgets it and takes the pane's; a minimum for one layout
    // holds it there, then the user may move it again.
    wxAuiPaneInfo& info = m_aui.GetPane(&pane);
    m_aui.ForgetDockSize(info.dock_direction);
    info.BestSize(size).MinSize(size);
    m_aui.Update();
    info.MinSize(wxDefaultSize);
    m_aui.Update();
}

void DockingHost::Apply(DockSide side, const PaneSwitch& change)
{
    wxSize& place = m_placeSizes[static_cast<size_t>(side)];
    DockingPane* hidden = FindPane(change.hidden);
    const bool hiddenShowed = hidden && hidden->IsShown();
    if (hidden) {
        // The next pane of the side takes the place at the size this one had.
        if (hiddenShowed) place = hidden->GetSize();
        SetPaneVisible(*hidden, false);
    }
    DockingPane* shown = FindPane(change.shown);
    if (!shown) {
        m_aui.Update();
        return;
    }
    // Asked before the pane takes the place, while the pane it replaces still has its size.
    const std::optional<wxSize> own = m_placeHandler ? m_placeHandler(*shown, hiddenShowed ? hidden : nullptr) : std::nullopt;
    SetPaneVisible(*shown, true);
    if (own) {
        Place(*shown, *own);
    } else {
        m_aui.GetPane(shown).BestSize(place);
        m_aui.Update();
    }
    shown->Activate();
}

void DockingHost::SetPaneVisible(DockingPane& pane, bool visible)
{
    pane.SetCurrent(visible);
    m_aui.GetPane(&pane).Show(visible);
    GetTabBar(pane.GetSide())->SetTabChecked(pane.GetId(), visible);
}

void DockingHost::SetPaneTabHidden(int id, bool hidden)
{
    if (DockingPane* pane = FindPane(id)) GetTabBar(pane->GetSide())->SetTabHidden(id, hidden);
}

PanelToolBarButton* DockingHost::FindPanelToolBarButton(int id) const
{
    for (DockSide side : {DockSide::Bottom, DockSide::Left, DockSide::Right})
        for (int paneId : Side(side).Ids())
            if (const PanelToolBar* bar = FindPane(paneId)->GetToolBar())
                if (PanelToolBarButton* button = bar->FindButton(id)) return button;
    return nullptr;
}

void DockingHost::ForgetPane(DockingPane& pane)
{
    const int id = pane.GetId();
    Side(pane.GetSide()).Remove(id);
    GetTabBar(pane.GetSide())->RemoveTab(id);
    m_aui.DetachPane(&pane);
    m_panes.erase(id);
    m_aui.Update();
}

void DockingHost::OnPaneDestroyed(wxWindowDestroyEvent& event)
{
    event.Skip();
    // Destruction of a pane's child windows travels up through the pane as well.
    auto* pane = dynamic_cast<DockingPane*>(event.GetEventObject());
    if (pane && FindPane(pane->GetId()) == pane) ForgetPane(*pane);
}

void DockingHost::OnPaneClose(wxAuiManagerEvent& event)
{
    // The side's rules hide the pane; the toolkit must not hide or destroy it behind them.
    event.Veto();
    auto* pane = dynamic_cast<DockingPane*>(event.GetPane()->window);
    if (!pane) return;
    const int id = pane->GetId();
    // The command goes while the pane still shows, so that its router sees a pane to hide.
    if (m_commandHandler) m_commandHandler(id);
    if (IsPaneShown(id)) ShowPane(id, false);
}

void DockingHost::OnMenu(wxCommandEvent& event)
{
    if (event.GetEventObject() != m_leftTabs && event.GetEventObject() != m_rightTabs) {
        event.Skip();
        return;
    }
    if (m_commandHandler) m_commandHandler(event.GetId());
    else TogglePane(event.GetId());
}

}  // namespace vx::panes
