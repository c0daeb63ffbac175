// The application object: guards every event dispatch, runs the idle hook in the main loop
// only, and owns the application-level command targets and the settings store. It starts the
// toolkit without OpenGL: everything draws with cairo.
#pragma once

#include <functional>
#include <memory>

#include <wx/app.h>

#include "model/CommandRouter.h"
#include "model/SettingsStore.h"

namespace vx::fw {

class DocumentManager;

class Application : public wxApp {
public:
    Application();
    ~Application() override;

    static Application* Get();

    CommandRouter& Commands() { return m_commands; }
    DocumentManager& Documents() { return *m_documents; }
    // Puts a program's own document manager in place of the plain one, before any document opens.
    void SetDocumentManager(std::unique_ptr<DocumentManager> documents);

    void SetSettings(SettingsStore* settings) { m_settings = settings; }
    SettingsStore* Settings() const { return m_settings; }

    // Runs on idle, but not while a modal dialog or tracking loop has its own loop running.
    void SetIdleHook(std::function<void()> hook) { m_idleHook = std::move(hook); }

    bool Initialize(int& argc, wxChar** argv) override;
    void HandleEvent(wxEvtHandler* handler, wxEventFunction func, wxEvent& event) const override;
    bool OnExceptionInMainLoop() override;

private:
    void OnIdle(wxIdleEvent& event);

    CommandRouter m_commands;
    std::unique_ptr<DocumentManager> m_documents;
    SettingsStore* m_settings = nullptr;
    std::function<void()> m_idleHook;
};

}  // namespace vx::fw
