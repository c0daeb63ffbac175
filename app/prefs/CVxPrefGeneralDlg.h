// The General page: whether the program is the default PDF viewer (and a reminder at start
// when it is not), automatic recovery, two choices of the selection tools, copying text with
// or without its formatting, and starting the file dialogs in the last folder used.
#pragma once

#include <memory>

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>

#include "PrefNumberField.h"
#include "PrefPage.h"
#include "PrefSharedValues.h"

class CVxPrefGeneralDlg : public PrefPage {
public:
    static constexpr int kViewerStatusId = 1386;
    static constexpr int kSetDefaultId = 1385;
    static constexpr int kRemindId = 1381;
    static constexpr int kAutoRecoveryId = 1432;
    static constexpr int kIntervalId = 1434;
    static constexpr int kIntervalSpinId = 1435;
    static constexpr int kHandSelectsId = 15200;
    static constexpr int kImagesFirstId = 15201;
    static constexpr int kWithoutFormattingId = 1009;
    static constexpr int kWithFormattingId = 1010;
    static constexpr int kWithoutFormattingHelpId = 1124;
    static constexpr int kWithFormattingHelpId = 1125;
    static constexpr int kLastFolderId = 1436;

    CVxPrefGeneralDlg(wxWindow* parent, PrefSharedValues& shared);

    PrefNumberField& Interval() { return *m_interval; }

protected:
    void CreateControls() override;
    void ReadValues(PrefCabinet& prefs) override;
    void AfterRead() override;
    bool CheckFields() override;
    void WriteValues(PrefCabinet& prefs) override;

private:
    void CreateViewerGroup(wxSizer* column);
    void CreateCopyGroup(wxSizer* column);
    void ShowViewerStatus();
    void OnSetDefault();
    void OnCopyChoice(bool withFormatting);

    PrefSharedValues& m_shared;
    wxStaticText* m_viewerStatus = nullptr;
    wxButton* m_setDefault = nullptr;
    std::unique_ptr<PrefNumberField> m_interval;
    bool m_copyWithFormatting = true;
    bool m_makeDefault = false;
};
