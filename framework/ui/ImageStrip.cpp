/*
 * Computes cells from the strip's width on each call.
 */
#include "ui/ImageStrip.h"

namespace vx::fw {

ImageStrip::ImageStrip(const wxBitmap& strip, int cellWidth) : m_strip(strip), m_cellWidth(cellWidth) {}

int ImageStrip::Count() const
{
    // Pixels left over form no cell: width 50 with cells of 16 gives 3.
    return m_strip.IsOk() && m_cellWidth > 0 ? m_strip.GetWidth() / m_cellWidth : 0;
}

wxBitmap ImageStrip::Cell(int index) const
{
    if (index < 0 || index >= Count()) return wxBitmap();
    return m_strip.GetSubBitmap(wxRect(index * m_cellWidth, 0, m_cellWidth, m_strip.GetHeight()));
}

}  // namespace vx::fw
