#include "DockingHost.h"

#include <wx/sizer.h>

#include "PanelToolBar.h"

namespace vx::panes {

namespace {

constexpr int kDefaultPaneSize = 200;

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
      area_(new wxWindow(this, wxID_ANY)),
      leftTabs_(new VerticalTabBar(this)),
      rightTabs_(new VerticalTabBar(this))
{
    placeSizes_.fill(wxSize(kDefaultPaneSize, kDefaultPaneSize));
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(leftTabs_, 0, wxEXPAND);
    sizer->Add(area_, 1, wxEXPAND);
    sizer->Add(rightTabs_, 0, wxEXPAND);
    SetSizer(sizer);
    leftTabs_->Hide();
    rightTabs_->Hide();
    aui_.SetManagedWindow(area_);
    area_->Bind(wxEVT_AUI_PANE_CLOSE, &DockingHost::OnPaneClose, this);
    Bind(wxEVT_MENU, &DockingHost::OnMenu, this);
}

DockingHost::~DockingHost()
{
    for (const auto& [id, pane] : panes_) pane->Unbind(wxEVT_DESTROY, &DockingHost::OnPaneDestroyed, this);
    aui_.UnInit();
}

void DockingHost::SetCenter(wxWindow* window)
{
    window->Reparent(area_);
    aui_.AddPane(window, wxAuiPaneInfo().CenterPane().Name("centre"));
    aui_.Update();
}

DockingPane* DockingHost::AddPane(int id, DockSide side, int order, const std::wstring& title,
                                  const std::wstring& toolTip, const wxBitmap& icon)
{
    auto* pane = new DockingPane(area_, id, side, order);
    pane->SetTitle(title);
    pane->SetToolTipText(toolTip);
    pane->SetIcon(icon);
    // Every pane of a side sits in the same dock place; only the shown one takes room.
    aui_.AddPane(pane, wxAuiPaneInfo()
                           .Name(wxString::Format("pane%d", id))
                           .Caption(title)
                           .Direction(AuiDirection(side))
                           .Layer(0)
                           .Row(0)
                           .Position(0)
                           .BestSize(placeSizes_[static_cast<size_t>(side)])
                           .CloseButton(true)
                           .Floatable(false)
                           .Movable(false)
                           .Hide());
    panes_[id] = pane;
    const size_t index = Side(side).Add(id, order);
    const TabGroup group = side == DockSide::Bottom ? TabGroup::Bottom : TabGroup::Top;
    GetTabBar(side)->InsertTab(index, group, id, title, icon, toolTip);
    pane->Bind(wxEVT_DESTROY, &DockingHost::OnPaneDestroyed, this);
    aui_.Update();
    return pane;
}

DockingPane* DockingHost::FindPane(int id) const
{
    auto it = panes_.find(id);
    return it == panes_.end() ? nullptr : it->second;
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
    placeSizes_[static_cast<size_t>(pane->GetSide())] = size;
    // A dock keeps the size it had; a minimum for one layout moves it, then the user may again.
    wxAuiPaneInfo& info = aui_.GetPane(pane);
    info.BestSize(size).MinSize(size);
    aui_.Update();
    info.MinSize(wxDefaultSize);
    aui_.Update();
}

void DockingHost::Apply(DockSide side, const PaneSwitch& change)
{
    wxSize& place = placeSizes_[static_cast<size_t>(side)];
    if (DockingPane* hidden = FindPane(change.hidden)) {
        // The next pane of the side takes the place at the size this one had.
        if (hidden->IsShown()) place = hidden->GetSize();
        SetPaneVisible(*hidden, false);
    }
    if (DockingPane* shown = FindPane(change.shown)) {
        aui_.GetPane(shown).BestSize(place);
        SetPaneVisible(*shown, true);
    }
    aui_.Update();
    if (DockingPane* shown = FindPane(change.shown)) shown->Activate();
}

void DockingHost::SetPaneVisible(DockingPane& pane, bool visible)
{
    pane.SetCurrent(visible);
    aui_.GetPane(&pane).Show(visible);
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
    aui_.DetachPane(&pane);
    panes_.erase(id);
    aui_.Update();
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
    ShowPane(id, false);
    if (closeHandler_) closeHandler_(id);
}

void DockingHost::OnMenu(wxCommandEvent& event)
{
    if (event.GetEventObject() == leftTabs_ || event.GetEventObject() == rightTabs_) OnTabClicked(event.GetId());
    else event.Skip();
}

}  // namespace vx::panes
