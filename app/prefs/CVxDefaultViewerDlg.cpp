/*
 * Asks whether to make the program the default PDF viewer and remembers whether to ask again.
 * CheckDefaultViewer decides if the question is needed and runs the dialog modally. Yes registers
 * the program before the dialog ends, No only ends it. Either way OnDialogEnded saves the check
 * box, which the next check reads first.
 */
#include "CVxDefaultViewerDlg.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "DefaultPdfViewer.h"
#include "PrefCabinet.h"
#include "Utilities/QzGuard.h"
#include "VxTableCells.h"
#include "tables/ASExtraTable.h"

namespace {

constexpr const char* kSource = "CVxDefaultViewerDlg";
constexpr const char* kPreferences = "kPreferences";
constexpr int kQuestionWidth = 340;

}  // namespace

CVxDefaultViewerDlg::CVxDefaultViewerDlg(wxWindow* parent)
    : CQzDialog(parent, "Default PDF Viewer", true),
      m_remind(new wxCheckBox(ClientArea(), kRemindId, "Always perform this check when Velox Zenit starts"))
{
    auto* icon = new wxStaticBitmap(ClientArea(), wxID_ANY,
                                    wxArtProvider::GetBitmap(wxART_QUESTION, wxART_MESSAGE_BOX));
    auto* question = new wxStaticText(
        ClientArea(), kQuestionId,
        "Velox Zenit is not your default PDF viewer. Do you want to make it the default PDF viewer?");
    question->Wrap(FromDIP(kQuestionWidth));
    auto* yes = new wxButton(ClientArea(), kYesId, "&Yes");
    auto* no = new wxButton(ClientArea(), kNoId, "&No");
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(icon, 0, wxRIGHT, 12);
    top->Add(question, 1, wxEXPAND);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    // The spacer takes up the free width and pushes both buttons to the right edge.
    buttons->AddStretchSpacer();
    buttons->Add(yes, 0, wxRIGHT, 6);
    buttons->Add(no);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(top, 1, wxEXPAND | wxALL, 12);
    column->Add(m_remind, 0, wxLEFT | wxRIGHT, 12);
    column->Add(buttons, 0, wxEXPAND | wxALL, 12);
    ClientArea()->SetSizer(column);
    yes->SetDefault();
    yes->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); });
    no->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); });
}

void CVxDefaultViewerDlg::CheckDefaultViewer(wxWindow* parent)
{
    // Starting from false means that a preference read which does not complete leads to no
    // question.
    bool remind = false;
    QZ_LOG_AND_GO_ON(kSource, "CVxAVApp::CheckDefaultViewer",
               [&remind] { remind = PrefCabinet(kPreferences).GetBool(kRemindKey, true); });
    // The preference comes first, so the file association is not looked up when the user has
    // turned the check off. An absent preference counts as true.
    if (!remind || DefaultPdfViewer::IsDefaultHandlerForExtension(L".pdf")) return;
    CVxDefaultViewerDlg dialog(parent);
    dialog.DoModal();
}

void CVxDefaultViewerDlg::OnInitDialog()
{
    // The dialog is opened only while the preference is true, so a ticked box shows the current
    // setting.
    m_remind->SetValue(true);
    FindWindow(kYesId)->SetFocus();
}

void CVxDefaultViewerDlg::OnOK()
{
    // Registration comes before the base call, which goes on to end the dialog.
    DefaultPdfViewer::SetAsDefaultHandler();
    CQzDialog::OnOK();
}

// Saving here rather than in OnOK covers both answers: No with the box cleared also stops later
// questions.
void CVxDefaultViewerDlg::OnDialogEnded(Ending ending)
{
    // The box is read first and its value copied into the guarded block, so that block needs no
    // access to the controls.
    const bool remind = m_remind->GetValue();
    QZ_LOG_AND_GO_ON(kSource, "CVxDefaultViewerDlg::OnDestroy", [remind] {
        VX_ENTRY(gASExtraHFT, ASExtra_CabPutBool)(PrefCabinet(kPreferences).Get(), kRemindKey, remind ? 1 : 0);
    });
    CQzDialog::OnDialogEnded(ending);
}
