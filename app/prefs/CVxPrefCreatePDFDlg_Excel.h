// The Create PDF page for Microsoft Excel: the options of converting an Excel workbook into PDF. Once shown, the
// page stores every box on each Apply, changed or not, and announces nothing.
#pragma once

#include "PrefPage.h"

class CVxPrefCreatePDFDlg_Excel : public PrefPage {
public:
    static constexpr int kConvertLinksId = 1214;
    static constexpr int kBookmarksId = 1213;
    static constexpr int kFitPageId = 1215;
    static constexpr int kAllSheetsId = 1014;

    explicit CVxPrefCreatePDFDlg_Excel(wxWindow* parent)
        : PrefPage(parent, "CVxPrefCreatePDFDlg_Excel", {"",
                                                         "Error during validation Create PDF Excel panel"})
    {
    }

protected:
    void CreateControls() override;
    void ReadValues(PrefCabinet& prefs) override;
    void WriteValues(PrefCabinet& prefs) override;
};
