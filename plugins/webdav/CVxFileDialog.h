// The Open and Save dialog of the plug-in's dialog entries when the caller allows other file
// systems: a file name or a web address ("http...") typed by the user, or the host's own file
// dialog behind Browse. A web address comes back in the "ASFileSysDav" file system; a save to a
// web folder (an address ending in "/") asks for the new document's name first.
#pragma once

#include <functional>
#include <string>

#include <wx/textctrl.h>

#include "GUI/CQzDialog.h"
#include "tables/ASFileSysRecord.h"

class CVxFileDialog : public CQzDialog {
public:
    // Runs the host's own dialog; true when the user chose there (the outcome is the host's).
    using Browse = std::function<bool()>;

    CVxFileDialog(bool open, const std::wstring& fileName, wxWindow* parent, Browse browse);

    // Whether the text is a web address: it starts with "http", in any letter case.
    static bool IsWebAddress(const std::wstring& text);

    // The typed path or address once the dialog ended with OK.
    const std::wstring& Path() const { return m_path; }
    // "ASFileSysDav" for a web address; null for the default file system.
    ASFileSys FileSys() const { return m_fileSys; }
    // The user chose in the host's own dialog.
    bool Browsed() const { return m_browsed; }
    void OnOK() override;

protected:
    void OnDialogShown() override;

private:
    // The user's text: a local path, a document's address or (in a save) a web folder.
    void OnFileNameOK(const std::wstring& text);
    // A save into a web folder: the name dialog proposes the folder's address followed by the
    // active document's name.
    void OnFolderChange(const std::wstring& folder);
    void TakeAddress(const std::wstring& url);
    void OnBrowse();

    bool m_open;
    Browse m_browse;
    wxTextCtrl* m_nameBox;
    std::wstring m_path;
    ASFileSys m_fileSys = nullptr;
    bool m_browsed = false;
};
