// Asks for the address of a new document in a web folder ("Save As"): an edit with the proposed
// address; a name typed without an extension gets the default one, as a save to this computer
// gives it; a bare name belongs to the folder shown; Save asks before an existing document is
// replaced, and stays open on No.
#pragma once

#include <functional>
#include <string>

#include "GUI/CQzDialog.h"
#include "ui/PathTextCtrl.h"

class CVxSaveAsFilenameDialog : public CQzDialog {
public:
    enum ControlId { kSaveId = 1003, kNameId = 1005 };

    // The address of a name typed without one.
    using InFolder = std::function<std::wstring(const std::wstring& name)>;

    CVxSaveAsFilenameDialog(const std::wstring& proposedName, const std::wstring& defaultExtension, InFolder inFolder,
                            wxWindow* parent);

    // The address the user confirmed.
    const std::wstring& Name() const { return m_name; }

    void OnOK() override;
    // Asks whether the document at the path or address may be replaced.
    static bool UserAllowsReplacing(const std::wstring& name);
    // The path or address with the extension (without its dot) when its name has none.
    static std::wstring WithExtension(const std::wstring& path, const std::wstring& extension);

protected:
    void OnDialogShown() override;

private:
    std::wstring m_name;
    std::wstring m_defaultExtension;
    InFolder m_inFolder;
    vx::fw::PathTextCtrl* m_edit;
};
