// The Identity page: the user's name, title, organisation, organisational unit and e-mail
// address, beside the login name for information. The address is checked as its box is left
// and when Enter is pressed; a wrong one is refused with a message and the last accepted text
// comes back.
#pragma once

#include <string>

#include <wx/textctrl.h>

#include "PrefPage.h"

class CVxPrefIdentityDlg : public PrefPage {
public:
    static constexpr int kLoginNameId = 1047;
    static constexpr int kNameId = 1050;
    static constexpr int kTitleId = 1043;
    static constexpr int kOrgNameId = 1044;
    static constexpr int kOrgUnitId = 1045;
    static constexpr int kEmailId = 1046;

    explicit CVxPrefIdentityDlg(wxWindow* parent) : PrefPage(parent, "CVxPrefIdentityDlg", "Identity") {}

    bool ReadyForOk() override;
    void CheckOnLeaving() override { CheckEmail(); }
    wxTextCtrl* Field(int id) const { return static_cast<wxTextCtrl*>(FindWindow(id)); }
    // Checks the box's address; a wrong one is reported (unless Enter just did) and replaced by
    // the address accepted before.
    bool CheckEmail();

protected:
    void CreateControls() override;
    // The texts go into the boxes only once every key was read.
    void ReadValues(PrefCabinet& prefs) override;
    bool StopsAtFailedRead() const override { return true; }
    void WriteValues(PrefCabinet& prefs) override;

private:
    // The box's address is valid; `previous` gets the address accepted before it.
    bool IsEmailValid(std::wstring& previous);
    void RefuseEmail(const std::wstring& previous);

    std::wstring m_email;
    bool m_suppressMessage = false;
};
