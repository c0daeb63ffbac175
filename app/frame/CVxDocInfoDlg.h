// The document information dialog the info bar's options button opens: a page for each of the
// front document's password or certificate security, certification (when the "DigSig" plug-in
// describes it) and signed earlier revision that its info bar reports and its preference lets
// show. The tabs take the toolkit notebooks' keys (Ctrl+Tab, Ctrl+Page Down ...); the usage log
// hears of the pages the user chooses.
#pragma once

#include "GUI/CQzDialog.h"
#include "GUI/CQzTabCtrl.h"

class CVxDocInfoDlg : public CQzDialog {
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
    void AddPage(int title, CQzTabPanel* page);

    CQzTabCtrl* m_tabs;
};
