// A small dialog that downloads one file from a web address into a folder, with a progress bar
// and a Cancel button. The rest of the program waits while it runs; the transfer itself runs on
// a worker thread. The file name comes from the address, made safe and unique in the folder.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include <wx/gauge.h>
#include <wx/stattext.h>
#include <wx/timer.h>

#include "CQzFileDownload.h"
#include "ui/Dialog.h"

class CQzDownloadFileCtrl : public vx::fw::Dialog {
public:
    static constexpr int kProgressId = 20100;
    static constexpr int kTextId = 20101;
    static constexpr int kIconId = 20102;
    static constexpr int kCancelId = 20103;

    explicit CQzDownloadFileCtrl(wxWindow* parent);

    // Set by the caller.
    wxString url;
    wxString folder;

    // CQzFileDownload's results: kOk, kAborted when the user cancelled, kFailed otherwise.
    int32_t Download();
    // The file written; empty until a download made one.
    const wxString& GetTargetPath() const { return m_targetPath; }
    const wxString& GetDisplayName() const { return m_displayName; }
    // What the progress line shows now.
    wxString GetProgressText() const { return m_text->GetLabel(); }

    void OnCancel() override;
    // Enter does not end a download.
    void OnOK() override {}

protected:
    void OnInitDialog() override;

private:
    void OnTick(wxTimerEvent& event);
    void ShowProgress(int64_t total, int64_t received);

    wxStaticText* m_text;
    wxGauge* m_progress;
    wxTimer m_timer;
    wxString m_displayName;
    wxString m_targetPath;
    std::unique_ptr<CQzFileDownload> m_transfer;
    std::atomic<bool> m_done = false;
    int64_t m_total = -1;
    int64_t m_step = 1;
    int64_t m_position = -1;
    bool m_cancelled = false;
};
