// The Document Properties dialog of the active document: Summary, Security, Fonts and Initial
// View on tabs. The pages write into the document when OK is pressed (Security acts at once);
// the tabs take the toolkit notebooks' keys (Ctrl+Tab, Ctrl+Page Down ...) from anywhere in it.
#pragma once

#include "GUI/CQzDialog.h"
#include "GUI/CQzTabCtrl.h"

class CVxDocPropTabSummaryDlg;
class CVxDocPropTabSecurityDlg;
class CVxDocPropTabFontsDlg;
class CVxDocPropTabInitialViewDlg;

class CVxDocPropDlg : public CQzDialog {
public:
    enum Tab { kSummaryTab = 0, kSecurityTab = 1, kFontsTab = 2, kInitialViewTab = 3, kTabCount = 4 };
    static constexpr int kTabControlId = 1076;
    // The main window's command that opens the dialog on Summary (Ctrl+D).

    // Any start index outside the tabs opens Summary.
    CVxDocPropDlg(int startTab, wxWindow* parent);

    // Runs the dialog modally, without a parent, while a document is active; IdCancel without one.
    static int RunForActiveDocument(int startTab);

    CQzTabCtrl& Tabs() { return *m_tabs; }

    CVxDocPropTabSummaryDlg* SummaryPage() const { return m_summary; }
    CVxDocPropTabInitialViewDlg* InitialViewPage() const { return m_initialView; }

    void OnOK() override;

protected:
    void OnInitDialog() override;

private:
    void OnCharHook(wxKeyEvent& event);
    void ShowPage(int index);

    CQzTabCtrl* m_tabs;
    wxPanel* m_pageArea;
    CVxDocPropTabSummaryDlg* m_summary = nullptr;
    CVxDocPropTabSecurityDlg* m_security = nullptr;
    CVxDocPropTabFontsDlg* m_fonts = nullptr;
    CVxDocPropTabInitialViewDlg* m_initialView = nullptr;
    int m_startTab;
};
