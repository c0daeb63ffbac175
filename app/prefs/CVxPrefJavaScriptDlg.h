// The JavaScript page: whether documents' JavaScript runs.
#pragma once

#include "PrefPage.h"

class CVxPrefJavaScriptDlg : public PrefPage {
public:
    // CreateControls gives the check box this id and the key table names it again, so one constant
    // ties the box to its stored value.
    static constexpr int kDisableId = 1375;

    explicit CVxPrefJavaScriptDlg(wxWindow* parent)
        : PrefPage(parent, "CVxPrefJavaScriptDlg", {"Error during initialization 'Disable JavaScript' panel",
                                                    "Error during validation 'JavaScript' panel"})
    {
    }

protected:
    void CreateControls() override;
    void ReadValues(PrefCabinet& prefs) override;
    void WriteValues(PrefCabinet& prefs) override;
};
