// The Create PDF page for Microsoft Word: the options of converting a Word document into PDF. Once shown, the
// page stores every box on each Apply, changed or not, and announces nothing.
#pragma once

#include "PrefPage.h"

class CVxPrefCreatePDFDlg_Word : public PrefPage {
public:
    static constexpr int kConvertLinksId = 1214;
    static constexpr int kBookmarksId = 1024;

    explicit CVxPrefCreatePDFDlg_Word(wxWindow* parent)
        : PrefPage(parent, "CVxPrefCreatePDFDlg_Word", {"",
                                                        "Error during validation Create PDF Word panel"})
    {
    }

protected:
    void CreateControls() override;
    void ReadValues(PrefCabinet& prefs) override;
    void WriteValues(PrefCabinet& prefs) override;
};
