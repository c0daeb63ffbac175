#include "RibbonImageList.h"

#include <cstddef>

namespace vx::ribbon {

const RibbonImage* RibbonImageList::Get(int index) const
{
    if (index < 0 || index >= Count()) return nullptr;
    return &images_[static_cast<std::size_t>(index)];
}

int RibbonImageList::Append(const RibbonImage& image)
{
    if (image.width != cell_.width || image.height != cell_.height) return -1;
    images_.push_back(image);
    return Count() - 1;
}

int RibbonImageList::AppendStrip(const RibbonImage& strip)
{
    if (strip.height != cell_.height || cell_.width <= 0) return 0;
    const int cells = strip.width / cell_.width;
    for (int c = 0; c < cells; ++c) {
        RibbonImage cell{cell_.width, cell_.height, {}};
        cell.pixels.reserve(static_cast<std::size_t>(cell_.width * cell_.height));
        for (int y = 0; y < cell_.height; ++y)
            for (int x = 0; x < cell_.width; ++x)
                cell.pixels.push_back(strip.pixels[static_cast<std::size_t>(y * strip.width + c * cell_.width + x)]);
        images_.push_back(std::move(cell));
    }
    return cells;
}

}  // namespace vx::ribbon
