// Asks for the address of a new document in a web folder ("Save As"): an edit with the proposed
// address; Save asks before an existing document is replaced, and stays open on No.
#pragma once

#include <string>

#include <wx/textctrl.h>

#include "GUI/CQzDialog.h"

class CVxSaveAsFilenameDialog : public CQzDialog {
public:
    enum ControlId { kSaveId = 1003, kNameId = 1005 };

    CVxSaveAsFilenameDialog(const std::wstring& proposedName, wxWindow* parent);

    // The address the user confirmed.
    const std::wstring& Name() const { return m_name; }

    void OnOK() override;
    // Asks whether the document at the path or address may be replaced.
    static bool UserAllowsReplacing(const std::wstring& name);

protected:
    void OnDialogShown() override;

private:
    std::wstring m_name;
    wxTextCtrl* m_edit;
};
