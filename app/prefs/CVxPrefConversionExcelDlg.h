// The Excel conversion page: whether a document goes to one sheet or several, and the file format.
#pragma once

#include <wx/choice.h>

#include "PrefPage.h"

class CVxPrefConversionExcelDlg : public PrefPage {
public:
    static constexpr int kSheetsId = 2031;
    static constexpr int kFormatId = 2051;

    explicit CVxPrefConversionExcelDlg(wxWindow* parent)
        : PrefPage(parent, "CVxPrefConversionExcelDlg", {"Error during initialization Excel panel",
                                                         "Error during validation Excel panel"})
    {
    }

protected:
    void CreateControls() override;
    void ReadValues(PrefCabinet& prefs) override;
    void WriteValues(PrefCabinet& prefs) override;

private:
    wxChoice* m_sheets = nullptr;
    wxChoice* m_format = nullptr;
};
