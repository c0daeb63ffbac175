// The document information dialog's revision page: the user views an earlier revision signed
// by someone, with a link to the signature's properties.
#pragma once

#include <string>

#include "GUI/CQzTabPanel.h"

class CVxDocInfoTabRevisionDlg : public CQzTabPanel {
public:
    CVxDocInfoTabRevisionDlg(wxWindow* parent, const std::wstring& signer);

    // Nothing to check: Close always ends the dialog.
    bool Validate() override { return true; }
};
