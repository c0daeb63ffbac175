/*
 * Turns GIF bytes into full-size frames that can be shown without their predecessors. Decode keeps
 * one canvas for the whole run: each partial image is pasted on it, a copy is stored as the frame,
 * and then the disposal method prepares the canvas for the next one.
 */
#include "ui/GifAnimation.h"

#include <algorithm>

#include <wx/gifdecod.h>
#include <wx/mstream.h>

namespace vx::fw {

namespace {

wxImage TransparentImage(const wxSize& size)
{
    wxImage image(size);
    image.InitAlpha();
    std::fill_n(image.GetAlpha(), size.x * size.y, 0);
    return image;
}

void ClearRect(wxImage& canvas, const wxRect& rect)
{
    // Clipped first, since a frame may reach beyond the canvas, where no pixel may be set.
    const wxRect area = rect.Intersect(wxRect(canvas.GetSize()));
    for (int y = area.y; y < area.GetBottom() + 1; ++y)
        for (int x = area.x; x < area.GetRight() + 1; ++x) canvas.SetAlpha(x, y, 0);
}

}  // namespace

GifAnimation GifAnimation::Decode(std::span<const std::uint8_t> bytes)
{
    GifAnimation animation;
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    wxGIFDecoder decoder;
    if (bytes.empty() || decoder.LoadGIF(stream) != wxGIF_OK || decoder.GetFrameCount() == 0) return animation;
    animation.m_size = decoder.GetAnimationSize();
    wxImage canvas = TransparentImage(animation.m_size);
    for (unsigned int i = 0; i < decoder.GetFrameCount(); ++i) {
        const wxAnimationDisposal disposal = decoder.GetDisposalMethod(i);
        // Saved before the paste, as this disposal takes the frame away again.
        const wxImage before = disposal == wxANIM_TOPREVIOUS ? canvas.Copy() : wxImage();
        wxImage part;
        // One undecodable frame discards those already composed, so callers get a whole animation
        // or none.
        if (!decoder.ConvertToImage(i, &part)) return GifAnimation();
        part.InitAlpha();  // the transparent colour becomes alpha 0
        canvas.Paste(part, decoder.GetFramePosition(i).x, decoder.GetFramePosition(i).y, wxIMAGE_ALPHA_BLEND_COMPOSE);
        const long delay = decoder.GetDelay(i);
        animation.m_frames.push_back({canvas.Copy(), static_cast<int>(std::max<long>(delay, ShortestDelay))});
        if (disposal == wxANIM_TOPREVIOUS) canvas = before;
        // Background here means transparent, and just the frame's own rectangle is cleared.
        if (disposal == wxANIM_TOBACKGROUND)
            ClearRect(canvas, wxRect(decoder.GetFramePosition(i), decoder.GetFrameSize(i)));
    }
    return animation;
}

}  // namespace vx::fw
