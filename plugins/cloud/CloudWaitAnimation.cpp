/*
 * Cuts the strip into bitmaps once, when the window is built; after Start a timer moves to the
 * next frame and asks for a repaint, and OnPaint draws that frame over the parent's background
 * colour.
 */
#include "CloudWaitAnimation.h"

#include <wx/dcbuffer.h>

#include "CloudImages.h"

namespace {

constexpr int kFrames = 2017;
constexpr int kFrameMs = 80;

}  // namespace

CloudWaitAnimation::CloudWaitAnimation(wxWindow* parent, wxWindowID id) : wxWindow(parent, id), m_timer(this)
{
    // The number of frames so far is the index of the next cell; the first invalid bitmap ends the
    // loop.
    for (wxBitmap frame = CloudStripCell(kFrames, 0); frame.IsOk(); frame = CloudStripCell(kFrames, FrameCount()))
        m_frames.push_back(frame);
    const wxSize size = m_frames.empty() ? wxSize(1, 1) : m_frames.front().GetSize();
    SetInitialSize(size);
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CloudWaitAnimation::OnPaint, this);
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
        // With three frames, 2 is followed by (2 + 1) % 3 = 0. The lower bound of 1 prevents a
        // division by zero when no frame was loaded.
        m_shown = (m_shown + 1) % std::max<size_t>(1, m_frames.size());
        Refresh();
    });
}

void CloudWaitAnimation::Start()
{
    if (m_frames.size() > 1) m_timer.Start(kFrameMs);
}

void CloudWaitAnimation::Stop() { m_timer.Stop(); }

void CloudWaitAnimation::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(GetParent()->GetBackgroundColour()));
    dc.Clear();
    if (!m_frames.empty()) dc.DrawBitmap(m_frames[m_shown], 0, 0, true);
}
