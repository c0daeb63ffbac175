/*
 * Stores images of one cell size in order of arrival, so an index stays valid until Clear.
 */
#include "RibbonImageList.h"

#include <cstddef>

namespace vx::ribbon {

const RibbonImage* RibbonImageList::Get(int index) const
{
    if (index < 0 || index >= Count()) return nullptr;
    // Points into the vector, so a later append or Clear can invalidate it.
    return &m_images[static_cast<std::size_t>(index)];
}

int RibbonImageList::Append(const RibbonImage& image)
{
    if (image.width != m_cell.width || image.height != m_cell.height) return -1;
    m_images.push_back(image);
    return Count() - 1;
}

int RibbonImageList::AppendStrip(const RibbonImage& strip)
{
    if (strip.height != m_cell.height || m_cell.width <= 0) return 0;
    // Integer division drops a partial last cell: a strip 50 wide with cells of 16 gives 3 images
    // and ignores 2 columns.
    const int cells = strip.width / m_cell.width;
    for (int c = 0; c < cells; ++c) {
        RibbonImage cell{m_cell.width, m_cell.height, {}};
        cell.pixels.reserve(static_cast<std::size_t>(m_cell.width * m_cell.height));
        for (int y = 0; y < m_cell.height; ++y)
            for (int x = 0; x < m_cell.width; ++x)
                cell.pixels.push_back(strip.pixels[static_cast<std::size_t>(y * strip.width + c * m_cell.width + x)]);
        m_images.push_back(std::move(cell));
    }
    return cells;
}

}  // namespace vx::ribbon
