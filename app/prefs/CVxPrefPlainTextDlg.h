// The Plain Text conversion page: keep the paragraphs or break lines at a width in characters,
// and keep or discard headers and footers. The width must be a whole number above 0: the
// dialog checks it before every Apply and as the page's entry is left (PreCheck); after a
// refused width, Enter waits for a check that passes.
#pragma once

#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "PrefPage.h"

class CVxPrefPlainTextDlg : public PrefPage {
public:
    static constexpr int kParagraphsId = 1009;
    static constexpr int kFixedWidthId = 1010;
    static constexpr int kWidthId = 1042;
    static constexpr int kDetectHeadersId = 1080;
    static constexpr int kDiscardHeadersId = 1075;

    explicit CVxPrefPlainTextDlg(wxWindow* parent)
        : PrefPage(parent, "CVxPrefPlainTextDlg", {"Error during initialization Plain Text panel",
                                                   "Error during validation Plain Text panel"})
    {
    }

    // The width is a whole number above 0; otherwise says so and puts the focus on it.
    bool CheckLineWidth();
    bool PreCheck() override { return CheckLineWidth(); }
    // Enter is the dialog's OK only once the last width check passed.
    bool ReadyForOk() override { return !m_widthRefused; }
    // The width's text read as the check reads it; -1 when it is not a whole number above 0.
    static int ParseWidth(const wxString& text);

protected:
    void CreateControls() override;
    void ReadValues(PrefCabinet& prefs) override;
    void WriteValues(PrefCabinet& prefs) override;

private:
    void ShowLinesMode();
    void OnParagraphsClicked();
    void OnFixedWidthClicked();
    void OnHeadersClicked();

    wxRadioButton* m_paragraphs = nullptr;
    wxRadioButton* m_fixedWidth = nullptr;
    wxTextCtrl* m_width = nullptr;
    wxRadioButton* m_detectHeaders = nullptr;
    wxRadioButton* m_discardHeaders = nullptr;
    // As stored: a value no button stands for shows as the first and is kept until the user chooses.
    ASInt32 m_linesMode = 0;
    ASInt32 m_headersMode = 0;
    bool m_widthRefused = false;
};
