// The document information dialog's certification page: who certified the document, when and
// why (as the "DigSig" plug-in reports it), what the certification still allows, and a link to
// the certifying signature's properties.
#pragma once

#include <string>

#include <wx/stattext.h>

#include "GUI/CQzTabPanel.h"

#include "VxTypes.h"
#include "tables/PDModelTable.h"

class CVxDocInfoTabCertifiedDlg : public CQzTabPanel {
public:
    // The page's heading, link, picture and help icon; its details, permission text and link
    // target stay empty unless the "DigSig" plug-in reports a certification.
    CVxDocInfoTabCertifiedDlg(wxWindow* parent, PDDoc pdDoc);

    // Nothing to check: Close always ends the dialog.
    bool Validate() override { return true; }

    // The signature field whose name is the PDF string fieldName among the form fields and their
    // kids, first in document order; the null object when there is none.
    static CosObj GetDigSigAnnot(PDDoc pdDoc, const std::string& fieldName);
    // What a document certified with this permission word still allows.
    static std::wstring PermissionText(ASInt32 permissions);

private:
    void Describe(PDDoc pdDoc);

    wxStaticText* m_permissions;
    wxStaticText* m_details;
    CosObj m_signature;
};
