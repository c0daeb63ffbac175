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

    // Puts a page's own column right of its picture (image `picture` of the pages' list, control
    // `pictureId`; none for a picture below 0) and, under the picture, the help icon that tells
    // where these messages are switched off (control `helpId`; none for 0).
    static void LayOutPage(wxWindow& page, wxSizer* column, int pictureId, int picture, int helpId);

protected:
    void OnInitDialog() override;

private:
    void AddPage(int title, wxWindow* page);
    void OnKey(wxKeyEvent& event);

    vx::fw::TabControl* m_tabs;
};
