#include "ui/Application.h"

#include <wx/evtloop.h>

#include <cstdlib>

#include "model/EventGuard.h"
#include "ui/DocumentManager.h"

namespace vx::fw {

Application::Application() : m_documents(std::make_unique<DocumentManager>())
{
    Bind(wxEVT_IDLE, &Application::OnIdle, this);
}

Application::~Application() = default;

bool Application::Initialize(int& argc, wxChar** argv)
{
    // GTK probes OpenGL as it opens the display, loading Mesa (and LLVM) into every program that
    // does not draw with it. A GDK_GL the user set is left alone; children never see ours.
    static constexpr const char* kGlFlags = "GDK_GL";
    const bool ours = !std::getenv(kGlFlags);
    if (ours) setenv(kGlFlags, "disable", 1);
    const bool started = wxApp::Initialize(argc, argv);
    if (ours) unsetenv(kGlFlags);
    return started;
}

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
