/*
 * Gathers a name and an e-mail address under a short list of features and asks the service to make
 * the account. The constructor adds its parts to the base class's column from top to bottom, and
 * Finish() closes the layout. OnOK() stops at the first field that fails its check, and otherwise
 * the service's answer decides whether the dialog ends, switches or stays.
 */
#include "CSignupDlg.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "cloud/Common/CVeloxCloudService.h"
#include "cloud/Common/CloudFieldChecks.h"
#include "CloudStringIds.h"
#include "CloudStrings.h"
#include "ui/LinkButton.h"

namespace {

// On wxWidgets' numeric scale bold is 700, so the headings are one step heavier than bold.
constexpr int kHeadingWeight = 800;

}  // namespace

CSignupDlg::CSignupDlg(wxWindow* parent, CVeloxCloudService& service)
    : CAccountDialog(parent, CloudStringIds::kSignUpTitle, CloudStringIds::kSignUpDescription, kStripId),
      m_service(service)
{
    wxWindow* area = ClientArea();
    // These calls append to the column, so they must come before the grid to appear above the
    // fields.
    AddFeature(1129, L"Share", L"Share documents through a link.");
    AddFeature(1130, L"Sign", L"Ask others to sign documents online.");
    AddFeature(1131, L"Collaborate", L"Review documents together with others.");
    auto* grid = new wxFlexGridSizer(2, 6, 8);
    grid->AddGrowableCol(1);
    grid->Add(new wxStaticText(area, wxID_ANY, L"Name:"), 0, wxALIGN_CENTER_VERTICAL);
    m_name = new wxTextCtrl(area, kNameId, wxString(), wxDefaultPosition, wxSize(260, -1));
    grid->Add(m_name, 1, wxEXPAND);
    grid->Add(new wxStaticText(area, wxID_ANY, L"E-mail address:"), 0, wxALIGN_CENTER_VERTICAL);
    m_email = new wxTextCtrl(area, kEmailId, wxString(), wxDefaultPosition, wxSize(260, -1));
    grid->Add(m_email, 1, wxEXPAND);
    Column()->Add(grid, 0, wxEXPAND | wxALL, 10);
    auto* logIn = new vx::fw::LinkButton(area, kLogInLinkId, L"Already have an account? Log in", wxString());
    logIn->SetClickHandler([this] { EndDialog(kSwitchDialog); });
    Column()->Add(logIn, 0, wxLEFT | wxRIGHT, 10);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* signUp = new wxButton(area, wxID_OK, L"Sign up");
    signUp->SetDefault();
    buttons->Add(signUp, 0, wxRIGHT, 6);
    buttons->Add(new wxButton(area, wxID_CANCEL, L"Cancel"));
    Finish(buttons);
}

// Appends a heading and its explanation as two rows. Only the heading has a top margin, which
// keeps the pair together and apart from the one before. The id goes to the heading; the
// explanation has none of its own.
void CSignupDlg::AddFeature(int id, const wchar_t* heading, const wchar_t* text)
{
    wxWindow* area = ClientArea();
    auto* title = new wxStaticText(area, id, heading);
    wxFont font = title->GetFont();
    font.SetNumericWeight(kHeadingWeight);
    title->SetFont(font);
    Column()->Add(title, 0, wxLEFT | wxRIGHT | wxTOP, 10);
    Column()->Add(new wxStaticText(area, wxID_ANY, text), 0, wxLEFT | wxRIGHT, 10);
}

// At every showing: the loop shows the dialog again after a switch.
void CSignupDlg::OnInitDialog()
{
    // Nothing typed earlier survives a switch to the log-in dialog and back.
    m_name->Clear();
    m_email->Clear();
    HideMessage();
    m_name->SetFocus();
}

void CSignupDlg::OnOK()
{
    HideMessage();
    const std::wstring name = m_name->GetValue().ToStdWstring();
    // The name is checked before the address, so with both wrong only the name is reported and
    // gets the focus.
    if (!IsValidName(name.c_str())) {
        ShowMessage(CloudLoadString(CloudStringIds::kInvalidName));
        m_name->SetFocus();
        return;
    }
    const std::wstring email = m_email->GetValue().ToStdWstring();
    if (!IsValidEmailAddress(email.c_str())) {
        ShowMessage(CloudLoadString(CloudStringIds::kInvalidEmail));
        m_email->SetFocus();
        return;
    }
    // Success ends with IdOk and a duplicate user with kSwitchDialog, which leads to the log-in
    // dialog. After any other refusal neither branch runs, and the dialog stays open with its
    // fields as they were.
    if (m_service.SignUp(false, name, email))
        EndDialog(IdOk);
    else if (m_service.GetLastSummary() == L"USER_DUPLICATE")
        EndDialog(kSwitchDialog);
}
