#pragma once

#include <vector>

#include "RibbonImage.h"
#include "RibbonSize.h"

namespace vx::ribbon {

// Images of one cell size, addressed by index.
class RibbonImageList {
public:
    explicit RibbonImageList(RibbonSize cell = {16, 16}) : cell_(cell) {}

    RibbonSize CellSize() const { return cell_; }
    int Count() const { return static_cast<int>(images_.size()); }
    const RibbonImage* Get(int index) const;

    // Answers the new image's index, or -1 for an image of another size.
    int Append(const RibbonImage& image);
    // Cuts a strip of cells (left to right) into images; answers how many were added.
    int AppendStrip(const RibbonImage& strip);
    void Clear() { images_.clear(); }

private:
    RibbonSize cell_;
    std::vector<RibbonImage> images_;
};

}  // namespace vx::ribbon
