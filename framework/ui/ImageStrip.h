// A horizontal strip of equally wide images (tool-bar and menu icons) cut into cells.
#pragma once

#include <wx/bitmap.h>

namespace vx::fw {

class ImageStrip {
public:
    ImageStrip() = default;
    ImageStrip(const wxBitmap& strip, int cellWidth);

    int Count() const;
    // An invalid bitmap for an index outside the strip.
    wxBitmap Cell(int index) const;
    wxSize CellSize() const { return wxSize(m_cellWidth, m_strip.IsOk() ? m_strip.GetHeight() : 0); }

private:
    wxBitmap m_strip;
    int m_cellWidth = 0;
};

}  // namespace vx::fw
