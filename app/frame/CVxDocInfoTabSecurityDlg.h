// The document information dialog's security page: password or certificate security, a link
// to the security settings, and what the document's permissions still allow.
#pragma once

#include <string>

#include "GUI/CQzTabPanel.h"

#include "tables/ViewerRecords.h"

class CVxDocInfoTabSecurityDlg : public CQzTabPanel {
public:
    enum Mode { kPasswordSecurity = 0, kCertificateSecurity = 1 };

    CVxDocInfoTabSecurityDlg(wxWindow* parent, PDDoc pdDoc, Mode mode);

    // Nothing to check: Close always ends the dialog.
    bool Validate() override { return true; }

    // String 566 alone, or string 459 with one line per allowed action.
    static std::wstring AllowedActions(PDDoc pdDoc);

private:
    std::wstring m_details;
};
