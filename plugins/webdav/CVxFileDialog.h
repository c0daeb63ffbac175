// The Open and Save dialog of the plug-in's dialog entries when the caller allows other file
// systems: a file name or a web address ("http...") typed by the user, or the host's own file
// dialog behind Browse. A folder on this computer or a web folder (an address ending in "/") is
// listed in the dialog, as a desktop file dialog lists one: the user goes into its folders, up
// again or to a place of the Look in list, and picks a document; a name that is not a full path
// belongs to the folder shown. The list shows the files of the type chosen; an open that allows
// several files takes each one selected. A web address comes back in the "ASFileSysDav" file
// system; a save into a web folder asks for the new document's name first.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/stattext.h>

#include "DavFolderListing.h"
#include "Files/FileDialogFilter.h"
#include "GUI/CQzDialog.h"
#include "tables/ASFileSysRecord.h"
#include "ui/PathTextCtrl.h"

class CVxFileDialog : public CQzDialog {
public:
    enum ControlId {
        kFolderListId = 1040,
        kUpId = 1041,
        kFolderLabelId = 1042,
        kListFailureId = 1043,
        kLookInId = 1044,
        kFileTypeId = 1045
    };

    struct Options {
        bool open = true;
        // Open only: several files may be chosen.
        bool several = false;
        std::wstring fileName;
        std::wstring folder;
        // A save gives a name typed without one this extension (without its dot).
        std::wstring defaultExtension;
        // The type shown first, as the dialog counts its types (from 0).
        int fileType = 0;
        // Save only: false when the caller asks before a file on this computer is replaced.
        bool askToReplace = true;
    };

    // Runs the host's own dialog; true when the user chose there (the outcome is the host's).
    using Browse = std::function<bool()>;

    // The dialog starts in the folder on this computer, when it is one.
    CVxFileDialog(const Options& options, FileDialogFilter filter, wxWindow* parent, Browse browse);

    // Whether the text is a web address: it starts with "http", in any letter case.
    static bool IsWebAddress(const std::wstring& text);

    // The chosen paths or addresses once the dialog ended with OK, in the order chosen.
    const std::vector<std::wstring>& Paths() const { return m_paths; }
    // The type chosen, as the dialog counts its types.
    int FileType() const;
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
    // Several names, each in double quotes, as the list puts them in the name box.
    void OnFileNamesOK(const std::vector<std::wstring>& names);
    // A save's name with the default extension when it has none.
    std::wstring WithExtension(const std::wstring& path) const;
    // A file of this computer named without its extension: the one with the default extension.
    std::wstring FileToOpen(const std::wstring& path) const;
    // Into the folder: listed here, or, for a web folder, as OnFolderChange does.
    void GoTo(const std::wstring& folder);
    void ShowLocalFolder(const std::wstring& folder);
    // The typed text as a full path or address: "~" is the home folder, a relative name is in the
    // folder shown.
    std::wstring FullPath(const std::wstring& text) const;
    // A name in the web folder shown: a member's own address, else the folder's with the name
    // encoded.
    std::wstring AddressInFolder(const std::wstring& name) const;
    // The dialog went into a web folder: it is listed; in a save, the name dialog proposes the
    // folder's address followed by the active document's name.
    void OnFolderChange(const std::wstring& address);
    // False when the dialog ended meanwhile: the user stopped the listing to quit.
    bool ListFolder(const std::wstring& folder);
    void ShowListing(const std::vector<DavFolderListing::Entry>& entries, const std::wstring& failure);
    // The folder's entries that the chosen type shows.
    void ShowEntries();
    // The folder shown, the folders above it, then the user's places.
    void FillLookIn();
    void SayWhyNot(const wxString& text);
    std::vector<const DavFolderListing::Entry*> SelectedEntries() const;
    void OnEntrySelected();
    void OnEntryActivated();
    void OnSeveralEntriesOK(const std::vector<const DavFolderListing::Entry*>& chosen);
    void TakeAddress(const std::wstring& url);
    void OnBrowse();
    // The sizes follow the texts shown.
    void Relayout();

    bool m_open;
    bool m_several;
    bool m_askToReplace;
    std::wstring m_defaultExtension;
    FileDialogFilter m_filter;
    Browse m_browse;
    vx::fw::PathTextCtrl* m_nameBox;
    wxStaticText* m_folderLabel;
    wxListBox* m_list;
    wxStaticText* m_listFailure;
    wxButton* m_up;
    wxChoice* m_lookIn;
    wxChoice* m_fileType;
    std::vector<std::wstring> m_lookInFolders;
    // The folder listed, a path or a web address; empty before one is.
    std::wstring m_folder;
    // Every entry of the folder, and those the chosen type shows.
    std::vector<DavFolderListing::Entry> m_folderEntries;
    std::vector<DavFolderListing::Entry> m_entries;
    // What choosing in the list put into the name box.
    std::wstring m_chosenNames;
    std::vector<std::wstring> m_paths;
    ASFileSys m_fileSys = nullptr;
    bool m_browsed = false;
};
