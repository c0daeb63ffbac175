// The JavaScript page: whether documents' JavaScript runs.
#pragma once

#include "PrefPage.h"

class CVxPrefJavaScriptDlg : public PrefPage {
public:
    static constexpr int kDisableId = 1375;

    explicit CVxPrefJavaScriptDlg(wxWindow* parent) : PrefPage(parent, "CVxPrefJavaScriptDlg", "JavaScript") {}

protected:
    void CreateControls() override;
    void ReadValues(PrefCabinet& prefs) override;
    void WriteValues(PrefCabinet& prefs) override;
};
