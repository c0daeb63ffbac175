#include "ui/Application.h"

#include <wx/evtloop.h>

#include "model/EventGuard.h"
#include "ui/DocumentManager.h"

namespace vx::fw {

Application::Application() : m_documents(std::make_unique<DocumentManager>())
{
    Bind(wxEVT_IDLE, &Application::OnIdle, this);
}

Application::~Application() = default;

void Application::SetDocumentManager(std::unique_ptr<DocumentManager> documents)
{
    m_documents = std::move(documents);
}

Application* Application::Get() { return dynamic_cast<Application*>(wxApp::GetInstance()); }

void Application::HandleEvent(wxEvtHandler* handler, wxEventFunction func, wxEvent& event) const
{
    EventGuard::Run("framework\\Application", [&] { wxApp::HandleEvent(handler, func, event); });
}

bool Application::OnExceptionInMainLoop()
{
    EventGuard::Run("framework\\Application", [] { throw; });
    return true;
}

void Application::OnIdle(wxIdleEvent& event)
{
    event.Skip();
    if (m_idleHook && wxEventLoopBase::GetActive() == GetMainLoop()) m_idleHook();
}

}  // namespace vx::fw
