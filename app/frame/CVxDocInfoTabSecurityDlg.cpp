/*
 * Turns the document's permissions into a dashed list and shows it under a heading for password or
 * certificate security. The constructor has AllowedActions make the text before its body runs and
 * keeps it in m_details, which fills the last label. The permissions are asked for once, so an
 * open page keeps its text. The link works on the active document, not on the pdDoc given here.
 */
#include "CVxDocInfoTabSecurityDlg.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

#include "CVxDocInfoDlg.h"
#include "properties/CVxDocPropDlg.h"
#include "ProgramStringIds.h"
#include "VxTableCells.h"
#include "model/ModuleState.h"
#include "tables/PDModelTable.h"
#include "ui/LinkButton.h"

namespace {

enum Object { kDocument = 1, kPage = 2, kAnnotation = 6, kFormField = 8 };
enum Picture { kPasswordPicture = 1, kCertificatePicture = 2 };

bool Permitted(PDDoc pdDoc, int object, int operation)
{
    // Zero is the one answer that grants the request; any other status counts as refused.
    return VX_ENTRY(gPDModelHFT, PDModel_DocPermRequest)(pdDoc, object, operation, nullptr) == 0;
}

std::wstring Line(int id)
{
    return L"\n- " + vx::fw::ModuleState::String(id);
}

}  // namespace

std::wstring CVxDocInfoTabSecurityDlg::AllowedActions(PDDoc pdDoc)
{
    std::wstring list;
    // At most one printing line: the low right is asked about only when the high one is refused.
    if (Permitted(pdDoc, kDocument, 10)) list += Line(ProgramStringIds::kHighPrintPermission);
    else if (Permitted(pdDoc, kDocument, 11)) list += Line(ProgramStringIds::kLowPrintPermission);
    // All three page operations must be granted; a single refusal drops the pages line and rules
    // out the combined one.
    const bool pages = Permitted(pdDoc, kPage, 16) && Permitted(pdDoc, kPage, 3) && Permitted(pdDoc, kPage, 13);
    const bool comments = Permitted(pdDoc, kAnnotation, 4);
    const bool forms = Permitted(pdDoc, kFormField, 12);
    if (pages && comments && forms) {
        list += Line(ProgramStringIds::kAllButExtraction);
    } else {
        if (pages) list += Line(ProgramStringIds::kPagesPermission);
        if (comments) list += Line(ProgramStringIds::kCommentPermission);
        // One permission, two lines: the right to fill in forms also stands for signing.
        if (forms) list += Line(ProgramStringIds::kFillFormsPermission) + Line(ProgramStringIds::kSignPermission);
    }
    if (Permitted(pdDoc, kDocument, 6) || Permitted(pdDoc, kDocument, 5)) list += Line(ProgramStringIds::kExtractPermission);
    // Each line brings its own leading line break, so the list joins straight on to the heading
    // string.
    return vx::fw::ModuleState::String(list.empty() ? ProgramStringIds::kSecuredCannotEdit : ProgramStringIds::kAllowedChanges) + list;
}

CVxDocInfoTabSecurityDlg::CVxDocInfoTabSecurityDlg(wxWindow* parent, PDDoc pdDoc, Mode mode)
    : CQzTabPanel(parent), m_details(AllowedActions(pdDoc))
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* heading = new wxStaticText(
        this, 1228, vx::fw::ModuleState::String(mode == kPasswordSecurity ? ProgramStringIds::kPasswordHeading : ProgramStringIds::kCertificateHeading));
    heading->SetFont(heading->GetFont().Bold());
    sizer->Add(heading, 0, wxALL, 8);
    auto* link = new vx::fw::LinkButton(this, 1230, L"View security settings", wxEmptyString);
    link->SetClickHandler([] { CVxDocPropDlg::RunForActiveDocument(CVxDocPropDlg::kSecurityTab); });
    sizer->Add(link, 0, wxLEFT | wxRIGHT, 8);
    sizer->Add(new wxStaticText(this, wxID_ANY,
                                L"Function buttons appear disabled where the author has not allowed access."),
               0, wxALL, 8);
    sizer->Add(new wxStaticText(this, 1236, m_details), 1, wxALL | wxEXPAND, 8);
    CVxDocInfoDlg::LayOutPage(*this, sizer, 1229, mode == kPasswordSecurity ? kPasswordPicture : kCertificatePicture, 1238);
}
