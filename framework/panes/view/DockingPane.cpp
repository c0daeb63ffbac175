#include "DockingPane.h"

#include "PanelToolBar.h"

namespace vx::panes {

DockingPane::DockingPane(wxWindow* parent, int id, DockSide side, int order)
    : wxPanel(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxCLIP_CHILDREN),
      side_(side),
      order_(order)
{
    Hide();
    Bind(wxEVT_SIZE, &DockingPane::OnSize, this);
}

void DockingPane::SetCurrent(bool current) { current_ = current; }

void DockingPane::Activate()
{
    if (activation_) activation_();
}

void DockingPane::OnSize(wxSizeEvent& event)
{
    if (current_ && IsShown()) Activate();
    event.Skip();
}

PanelToolBar* DockingPane::CreateToolBar()
{
    if (!toolBar_) toolBar_ = new PanelToolBar(this);
    return toolBar_;
}

int DockingPane::GetToolBarHeight() const { return toolBar_ ? toolBar_->GetBarHeight() : 0; }

void DockingPane::SetToolBarSize(int width, int height)
{
    if (toolBar_) toolBar_->SetBarSize(width, height);
}

void DockingPane::AddToolBarButton(std::unique_ptr<PanelToolBarButton> button)
{
    if (toolBar_) toolBar_->AddButton(std::move(button));
}

}  // namespace vx::panes
