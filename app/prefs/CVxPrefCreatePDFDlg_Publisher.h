// The Create PDF page for Microsoft Publisher: the options of converting a Publisher document into PDF. Once shown, the
// page stores every box on each Apply, changed or not, and announces nothing.
#pragma once

#include "PrefPage.h"

class CVxPrefCreatePDFDlg_Publisher : public PrefPage {
public:
    static constexpr int kConvertLinksId = 1214;

    explicit CVxPrefCreatePDFDlg_Publisher(wxWindow* parent)
        : PrefPage(parent, "CVxPrefCreatePDFDlg_Publisher",
                   {"Error during initialization Create PDF From Microsoft Publisher panel",
                    "Error during validation Create PDF From Microsoft Publisher panel"})
    {
    }

protected:
    void CreateControls() override;
    void ReadValues(PrefCabinet& prefs) override;
    void WriteValues(PrefCabinet& prefs) override;
};
