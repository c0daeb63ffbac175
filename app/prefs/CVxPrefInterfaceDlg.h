// The appearance page: the main window's colour scheme, the bookmark text size, whether a
// reopened document gets its last view back (with the length of the view history) and the
// length of the recent-file list.
#pragma once

#include <memory>

#include <wx/choice.h>

#include "PrefNumberField.h"
#include "PrefPage.h"

class CVxPrefInterfaceDlg : public PrefPage {
public:
    static constexpr int kColorSchemeId = 1048;
    static constexpr int kBookmarkSizeId = 1046;
    static constexpr int kRestoreViewId = 1381;
    static constexpr int kHistoryLengthId = 1042;
    static constexpr int kHistorySpinId = 1387;
    static constexpr int kRecentLengthId = 1012;
    static constexpr int kRecentSpinId = 1388;

    explicit CVxPrefInterfaceDlg(wxWindow* parent) : PrefPage(parent, "CVxPrefInterfaceDlg", "Interface") {}

    PrefNumberField& HistoryLength() { return *m_history; }
    PrefNumberField& RecentLength() { return *m_recent; }

protected:
    void CreateControls() override;
    void ReadValues(PrefCabinet& prefs) override;
    void AfterRead() override;
    bool CheckFields() override;
    void WriteValues(PrefCabinet& prefs) override;

private:
    wxChoice* m_colorScheme = nullptr;
    wxChoice* m_bookmarkSize = nullptr;
    std::unique_ptr<PrefNumberField> m_history;
    std::unique_ptr<PrefNumberField> m_recent;
};
