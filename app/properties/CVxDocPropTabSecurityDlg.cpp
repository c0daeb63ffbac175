/*
 * Shows which security method the active document uses and whether each listed action is allowed,
 * and lets the user switch methods. A choice in the list or a press of the button runs one path:
 * check for signatures, obtain the right to change security, call the plug-in's table, then set
 * the list back to the recorded method. That recorded method moves only when the plug-in answers
 * 1, so a refused or cancelled change snaps the list back. Calls into the document and plug-ins
 * run inside guards, and their results start at the refusing value, so a failure reads as "no".
 */
#include "CVxDocPropTabSecurityDlg.h"

#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "Cos/CQzCosObj.h"
#include "DocPropDocument.h"
#include "GUI/QzHostServices.h"
#include "host/PlugInTableCells.h"
#include "ProgramStringIds.h"
#include "Utilities/QzGuard.h"
#include "tables/ASTable.h"
#include "tables/PDModelTable.h"
#include "tables/ZevaDoriEntries.h"

namespace {

constexpr const char* kSource = "CVxDocPropTabSecurityDlg";
constexpr ASInt32 kSecureBit = 0x2;
// Indexed by Method, and the names are appended in this order, so a list position is also a Method
// value. Reordering one without the other would apply the wrong security.
constexpr const wchar_t* kMethodNames[] = {L"No Security", L"Password Security", L"Certificate Security",
                                           L"File-Open Security"};
// Runs parallel to kMethodNames. The constructor compares from kPasswordSecurity on, so entry 0 is
// never matched.
constexpr const char* kHandlerNames[] = {"", "Standard", "Adobe.PubSec", "FOPN_foweb"};

// Slots of the outside plug-ins' tables.
constexpr int kDocHasSignaturesSlot = 1;
constexpr int kRemoveSecuritySlot = 4;
constexpr int kApplyPasswordSecuritySlot = 5;
constexpr int kApplyCertificateSecuritySlot = 6;
using DocHasSignaturesProc = ASBool (*)(PDDoc doc);
using SetSecurityProc = ASInt32 (*)(PDDoc doc);

struct Request {
    ASInt32 object;
    ASInt32 operation;
};
struct PermissionRow {
    const char* label;
    Request requests[3];
    int count;
};
// Row i is shown in the control kPermissionIds[i], so both arrays must keep the same order; Page
// Extraction, at index 5, has id 1098 for that reason. A row with several requests counts as
// allowed only when all of them are granted.
constexpr PermissionRow kRows[CVxDocPropTabSecurityDlg::kPermissionRowCount] = {
    {"Printing:", {{1, 11}}, 1},
    {"Changing the Document:", {{1, 4}}, 1},
    {"Document Assembly:", {{2, 16}, {2, 3}, {2, 13}}, 3},
    {"Content Copying or Extraction:", {{1, 5}}, 1},
    {"Content Extraction for Accessibility:", {{1, 6}}, 1},
    {"Page Extraction:", {{2, 5}}, 1},
    {"Commenting:", {{6, 4}}, 1},
    {"Filling of Form Fields:", {{7, 12}}, 1},
    {"Signing:", {{8, 12}}, 1},
    {"Creation of Template Pages:", {{7, 25}}, 1},
};

// The info bar follows the document's security where the program shows one.
void UpdateSecurityInfoBar(PDDoc pdDoc)
{
    VX_ENTRY(gZevaDoriHFT, AVDocUpdateSecurityInfoBar_Internal)(docprop::ActiveDoc(), pdDoc);
}

// An absent plug-in leaves the table null, and the null returned here must be tested before the
// slot is cast and called.
HFTEntry PlugInEntry(const HFTCell& cell, int slot)
{
    return cell.table ? cell.table[slot] : nullptr;
}

}  // namespace

const int CVxDocPropTabSecurityDlg::kPermissionIds[kPermissionRowCount] = {1088, 1089, 1090, 1091, 1092,
                                                                          1098, 1093, 1094, 1095, 1096};

CVxDocPropTabSecurityDlg::CVxDocPropTabSecurityDlg(wxWindow* parent)
    : CQzTabPanel(parent),
      m_method(new wxChoice(this, kMethodId)),
      m_change(new wxButton(this, kChangeId, "Change Settings..."))
{
    // All four names go in at first; SelectMethod below takes the file-open entry out again unless
    // the document uses it.
    for (const wchar_t* name : kMethodNames) m_method->Append(name);
    m_method->SetSelection(kNoSecurity);
    auto* method = new wxBoxSizer(wxHORIZONTAL);
    method->Add(new wxStaticText(this, wxID_ANY, "Security Method:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    method->Add(m_method, 1, wxRIGHT, 6);
    method->Add(m_change);
    auto* rows = new wxStaticBoxSizer(wxVERTICAL, this, "Document Restrictions Summary");
    auto* grid = new wxFlexGridSizer(2, 4, 12);
    for (int i = 0; i < kPermissionRowCount; ++i) {
        grid->Add(new wxStaticText(this, wxID_ANY, kRows[i].label));
        // Rows start as not allowed and stay so when there is no document to ask.
        grid->Add(new wxStaticText(this, kPermissionIds[i], docprop::String(ProgramStringIds::kNotAllowed)));
    }
    rows->Add(grid, 0, wxALL, 6);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new wxStaticText(this, wxID_ANY,
                                 "The document's security method restricts what can be done to the document."),
                0, wxALL, 10);
    column->Add(method, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    column->Add(rows, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    SetSizer(column);
    m_method->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
        ChangeSecurity();
        UpdateControls();
    });
    // UpdateControls is not needed here: the list already shows the current method when the button
    // is pressed, and ChangeSecurity leaves it there.
    m_change->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ChangeSecurity(); });

    QZ_LOG_AND_GO_ON(kSource, "CVxDocPropTabSecurityDlg::OnInitDialog", [this] {
        m_pdDoc = docprop::ActivePDDoc();
        if (!m_pdDoc) return;
        const Atom handler = VX_ENTRY(gPDModelHFT, PDModel_DocGetSecurityMethodName)(m_pdDoc);
        for (int method = kPasswordSecurity; method <= kFileOpenSecurity; ++method)
            if (handler == QzAtom(kHandlerNames[method])) m_currentMethod = method;
    });
    // Must follow the detection above, since SelectMethod decides from m_currentMethod whether
    // file-open security is listed.
    SelectMethod(m_currentMethod);
    if (m_pdDoc) FillPermissions();
    UpdateControls();
}

// File-open security is listed only while it is the document's method: it can be shown, never chosen.
void CVxDocPropTabSecurityDlg::SelectMethod(int method)
{
    // With four entries the count 4 exceeds index 3, so the entry is present; with three it is
    // not. It is the last entry, so adding or deleting it never shifts the others. The test uses
    // m_currentMethod, not the argument, so update that field before calling.
    const bool listsFileOpen = m_method->GetCount() > kFileOpenSecurity;
    if (m_currentMethod == kFileOpenSecurity && !listsFileOpen) m_method->Append(kMethodNames[kFileOpenSecurity]);
    if (m_currentMethod != kFileOpenSecurity && listsFileOpen) m_method->Delete(kFileOpenSecurity);
    m_method->SetSelection(method);
}

void CVxDocPropTabSecurityDlg::FillPermissions()
{
    for (int i = 0; i < kPermissionRowCount; ++i) {
        bool allowed = true;
        // Each row has its own guard, so a failing request marks only that row as not allowed and
        // the rest are still filled. A request answers 0 for granted; anything else refuses.
        const bool read = QZ_GUARDED(kSource, "CVxDocPropTabSecurityDlg::FillPermissions", [&] {
            for (int r = 0; r < kRows[i].count; ++r)
                if (VX_ENTRY(gPDModelHFT, PDModel_DocPermRequest)(m_pdDoc, kRows[i].requests[r].object,
                                                                  kRows[i].requests[r].operation, nullptr) != 0)
                    allowed = false;
        });
        allowed = allowed && read;
        FindWindow(kPermissionIds[i])
            ->SetLabel(docprop::String(allowed ? ProgramStringIds::kAllowed : ProgramStringIds::kNotAllowed));
    }
    Layout();
}

void CVxDocPropTabSecurityDlg::UpdateControls()
{
    const int selected = SelectedMethod();
    const bool plugIn = gSetSecurityHFT.table != nullptr;
    // The button reopens the settings of a method that has some, which leaves out no security and
    // file-open security.
    m_change->Enable(plugIn && (selected == kPasswordSecurity || selected == kCertificateSecurity));
    m_method->Enable(plugIn);
}

int CVxDocPropTabSecurityDlg::CanChangeSecurity()
{
    // Stays 0 without a document or when the signature check fails. Without the signature plug-in
    // nothing can report signatures, and the answer is 1.
    int can = 0;
    QZ_LOG_AND_GO_ON(kSource, "CVxDocPropTabSecurityDlg::CanChangeSecurity", [&] {
        const PDDoc pdDoc = docprop::ActivePDDoc();
        if (!pdDoc) return;
        const auto hasSignatures = reinterpret_cast<DocHasSignaturesProc>(PlugInEntry(gDigSigHFT, kDocHasSignaturesSlot));
        can = !hasSignatures || !hasSignatures(pdDoc) ? 1 : 0;
    });
    return can;
}

int CVxDocPropTabSecurityDlg::AuthorizeSecurityChange()
{
    const PDDoc pdDoc = docprop::ActivePDDoc();
    if (!pdDoc) return 0;
    int authorized = 0;
    QZ_LOG_AND_GO_ON(kSource, "CVxDocPropTabSecurityDlg::AuthorizeSecurityChange", [&] {
        // The right may already be held, and then no password is asked. The returns in this block
        // leave only the lambda; the method still returns authorized.
        if (VX_ENTRY(gPDModelHFT, PDModel_DocGetPermissions)(pdDoc) & kSecureBit) {
            authorized = 1;
            return;
        }
        // Only the Standard handler goes on to the password prompt; for other handlers the user
        // gets the alert and the answer stays 0.
        if (VX_ENTRY(gPDModelHFT, PDModel_DocGetSecurityHandlerName)(pdDoc) != QzAtom("Standard")) {
            QzAlertNote(docprop::String(ProgramStringIds::kNoSecurityPermission));
            return;
        }
        char* password = nullptr;
        if (VX_ENTRY(gZevaDoriHFT, AVCryptGetPassword_Internal)(pdDoc, kSecureBit, &password) && password) {
            const ASInt32 granted = VX_ENTRY(gPDModelHFT, PDModel_DocAuthorize)(pdDoc, kSecureBit, password);
            // Authorizing returns a bit mask: 0x6 contains 0x2 and gives 1, while 0x4 gives 0.
            authorized = granted & kSecureBit ? 1 : 0;
            if (!authorized) QzAlertNote(docprop::String(ProgramStringIds::kNoSecurityPermission));
            // The prompt hands over an allocated string, which is released here once authorizing
            // is done with it.
            VX_ENTRY(gASHFT, AS_MemFree)(password);
            UpdateSecurityInfoBar(pdDoc);
        }
        // Runs after a cancelled prompt too; after an accepted password the rows may show more
        // rights than before.
        FillPermissions();
    });
    return authorized;
}

// Returns the plug-in's own answer, or 0 when there is no document, no table or a failure. Callers
// treat only 1 as success.
int CVxDocPropTabSecurityDlg::CallSetSecurity(int slot, const char* function)
{
    int result = 0;
    QZ_LOG_AND_GO_ON(kSource, function, [&] {
        const PDDoc pdDoc = docprop::ActivePDDoc();
        const auto proc = reinterpret_cast<SetSecurityProc>(PlugInEntry(gSetSecurityHFT, slot));
        if (!pdDoc || !proc) return;
        result = proc(pdDoc);
        if (result == 1 && slot != kRemoveSecuritySlot) UpdateSecurityInfoBar(pdDoc);
    });
    return result;
}

int CVxDocPropTabSecurityDlg::RemoveSecurity()
{
    return CallSetSecurity(kRemoveSecuritySlot, "CVxDocPropTabSecurityDlg::RemoveSecurity");
}

int CVxDocPropTabSecurityDlg::FillPasswordSecurity()
{
    return CallSetSecurity(kApplyPasswordSecuritySlot, "CVxDocPropTabSecurityDlg::FillPasswordSecurity");
}

int CVxDocPropTabSecurityDlg::FillCertificateSecurity()
{
    return CallSetSecurity(kApplyCertificateSecuritySlot, "CVxDocPropTabSecurityDlg::FillCertificateSecurity");
}

void CVxDocPropTabSecurityDlg::ChangeSecurity()
{
    // Read first, because SelectMethod below overwrites the selection.
    const int selected = SelectedMethod();
    if (!CanChangeSecurity()) {
        SelectMethod(m_currentMethod);
        QzAlertNote(docprop::String(ProgramStringIds::kSignedCannotBeSecured));
        return;
    }
    if (AuthorizeSecurityChange() == 1) {
        int result = 0;
        if (selected == kNoSecurity) result = RemoveSecurity();
        if (selected == kPasswordSecurity) result = FillPasswordSecurity();
        if (selected == kCertificateSecurity) result = FillCertificateSecurity();
        // With password security current, picking "No Security" and cancelling the prompt skips
        // this line, so m_currentMethod stays 1 and the list returns to it.
        if (result == 1) m_currentMethod = selected;
    }
    SelectMethod(m_currentMethod);
}
