// A control that plays an animated GIF from the resources, drawn at its top-left corner in
// its own size. Each frame stays for its delay, then the next follows, the first after the last.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include <wx/bitmap.h>
#include <wx/window.h>

#include "model/ResourceModule.h"
#include "ui/FrameClock.h"
#include "ui/GifAnimation.h"

namespace vx::fw {

class AnimatedGifControl : public wxWindow {
public:
    AnimatedGifControl(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition);

    // The module's GIF resource (the current module unless given); false when it is missing
    // or does not decode, and then nothing is shown.
    bool Load(int id, const ResourceModule* module = nullptr);
    bool Load(std::span<const std::uint8_t> bytes);
    // Frames follow on timers unless another clock is given (before Load).
    void SetClock(std::unique_ptr<FrameClock> clock);

    const GifAnimation& Animation() const { return m_animation; }
    int CurrentFrame() const { return m_frame; }

protected:
    wxSize DoGetBestSize() const override { return m_animation.Size(); }

private:
    void ShowFrame(int index);
    void OnPaint(wxPaintEvent& event);

    GifAnimation m_animation;
    wxBitmap m_bitmap;
    int m_frame = -1;
    std::unique_ptr<FrameClock> m_clock;
};

}  // namespace vx::fw
