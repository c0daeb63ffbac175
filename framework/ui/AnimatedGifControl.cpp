/*
 * Decodes a GIF and shows it frame by frame. Load resets the state and shows frame 0; each
 * ShowFrame then asks the clock to call it again for the next frame, so playback is a chain of
 * single callbacks rather than a loop.
 */
#include "ui/AnimatedGifControl.h"

#include <wx/dcclient.h>

#include "model/ModuleState.h"
#include "ui/TimerFrameClock.h"

namespace vx::fw {

AnimatedGifControl::AnimatedGifControl(wxWindow* parent, wxWindowID id, const wxPoint& position)
    : wxWindow(parent, id, position, wxDefaultSize), m_clock(std::make_unique<TimerFrameClock>())
{
    // OnPaint clears the whole area itself, so the system need not erase it first, which avoids
    // flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &AnimatedGifControl::OnPaint, this);
}

void AnimatedGifControl::SetClock(std::unique_ptr<FrameClock> clock)
{
    // The old clock may still have a callback waiting for the next frame.
    m_clock->Stop();
    m_clock = std::move(clock);
}

bool AnimatedGifControl::Load(int id, const ResourceModule* module)
{
    if (!module) module = ModuleState::Current();
    // With no module at all the empty span goes to the other overload, which clears the control
    // and returns false.
    return Load(module ? module->FindData(ResourceKind::Gif, id) : std::span<const std::uint8_t>());
}

bool AnimatedGifControl::Load(std::span<const std::uint8_t> bytes)
{
    // Stopped before the animation is replaced, because a pending callback would step through the
    // new frames using the old index.
    m_clock->Stop();
    m_animation = GifAnimation::Decode(bytes);
    m_frame = -1;
    m_bitmap = wxBitmap();
    if (m_animation.Count() == 0) {
        Refresh();
        return false;
    }
    SetInitialSize(m_animation.Size());
    ShowFrame(0);
    return true;
}

void AnimatedGifControl::ShowFrame(int index)
{
    m_frame = index;
    m_bitmap = wxBitmap(m_animation.At(index).image);
    Refresh(false);
    // A single frame needs no timer. The index wraps, so with three frames 2 is followed by 0.
    if (m_animation.Count() > 1)
        m_clock->Start(m_animation.At(index).milliseconds, [this] { ShowFrame((m_frame + 1) % m_animation.Count()); });
}

void AnimatedGifControl::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    dc.SetBackground(GetParent()->GetBackgroundColour());
    dc.Clear();
    if (m_bitmap.IsOk()) dc.DrawBitmap(m_bitmap, 0, 0, true);
}

}  // namespace vx::fw
