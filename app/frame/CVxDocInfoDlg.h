// The document information dialog the info bar's options button opens: a page for each of the
// front document's password or certificate security, certification (when the "DigSig" plug-in
// describes it) and signed earlier revision that its info bar reports and its preference lets
// show. Ctrl+Tab goes to the next page.
#pragma once

#include "ui/Dialog.h"
#include "ui/TabControl.h"

class CVxDocInfoDlg : public vx::fw::Dialog {
public:
    explicit CVxDocInfoDlg(wxWindow* parent);

    static void RunForActiveDocument();

protected:
    void OnInitDialog() override;

private:
    void AddPage(int title, wxWindow* page);
    void OnKey(wxKeyEvent& event);

    vx::fw::TabControl* m_tabs;
};
