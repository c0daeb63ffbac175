// The cloud plug-in's process-wide state from its initialisation to its unloading: the cloud
// service, the user interface it talks to, the account popups and the backstage pages; and what
// the ribbon's buttons and the "VeloxCloud" table do with them.
#pragma once

#include <memory>

#include <wx/weakref.h>

#include "cloud/Common/CVeloxCloudService.h"
#include "CloudPlugInUi.h"
#include "CVxAccountPopup.h"

class CloudPlugIn {
public:
    // Null before the plug-in's initialisation and after its unloading.
    static CloudPlugIn* Current();
    static CloudPlugIn& Create();
    static void Destroy();

    CVeloxCloudService& Service() { return *m_service; }
    CloudPlugInUi& Ui() { return m_ui; }

    void StartWorkflow(CloudWorkflowKind kind);
    // A workflow may start: no request runs and a document is open.
    bool IsWorkflowEnabled();
    void OpenPage(CloudRequestKind page);
    // The popup of the current account state, new each time, under the account button.
    void ShowAccountPopup();
    // Windows the backstage shows; destroyed with the plug-in.
    void KeepWindow(wxWindow* window) { m_windows.push_back(window); }

private:
    CloudPlugIn();
    ~CloudPlugIn();

    CloudPlugInUi m_ui;
    std::unique_ptr<CVeloxCloudService> m_service;
    wxWeakRef<CVxAccountPopup> m_popups[3];
    std::vector<wxWeakRef<wxWindow>> m_windows;
};
