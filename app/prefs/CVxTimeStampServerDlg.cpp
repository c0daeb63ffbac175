/*
 * Edits one server's cabinet through a small form. The constructor creates the controls, lays them
 * out, fills them from the cabinet and then binds the events; from there on each change of text or
 * of the login box runs UpdateControls, which decides what is enabled. The cabinet is written only
 * when OnOK has checked the name and the URL and calls StoreServer, so cancelling leaves it as it
 * was. m_passwordEdited tells a typed password from the placeholder and decides whether the stored
 * one is replaced.
 */
#include "CVxTimeStampServerDlg.h"

#include <wx/sizer.h>
#include <wx/statbox.h>

#include "TimeStampPasswordCipher.h"
#include "Utilities/QzGuard.h"
#include "Registry/QzPreferenceText.h"
#include "VxTableCells.h"
#include "tables/ASExtraTable.h"
#include "tables/ASTable.h"

namespace {

constexpr const char* kSource = "CVxTimeStampServerDlg";
constexpr const char* kName = "Name";
constexpr const char* kUrl = "URL";
constexpr const char* kUserName = "UserName";
constexpr const char* kPassword = "Password";
constexpr int kFieldWidth = 300;

std::wstring TextOf(Cab cab, const char* key)
{
    // A null result becomes an empty string, since a std::wstring cannot be built from a null
    // pointer.
    const wchar_t* text = CabGetWideText(cab, key);
    return text ? text : L"";
}

}  // namespace

// The controls are created in the order of the members, which is also the order in which the Tab
// key visits them, as wxWidgets goes by creation order. The windows belong to their parent, so the
// raw pointers are not deleted here.
CVxTimeStampServerDlg::CVxTimeStampServerDlg(Cab server, wxWindow* parent)
    : CQzDialog(parent, "Time-Stamp Server", true),
      m_server(server),
      m_name(new CQzProfileNameValidationCtrl(ClientArea(), kNameId)),
      m_url(new CQzProfileNameValidationCtrl(ClientArea(), kUrlId)),
      m_login(new wxCheckBox(ClientArea(), kLoginId, "This server requires me to log in")),
      m_userLabel(new wxStaticText(ClientArea(), kUserLabelId, "User name:")),
      m_user(new wxTextCtrl(ClientArea(), kUserId)),
      m_passwordLabel(new wxStaticText(ClientArea(), kPasswordLabelId, "Password:")),
      m_password(new wxTextCtrl(ClientArea(), kPasswordId, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                wxTE_PASSWORD)),
      m_ok(new wxButton(ClientArea(), wxID_OK, "OK"))
{
    LayOut();
    ReadServer();
    for (wxTextCtrl* box : {static_cast<wxTextCtrl*>(m_name), static_cast<wxTextCtrl*>(m_url), m_user})
        box->Bind(wxEVT_TEXT, [this](wxCommandEvent& event) {
            event.Skip();
            UpdateControls();
        });
    // Typing a character and erasing it again also counts as an edit: the password stored on OK is
    // then an empty one.
    m_password->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
        m_passwordEdited = true;
        UpdateControls();
    });
    m_password->Bind(wxEVT_SET_FOCUS, &CVxTimeStampServerDlg::OnPasswordFocus, this);
    m_login->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnLoginClicked(); });
}

void CVxTimeStampServerDlg::LayOut()
{
    auto* grid = new wxFlexGridSizer(2, FromDIP(wxSize(8, 6)));
    grid->AddGrowableCol(1);
    grid->Add(new wxStaticText(ClientArea(), wxID_ANY, "Name:"), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_name, 1, wxEXPAND);
    auto* settings = new wxStaticBoxSizer(wxVERTICAL, ClientArea(), "Server settings");
    auto* fields = new wxFlexGridSizer(2, FromDIP(wxSize(8, 6)));
    fields->AddGrowableCol(1);
    fields->Add(new wxStaticText(ClientArea(), wxID_ANY, "URL:"), 0, wxALIGN_CENTER_VERTICAL);
    fields->Add(m_url, 1, wxEXPAND);
    // The empty cell in the label column places the login box under the URL field.
    fields->AddSpacer(0);
    fields->Add(m_login);
    fields->Add(m_userLabel, 0, wxALIGN_CENTER_VERTICAL);
    fields->Add(m_user, 1, wxEXPAND);
    fields->Add(m_passwordLabel, 0, wxALIGN_CENTER_VERTICAL);
    fields->Add(m_password, 1, wxEXPAND);
    settings->Add(fields, 1, wxEXPAND | wxALL, FromDIP(6));
    m_name->SetMinSize(wxSize(FromDIP(kFieldWidth), -1));
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    buttons->Add(m_ok, 0, wxRIGHT, FromDIP(6));
    buttons->Add(new wxButton(ClientArea(), wxID_CANCEL, "Cancel"));
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(grid, 0, wxEXPAND | wxALL, FromDIP(10));
    column->Add(settings, 0, wxEXPAND | wxLEFT | wxRIGHT, FromDIP(10));
    column->Add(buttons, 0, wxEXPAND | wxALL, FromDIP(10));
    ClientArea()->SetSizer(column);
    m_ok->SetDefault();
}

// A user name in the cabinet is what marks a server with a login. Without one the login box stays
// unticked and the user name and password stay empty.
void CVxTimeStampServerDlg::ReadServer()
{
    QZ_LOG_AND_GO_ON(kSource, "CVxTimeStampServerDlg::CVxTimeStampServerDlg", [this] {
        m_name->ChangeValue(TextOf(m_server, kName));
        m_url->ChangeValue(TextOf(m_server, kUrl));
        if (!VX_ENTRY(gASExtraHFT, ASExtra_CabKnown)(m_server, kUserName)) return;
        m_login->SetValue(true);
        m_user->ChangeValue(TextOf(m_server, kUserName));
        // The placeholder appears for every login, whether or not a password is stored.
        // ChangeValue raises no text event, so m_passwordEdited stays false.
        m_password->ChangeValue(kPlaceholder);
    });
}

// Filling the controls in the constructor did not run UpdateControls, so the first enabled state
// is set here.
void CVxTimeStampServerDlg::OnInitDialog()
{
    UpdateControls();
}

void CVxTimeStampServerDlg::UpdateControls()
{
    const bool login = m_login->GetValue();
    for (wxWindow* control : {static_cast<wxWindow*>(m_userLabel), static_cast<wxWindow*>(m_user),
                              static_cast<wxWindow*>(m_passwordLabel), static_cast<wxWindow*>(m_password)})
        control->Enable(login);
    // A login needs a user name but not a password. With name and URL filled, ticking the login
    // box while the user name is empty disables OK, and unticking it enables OK again.
    m_ok->Enable(!m_name->GetValue().empty() && !m_url->GetValue().empty() && (!login || !m_user->GetValue().empty()));
}

// UpdateControls goes first because a disabled user name box cannot take the focus.
void CVxTimeStampServerDlg::OnLoginClicked()
{
    UpdateControls();
    if (!m_login->GetValue()) return;
    m_user->SetFocus();
    m_user->SelectAll();
    m_user->ShowPosition(m_user->GetLastPosition());
}

void CVxTimeStampServerDlg::OnPasswordFocus(wxFocusEvent& event)
{
    // The native text control must see the focus event too.
    event.Skip();
    // The placeholder goes as the box is entered, without counting as a new password.
    if (!m_passwordEdited) m_password->ChangeValue(wxEmptyString);
}

// A failed check returns before anything is stored and leaves the dialog open. The URL is checked
// only once the name has passed.
void CVxTimeStampServerDlg::OnOK()
{
    if (!m_name->CheckName() || !m_url->CheckName()) return;
    StoreServer();
    CQzDialog::OnOK();
}

void CVxTimeStampServerDlg::StoreServer()
{
    QZ_LOG_AND_GO_ON(kSource, "CVxTimeStampServerDlg::OnOK", [this] {
        CabPutWideText(m_server, kName, m_name->GetValue().wc_str());
        CabPutWideText(m_server, kUrl, m_url->GetValue().wc_str());
        // Both keys go, because a user name left behind would make ReadServer tick the login box
        // again.
        if (!m_login->GetValue()) {
            VX_ENTRY(gASExtraHFT, ASExtra_CabRemove)(m_server, kUserName);
            VX_ENTRY(gASExtraHFT, ASExtra_CabRemove)(m_server, kPassword);
            return;
        }
        CabPutWideText(m_server, kUserName, m_user->GetValue().wc_str());
        // Entering the box clears the placeholder without setting the flag, so a user who then
        // types nothing keeps the stored password.
        if (!m_passwordEdited) return;
        const std::string block = TimeStampPasswordCipher::Encipher(m_password->GetValue().ToStdWstring());
        // The cabinet keeps this block once the put succeeds. Only a put that throws leaves it to
        // be freed here, and the exception then goes on to the guard around the lambda.
        void* copy = VX_ENTRY(gASHFT, AS_MemAlloc)(block.size());
        std::copy(block.begin(), block.end(), static_cast<char*>(copy));
        try {
            VX_ENTRY(gASExtraHFT, ASExtra_CabPutBinary)(m_server, kPassword, copy, static_cast<ASInt32>(block.size()));
        } catch (...) {
            VX_ENTRY(gASHFT, AS_MemFree)(copy);
            throw;
        }
    });
}
