/*
 * Holds the one CloudPlugIn object and carries out what the ribbon's buttons ask: workflows, web
 * pages and the account popup. Create makes the object when there is none and otherwise returns
 * the existing one; after Destroy, Current answers null until the next Create.
 */
#include "CloudPlugIn.h"

#include <wx/toplevel.h>

#include "CVxRegisteredDlg.h"
#include "CVxUnregisteredDlg.h"
#include "CVxUnverifiedDlg.h"
#include "CloudBrowser.h"
#include "CloudHost.h"
#include "CloudWorkflow.h"
#include "Utilities/QzGuard.h"

namespace {

CloudPlugIn*& TheCurrent()
{
    static CloudPlugIn* current = nullptr;
    return current;
}

}  // namespace

CloudPlugIn* CloudPlugIn::Current() { return TheCurrent(); }

CloudPlugIn& CloudPlugIn::Create()
{
    if (!TheCurrent()) TheCurrent() = new CloudPlugIn;
    return *TheCurrent();
}

void CloudPlugIn::Destroy()
{
    delete TheCurrent();
    TheCurrent() = nullptr;
}

// m_ui is declared before m_service, so it exists when the service takes it and outlives the
// service; the pointer back is set once the service is made.
CloudPlugIn::CloudPlugIn() : m_service(std::make_unique<CVeloxCloudService>(m_ui)) { m_ui.SetService(m_service.get()); }

CloudPlugIn::~CloudPlugIn()
{
    // The windows go before the service, since the popups were given references to it. A weak
    // reference is null when its window has already been destroyed.
    for (auto& popup : m_popups)
        if (popup) popup->Destroy();
    for (auto& window : m_windows)
        if (window) window->Destroy();
    m_service->Shutdown();
    m_ui.SetService(nullptr);
}

void CloudPlugIn::StartWorkflow(CloudWorkflowKind kind) { CloudWorkflow(*m_service, m_ui).Run(kind); }

bool CloudPlugIn::IsWorkflowEnabled() { return !m_service->IsBusy() && CloudActiveDoc() != nullptr; }

void CloudPlugIn::OpenPage(CloudRequestKind page) { CloudBrowser::Open(m_service->BuildWebURL(page, nullptr)); }

void CloudPlugIn::ShowAccountPopup()
{
    wxWindow* frame = CloudMainFrame();
    const CloudAccountState state = m_service->GetAccountState();
    // Index into m_popups: 1 for unverified, 2 for verified, 0 for any other state.
    const int kind = state == kCloudUnverified ? 1 : state == kCloudVerified ? 2 : 0;
    if (m_popups[kind]) m_popups[kind]->Destroy();
    CVxAccountPopup* popup = nullptr;
    if (kind == 1)
        popup = new CVxUnverifiedDlg(frame, *m_service, m_ui);
    else if (kind == 2)
        popup = new CVxRegisteredDlg(frame, *m_service, m_ui);
    else
        popup = new CVxUnregisteredDlg(frame, *m_service, m_ui);
    m_popups[kind] = popup;
    const auto* top = dynamic_cast<wxTopLevelWindow*>(frame);
    popup->Place(frame ? frame->GetScreenRect() : wxRect(), top && top->IsMaximized());
    popup->Show();
    popup->Raise();
    popup->SetFocus();
}
