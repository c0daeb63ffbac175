// The document information dialog's certification page: who certified the document, when and
// why (as the "DigSig" plug-in reports it), what the certification still allows, and a link to
// the certifying signature's properties.
#pragma once

#include <string>

#include <wx/panel.h>

#include "VxTypes.h"
#include "tables/PDModelTable.h"

class CVxDocInfoTabCertifiedDlg : public wxPanel {
public:
    // Null when the "DigSig" plug-in is absent or reports no certification.
    static CVxDocInfoTabCertifiedDlg* Create(wxWindow* parent, PDDoc pdDoc);

    // The signature field named fieldName among the form fields and their kids, first in
    // document order; the null object when there is none.
    static CosObj GetDigSigAnnot(PDDoc pdDoc, const std::string& fieldName);
    // What a document certified with this permission word still allows.
    static std::wstring PermissionText(ASInt32 permissions);

private:
    CVxDocInfoTabCertifiedDlg(wxWindow* parent, const std::wstring& details, const std::wstring& permissions,
                              CosObj signature);

    CosObj m_signature;
};
