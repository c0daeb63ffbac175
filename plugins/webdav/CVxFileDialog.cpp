#include "CVxFileDialog.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <cwctype>
#include <filesystem>

#include "CQzProgressBarCtrl.h"
#include "CVxSaveAsFilenameDialog.h"
#include "DavSignIn.h"
#include "Utilities/CASText2CT.h"
#include "Utilities/QzGuard.h"
#include "tables/ASExtraTable.h"
#include "tables/ASTable.h"
#include "tables/CoreTable.h"
#include "tables/PDModelTable.h"
#include "tables/ZevaDoriEntries.h"

namespace {

constexpr const char kSource[] = "CVxFileDialog";
constexpr int kNameWidth = 420;
constexpr int kListHeight = 200;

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
    QZ_GUARDED(kSource, "CVxFileDialog::OnFolderChange", [&] {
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
        QZ_CALL(gASExtraHFT, ASExtra_TextDestroy)(text);
        QZ_CALL(gASHFT, AS_FileSysReleasePathName)(fileSys, path);
    });
    if (LowerCase(name).ends_with(L".pdf")) name.resize(name.size() - 4);
    return name;
}

}  // namespace

bool CVxFileDialog::IsWebAddress(const std::wstring& text) { return LowerCase(text).starts_with(L"http"); }

CVxFileDialog::CVxFileDialog(bool open, const std::wstring& fileName, wxWindow* parent, Browse browse)
    : CQzDialog(parent, wxString::FromUTF8(open ? "Open" : "Save As"), true), m_open(open), m_browse(std::move(browse))
{
    wxWindow* area = ClientArea();
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new wxStaticText(area, wxID_ANY, wxString::FromUTF8("File name or web address (http://...):")), 0,
                wxALL, 10);
    m_nameBox = new wxTextCtrl(area, wxID_ANY, fileName, wxDefaultPosition, wxSize(kNameWidth, -1), wxTE_PROCESS_ENTER);
    column->Add(m_nameBox, 0, wxLEFT | wxRIGHT | wxEXPAND, 10);
    m_folderLabel = new wxStaticText(area, kFolderLabelId, wxString::FromUTF8("Look in:"));
    column->Add(m_folderLabel, 0, wxLEFT | wxRIGHT | wxTOP, 10);
    m_list = new wxListBox(area, kFolderListId, wxDefaultPosition, wxSize(kNameWidth, kListHeight), 0, nullptr,
                           wxLB_SINGLE | wxLB_NEEDED_SB);
    column->Add(m_list, 1, wxLEFT | wxRIGHT | wxTOP | wxEXPAND, 10);
    m_listFailure = new wxStaticText(area, kListFailureId, wxEmptyString);
    m_listFailure->Hide();
    column->Add(m_listFailure, 0, wxLEFT | wxRIGHT | wxTOP, 10);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    m_up = new wxButton(area, kUpId, wxString::FromUTF8("Up One Level"));
    m_up->Disable();
    buttons->Add(m_up, 0, wxRIGHT, 4);
    auto* browseButton = new wxButton(area, wxID_ANY, wxString::FromUTF8("Browse..."));
    buttons->Add(browseButton, 0, wxRIGHT, 16);
    buttons->AddStretchSpacer();
    auto* ok = new wxButton(area, wxID_OK, wxString::FromUTF8(open ? "Open" : "Save"));
    ok->SetDefault();
    buttons->Add(ok, 0, wxRIGHT, 4);
    buttons->Add(new wxButton(area, wxID_CANCEL, wxString::FromUTF8("Cancel")));
    column->Add(buttons, 0, wxALL | wxEXPAND, 10);
    area->SetSizer(column);
    column->SetSizeHints(this);
    browseButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnBrowse(); });
    m_up->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnFolderChange(DavFolderListing::ParentOf(m_folder)); });
    m_nameBox->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { OnOK(); });
    m_list->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { OnEntrySelected(); });
    m_list->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { OnEntryActivated(); });
}

void CVxFileDialog::OnDialogShown()
{
    m_nameBox->SetFocus();
    m_nameBox->SetInsertionPointEnd();
}

void CVxFileDialog::OnOK()
{
    const std::wstring text = m_nameBox->GetValue().Strip(wxString::both).ToStdWstring();
    if (!text.empty()) OnFileNameOK(text);
}

void CVxFileDialog::OnFileNameOK(const std::wstring& text)
{
    // A plain name belongs to the web folder shown.
    if (!m_folder.empty() && text.find_first_of(L"/\\") == std::wstring::npos) return OnFileNameOK(m_folder + text);
    if (!IsWebAddress(text)) {
        // A local file: an open needs one that is there.
        if (m_open && !std::filesystem::is_regular_file(std::filesystem::path(text))) {
            wxBell();
            return;
        }
        m_path = text;
        m_fileSys = nullptr;
        CQzDialog::OnOK();
        return;
    }
    const size_t slash = text.rfind(L'/');
    if (slash + 1 < text.size()) {
        TakeAddress(text);
        CQzDialog::OnOK();
    } else {
        OnFolderChange(text);
    }
}

void CVxFileDialog::OnFolderChange(const std::wstring& address)
{
    if (address.empty()) return;
    // A name and password typed into the address are not shown.
    const std::wstring folder = DavSignIn::TakeFromAddress(address);
    ListFolder(folder);
    if (m_open) return;
    std::wstring proposed = folder;
    if (const std::wstring name = ActiveDocumentName(); !name.empty()) proposed += name + L".pdf";
    CVxSaveAsFilenameDialog names(proposed, this);
    if (names.DoModal() != IdOk) return;
    TakeAddress(names.Name());
    CQzDialog::OnOK();
}

void CVxFileDialog::ListFolder(const std::wstring& folder)
{
    ListJob job{folder, {}};
    {
        CQzProgressBarCtrl progress;
        progress.Create(L"List folder ...", kProgressModeAnimation, L"", this);
        progress.SetJob(&RunListJob, &job);
        progress.Run();
    }
    m_folder = folder;
    m_nameBox->SetValue(folder);
    m_nameBox->SetInsertionPointEnd();
    ShowListing(job.listing);
}

void CVxFileDialog::ShowListing(const DavFolderListing& listing)
{
    m_entries = listing.Entries();
    wxArrayString names;
    for (const DavFolderListing::Entry& entry : m_entries) names.Add(entry.folder ? entry.name + L"/" : entry.name);
    m_list->Set(names);
    m_folderLabel->SetLabel(wxString::FromUTF8("Look in: ") + m_folder);
    const bool failed = !listing.Failure().empty();
    m_listFailure->SetLabel(failed ? wxString::FromUTF8("The folder cannot be listed: ") + listing.Failure()
                                   : wxString());
    m_listFailure->Show(failed);
    m_up->Enable(!DavFolderListing::ParentOf(m_folder).empty());
    Relayout();
}

void CVxFileDialog::OnEntrySelected()
{
    const int chosen = m_list->GetSelection();
    if (chosen == wxNOT_FOUND || static_cast<size_t>(chosen) >= m_entries.size()) return;
    m_nameBox->SetValue(m_entries[static_cast<size_t>(chosen)].url);
    m_nameBox->SetInsertionPointEnd();
}

void CVxFileDialog::OnEntryActivated()
{
    const int chosen = m_list->GetSelection();
    if (chosen == wxNOT_FOUND || static_cast<size_t>(chosen) >= m_entries.size()) return;
    const DavFolderListing::Entry entry = m_entries[static_cast<size_t>(chosen)];
    if (entry.folder) {
        OnFolderChange(entry.url);
        return;
    }
    OnFileNameOK(entry.url);
}

void CVxFileDialog::Relayout()
{
    ClientArea()->GetSizer()->SetSizeHints(this);
    Layout();
}

void CVxFileDialog::TakeAddress(const std::wstring& url)
{
    m_path = url;
    m_fileSys = IsWebAddress(url) ? QZ_CALL(gASHFT, AS_FileSysFromName)(
                                        QZ_CALL(gCoreHFT, Core_AtomFromString)("ASFileSysDav"))
                                  : nullptr;
}

void CVxFileDialog::OnBrowse()
{
    if (!m_browse || !m_browse()) return;
    m_browsed = true;
    CQzDialog::OnOK();
}
