// The Spell check page: spell checking on or off, and the default dictionary language chosen
// among the installed dictionaries. A stored default without a dictionary stays stored until
// the user chooses another.
#pragma once

#include <string>

#include <wx/button.h>

#include "CVxLangGridCtrl.h"
#include "PrefPage.h"

class CVxPrefSpellCheckDlg : public PrefPage {
public:
    static constexpr int kDisableId = 1439;
    static constexpr int kLanguagesId = 1440;
    static constexpr int kSetDefaultId = 1445;

    explicit CVxPrefSpellCheckDlg(wxWindow* parent) : PrefPage(parent, "CVxPrefSpellCheckDlg", "SpellCheck") {}

    CVxLangGridCtrl* Languages() const { return m_languages; }
    void OnSetAsDefault();

    bool ButtonsTakeEnter() const override { return true; }

protected:
    void CreateControls() override;
    void ReadValues(PrefCabinet& prefs) override;
    void WriteValues(PrefCabinet& prefs) override;

private:
    static bool AddLanguageProc(const std::wstring& code, const std::wstring& displayName, bool enabled,
                                bool isDefault, void* page);
    void MakeDefault(int row);

    CVxLangGridCtrl* m_languages = nullptr;
    int m_defaultRow = wxNOT_FOUND;
};
