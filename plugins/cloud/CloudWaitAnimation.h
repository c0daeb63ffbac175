// The upload dialog's wait animation: the frames of the strip 2017 (square cells as high as the
// strip) shown one after the other, round and round, while it runs.
#pragma once

#include <vector>

#include <wx/bitmap.h>
#include <wx/timer.h>
#include <wx/window.h>

class CloudWaitAnimation : public wxWindow {
public:
    CloudWaitAnimation(wxWindow* parent, wxWindowID id);

    void Start();
    void Stop();
    bool IsRunning() const { return m_timer.IsRunning(); }
    size_t FrameCount() const { return m_frames.size(); }

private:
    void OnPaint(wxPaintEvent& event);

    std::vector<wxBitmap> m_frames;
    size_t m_shown = 0;
    wxTimer m_timer;
};
