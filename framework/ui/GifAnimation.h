// The frames of an animated GIF, each composed over the ones before it as the file's disposal
// methods say, with the time it stays on screen (a delay below 10 ms counts as 10 ms).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <wx/image.h>

namespace vx::fw {

class GifAnimation {
public:
    static constexpr int ShortestDelay = 10;

    struct Frame {
        wxImage image;
        int milliseconds;
    };

    // No frames when the bytes are not a GIF.
    static GifAnimation Decode(std::span<const std::uint8_t> bytes);

    int Count() const { return static_cast<int>(m_frames.size()); }
    const Frame& At(int index) const { return m_frames.at(index); }
    wxSize Size() const { return m_size; }

private:
    std::vector<Frame> m_frames;
    wxSize m_size;
};

}  // namespace vx::fw
