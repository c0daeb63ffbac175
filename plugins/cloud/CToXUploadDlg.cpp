/*
 * Runs the dialog from waiting for the account's status to the user's decision. The constructor
 * makes all controls at once, hides those that depend on the status and starts the animation.
 * SetStatusResult keeps the count and queues ShowStatus, which picks the controls for that count,
 * enables or disables Upload and calls FitStage, since new labels change the sizes. OnOK and
 * OnCancel then end the dialog with IdOk or IdCancel.
 */
#include "CToXUploadDlg.h"

#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>

#include "cloud/Common/CVeloxCloudService.h"
#include "CloudBrowser.h"
#include "CloudHost.h"
#include "CloudFont.h"
#include "CloudImages.h"
#include "ui/TextContrast.h"
#include "CloudStringIds.h"
#include "CloudStrings.h"
#include "CloudAccountType.h"
#include "ui/LinkButton.h"

namespace {

const wxColour kNumberColour(20, 154, 205);
const wxColour kNoneLeftColour(238, 91, 33);

// The control and its picture share the id; without the picture its words stand in.
wxWindow* PictureOrText(wxWindow* parent, int id, const wchar_t* words)
{
    const wxBitmap picture = CloudPicture(id);
    if (!picture.IsOk()) return new wxStaticText(parent, id, words);
    auto* shown = new wxStaticBitmap(parent, id, picture);
    // The words stay available as a tooltip when the picture takes their place.
    shown->SetToolTip(words);
    return shown;
}

}  // namespace

// m_workflows starts at -1 (unlimited) for a team or premium type and at kCloudStatusWaiting for
// the others. m_statusKnown stays false in both cases until SetStatusResult runs, so Workflows()
// alone does not tell whether a status has come.
CToXUploadDlg::CToXUploadDlg(wxWindow* parent, CloudWorkflowKind kind, CVeloxCloudService& service)
    : CloudWorkflowDialog(parent, kind),
      m_service(service),
      m_workflows(IsUnlimitedAccount(service.GetAccountType()) ? -1 : kCloudStatusWaiting)
{
    wxWindow* area = ClientArea();
    auto* column = new wxBoxSizer(wxVERTICAL);
    for (size_t i = 0; i < std::size(kFeatureIds); ++i) {
        const int text = Texts().features[i];
        // A text id of 0 means the workflow has no such feature line: the control is still made
        // under its id, but empty and hidden.
        auto* line = new wxStaticText(area, kFeatureIds[i], text ? CloudLoadString(text) : std::wstring());
        line->Show(text != 0);
        column->Add(line, 0, wxLEFT | wxRIGHT | wxTOP, 10);
    }
    m_body = new wxStaticText(area, kBodyId, Texts().uploadBody ? CloudLoadString(Texts().uploadBody) : std::wstring());
    column->Add(m_body, 0, wxALL, 10);
    // The pictures and the animation share the number's centre; made first, they lie beneath it.
    m_stage = new wxPanel(area);
    m_waiting = new CloudWaitAnimation(m_stage, kWaitingId);
    m_unlimited = PictureOrText(m_stage, kUnlimitedId, L"Unlimited workflows");
    m_noneLeft = PictureOrText(m_stage, kNoneLeftId, L"Workflows this month");
    m_number = new wxStaticText(m_stage, kNumberId, wxString());
    constexpr int kNumberHeight = 72;
    m_number->SetFont(CloudFontOfHeight(m_number->GetFont(), kNumberHeight));
    m_remaining = new wxStaticText(area, kRemainingLineId, wxString());
    for (wxWindow* w : std::initializer_list<wxWindow*>{m_stage, m_remaining})
        column->Add(w, 0, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT | wxTOP, 6);
    auto* upgrade = new vx::fw::LinkButton(area, kUpgradeLinkId, L"Upgrade your account", wxString());
    // Following the link also cancels the dialog, so going to the upgrade page never starts the
    // upload.
    upgrade->SetClickHandler([this] {
        CloudBrowser::Open(m_service.BuildWebURL(kCloudUpgradePage, nullptr));
        OnCancel();
    });
    m_upgrade = upgrade;
    column->Add(upgrade, 0, wxALIGN_CENTER_HORIZONTAL | wxTOP, 6);
    m_doNotShow = new wxCheckBox(area, kDoNotShowId, L"Do not show this dialog again");
    column->Add(m_doNotShow, 0, wxALL, 10);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    m_upload = new wxButton(area, kUploadId, L"Upload");
    m_upload->SetDefault();
    m_upload->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); });
    buttons->Add(m_upload, 0, wxRIGHT, 6);
    auto* cancel = new wxButton(area, kCancelId, L"Cancel");
    cancel->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); });
    buttons->Add(cancel);
    column->Add(buttons, 0, wxALL | wxALIGN_RIGHT, 10);
    area->SetSizer(column);
    m_unlimited->Hide();
    m_noneLeft->Hide();
    m_upgrade->Hide();
    m_number->Hide();
    m_remaining->Hide();
    m_waiting->Start();
    // Nothing may be uploaded before the status has come, whatever the account type promises.
    m_upload->Disable();
    CentreOnNumber();
    column->SetSizeHints(this);
    AddHeader();
    // A number shown for the first time takes its own font only once it has been on the screen:
    // the stage follows when its size comes out larger than the one it was given.
    m_number->Bind(wxEVT_IDLE, [this](wxIdleEvent& event) {
        event.Skip();
        if (!m_number->IsShown()) return;
        m_number->InvalidateBestSize();
        const wxSize best = m_number->GetBestSize();
        // CentreOnNumber gives the label at least its best size, so this test fails on later idle
        // events and the dialog is not laid out over and over.
        if (best.x > m_number->GetSize().x || best.y > m_number->GetSize().y) FitStage();
    });
}

void CToXUploadDlg::SetStatusResult(int workflows)
{
    m_workflows = workflows;
    m_statusKnown = true;
    // The count is captured by value: the queued call runs later on the user-interface thread,
    // without the registry's lock, and so must not read m_workflows.
    CallAfter([this, workflows] { ShowStatus(workflows); });
}

// A count of 3 shows "3" with the sentence below it, 0 shows "0" with the upgrade link and another
// body text, and -1 shows the unlimited picture without a number. A value outside these cases
// changes no label and leaves Upload disabled.
void CToXUploadDlg::ShowStatus(int n)
{
    if (n != kCloudStatusWaiting) {
        m_waiting->Stop();
        m_waiting->Hide();
    }
    m_number->SetForegroundColour(
        vx::fw::TextContrast::For(vx::fw::TextContrast::BackgroundOf(*m_number), n == 0 ? kNoneLeftColour : kNumberColour));
    if (n == -1) {
        m_unlimited->Show();
        m_number->Hide();
        m_remaining->Hide();
    } else if (n > 0) {
        m_number->SetLabel(wxString::Format(L"%d", n));
        m_remaining->SetLabel(wxString::Format(L"You have %d workflows remaining for this month.", n));
        m_number->Show();
        m_remaining->Show();
        m_noneLeft->Show();
    } else if (n == 0) {
        m_body->SetLabel(CloudLoadString(CloudStringIds::kWorkflowsUsedUp));
        m_upgrade->Show();
        m_number->SetLabel(L"0");
        m_number->Show();
        m_noneLeft->Show();
        m_remaining->Hide();
    }
    // Of the negative values only -1 enables Upload; kCloudStatusWaiting must not.
    m_upload->Enable(n > 0 || n == -1);
    FitStage();
}

void CToXUploadDlg::FitStage()
{
    // Centring comes first because it sets the stage's minimum size, which the sizer reads when it
    // works out the dialog's size.
    CentreOnNumber();
    if (GetSizer()) {
        GetSizer()->SetSizeHints(this);
        Layout();
    }
}

// Works in two passes: the stage first grows to the largest width and the largest height among its
// children, hidden ones included, then each child is centred in it. In a stage of 120 by 90, a
// number of 40 by 72 goes to (40, 9).
void CToXUploadDlg::CentreOnNumber()
{
    // The number is measured in its own font too: the toolkit applies it to the label's best size
    // only once the label has been on the screen.
    const auto sizeOf = [this](wxWindow* w) {
        wxSize size = w->GetBestSize();
        if (w == m_number) size.IncTo(m_number->GetTextExtent(m_number->GetLabel()));
        return size;
    };
    wxSize stage;
    for (wxWindow* w : m_stage->GetChildren()) stage.IncTo(sizeOf(w));
    // The stage has no sizer of its own, so the outer column learns its size only from this
    // minimum.
    m_stage->SetMinSize(stage);
    m_stage->SetSize(stage);
    for (wxWindow* w : m_stage->GetChildren()) {
        const wxSize size = sizeOf(w);
        w->SetSize((stage.x - size.x) / 2, (stage.y - size.y) / 2, size.x, size.y);
    }
}

void CToXUploadDlg::OnOK()
{
    // OnOK is public and can be reached without a click on the button, so the button's state is
    // checked here as well.
    if (!m_upload->IsEnabled()) return;
    // The tick is stored only when the upload goes ahead; Cancel drops it.
    if (m_doNotShow->GetValue()) CloudPutPreference("kVCPShowConvertToWordDlg", false);
    EndDialog(IdOk);
}

void CToXUploadDlg::OnCancel() { EndDialog(IdCancel); }
