#include "CVxFileDialog.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <cwctype>
#include <filesystem>

#include "CVxSaveAsFilenameDialog.h"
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
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* browseButton = new wxButton(area, wxID_ANY, wxString::FromUTF8("Browse..."));
    buttons->Add(browseButton, 0, wxRIGHT, 16);
    auto* ok = new wxButton(area, wxID_OK, wxString::FromUTF8(open ? "Open" : "Save"));
    ok->SetDefault();
    buttons->Add(ok, 0, wxRIGHT, 4);
    buttons->Add(new wxButton(area, wxID_CANCEL, wxString::FromUTF8("Cancel")));
    column->Add(buttons, 0, wxALL | wxALIGN_RIGHT, 10);
    area->SetSizer(column);
    column->SetSizeHints(this);
    browseButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnBrowse(); });
    m_nameBox->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { OnOK(); });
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
    const std::wstring folder = text.substr(0, slash + 1), file = text.substr(slash + 1);
    if (!file.empty()) {
        TakeAddress(text);
        CQzDialog::OnOK();
    } else if (!m_open) {
        OnFolderChange(folder);
    } else {
        wxBell();
    }
}

void CVxFileDialog::OnFolderChange(const std::wstring& folder)
{
    std::wstring proposed = folder;
    if (const std::wstring name = ActiveDocumentName(); !name.empty()) proposed += name + L".pdf";
    CVxSaveAsFilenameDialog names(proposed, this);
    if (names.DoModal() != IdOk) return;
    TakeAddress(names.Name());
    CQzDialog::OnOK();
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
