// The Create PDF page for HTML: whether pages show a header and footer, and their texts (kept
// whether they are shown or not).
#pragma once

#include <wx/textctrl.h>

#include "PrefPage.h"

class CVxPrefCreatePDFDlg_HTML : public PrefPage {
public:
    static constexpr int kBackgroundId = 1014;
    static constexpr int kShowHeaderFooterId = 1024;
    static constexpr int kHeaderId = 1042;
    static constexpr int kFooterId = 1012;

    explicit CVxPrefCreatePDFDlg_HTML(wxWindow* parent)
        : PrefPage(parent, "CVxPrefCreatePDFDlg_HTML", {"Error during initialization Create PDF panel",
                                                        "Error during validation Create PDF HTML panel"})
    {
    }

protected:
    void CreateControls() override;
    void ReadValues(PrefCabinet& prefs) override;
    void AfterRead() override;
    void WriteValues(PrefCabinet& prefs) override;

private:
    void EnableTexts();

    wxTextCtrl* m_header = nullptr;
    wxTextCtrl* m_footer = nullptr;
};
