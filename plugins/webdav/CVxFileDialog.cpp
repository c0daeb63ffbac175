/*
 * Lets the user choose files to open, or a place to save one, in local folders and on WebDAV
 * servers alike. Paths and addresses travel as plain strings, and IsWebAddress decides at each
 * step which way one goes. Entering a folder sets m_folder and ends in ShowListing, which keeps
 * the full listing in m_folderEntries; ShowEntries filters that into m_entries, the rows of the
 * list box. Typed names and chosen entries go through OnFileNameOK or OnFileNamesOK, which either
 * enter a folder, say what is wrong, or fill m_paths and m_fileSys and close the dialog.
 */
#include "CVxFileDialog.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <algorithm>
#include <cstdlib>
#include <cwctype>

#include "CQzProgressBarCtrl.h"
#include "CVxSaveAsFilenameDialog.h"
#include "WebDavSupport.h"
#include "DavAddress.h"
#include "DavSignIn.h"
#include "LocalFolderListing.h"
#include "QuitAfterTransfer.h"
#include "WebDavStringIds.h"
#include "WebDavStrings.h"
#include "NativePath.h"
#include "Converters/CASText2CT.h"
#include "Registry/QzPreferenceText.h"
#include "Utilities/QzGuard.h"
#include "tables/ASExtraTable.h"
#include "tables/ASTable.h"
#include "tables/CoreTable.h"
#include "tables/PDModelTable.h"
#include "tables/ZevaDoriEntries.h"
#include "ui/WrappedLabel.h"

namespace {

constexpr const char kSource[] = "CVxFileDialog";
// The width of the name box and the list, and the one SayWhyNot wraps its reasons to.
constexpr int kNameWidth = 420;
constexpr int kListHeight = 200;

// Carries the folder to the worker thread and the listing back. It lives on ListFolder's stack,
// which works because Run returns only after the job has; the listing is read after that.
struct ListJob {
    std::wstring folder;
    DavFolderListing listing;
};

void RunListJob(void* data)
{
    auto* job = static_cast<ListJob*>(data);
    job->listing.List(job->folder);
}

std::wstring LowerCase(std::wstring text)
{
    for (wchar_t& c : text) c = static_cast<wchar_t>(std::towlower(c));
    return text;
}

// The active document's name without ".pdf", or empty.
std::wstring ActiveDocumentName()
{
    std::wstring name;
    QZ_LOG_AND_GO_ON(kSource, "CVxFileDialog::OnFolderChange", [&] {
        AVDoc doc = QZ_CALL(gZevaDoriHFT, AVAppGetActiveDoc_Internal)();
        PDDoc pdDoc = doc ? QZ_CALL(gZevaDoriHFT, AVDocGetPDDoc_Internal)(doc) : nullptr;
        ASFile file = pdDoc ? QZ_CALL(gPDModelHFT, PDModel_DocGetFile)(pdDoc) : nullptr;
        if (!file) return;
        const ASFileSys fileSys = QZ_CALL(gASHFT, AS_FileGetFileSys)(file);
        ASPathName path = QZ_CALL(gASHFT, AS_FileAcquirePathName)(file);
        if (!path) return;
        ASText text = QZ_CALL(gASExtraHFT, ASExtra_TextNew)();
        if (QZ_CALL(gASHFT, AS_FileSysGetNameAsASText)(fileSys, path, text) == 0) {
            const CASText2CT wide(text);
            if (wide.Get()) name = wide.Get();
        }
        // Both were acquired above and are given back here, after the name has been copied into a
        // string of its own.
        QZ_CALL(gASExtraHFT, ASExtra_TextDestroy)(text);
        QZ_CALL(gASHFT, AS_FileSysReleasePathName)(fileSys, path);
    });
    // Compared in lower case but cut from the original, so "Report.PDF" gives "Report". LowerCase
    // maps character by character, so the length is the same in both.
    if (LowerCase(name).ends_with(L".pdf")) name.resize(name.size() - 4);
    return name;
}

// A name too long for the list keeps its start and end around an ellipsis, so that the list (and
// the dialog with it) keeps its width.
wxString ShownName(const std::wstring& name)
{
    // The start keeps 80 - 20 - 1 = 59 characters, the ellipsis takes one and the end 20. A name
    // of 100 characters thus loses 21 from its middle, and one of 80 is shown whole. Only the list
    // row is shortened; the entry keeps its full name.
    constexpr size_t kMaxShown = 80, kKeptEnd = 20;
    const std::wstring shown = vx::NativePath::Shown(name);
    if (shown.size() <= kMaxShown) return shown;
    return shown.substr(0, kMaxShown - kKeptEnd - 1) + L"\u2026" + shown.substr(shown.size() - kKeptEnd);
}

std::wstring Trimmed(const std::wstring& text)
{
    return wxString(text).Strip(wxString::both).ToStdWstring();
}

std::wstring HomeFolder()
{
    const char* home = std::getenv("HOME");
    return home ? vx::NativePath::FromBytes(home) : std::wstring();
}

// An empty result means there is no level above: ShowListing then disables the Up button, and the
// loop in FillLookIn ends.
std::wstring ParentOf(const std::wstring& folder)
{
    return CVxFileDialog::IsWebAddress(folder) ? DavFolderListing::ParentOf(folder)
                                               : LocalFolderListing::ParentOf(folder);
}

// The names of a text such as "a.pdf" "b.pdf"; a text without quotes is no list.
std::vector<std::wstring> QuotedNames(const std::wstring& text)
{
    std::vector<std::wstring> names;
    // For "a.pdf" "b.pdf" the first pair of quotes is at 0 and 6, giving the five characters from
    // 1; the search goes on at 7 and finds the next quote at 8. Text between the pairs is passed
    // over and an empty pair adds nothing. A quote left open makes the whole result empty, so OnOK
    // takes the text as one name.
    for (size_t open = text.find(L'"'); open != std::wstring::npos; open = text.find(L'"', open)) {
        const size_t close = text.find(L'"', open + 1);
        if (close == std::wstring::npos) return {};
        if (close > open + 1) names.push_back(text.substr(open + 1, close - open - 1));
        open = close + 1;
    }
    return names;
}

}  // namespace

// Tests the first four letters in any case, so both http and https addresses count.
bool CVxFileDialog::IsWebAddress(const std::wstring& text) { return LowerCase(text).starts_with(L"http"); }

CVxFileDialog::CVxFileDialog(const Options& options, FileDialogFilter filter, wxWindow* parent, Browse browse)
    : CQzDialog(parent, wxString::FromUTF8(options.open ? "Open" : "Save As"), true),
      m_open(options.open),
      m_several(options.open && options.several),
      m_askToReplace(options.askToReplace),
      m_defaultExtension(options.defaultExtension),
      m_filter(std::move(filter)),
      m_browse(std::move(browse))
{
    wxWindow* area = ClientArea();
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new wxStaticText(area, wxID_ANY, wxString::FromUTF8("File name or web address (http://...):")), 0,
                wxALL, 10);
    // Without wxTE_PROCESS_ENTER the box would not send the wxEVT_TEXT_ENTER that is bound to OnOK
    // below.
    m_nameBox = new vx::fw::PathTextCtrl(area, wxID_ANY, wxSize(kNameWidth, -1), wxTE_PROCESS_ENTER);
    column->Add(m_nameBox, 0, wxLEFT | wxRIGHT | wxEXPAND, 10);
    auto* lookIn = new wxBoxSizer(wxHORIZONTAL);
    m_folderLabel = new wxStaticText(area, kFolderLabelId, wxString::FromUTF8("Look in:"));
    lookIn->Add(m_folderLabel, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    m_lookIn = new wxChoice(area, kLookInId);
    lookIn->Add(m_lookIn, 1, wxALIGN_CENTER_VERTICAL);
    column->Add(lookIn, 0, wxLEFT | wxRIGHT | wxTOP | wxEXPAND, 10);
    m_list = new wxListBox(area, kFolderListId, wxDefaultPosition, wxSize(kNameWidth, kListHeight), 0, nullptr,
                           (m_several ? wxLB_EXTENDED : wxLB_SINGLE) | wxLB_NEEDED_SB);
    column->Add(m_list, 1, wxLEFT | wxRIGHT | wxTOP | wxEXPAND, 10);
    m_listFailure = new wxStaticText(area, kListFailureId, wxEmptyString);
    m_listFailure->Hide();
    column->Add(m_listFailure, 0, wxLEFT | wxRIGHT | wxTOP, 10);
    auto* type = new wxBoxSizer(wxHORIZONTAL);
    type->Add(new wxStaticText(area, wxID_ANY, wxString::FromUTF8(m_open ? "Files of type:" : "Save as type:")), 0,
              wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    m_fileType = new wxChoice(area, kFileTypeId);
    for (const std::wstring& description : m_filter.Descriptions()) m_fileType->Append(description);
    // An empty filter must skip this: the upper bound would be -1, below the lower one, which
    // std::clamp does not allow.
    if (m_fileType->GetCount() > 0)
        m_fileType->SetSelection(std::clamp(options.fileType, 0, static_cast<int>(m_fileType->GetCount()) - 1));
    type->Add(m_fileType, 1, wxALIGN_CENTER_VERTICAL);
    column->Add(type, 0, wxLEFT | wxRIGHT | wxTOP | wxEXPAND, 10);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    m_up = new wxButton(area, kUpId, wxString::FromUTF8("Up One Level"));
    m_up->Disable();
    buttons->Add(m_up, 0, wxRIGHT, 4);
    auto* browseButton = new wxButton(area, wxID_ANY, wxString::FromUTF8("Browse..."));
    buttons->Add(browseButton, 0, wxRIGHT, 16);
    buttons->AddStretchSpacer();
    auto* ok = new wxButton(area, wxID_OK, wxString::FromUTF8(m_open ? "Open" : "Save"));
    ok->SetDefault();
    buttons->Add(ok, 0, wxRIGHT, 4);
    buttons->Add(new wxButton(area, wxID_CANCEL, wxString::FromUTF8("Cancel")));
    column->Add(buttons, 0, wxALL | wxEXPAND, 10);
    area->SetSizer(column);
    column->SetSizeHints(this);
    browseButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnBrowse(); });
    m_up->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { GoTo(ParentOf(m_folder)); });
    m_lookIn->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
        const int chosen = m_lookIn->GetSelection();
        if (chosen != wxNOT_FOUND && static_cast<size_t>(chosen) < m_lookInFolders.size())
            GoTo(m_lookInFolders[static_cast<size_t>(chosen)]);
    });
    m_fileType->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { ShowEntries(); });
    m_nameBox->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { OnOK(); });
    m_list->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { OnEntrySelected(); });
    m_list->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { OnEntryActivated(); });
    // Comes after all controls exist, since it fills the list, the Look in choice and the state of
    // the Up button. When the folder is not there, m_folder stays empty and FullPath leaves
    // relative names as typed.
    if (LocalFolderListing::IsFolder(options.folder)) ShowLocalFolder(LocalFolderListing::Normal(options.folder));
    // Listing the folder empties the name box; the caller's name is what a save proposes.
    m_nameBox->SetPath(options.fileName);
}

// With no types in the choice the selection is -1, which is reported as type 0.
int CVxFileDialog::FileType() const { return std::max(m_fileType->GetSelection(), 0); }

void CVxFileDialog::OnDialogShown()
{
    m_nameBox->SetFocus();
    m_nameBox->SetInsertionPointEnd();
}

void CVxFileDialog::OnOK()
{
    const std::wstring text = Trimmed(m_nameBox->Path());
    // With no name, or the one the list put there, Open acts on the entries chosen in the list, as
    // Enter there does: each goes by its own address.
    if (text.empty() || text == m_chosenNames) return OnEntryActivated();
    const std::vector<std::wstring> names = QuotedNames(text);
    // One quoted name loses its quotes below. Two or more are a list only where several files may
    // be opened; otherwise the text goes on whole, quotes included, as a single name.
    if (m_several && names.size() > 1) return OnFileNamesOK(names);
    OnFileNameOK(FullPath(names.size() == 1 ? names.front() : text));
}

// The first case that fits decides. With HOME as "/home/u", "~/a.pdf" becomes "/home/u/a.pdf",
// while "~x/a.pdf" is not expanded and counts as a name in the current folder. Only names that are
// neither an address nor absolute depend on m_folder.
std::wstring CVxFileDialog::FullPath(const std::wstring& text) const
{
    if (IsWebAddress(text)) return text;
    if (text == L"~" || text.starts_with(L"~/")) return HomeFolder() + text.substr(1);
    if (text.starts_with(L"/") || m_folder.empty()) return text;
    return IsWebAddress(m_folder) ? AddressInFolder(text) : LocalFolderListing::Join(m_folder, text);
}

// A listed name gets the address the listing gave for it; only an unlisted one has its address
// built from the name. A trailing slash asks for a folder, so "a/" matches only a folder "a",
// while "a" matches a file or a folder. The search covers m_folderEntries, so entries hidden by
// the file type are found too.
std::wstring CVxFileDialog::AddressInFolder(const std::wstring& name) const
{
    const bool folder = name.ends_with(L"/");
    const std::wstring bare = folder ? name.substr(0, name.size() - 1) : name;
    for (const DavFolderListing::Entry& entry : m_folderEntries)
        if (entry.name == bare && (entry.folder || !folder)) return entry.url;
    return m_folder + DavAddress::OfName(name);
}

void CVxFileDialog::OnFileNameOK(const std::wstring& typed)
{
    // Tested before any extension is added, so that the name of an existing folder enters it and
    // does not become a file name.
    if (!IsWebAddress(typed) && LocalFolderListing::IsFolder(typed))
        return ShowLocalFolder(LocalFolderListing::Normal(typed));
    const std::wstring text = m_open ? FileToOpen(typed) : WithExtension(typed);
    if (!IsWebAddress(text)) {
        // An open needs a file that is there, a save a folder that is.
        const bool there = m_open ? LocalFolderListing::IsFile(text)
                                  : LocalFolderListing::IsFolder(LocalFolderListing::ParentOf(text));
        if (!there) return SayWhyNot(wxString::FromUTF8("The file or folder cannot be found: ") + text);
        if (!m_open && m_askToReplace && LocalFolderListing::IsFile(text) &&
            !CVxSaveAsFilenameDialog::UserAllowsReplacing(text))
            return;
        // Set only after every check has passed; the earlier returns leave the dialog open with
        // its result untouched.
        m_paths = {LocalFolderListing::Normal(text)};
        m_fileSys = nullptr;
        CQzDialog::OnOK();
        return;
    }
    const size_t slash = text.rfind(L'/');
    if (slash + 1 < text.size()) {
        // A document typed by its address is asked about as one named in the folder's name dialog.
        if (!m_open && m_askToReplace) {
            // The site's permission is settled before WebDavFileExist is called for the address.
            // Without m_askToReplace neither question is asked here and the address is taken as it
            // is.
            if (!WebDavUrlAllowed(text)) return SayWhyNot(WebDavLoadString(WebDavStringIds::kSiteBlocked));
            if (WebDavFileExist(text) && !CVxSaveAsFilenameDialog::UserAllowsReplacing(text)) return;
        }
        TakeAddress(text);
        CQzDialog::OnOK();
    } else {
        OnFolderChange(text);
    }
}

// All or nothing: the first local name without a file stops the whole choice before m_paths is
// touched. Web addresses are taken without looking whether the document exists.
void CVxFileDialog::OnFileNamesOK(const std::vector<std::wstring>& names)
{
    std::vector<std::wstring> paths;
    for (const std::wstring& name : names) {
        const std::wstring path = FileToOpen(FullPath(name));
        if (!IsWebAddress(path) && !LocalFolderListing::IsFile(path))
            return SayWhyNot(wxString::FromUTF8("The file or folder cannot be found: ") + path);
        paths.push_back(IsWebAddress(path) ? path : LocalFolderListing::Normal(path));
    }
    // TakeAddress picks m_fileSys by the first path and also reduces m_paths to that one path, so
    // the full list must be stored after it.
    TakeAddress(paths.front());
    m_paths = std::move(paths);
    CQzDialog::OnOK();
}

std::wstring CVxFileDialog::WithExtension(const std::wstring& path) const
{
    return CVxSaveAsFilenameDialog::WithExtension(path, m_defaultExtension);
}

// Tries the name as given first, then with the default extension. When neither is a file the name
// comes back unchanged, so the message shows what the user typed.
std::wstring CVxFileDialog::FileToOpen(const std::wstring& path) const
{
    if (IsWebAddress(path) || LocalFolderListing::IsFile(path)) return path;
    const std::wstring completed = WithExtension(path);
    return LocalFolderListing::IsFile(completed) ? completed : path;
}

// A local folder that is no longer there is ignored, and the dialog stays where it was.
void CVxFileDialog::GoTo(const std::wstring& folder)
{
    if (IsWebAddress(folder))
        OnFolderChange(folder);
    else if (LocalFolderListing::IsFolder(folder))
        ShowLocalFolder(folder);
}

void CVxFileDialog::ShowLocalFolder(const std::wstring& folder)
{
    LocalFolderListing listing;
    listing.List(folder);
    m_folder = folder;
    m_nameBox->Clear();
    ShowListing(listing.Entries(), listing.Failure());
}

void CVxFileDialog::OnFolderChange(const std::wstring& address)
{
    if (address.empty()) return;
    // A name and password typed into the address are not shown.
    const std::wstring folder = DavAddress::Normal(DavSignIn::TakeFromAddress(address));
    // An open ends here with the folder on show. A save goes on to ask for the document's name,
    // using the m_folder and m_folderEntries that ListFolder has just set.
    if (!ListFolder(folder) || m_open) return;
    std::wstring proposed = folder;
    // Without an active document the proposal stays the bare folder address.
    if (const std::wstring name = ActiveDocumentName(); !name.empty()) proposed += name + L".pdf";
    CVxSaveAsFilenameDialog names(proposed, m_defaultExtension,
                                  [this](const std::wstring& name) { return AddressInFolder(name); }, this);
    if (names.DoModal() != IdOk) return;
    TakeAddress(names.Name());
    CQzDialog::OnOK();
}

bool CVxFileDialog::ListFolder(const std::wstring& folder)
{
    // The site is asked about before anything is sent to it.
    if (!WebDavUrlAllowed(folder)) {
        SayWhyNot(WebDavLoadString(WebDavStringIds::kSiteBlocked));
        return false;
    }
    ListJob job{folder, {}};
    {
        // The scope ends before the result is shown: the destructor enables this dialog again and
        // removes the progress window, so that the name box can take the focus.
        CQzProgressBarCtrl progress;
        progress.Create(L"List folder ...", kProgressModeAnimation, L"", this);
        progress.SetJob(&RunListJob, &job);
        progress.Run();
    }
    // The user may have chosen to quit during the transfer. This dialog then closes too, and false
    // keeps OnFolderChange from opening the name dialog.
    if (QuitAfterTransfer::Quitting()) {
        OnCancel();
        return false;
    }
    // Changed only now, so a blocked site or a quit leaves the earlier folder in place. A listing
    // that failed still moves here, with its reason shown.
    m_folder = DavAddress::Normal(folder);
    m_nameBox->SetPath(m_folder);
    m_nameBox->SetInsertionPointEnd();
    ShowListing(job.listing.Entries(), job.listing.Failure());
    // True even when the listing failed, so a save can still name a document in a folder that
    // could not be listed.
    return true;
}

// Both callers set m_folder first, because the Look in choice and the Up button are worked out
// from it.
void CVxFileDialog::ShowListing(const std::vector<DavFolderListing::Entry>& entries, const std::wstring& failure)
{
    m_folderEntries = entries;
    ShowEntries();
    FillLookIn();
    m_up->Enable(!ParentOf(m_folder).empty());
    if (failure.empty()) {
        m_listFailure->SetLabel(wxString());
        m_listFailure->Hide();
        Relayout();
    } else {
        SayWhyNot(WebDavLoadString(WebDavStringIds::kListingFailed) + L"\n" + failure);
    }
}

void CVxFileDialog::ShowEntries()
{
    // m_entries and the list rows are filled in step, so a row's index is also its entry's. With
    // m_chosenNames cleared, a name left in the box counts as typed and no longer stands for a
    // choice in the old rows.
    m_entries.clear();
    m_chosenNames.clear();
    wxArrayString names;
    for (const DavFolderListing::Entry& entry : m_folderEntries) {
        // The file type hides files only; folders stay so that the user can go into them.
        if (!entry.folder && !m_filter.Shows(FileType(), entry.name)) continue;
        m_entries.push_back(entry);
        names.Add(ShownName(entry.folder ? entry.name + L"/" : entry.name));
    }
    m_list->Set(names);
}

void CVxFileDialog::FillLookIn()
{
    m_lookInFolders.clear();
    // The current folder comes first, followed by each level above it. The documents and home
    // folders are added after these unless already among them.
    for (std::wstring folder = m_folder; !folder.empty(); folder = ParentOf(folder)) m_lookInFolders.push_back(folder);
    for (const std::wstring& place : {QzDocumentsFolder(), HomeFolder()})
        if (LocalFolderListing::IsFolder(place) &&
            std::find(m_lookInFolders.begin(), m_lookInFolders.end(), place) == m_lookInFolders.end())
            m_lookInFolders.push_back(place);
    wxArrayString shown;
    for (const std::wstring& folder : m_lookInFolders) shown.Add(vx::NativePath::Shown(folder));
    m_lookIn->Set(shown);
    // Row 0 is the current folder. Selecting it from code sends no wxEVT_CHOICE, so this does not
    // start another GoTo.
    m_lookIn->SetSelection(0);
}

// Leaves the dialog open: callers return straight after it without closing.
void CVxFileDialog::SayWhyNot(const wxString& text)
{
    wxBell();
    // Wrapped to the list's width: a long reason gets lines of its own rather than being cut.
    vx::fw::WrappedLabel::Show(*m_listFailure, text, kNameWidth);
    m_listFailure->Show();
    Relayout();
    // The user mends the name, or types another.
    m_nameBox->SetFocus();
    m_nameBox->SelectAll();
}

// The pointers lead into m_entries and hold only until ShowEntries refills it, so callers copy
// what they need before changing folder.
std::vector<const DavFolderListing::Entry*> CVxFileDialog::SelectedEntries() const
{
    wxArrayInt chosen;
    m_list->GetSelections(chosen);
    std::vector<const DavFolderListing::Entry*> entries;
    for (int index : chosen)
        if (index >= 0 && static_cast<size_t>(index) < m_entries.size())
            entries.push_back(&m_entries[static_cast<size_t>(index)]);
    return entries;
}

void CVxFileDialog::OnEntrySelected()
{
    const std::vector<const DavFolderListing::Entry*> chosen = SelectedEntries();
    // When the last entry is deselected, the text in the name box stays.
    if (chosen.empty()) return;
    std::wstring names;
    if (chosen.size() == 1) {
        names = chosen.front()->folder ? chosen.front()->name + L"/" : chosen.front()->name;
    } else {
        // Choosing a.pdf and b.pdf writes "a.pdf" "b.pdf", the form QuotedNames reads back if the
        // user edits it. Folders among several entries are left out.
        for (const DavFolderListing::Entry* entry : chosen)
            if (!entry->folder) names += (names.empty() ? L"\"" : L" \"") + entry->name + L"\"";
    }
    m_nameBox->SetPath(names);
    m_nameBox->SetInsertionPointEnd();
    // Trimmed because OnOK compares it with the trimmed text of the box; a name ending in a space
    // would otherwise not be recognised as the list's own.
    m_chosenNames = Trimmed(names);
}

void CVxFileDialog::OnEntryActivated()
{
    const std::vector<const DavFolderListing::Entry*> chosen = SelectedEntries();
    if (chosen.size() > 1) return OnSeveralEntriesOK(chosen);
    if (chosen.empty()) return;
    // A copy, not a reference: GoTo refills m_entries while it still works with the address passed
    // to it.
    const DavFolderListing::Entry entry = *chosen.front();
    if (entry.folder) return GoTo(entry.url);
    OnFileNameOK(entry.url);
}

void CVxFileDialog::OnSeveralEntriesOK(const std::vector<const DavFolderListing::Entry*>& chosen)
{
    // Folders among several entries are left aside; a folder is gone into only when chosen alone.
    std::vector<std::wstring> files;
    for (const DavFolderListing::Entry* entry : chosen)
        if (!entry->folder) files.push_back(entry->url);
    if (files.empty())
        return SayWhyNot(wxString::FromUTF8(
            "Folders cannot be opened as files. Choose one folder to go into it, or choose the files to open."));
    // A single file left once the folders are dropped takes the ordinary path for one name.
    if (files.size() == 1) return OnFileNameOK(files.front());
    OnFileNamesOK(files);
}

void CVxFileDialog::Relayout()
{
    GrowToFit();
    Layout();
}

// Leaves the one address as the result. A web address gets the file system registered as
// "ASFileSysDav"; a local path gets null, as in OnFileNameOK.
void CVxFileDialog::TakeAddress(const std::wstring& url)
{
    m_paths = {url};
    m_fileSys = IsWebAddress(url) ? QZ_CALL(gASHFT, AS_FileSysFromName)(
                                        QZ_CALL(gCoreHFT, Core_AtomFromString)("ASFileSysDav"))
                                  : nullptr;
}

void CVxFileDialog::OnBrowse()
{
    if (!m_browse || !m_browse()) return;
    // m_paths is not filled on this way out, so this flag tells such an OK from one that carries a
    // path. A callback that is missing or returns false leaves the dialog open.
    m_browsed = true;
    CQzDialog::OnOK();
}
