/*
 * Lists the installed dictionaries and shows the default language as the bold row. ReadValues
 * fills the grid through a callback that adds one language at a time. From then on the default is
 * known by its row number, so rows must keep their places until WriteValues turns the number back
 * into a language code.
 */
#include "CVxPrefSpellCheckDlg.h"

#include "host/CVxAVKnownFolders.h"
#include "NativePath.h"
#include "VxHunSpell.h"

namespace {

constexpr const char* kDefaultLanguage = "kPrefSpellCheckDefaultLanguage";
constexpr ASInt32 kDictionaryFolder = 7;

constexpr PrefPage::CheckKey kChecks[] = {{CVxPrefSpellCheckDlg::kDisableId, "kPrefSpellCheckDisable", false}};

std::string SharedDictionaryFolder()
{
    std::wstring folder;
    // A non-zero result counts as failure and gives an empty path.
    if (CVxAVKnownFolders::FolderPath(kAVCategoryAllUsers, kDictionaryFolder, false, folder) != 0) return {};
    return vx::NativePath::ToBytes(folder);
}

}  // namespace

void CVxPrefSpellCheckDlg::CreateControls()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    wxStaticBoxSizer* group = AddGroup(column, "Language");
    ApplyOnClick(AddCheck(group, kDisableId, "Switch off the spell check"));
    m_languages = new CVxLangGridCtrl(group->GetStaticBox(), kLanguagesId);
    m_languages->SetMinSize(FromDIP(wxSize(-1, 260)));
    group->Add(m_languages, 1, wxEXPAND | wxALL, FromDIP(4));
    // Selecting a row enables Apply but leaves the default as it is; OnSetAsDefault changes that.
    m_languages->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent& event) {
        event.Skip();
        EnableParentApply();
    });
    auto* setDefault = new wxButton(group->GetStaticBox(), kSetDefaultId, "Set as default");
    group->Add(setDefault, 0, wxALL, FromDIP(4));
    setDefault->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnSetAsDefault(); });
    SetSizer(column);
}

void CVxPrefSpellCheckDlg::ReadValues(PrefCabinet& prefs)
{
    ReadChecks(prefs, kChecks);
    VxHunSpell_EnumAvailableLanguages(VxHunSpell_DictionaryFolders(SharedDictionaryFolder()),
                                      prefs.GetText(kDefaultLanguage), &AddLanguageProc, this);
}

bool CVxPrefSpellCheckDlg::AddLanguageProc(const std::wstring& code, const std::wstring& displayName, bool,
                                           bool isDefault, void* client)
{
    auto* page = static_cast<CVxPrefSpellCheckDlg*>(client);
    const int row = page->m_languages->AddLanguage(code, displayName);
    if (isDefault) page->MakeDefault(row);
    return true;
}

void CVxPrefSpellCheckDlg::MakeDefault(int row)
{
    // The old row loses its bold first, so making the same row the default again leaves it bold.
    // On the first call m_defaultRow can be wxNOT_FOUND, which SetRowBold is given as it is.
    m_languages->SetRowBold(m_defaultRow, false);
    m_defaultRow = row;
    m_languages->SetRowBold(row, true);
}

void CVxPrefSpellCheckDlg::OnSetAsDefault()
{
    const int selected = m_languages->GetSelectedRow();
    if (selected == wxNOT_FOUND) return;
    MakeDefault(selected);
    EnableParentApply();
}

void CVxPrefSpellCheckDlg::WriteValues(PrefCabinet& prefs)
{
    WriteChecks(prefs, kChecks);
    if (m_defaultRow >= 0 && m_defaultRow < m_languages->RowCount())
        prefs.PutText(kDefaultLanguage, m_languages->Code(m_defaultRow));
}
