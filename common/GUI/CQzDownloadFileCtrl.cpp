/*
 * Runs one download behind a modal dialog. Download creates the target file, starts a worker
 * thread on the transfer and blocks in DoModal, while a timer on the GUI thread polls the
 * transfer's counters. The worker never touches a control: it stores its result and raises m_done,
 * and OnTick then ends the dialog. Cancelling only asks the transfer to stop, so the dialog stays
 * until the worker is through.
 */
#include "CQzDownloadFileCtrl.h"

#include <algorithm>
#include <thread>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>

#include "QzDownloadTarget.h"
#include "model/StringFormat.h"
#include "ui/ImageResources.h"

namespace {

constexpr int kIconResource = 18151;
constexpr int kTickMilliseconds = 50;
constexpr int kGaugeRange = 1000;
constexpr int64_t kMegabyte = 1048576;

}  // namespace

CQzDownloadFileCtrl::CQzDownloadFileCtrl(wxWindow* parent)
    : Dialog(parent, "Downloading File", false, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX),
      m_text(new wxStaticText(ClientArea(), kTextId, wxEmptyString, wxDefaultPosition, wxSize(320, -1),
                              wxST_ELLIPSIZE_MIDDLE)),
      m_progress(new wxGauge(ClientArea(), kProgressId, kGaugeRange)),
      m_timer(this)
{
    auto* icon = new wxStaticBitmap(ClientArea(), kIconId, vx::fw::ImageResources::Icon(kIconResource));
    auto* cancel = new wxButton(ClientArea(), kCancelId, "Cancel");
    cancel->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); });
    auto* texts = new wxBoxSizer(wxVERTICAL);
    texts->Add(m_text, 0, wxEXPAND | wxBOTTOM, 8);
    texts->Add(m_progress, 0, wxEXPAND);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(icon, 0, wxRIGHT, 12);
    row->Add(texts, 1, wxEXPAND);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(row, 0, wxEXPAND | wxALL, 12);
    column->Add(cancel, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 12);
    ClientArea()->SetSizer(column);
    Bind(wxEVT_TIMER, &CQzDownloadFileCtrl::OnTick, this);
}

void CQzDownloadFileCtrl::OnInitDialog()
{
    m_text->SetLabelText(m_displayName);
    // Centred over the main window: one at x 100 and 1000 wide puts a 400-wide dialog at 400.
    if (wxWindow* main = wxTheApp ? wxTheApp->GetTopWindow() : nullptr; main && main != this) {
        const wxRect over = main->GetScreenRect();
        Move(over.x + (over.width - GetSize().x) / 2, over.y + (over.height - GetSize().y) / 2);
    }
}

int32_t CQzDownloadFileCtrl::Download()
{
    const std::wstring name = QzDownloadFileName(url.ToStdWstring());
    m_displayName = name;
    int fd = -1;
    m_targetPath = QzCreateDownloadTarget(folder.ToStdWstring(), name, fd);
    // Without a target file there is nothing to transfer, so no dialog appears.
    if (m_targetPath.empty()) return CQzFileDownload::kFailed;
    m_transfer = std::make_unique<CQzFileDownload>(url.ToStdString(wxConvUTF8), m_targetPath.ToStdWstring(), fd);
    int32_t result = CQzFileDownload::kFailed;
    m_done = false;
    // The worker writes to a local of this function, so the join below must come before result is
    // read or the function returns.
    std::thread worker([this, &result] {
        result = m_transfer->Run();
        m_done = true;
    });
    m_timer.Start(kTickMilliseconds);
    DoModal();
    m_timer.Stop();
    worker.join();
    // The transfer has removed its file unless it succeeded, so the path must not outlive it.
    if (result != CQzFileDownload::kOk) m_targetPath.clear();
    return result;
}

void CQzDownloadFileCtrl::OnCancel()
{
    // The dialog ends when the transfer has stopped and removed its file.
    m_cancelled = true;
    if (m_transfer) m_transfer->Cancel();
}

void CQzDownloadFileCtrl::OnTick(wxTimerEvent&)
{
    ShowProgress(m_transfer->Total(), m_transfer->Received());
    // The timer starts before DoModal, hence the IsModal check; a finished transfer is picked up
    // at a later tick.
    if (m_done && IsModal()) EndDialog(m_cancelled ? IdCancel : IdOk);
}

void CQzDownloadFileCtrl::ShowProgress(int64_t total, int64_t received)
{
    if (total != m_total) {
        m_total = total;
        // One percent of the total, at least 1 to keep the divisions below valid when the size is
        // unknown.
        m_step = std::max<int64_t>(1, total / 100);
    }
    // Redraws only when another whole step has arrived; m_position starts at -1 so that the first
    // call always draws. For 50 MB the step is 524288 bytes, and 25 MB received sets the gauge to
    // 500 of 1000.
    if (m_position >= 0 && received / m_step == m_position / m_step) return;
    m_position = received;
    if (total > 0)
        m_progress->SetValue(static_cast<int>(std::min<int64_t>(kGaugeRange, received * kGaugeRange / total)));
    else
        m_progress->Pulse();
    m_text->SetLabelText(vx::fw::StringFormat::Format(L"%s (%dMB of %d MB copied)", m_displayName.wc_str(),
                                                  static_cast<int>(received / kMegabyte),
                                                  static_cast<int>(std::max<int64_t>(total, 0) / kMegabyte)));
}
