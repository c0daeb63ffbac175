#pragma once

#include <vector>

#include "RibbonImage.h"
#include "RibbonSize.h"

namespace vx::ribbon {

// Images of one cell size, addressed by index.
class RibbonImageList {
public:
    explicit RibbonImageList(RibbonSize cell = {16, 16}) : m_cell(cell) {}

    RibbonSize CellSize() const { return m_cell; }
    int Count() const { return static_cast<int>(m_images.size()); }
    const RibbonImage* Get(int index) const;

    // Answers the new image's index, or -1 for an image of another size.
    int Append(const RibbonImage& image);
    // Cuts a strip of cells (left to right) into images; answers how many were added.
    int AppendStrip(const RibbonImage& strip);
    void Clear() { m_images.clear(); }

private:
    RibbonSize m_cell;
    std::vector<RibbonImage> m_images;
};

}  // namespace vx::ribbon
