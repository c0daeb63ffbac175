// The Security page: the document's security method and what the current user may do with it.
// Choosing another method changes the document at once through the security plug-in's
// "SetSecurity" table; without that plug-in the method cannot be changed here.
#pragma once

#include <wx/button.h>
#include <wx/choice.h>

#include "GUI/CQzTabPanel.h"
#include "VxTypes.h"

class CVxDocPropTabSecurityDlg : public CQzTabPanel {
public:
    enum ControlId { kMethodId = 1087, kChangeId = 1097 };
    enum Method { kNoSecurity = 0, kPasswordSecurity = 1, kCertificateSecurity = 2, kFileOpenSecurity = 3 };
    static constexpr int kPermissionRowCount = 10;
    static const int kPermissionIds[kPermissionRowCount];

    // Reads the active document.
    explicit CVxDocPropTabSecurityDlg(wxWindow* parent);

    bool Validate() override { return true; }

    int CurrentMethod() const { return m_currentMethod; }
    int CanChangeSecurity();
    int AuthorizeSecurityChange();
    int RemoveSecurity();
    int FillPasswordSecurity();
    int FillCertificateSecurity();
    // Applies the method selected in the list; the list shows the method the document has after.
    void ChangeSecurity();
    void FillPermissions();
    void UpdateControls();
    void SelectMethod(int method);

private:
    int CallSetSecurity(int slot, const char* function);
    int SelectedMethod() const { return m_method->GetSelection(); }

    PDDoc m_pdDoc = nullptr;
    int m_currentMethod = kNoSecurity;
    wxChoice* m_method;
    wxButton* m_change;
};
