/*
 * Builds the whole page in its constructor: a bold heading, a link to the signature's properties
 * and a line naming the signer, stacked in one sizer that goes to CVxDocInfoDlg::LayOutPage last,
 * once it is complete.
 */
#include "CVxDocInfoTabRevisionDlg.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

#include "CVxAVFrameBars.h"
#include "CVxDocInfoDlg.h"
#include "CVxAVInfoBar.h"
#include "ProgramStringIds.h"
#include "model/ModuleState.h"
#include "ui/LinkButton.h"
#include "ProgramCommandIds.h"

namespace {

// A signed version: the pages' list has no picture of its own for it.
constexpr int kSignedPicture = 2;

}  // namespace

CVxDocInfoTabRevisionDlg::CVxDocInfoTabRevisionDlg(wxWindow* parent, const std::wstring& signer) : CQzTabPanel(parent)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* heading = new wxStaticText(this, 1241, L"You are viewing an earlier version of this document.");
    heading->SetFont(heading->GetFont().Bold());
    sizer->Add(heading, 0, wxALL, 8);
    auto* link = new vx::fw::LinkButton(this, 1240, vx::fw::ModuleState::String(ProgramStringIds::kSignatureProperties),
                                        wxEmptyString);
    // Captures nothing and looks the main bars up again at each click, so a click when there are
    // none does nothing.
    link->SetClickHandler([] {
        if (CVxAVFrameBars* bars = CVxAVFrameBars::Main()) bars->GetInfoBar()->Execute(ProgramCommandIds::kSignatureProperties);
    });
    // Judged once, while the page is built; the link does not follow later changes in whether the
    // command can run.
    link->Enable(CVxAVFrameBars::Main() && CVxAVFrameBars::Main()->GetInfoBar()->CanExecute(ProgramCommandIds::kSignatureProperties));
    sizer->Add(link, 0, wxLEFT | wxRIGHT, 8);
    sizer->Add(new wxStaticText(this, 1243, vx::fw::ModuleState::String(ProgramStringIds::kSignedBy) + L" " + signer),
               1, wxALL | wxEXPAND, 8);
    CVxDocInfoDlg::LayOutPage(*this, sizer, 1242, kSignedPicture, 0);
}
