/*
 * Joins the record of a docking pane to its window and lets either of them go first. A window that
 * is destroyed clears the pointer here, while a record that is destroyed unhooks its handlers and
 * then destroys the window.
 */
#include "CVxAVDockingControlBar.h"

CVxAVDockingControlBar::CVxAVDockingControlBar(const Description& description, vx::panes::DockingPane* window)
    : m_description(description), m_window(window), m_id(window->GetId())
{
    if (m_description.activate)
        m_window->SetActivationHandler([this] { m_description.activate(m_description.clientData); });
    m_window->Bind(wxEVT_DESTROY, &CVxAVDockingControlBar::OnWindowGone, this);
    m_window->Bind(wxEVT_SIZE, &CVxAVDockingControlBar::OnWindowSize, this);
}

CVxAVDockingControlBar::~CVxAVDockingControlBar()
{
    if (!m_window) return;
    // Unhooked before Destroy, so that the window's last events do not reach a record that is
    // gone.
    m_window->Unbind(wxEVT_DESTROY, &CVxAVDockingControlBar::OnWindowGone, this);
    m_window->Unbind(wxEVT_SIZE, &CVxAVDockingControlBar::OnWindowSize, this);
    m_window->SetActivationHandler(nullptr);
    // The window leaves its side and its tab as it goes.
    m_window->Destroy();
}

CVxAVDockingControlBar* CVxAVDockingControlBar::FromHandle(void* handle)
{
    return handle ? *static_cast<CVxAVDockingControlBar**>(handle) : nullptr;
}

void CVxAVDockingControlBar::OnWindowGone(wxWindowDestroyEvent& event)
{
    event.Skip();
    // Destroy events of child windows travel up to the pane as well; only its own clears the
    // pointer.
    if (event.GetEventObject() == m_window) m_window = nullptr;
}

void CVxAVDockingControlBar::OnWindowSize(wxSizeEvent& event)
{
    event.Skip();
    // An expanded height must not replace the one the pane returns to.
    if (GetSide() == vx::panes::DockSide::Bottom && !m_expanded && m_window->IsCurrent() && m_window->IsShown())
        m_rememberedHeight = event.GetSize().y;
}
