// The Open and Save dialog of the plug-in's dialog entries when the caller allows other file
// systems: a file name or a web address ("http...") typed by the user, or the host's own file
// dialog behind Browse. A folder on this computer or a web folder (an address ending in "/") is
// listed in the dialog, as a desktop file dialog lists one: the user goes into its folders, up
// again or to a place of the Look in list, and picks a document; a name that is not a full path
// belongs to the folder shown. A web address comes back in the "ASFileSysDav" file system; a save
// into a web folder asks for the new document's name first.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "DavFolderListing.h"
#include "GUI/CQzDialog.h"
#include "tables/ASFileSysRecord.h"

class CVxFileDialog : public CQzDialog {
public:
    enum ControlId {
        kFolderListId = 1040,
        kUpId = 1041,
        kFolderLabelId = 1042,
        kListFailureId = 1043,
        kLookInId = 1044
    };

    // Runs the host's own dialog; true when the user chose there (the outcome is the host's).
    using Browse = std::function<bool()>;

    // The dialog starts in the folder on this computer, when it is one.
    CVxFileDialog(bool open, const std::wstring& fileName, const std::wstring& folder, wxWindow* parent,
                  Browse browse);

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
    // The user's text: a path or address of a document or a folder.
    void OnFileNameOK(const std::wstring& text);
    // Into the folder: listed here, or, for a web folder, as OnFolderChange does.
    void GoTo(const std::wstring& folder);
    void ShowLocalFolder(const std::wstring& folder);
    // The typed text as a full path or address: "~" is the home folder, a relative name is in the
    // folder shown.
    std::wstring FullPath(const std::wstring& text) const;
    // The dialog went into a web folder: it is listed; in a save, the name dialog proposes the
    // folder's address followed by the active document's name.
    void OnFolderChange(const std::wstring& address);
    void ListFolder(const std::wstring& folder);
    void ShowListing(const std::vector<DavFolderListing::Entry>& entries, const std::wstring& failure);
    // The folder shown, the folders above it, then the user's places.
    void FillLookIn();
    void SayWhyNot(const wxString& text);
    void OnEntrySelected();
    void OnEntryActivated();
    void TakeAddress(const std::wstring& url);
    void OnBrowse();
    // The sizes follow the texts shown.
    void Relayout();

    bool m_open;
    Browse m_browse;
    wxTextCtrl* m_nameBox;
    wxStaticText* m_folderLabel;
    wxListBox* m_list;
    wxStaticText* m_listFailure;
    wxButton* m_up;
    wxChoice* m_lookIn;
    std::vector<std::wstring> m_lookInFolders;
    // The folder listed, a path or a web address; empty before one is.
    std::wstring m_folder;
    std::vector<DavFolderListing::Entry> m_entries;
    std::wstring m_path;
    ASFileSys m_fileSys = nullptr;
    bool m_browsed = false;
};
