/*
 * Shows a modal dialog with one tab for each notice the active document has to report. The
 * constructor makes only the tab strip and the Close button; the pages are chosen and added during
 * initialisation, from the document's info bar messages and the user's preferences. Each page goes
 * both into the dialog's sizer, which gives it room, and into the tab control, which switches
 * between the pages. The pages can arrange their own content through the shared static layout
 * helper.
 */
#include "CVxDocInfoDlg.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>

#include "document/CVxAVDoc.h"
#include "CVxAVInfoBar.h"
#include "CVxAVRibbonImages.h"
#include "CVxDocInfoTabCertifiedDlg.h"
#include "CVxDocInfoTabRevisionDlg.h"
#include "CVxDocInfoTabSecurityDlg.h"
#include "GUI/CQzHelpIconTooltipCtrl.h"
#include "host/HostApplication.h"
#include "ProgramStringIds.h"
#include "VxTableCells.h"
#include "model/ModuleState.h"
#include "tables/ASExtraTable.h"
#include "tables/ZevaDoriEntries.h"

namespace {

constexpr int kPagePictures = 490;

bool Preference(const char* key)
{
    // Without a preferences cabinet the answer is yes, so notices are shown rather than held back.
    const Cab cab = TheHostApplication().preferences.GetCab("kPreferences");
    return !cab || VX_ENTRY(gASExtraHFT, ASExtra_CabGetBool)(cab, key, true) != 0;
}

}  // namespace

CVxDocInfoDlg::CVxDocInfoDlg(wxWindow* parent)
    : CQzDialog(parent, vx::fw::ModuleState::String(ProgramStringIds::kDocInfoCaption), true),
      m_tabs(new CQzTabCtrl(ClientArea(), 1227))
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_tabs, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 8);
    ClientArea()->SetSizer(sizer);
    auto* close = new wxButton(ClientArea(), wxID_OK, L"Close");
    close->SetDefault();
    // Nothing may be added to this sizer after the button, because AddPage finds its place by
    // counting back from the end.
    sizer->Add(close, 0, wxALIGN_RIGHT | wxALL, 8);
}

void CVxDocInfoDlg::RunForActiveDocument()
{
    CVxDocInfoDlg dialog(wxTheApp->GetTopWindow());
    dialog.DoModal();
}

void CVxDocInfoDlg::LayOutPage(wxWindow& page, wxSizer* column, int pictureId, int picture, int helpId)
{
    auto* side = new wxBoxSizer(wxVERTICAL);
    // A picture index below 0 has no test of its own; it relies on getting back an invalid bitmap,
    // which adds no control.
    if (const wxBitmap image = CVxAVRibbonImages::Picture(kPagePictures, CVxAVRibbonImages::kLarge, picture); image.IsOk())
        side->Add(new wxStaticBitmap(&page, pictureId, image), 0, wxALL, 8);
    // The stretch pushes the help icon to the bottom of the side column.
    side->AddStretchSpacer();
    if (helpId) {
        auto* help = new CQzHelpIconTooltipCtrl(&page, nullptr, helpId);
        help->SetTooltipText(vx::fw::ModuleState::String(ProgramStringIds::kDocInfoCaption), vx::fw::ModuleState::String(ProgramStringIds::kWhereToSwitchOffDocInfo));
        side->Add(help, 0, wxALL, 8);
    }
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(side, 0, wxEXPAND);
    row->Add(column, 1, wxEXPAND);
    // The page now owns the row and, through it, the column that was passed in, so the caller must
    // not delete that column or set it on another window.
    page.SetSizer(row);
}

void CVxDocInfoDlg::AddPage(int title, CQzTabPanel* page)
{
    // Above the Close button, the sizer's last item.
    wxSizer* sizer = ClientArea()->GetSizer();
    // With the tabs and the button in place the count is 2, so the first page goes in at index 1
    // and the next at index 2, keeping the order of the tabs.
    sizer->Insert(sizer->GetItemCount() - 1, page, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    m_tabs->AddPanel(page, vx::fw::ModuleState::String(title));
}

void CVxDocInfoDlg::OnInitDialog()
{
    const AVDoc handle = VX_ENTRY(gZevaDoriHFT, AVAppGetActiveDoc_Internal)();
    const PDDoc pdDoc = handle ? VX_ENTRY(gZevaDoriHFT, AVDocGetPDDoc_Internal)(handle) : nullptr;
    // A non-null pdDoc also proves that the handle is not null, which the dereference below
    // depends on.
    if (!pdDoc) return;
    const CVxAVDoc& doc = *CVxAVDoc::FromHandle(handle);
    const bool secured = Preference("kPrefInterfaceShowInfoBarIfDocSecured");
    // A message id of -1 means the info bar has nothing to say on that subject. A document secured
    // in neither of the two ways below gets no security page.
    if (secured && doc.GetInfoBarMessageID(CVxAVInfoBar::kSecured) != -1) {
        if (doc.GetSecurityKind() == CVxAVDoc::kPasswordSecurity)
            AddPage(ProgramStringIds::kPasswordSecurityTitle, new CVxDocInfoTabSecurityDlg(ClientArea(), pdDoc, CVxDocInfoTabSecurityDlg::kPasswordSecurity));
        else if (doc.GetSecurityKind() == CVxAVDoc::kCertificateSecurity)
            AddPage(ProgramStringIds::kCertificateSecurityTitle,
                    new CVxDocInfoTabSecurityDlg(ClientArea(), pdDoc, CVxDocInfoTabSecurityDlg::kCertificateSecurity));
    }
    if (Preference("kPrefInterfaceShowInfoBarIfDocCertified") && doc.GetInfoBarMessageID(CVxAVInfoBar::kCertified) != -1)
        AddPage(ProgramStringIds::kCertifiedTitle, new CVxDocInfoTabCertifiedDlg(ClientArea(), pdDoc));
    // No preference is asked for here; the message id alone decides.
    if (doc.GetInfoBarMessageID(CVxAVInfoBar::kRevision) != -1)
        AddPage(ProgramStringIds::kRevisionTitle, new CVxDocInfoTabRevisionDlg(ClientArea(), doc.GetRevisionSigner()));
    // Selecting the first panel needs at least one to exist.
    if (m_tabs->Count() == 0) return;
    // Showing the first page is not a user action of its own.
    VX_ENTRY(gZevaDoriHFT, AVAppSkipUsageActions_Internal)(1);
    m_tabs->SelectPanel(0);
    Layout();
}
