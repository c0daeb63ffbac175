// One cloud workflow on the user-interface thread: an account, the document's file, the account's
// status while the upload dialog is shown, the upload under the progress dialog, then the success
// dialog with the result page. Request threads end the dialogs; none waits on a dead server longer
// than the requests' time-outs.
#pragma once

#include <string>

#include "cloud/Common/CloudTypes.h"

class CVeloxCloudService;
class CloudPlugInUi;
class CToXUploadDlg;

class CloudWorkflow {
public:
    // How often the user-interface thread looks at the status of an upload dialog not shown.
    static constexpr int kPollMs = 100;

    CloudWorkflow(CVeloxCloudService& service, CloudPlugInUi& ui) : m_service(service), m_ui(ui) {}

    // Called as StartGeneralWorkFlow: the current workflow is the kind while it runs, 0 after.
    void Run(CloudWorkflowKind kind);

private:
    bool Steps(CloudWorkflowKind kind);
    // From the file prepared to the upload's end.
    bool Send(CloudWorkflowKind kind, const std::wstring& localPath);
    bool HasAccount();
    // True when the upload may go on.
    bool AskStatus(CloudWorkflowKind kind);
    int RunUploadDialog(CToXUploadDlg& dialog, bool shown);
    void Upload(CloudWorkflowKind kind, const std::wstring& localPath);

    CVeloxCloudService& m_service;
    CloudPlugInUi& m_ui;
};
