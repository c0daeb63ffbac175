/*
 * Holds one docked pane's state and passes tool bar calls on to its bar, if there is one. The host
 * sets the current flag before its layout shows the pane.
 */
#include "DockingPane.h"

#include "PanelToolBar.h"

namespace vx::panes {

DockingPane::DockingPane(wxWindow* parent, int id, DockSide side, int order)
    : wxPanel(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxCLIP_CHILDREN),
      m_side(side),
      m_order(order)
{
    // Stays hidden until the host's layout shows it.
    Hide();
    Bind(wxEVT_SIZE, &DockingPane::OnSize, this);
}

void DockingPane::SetCurrent(bool current) { m_current = current; }

void DockingPane::Activate()
{
    if (m_activation) m_activation();
}

void DockingPane::OnSize(wxSizeEvent& event)
{
    // Resizes of a hidden or replaced pane must not activate it; showing one may activate it more
    // than once.
    if (m_current && IsShown()) Activate();
    event.Skip();
}

PanelToolBar* DockingPane::CreateToolBar(wxWindow* parent, wxWindowID id)
{
    if (!m_toolBar) m_toolBar = new PanelToolBar(parent ? parent : this, id);
    return m_toolBar;
}

int DockingPane::GetToolBarHeight() const { return m_toolBar ? m_toolBar->GetBarHeight() : 0; }

void DockingPane::SetToolBarSize(int width, int height)
{
    if (m_toolBar) m_toolBar->SetBarSize(width, height);
}

void DockingPane::AddToolBarButton(std::unique_ptr<PanelToolBarButton> button)
{
    if (m_toolBar) m_toolBar->AddButton(std::move(button));
}

}  // namespace vx::panes
