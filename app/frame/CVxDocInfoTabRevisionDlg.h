// The document information dialog's revision page: the user views an earlier revision signed
// by someone, with a link to the signature's properties.
#pragma once

#include <string>

#include <wx/panel.h>

class CVxDocInfoTabRevisionDlg : public wxPanel {
public:
    CVxDocInfoTabRevisionDlg(wxWindow* parent, const std::wstring& signer);
};
