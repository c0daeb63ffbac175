/*
 * Collects the log-in data and passes it to the service, which also supplies the values the fields
 * start with. OnInitDialog() fills the fields and shows the caller's message; OnOK() checks the
 * fields in order and closes the dialog only after the service accepts. The strip shows both the
 * caller's message and the results of the checks, so StripColour() has to tell them apart.
 */
#include "CLoginDlg.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "cloud/Common/CVeloxCloudService.h"
#include "CloudBrowser.h"
#include "cloud/Common/CloudFieldChecks.h"
#include "CloudStringIds.h"
#include "CloudStrings.h"
#include "ui/LinkButton.h"

namespace {

const wxColour kGreen(50, 225, 50);

}  // namespace

CLoginDlg::CLoginDlg(wxWindow* parent, CVeloxCloudService& service)
    : CAccountDialog(parent, CloudStringIds::kLogInTitle, CloudStringIds::kLogInDescription, kStripId),
      m_service(service)
{
    wxWindow* area = ClientArea();
    auto* grid = new wxFlexGridSizer(2, 6, 8);
    grid->AddGrowableCol(1);
    grid->Add(new wxStaticText(area, wxID_ANY, L"E-mail address:"), 0, wxALIGN_CENTER_VERTICAL);
    m_email = new wxTextCtrl(area, kEmailId, wxString(), wxDefaultPosition, wxSize(260, -1));
    grid->Add(m_email, 1, wxEXPAND);
    grid->Add(new wxStaticText(area, wxID_ANY, L"Password:"), 0, wxALIGN_CENTER_VERTICAL);
    m_password = new wxTextCtrl(area, kPasswordId, wxString(), wxDefaultPosition, wxSize(260, -1), wxTE_PASSWORD);
    grid->Add(m_password, 1, wxEXPAND);
    Column()->Add(grid, 0, wxEXPAND | wxALL, 10);
    m_remember = new wxCheckBox(area, kRememberId, L"Remember my password");
    Column()->Add(m_remember, 0, wxLEFT | wxRIGHT, 10);
    auto* forgot = new vx::fw::LinkButton(area, kForgotLinkId, L"Forgot your password?", wxString());
    forgot->SetClickHandler([this] {
        // The address is read at the click, so the page gets what the user has typed by then,
        // which may be empty or unchecked.
        CloudBrowser::Open(m_service.BuildWebURL(kCloudResetPasswordPage, m_email->GetValue().ToStdWstring().c_str()));
    });
    auto* signUp = new vx::fw::LinkButton(area, kSignUpLinkId, L"No account yet? Sign up", wxString());
    signUp->SetClickHandler([this] { EndDialog(kSwitchDialog); });
    Column()->Add(forgot, 0, wxLEFT | wxRIGHT | wxTOP, 10);
    Column()->Add(signUp, 0, wxLEFT | wxRIGHT | wxTOP, 10);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* logIn = new wxButton(area, wxID_OK, L"Log in");
    logIn->SetDefault();
    buttons->Add(logIn, 0, wxRIGHT, 6);
    buttons->Add(new wxButton(area, wxID_CANCEL, L"Cancel"));
    Finish(buttons);
}

void CLoginDlg::SetMessage(const wchar_t* text, int mode)
{
    // Null keeps the earlier text while the mode below is still replaced.
    if (text) m_message = text;
    m_messageMode = mode;
}

// At every showing: the loop shows the dialog again after a switch, with the caller's message.
void CLoginDlg::OnInitDialog()
{
    FillFields();
    // Ticked again at every showing, whatever the user chose the last time.
    m_remember->SetValue(true);
    if (m_message.empty())
        HideMessage();
    else
        ShowMessage(m_message);
}

void CLoginDlg::FillFields()
{
    // Cleared first, so the field stays empty on the paths below that have no password to offer.
    m_password->Clear();
    // Without an address in the service, the stored account supplies one. Its token and name are
    // read along with it but not used here.
    if (m_service.GetEmail().empty()) {
        std::wstring email, token, name;
        m_service.LoadAccountFromRegistry(email, token, name);
        m_email->SetValue(email);
        m_email->SetFocus();
        return;
    }
    m_email->SetValue(m_service.GetEmail());
    // The address is known and only the password is missing, so the user can start typing it at
    // once.
    if (m_service.GetPassword().empty()) {
        m_password->SetFocus();
        return;
    }
    m_password->SetValue(m_service.GetPassword());
    m_email->SetFocus();
}

wxColour CLoginDlg::StripColour() const
{
    // Green needs all three conditions. With mode 0 and a caller's message set, a failed address
    // check shows a different text, so the strip turns amber although the mode is still 0.
    const bool informative = m_messageMode == 0 && !m_message.empty() && ShownMessage() == m_message;
    return informative ? kGreen : CAccountDialog::StripColour();
}

void CLoginDlg::OnOK()
{
    // Removes the result of the previous try, so an old refusal does not stand there during the
    // new one.
    HideMessage();
    const std::wstring email = m_email->GetValue().ToStdWstring();
    if (!IsValidEmailAddress(email.c_str())) {
        ShowMessage(CloudLoadString(CloudStringIds::kInvalidEmail));
        m_email->SetFocus();
        return;
    }
    const std::wstring password = m_password->GetValue().ToStdWstring();
    if (!IsValidPassword(password.c_str())) {
        ShowMessage(CloudLoadString(CloudStringIds::kShortPassword));
        m_password->SetFocus();
        return;
    }
    // Set before Authenticate(), so the service already knows the choice when it logs in.
    m_service.SetRememberMe(m_remember->GetValue());
    if (m_service.Authenticate(false, email, password, L"", false)) {
        EndDialog(IdOk);
        return;
    }
    // CallAfter() runs the selection once the current event has been handled. Other refusals leave
    // focus and selection alone.
    if (m_service.GetLastSummary() == L"UNAUTHORIZED") CallAfter([this] { ReselectPassword(); });
}

void CLoginDlg::ReselectPassword()
{
    m_password->SetFocus();
    // With everything selected, the next key typed replaces the refused password.
    m_password->SelectAll();
    m_password->ShowPosition(m_password->GetLastPosition());
}
