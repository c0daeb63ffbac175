/*
 * Builds the password prompt for a document and hands out what was typed as encoded bytes. The
 * constructor takes all it needs from the document, the encoding and the file name, and does not
 * keep the document. OnInitDialog passes the encoding to the edit box, TransferDataFromWindow
 * moves the box's content into the fixed buffer, and GetPassword copies that buffer for the
 * caller. Document lookups that fail leave defaults in place, so the prompt can still appear.
 */
#include "CVxAVPasswordDlg.h"

#include <wx/button.h>
#include <wx/sizer.h>

#include <cstring>

#include "Cos/CQzCosObj.h"
#include "ProgramStringIds.h"
#include "Utf8.h"
#include "Converters/CASText2CT.h"
#include "Utilities/QzGuard.h"
#include "Utilities/QzHostEntries.h"
#include "VxTableCells.h"
#include "model/ModuleState.h"
#include "ui/WrappedLabel.h"
#include "tables/ASExtraTable.h"
#include "tables/ASTable.h"
#include "tables/CoreTable.h"
#include "tables/PDModelTable.h"

namespace {

constexpr const char* kSource = "CVxAVPasswordDlg";
constexpr int kPdfDocEncoding = 1;
constexpr int kSaslPrep = 2;
// The standard handler compares UTF-8 passwords from this revision on.
constexpr ASInt32 kFirstUnicodeRevision = 5;
constexpr int kMessageWidth = 360;

// Asks the host for the application's name; if that fails or gives nothing, the name stays empty
// and the program's own string is used.
std::wstring ProductName()
{
    std::wstring name;
    QZ_LOG_AND_GO_ON(kSource, "CVxAVPasswordDlg::CVxAVPasswordDlg", [&] {
        const char* text = VX_ENTRY(gCoreHFT, Core_AtomToString)(VX_ENTRY(gZevaDoriHFT, qzhost::AVAppGetName_Internal)());
        name = vx::Utf8::ToWide(text ? text : "", vx::Utf8Policy::Replace);
    });
    return name.empty() ? vx::fw::ModuleState::String(ProgramStringIds::kProductName) : name;
}

}  // namespace

CVxAVPasswordDlg::CVxAVPasswordDlg(PDDoc doc, ASInt32 flags, wxWindow* parent)
    // Titled as it is made: a window manager that reads the title as the window maps would show
    // it unnamed.
    : CQzDialog(parent, ProductName(), true), m_openPassword((flags & kPermissionsPassword) == 0),
      m_explanation(new wxStaticText(ClientArea(), kExplanationId, wxEmptyString)),
      m_label(new wxStaticText(ClientArea(), kLabelId, wxEmptyString)),
      m_edit(new CQzPDFPasswordEdit(ClientArea(), kPasswordId))
{
    // Both reads come before the labels are filled, because the explanation is formatted with
    // m_fileName.
    ReadEncoding(doc);
    ReadFileName(doc);
    auto* field = new wxBoxSizer(wxHORIZONTAL);
    field->Add(m_label, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    field->Add(m_edit, 1, wxEXPAND);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    auto* ok = new wxButton(ClientArea(), wxID_OK);
    ok->SetDefault();
    buttons->Add(ok, 0, wxRIGHT, 6);
    buttons->Add(new wxButton(ClientArea(), wxID_CANCEL));
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_explanation, 0, wxEXPAND | wxALL, 12);
    column->Add(field, 0, wxEXPAND | wxLEFT | wxRIGHT, 12);
    column->Add(buttons, 0, wxEXPAND | wxALL, 12);
    ClientArea()->SetSizer(column);
    using vx::fw::ModuleState;
    vx::fw::WrappedLabel::Show(*m_explanation,
                               ModuleState::FormatString(m_openPassword ? ProgramStringIds::kOpenPasswordExplanation
                                                                        : ProgramStringIds::kPermissionsPasswordExplanation,
                                                         m_fileName.c_str()),
                               FromDIP(kMessageWidth));
    m_label->SetLabel(ModuleState::String(m_openPassword ? ProgramStringIds::kOpenPasswordLabel
                                                         : ProgramStringIds::kPermissionsPasswordLabel));
}

// The typed password does not stay in memory once the dialog is gone.
CVxAVPasswordDlg::~CVxAVPasswordDlg()
{
    std::memset(m_password.data(), 0, m_password.size());
}

void CVxAVPasswordDlg::ReadEncoding(PDDoc doc)
{
    QZ_LOG_AND_GO_ON(kSource, "CVxAVPasswordDlg::CVxAVPasswordDlg", [&] {
        // Another security handler leaves m_encoding at its initial 1.
        if (VX_ENTRY(gPDModelHFT, PDModel_DocGetSecurityHandlerName)(doc) != QzAtom("Standard")) return;
        const PDStdSecurityData* data = VX_ENTRY(gPDModelHFT, PDModel_DocGetSecurityData)(doc);
        // Revision 4 gives 1, revisions 5 and 6 give 2; missing security data counts as an old
        // revision.
        m_encoding = data && data->revision >= kFirstUnicodeRevision ? kSaslPrep : kPdfDocEncoding;
    });
}

void CVxAVPasswordDlg::ReadFileName(PDDoc doc)
{
    // Created before the guarded block and destroyed after it, so an early return or a failure
    // inside still reaches the destroy call.
    const ASText name = VX_ENTRY(gASExtraHFT, ASExtra_TextNew)();
    QZ_LOG_AND_GO_ON(kSource, "CVxAVPasswordDlg::CVxAVPasswordDlg", [&] {
        const ASFile file = VX_ENTRY(gPDModelHFT, PDModel_DocGetFile)(doc);
        if (!file) return;
        const ASFileSys fileSys = VX_ENTRY(gASHFT, AS_FileGetFileSys)(file);
        const ASPathName pathName = VX_ENTRY(gASHFT, AS_FileAcquirePathName)(file);
        // The outcome is only noted here, so that the path name is released whether or not a name
        // was obtained.
        const bool named = VX_ENTRY(gASHFT, AS_FileSysGetNameAsASText)(fileSys, pathName, name) == 0;
        VX_ENTRY(gASHFT, AS_FileSysReleasePathName)(fileSys, pathName);
        const CASText2CT text(name);
        // Without a name m_fileName stays empty, and the explanation is formatted with an empty
        // string.
        if (named && text.Get()) m_fileName = text.Get();
    });
    VX_ENTRY(gASExtraHFT, ASExtra_TextDestroy)(name);
}

void CVxAVPasswordDlg::OnInitDialog()
{
    // The box needs the encoding before anything is typed or read from it.
    m_edit->SetEncoding(m_encoding);
    m_edit->SetFocus();
}

bool CVxAVPasswordDlg::TransferDataFromWindow()
{
    DDX_PDFPassword(true, *m_edit, m_password.data(), static_cast<int>(m_password.size()));
    return CQzDialog::TransferDataFromWindow();
}

char* CVxAVPasswordDlg::GetPassword()
{
    char* copy = nullptr;
    QZ_LOG_AND_GO_ON(kSource, "CVxAVPasswordDlg::GetPassword", [&] {
        // While the dialog lives, the box is read again, so the result is current even if OK never
        // transferred it. During deletion the box may be gone already, and the bytes of the last
        // transfer serve instead.
        if (!IsBeingDeleted()) TransferDataFromWindow();
        // The limit of 255 bounds the scan even if the buffer holds no terminator; a full password
        // then takes 255 + 1 = 256 bytes in the copy.
        const size_t length = strnlen(m_password.data(), m_password.size() - 1);
        copy = static_cast<char*>(VX_ENTRY(gASHFT, AS_MemAlloc)(length + 1));
        std::memcpy(copy, m_password.data(), length);
        copy[length] = '\0';
    });
    return copy;
}
