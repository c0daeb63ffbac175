/*
 * Fills the Identity page from a table that ties each text box to its preference key, and guards
 * the e-mail address. m_email holds the last address taken from the box; both the check on leaving
 * the box and the one before OK go through IsEmailValid, which replaces it and hands back the
 * former one for RefuseEmail to restore.
 */
#include "CVxPrefIdentityDlg.h"

#include <vector>

#include <wx/utils.h>

#include "GUI/QzHostServices.h"
#include "PrefEmailRule.h"
#include "ProgramStringIds.h"
#include "model/ModuleState.h"

namespace {

using Page = CVxPrefIdentityDlg;

struct TextKey {
    int id;
    const char* key;
    const char* label;
};

// The e-mail entry must stay last: ReadValues takes the final text read as the accepted address.
constexpr TextKey kKeys[] = {
    {Page::kNameId, "kPrefIdentityName", "Name:"},
    {Page::kTitleId, "kPrefIdentityTitle", "Title:"},
    {Page::kOrgNameId, "kPrefIdentityOrgName", "Organization name:"},
    {Page::kOrgUnitId, "kPrefIdentityOrgUnit", "Organizational unit:"},
    {Page::kEmailId, "kPrefIdentityEmail", "E-mail address:"},
};

}  // namespace

void CVxPrefIdentityDlg::CreateControls()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    wxStaticBoxSizer* group = AddGroup(column, "Identity");
    auto* login = new wxTextCtrl(group->GetStaticBox(), kLoginNameId, wxGetUserId());
    login->Disable();
    login->SetMinSize(FromDIP(wxSize(240, -1)));
    AddRow(group, "Login name:", login);
    for (const TextKey& k : kKeys) {
        auto* field = new wxTextCtrl(group->GetStaticBox(), k.id);
        field->SetMinSize(FromDIP(wxSize(240, -1)));
        AddRow(group, k.label, field);
        ApplyOnEdit(field);
    }
    CheckWhenLeft(Field(kEmailId), [this] { return CheckEmail(); });
    SetSizer(column);
}

void CVxPrefIdentityDlg::ReadValues(PrefCabinet& prefs)
{
    std::vector<std::wstring> texts;
    for (const TextKey& k : kKeys) texts.push_back(prefs.GetText(k.key));
    // ChangeValue sends no text event, unlike SetValue, so filling the boxes does not pass for an
    // edit by the user.
    for (size_t i = 0; i < texts.size(); ++i) Field(kKeys[i].id)->ChangeValue(texts[i]);
    m_email = texts.back();
}

bool CVxPrefIdentityDlg::IsEmailValid(std::wstring& previous)
{
    // The new text is remembered before it is judged. After a false result m_email therefore holds
    // the refused text until RefuseEmail puts the former address back.
    previous = m_email;
    m_email = Field(kEmailId)->GetValue().ToStdWstring();
    return PrefEmailRule::IsValid(m_email);
}

bool CVxPrefIdentityDlg::CheckEmail()
{
    std::wstring previous;
    const bool valid = IsEmailValid(previous);
    if (!valid && !m_suppressMessage) RefuseEmail(previous);
    m_suppressMessage = false;
    return valid;
}

bool CVxPrefIdentityDlg::ReadyForOk()
{
    std::wstring previous;
    if (IsEmailValid(previous)) return true;
    // The message takes the focus from the box; that loss must not report it again.
    m_suppressMessage = true;
    RefuseEmail(previous);
    return false;
}

void CVxPrefIdentityDlg::RefuseEmail(const std::wstring& previous)
{
    QzAlertNote(vx::fw::ModuleState::String(ProgramStringIds::kInvalidEmail));
    // Restored only after the message: the check run by the focus loss may have stored the refused
    // text again meanwhile, while the caller's copy is untouched.
    m_email = previous;
    Field(kEmailId)->ChangeValue(previous);
    Field(kEmailId)->SetFocus();
}

void CVxPrefIdentityDlg::WriteValues(PrefCabinet& prefs)
{
    for (const TextKey& k : kKeys) prefs.PutText(k.key, Field(k.id)->GetValue().ToStdWstring());
}
