/*
 * Builds a dialog with two links and up to two buttons, each of which leads to a result of
 * EndDialog(). Both links end with IdOk, so the caller has to ask Resent() to learn which one was
 * used. Continue has its own result, kContinue, and is offered only when the caller asks for it.
 */
#include "CActivateAccountDlg.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "cloud/Common/CVeloxCloudService.h"
#include "CloudDialogHeader.h"
#include "CloudStringIds.h"
#include "CloudStrings.h"
#include "ui/AccessKeys.h"
#include "ui/LinkButton.h"

CActivateAccountDlg::CActivateAccountDlg(wxWindow* parent, CVeloxCloudService& service, bool showContinue)
    : CQzDialog(parent, CloudLoadString(CloudStringIds::kActivateAccountTitle), true), m_service(service)
{
    wxWindow* area = ClientArea();
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* explanation = new wxStaticText(area, kExplanationId,
                                         L"Your account is not confirmed yet. Please confirm your e-mail address.");
    explanation->SetFont(explanation->GetFont().Bold());
    column->Add(explanation, 0, wxALL, 10);
    auto* enter = new vx::fw::LinkButton(area, kEnterPasswordLinkId, L"I have confirmed it: enter my password", wxString());
    enter->SetClickHandler([this] { EndDialog(IdOk); });
    auto* resend = new vx::fw::LinkButton(area, kResendLinkId, L"Send the confirmation e-mail again", wxString());
    resend->SetClickHandler([this] { Resend(); });
    column->Add(enter, 0, wxLEFT | wxRIGHT, 10);
    column->Add(resend, 0, wxLEFT | wxRIGHT | wxTOP, 10);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* next = new wxButton(area, kContinueId, L"Continue");
    next->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndDialog(kContinue); });
    // The button is always created and merely hidden when not wanted. The sizer leaves hidden
    // windows out, so Cancel then stands alone in the row.
    next->Show(showContinue);
    buttons->Add(next, 0, wxRIGHT, 6);
    auto* cancel = new wxButton(area, wxID_CANCEL, L"Cancel");
    buttons->Add(cancel);
    vx::fw::AccessKeys::Give({next, cancel});
    column->Add(buttons, 0, wxALL | wxALIGN_RIGHT, 10);
    area->SetSizer(column);
    column->SetSizeHints(this);
    AddCloudAccountDialogHeader(*this, CloudStringIds::kActivateAccountTitle,
                                CloudStringIds::kActivateAccountDescription);
}

// A resend that fails keeps the dialog open.
void CActivateAccountDlg::Resend()
{
    // Returning here leaves m_resent false, so Resent() is true only after the service reported
    // success. The user can try again or choose another way out.
    if (!m_service.ResendConfirmation(false)) return;
    m_resent = true;
    EndDialog(IdOk);
}
