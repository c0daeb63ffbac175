#include "DavSignInDialog.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/sizer.h>

#include <cwctype>

#include "CQzProgressBarCtrl.h"
#include "Utf8.h"
#include "ui/WrappedLabel.h"

namespace {

constexpr int kMessageWidth = 360;
constexpr int kEditWidth = 240;
// The realm is the server's text: what the dialog shows of it is bounded.
constexpr size_t kMaxRealmShown = 80;

std::wstring Wide(const std::string& text) { return vx::Utf8::ToWide(text, vx::Utf8Policy::Replace); }

std::wstring Shown(const std::string& realm)
{
    std::wstring text;
    for (wchar_t c : Wide(realm)) {
        if (text.size() == kMaxRealmShown) return text + L"...";
        text += std::iswcntrl(static_cast<wint_t>(c)) ? L' ' : c;
    }
    return text;
}

std::wstring MessageOf(const DavSignIn::Challenge& challenge)
{
    std::wstring message = L"The server " + Wide(challenge.server) + L" requires a user name and password";
    if (!challenge.realm.empty()) message += L" for \"" + Shown(challenge.realm) + L"\"";
    return message + L".";
}

}  // namespace

DavSignInDialog::DavSignInDialog(const DavSignIn::Challenge& challenge, const std::string& user, bool rejected,
                                 wxWindow* parent)
    : CQzDialog(parent, wxString::FromUTF8("Sign In"), true)
{
    wxWindow* area = ClientArea();
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* message = new wxStaticText(area, kMessageId, wxEmptyString);
    vx::fw::WrappedLabel::Show(*message, MessageOf(challenge), kMessageWidth);
    column->Add(message, 0, wxALL, 10);
    if (rejected) {
        auto* refused = new wxStaticText(
            area, kRefusedId, wxString::FromUTF8("The user name or password was not accepted. Please try again."));
        refused->Wrap(kMessageWidth);
        column->Add(refused, 0, wxLEFT | wxRIGHT | wxBOTTOM, 10);
    }
    auto* fields = new wxFlexGridSizer(2, 8, 8);
    fields->AddGrowableCol(1);
    m_user = new wxTextCtrl(area, kUserId, wxString::FromUTF8(user), wxDefaultPosition, wxSize(kEditWidth, -1));
    m_password = new wxTextCtrl(area, kPasswordId, wxEmptyString, wxDefaultPosition, wxSize(kEditWidth, -1),
                                wxTE_PASSWORD | wxTE_PROCESS_ENTER);
    fields->Add(new wxStaticText(area, wxID_ANY, wxString::FromUTF8("User name:")), 0, wxALIGN_CENTER_VERTICAL);
    fields->Add(m_user, 1, wxEXPAND);
    fields->Add(new wxStaticText(area, wxID_ANY, wxString::FromUTF8("Password:")), 0, wxALIGN_CENTER_VERTICAL);
    fields->Add(m_password, 1, wxEXPAND);
    column->Add(fields, 0, wxLEFT | wxRIGHT | wxEXPAND, 10);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* ok = new wxButton(area, wxID_OK, wxString::FromUTF8("OK"));
    ok->SetDefault();
    buttons->Add(ok, 0, wxRIGHT, 4);
    buttons->Add(new wxButton(area, wxID_CANCEL, wxString::FromUTF8("Cancel")));
    column->Add(buttons, 0, wxALL | wxALIGN_RIGHT, 10);
    area->SetSizer(column);
    column->SetSizeHints(this);
    m_password->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { OnOK(); });
}

std::optional<DavSignIn::Credentials> DavSignInDialog::Ask(const DavSignIn::Challenge& challenge,
                                                           const std::string& user, bool rejected)
{
    if (!wxTheApp) return std::nullopt;
    // Over the progress window of the request that asks.
    DavSignInDialog dialog(challenge, user, rejected, CQzProgressBarCtrl::FrontWindow());
    if (dialog.DoModal() != IdOk) return std::nullopt;
    return dialog.m_credentials;
}

void DavSignInDialog::OnDialogShown()
{
    wxTextCtrl* first = m_user->IsEmpty() ? m_user : m_password;
    first->SetFocus();
}

void DavSignInDialog::OnOK()
{
    const std::string user = m_user->GetValue().utf8_string();
    if (user.empty()) {
        m_user->SetFocus();
        return;
    }
    m_credentials = {user, m_password->GetValue().utf8_string()};
    // The password does not stay in the window once it was taken.
    m_password->Clear();
    CQzDialog::OnOK();
}
