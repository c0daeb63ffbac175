// The Time-stamp servers page: whether signatures get a time stamp, the servers that give one
// (kept as sub-cabinets "0", "1", ... of "kPrefDigSigTimeStampServers") and the default among
// them. The page edits a copy of the stored list and writes all three keys on every Apply.
// While the Internet access policy blocks all sites it is disabled and says why, following that
// page's changes as they are applied.
#pragma once

#include <string>

#include <wx/button.h>
#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/stattext.h>

#include "PrefPage.h"

class CVxPrefTimeStampServersDlg : public PrefPage {
public:
    static constexpr int kUseId = 1381;
    static constexpr int kListId = 1391;
    static constexpr int kNewId = 1392;
    static constexpr int kEditId = 1043;
    static constexpr int kDeleteId = 1044;
    static constexpr int kDefaultId = 1045;
    static constexpr int kBlockedId = 1399;
    static constexpr const char* kUseKey = "kPrefDigSigUseTimeStamp";
    static constexpr const char* kServersKey = "kPrefDigSigTimeStampServers";
    static constexpr const char* kDefaultKey = "kPrefDigSigDefaultTimeStampServer";

    explicit CVxPrefTimeStampServersDlg(wxWindow* parent);
    ~CVxPrefTimeStampServersDlg() override;

    wxListCtrl* List() const { return m_list; }
    int DefaultIndex() const { return m_default; }

    bool ButtonsTakeEnter() const override { return true; }

protected:
    void CreateControls() override;
    void ReadValues(PrefCabinet& prefs) override;
    void AfterRead() override;
    void WriteValues(PrefCabinet& prefs) override;

private:
    static std::string KeyOf(int row) { return std::to_string(row); }
    static void OnPreferenceChanged(const char* cabinet, const char* key, void* page);

    void FillServersList();
    int SetServer(int row, Cab server);
    void UpdateControls();
    void ShowUse();
    int SelectedRow() const;
    void SelectRow(int row);
    void MarkDefault(int image);
    // Runs the server dialog over the cabinet; true on OK.
    bool EditServer(Cab server);
    void OnBnClickedNewButton();
    void OnBnClickedEditButton();
    void OnBnClickedDeleteButton();
    void OnBnClickedSetClearDefaultButton();

    wxCheckBox* m_use = nullptr;
    wxListCtrl* m_list = nullptr;
    wxButton* m_new = nullptr;
    wxButton* m_edit = nullptr;
    wxButton* m_delete = nullptr;
    wxButton* m_setDefault = nullptr;
    wxStaticText* m_blocked = nullptr;
    wxImageList m_images;
    Cab m_servers = nullptr;
    bool m_useTimeStamps = false;
    int m_default = -1;
    bool m_registered = false;
};
