// The dialog before an upload: it waits for the account's status and shows how many workflows
// are left this month (a number, unlimited, or none with the upgrade link); Upload is enabled
// only while workflows are left.
#pragma once

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/stattext.h>

#include "CloudWaitAnimation.h"
#include "CloudWorkflowDialog.h"

class CVeloxCloudService;

class CToXUploadDlg : public CloudWorkflowDialog {
public:
    static constexpr int kUploadId = 1;
    static constexpr int kDoNotShowId = 1020;
    static constexpr int kRemainingLineId = 1050;
    static constexpr int kNumberId = 1051;
    static constexpr int kUpgradeLinkId = 1055;
    static constexpr int kCancelId = 1059;
    static constexpr int kBodyId = 1060;
    static constexpr int kUnlimitedId = 1143;
    static constexpr int kWaitingId = 1144;
    static constexpr int kNoneLeftId = 1145;
    static constexpr int kFeatureIds[] = {1133, 1134, 1135, 1136, 1137};

    CToXUploadDlg(wxWindow* parent, CloudWorkflowKind kind, CVeloxCloudService& service);

    // Under the dialog registry's lock, from any thread: the status is kept and shown on the
    // user-interface thread.
    void SetStatusResult(int workflows) override;
    // Under the dialog registry's lock: the workflows value, and whether the status has come.
    int Workflows() const { return m_workflows; }
    bool StatusKnown() const { return m_statusKnown; }
    // On the user-interface thread: shows the status kept.
    void ShowStatus(int workflows);

    void OnOK() override;
    void OnCancel() override;

private:
    CVeloxCloudService& m_service;
    // Keeps the pictures and the animation centred on the number, whatever it shows.
    void CentreOnNumber();
    // The stage centred on the number and the dialog laid out around it.
    void FitStage();

    int m_workflows;
    bool m_statusKnown = false;
    wxWindow* m_stage;
    wxStaticText* m_number;
    wxStaticText* m_remaining;
    wxWindow* m_unlimited;
    wxWindow* m_noneLeft;
    wxStaticText* m_body;
    CloudWaitAnimation* m_waiting;
    wxCheckBox* m_doNotShow;
    wxButton* m_upload;
    wxWindow* m_upgrade;
};
