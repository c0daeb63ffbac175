// The Internet access page: whether documents may reach web sites through the trusted-site list,
// always or never, and what happens for sites outside the list. The page edits a copy of the
// URL access policy's list and hands it back, and the policy stores it, when the page applies.
#pragma once

#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "PrefPage.h"

class CVxPrefInternetAccessDlg : public PrefPage {
public:
    static constexpr int kTrustedListId = 1009;
    static constexpr int kAllowAllId = 1011;
    static constexpr int kBlockAllId = 1063;
    static constexpr int kAllowedLabelId = 1379;
    static constexpr int kSiteId = 1042;
    static constexpr int kAllowId = 1124;
    static constexpr int kSitesId = 1376;
    static constexpr int kEditId = 1044;
    static constexpr int kDeleteId = 1043;
    static constexpr int kNotListedLabelId = 1380;
    static constexpr int kAlwaysAskId = 1377;
    static constexpr int kBlockNotListedId = 1378;

    explicit CVxPrefInternetAccessDlg(wxWindow* parent)
        : PrefPage(parent, "CVxPrefInternetAccessDlg", "Internet Access")
    {
    }

    // Enter in the site box allows the site instead of closing the dialog.
    bool ReadyForOk() override;

    wxTextCtrl* Site() const { return m_site; }
    wxListBox* Sites() const { return m_sites; }
    void OnAllowSite();
    void OnEditSite();
    void OnDeleteSite();

    bool ButtonsTakeEnter() const override { return true; }

protected:
    void CreateControls() override;
    void ReadValues(PrefCabinet& prefs) override;
    void AfterRead() override;
    void WriteValues(PrefCabinet& prefs) override;

private:
    wxRadioButton* AddRadio(wxSizer* sizer, wxWindow* box, int id, const char* label, bool first);
    wxButton* AddButton(wxSizer* sizer, wxWindow* box, int id, const char* label);
    void CreateSiteControls(wxStaticBoxSizer* group);
    void OnBehaviour(ASInt32 behaviour);
    void OnIfNotInList(ASInt32 value);
    void EnableListControls(bool enable);
    void EnableSelectionButtons();
    void ListChanged();
    ASInt32 CheckedBehaviour() const;

    wxTextCtrl* m_site = nullptr;
    wxListBox* m_sites = nullptr;
    int m_editing = wxNOT_FOUND;
    bool m_listChanged = false;
    ASInt32 m_behaviour = 0;
    ASInt32 m_ifNotInList = 0;
};
