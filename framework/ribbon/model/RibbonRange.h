#pragma once

#include <algorithm>

namespace vx::ribbon {

// A position kept inside a range, as sliders and progress bars hold it.
class RibbonRange {
public:
    int Min() const { return min_; }
    int Max() const { return max_; }
    int Pos() const { return pos_; }
    int Span() const { return std::max(max_ - min_, 1); }
    void SetRange(int minimum, int maximum)
    {
        min_ = std::min(minimum, maximum);
        max_ = std::max(minimum, maximum);
        pos_ = std::clamp(pos_, min_, max_);
    }
    void SetPos(int pos) { pos_ = std::clamp(pos, min_, max_); }

private:
    int min_ = 0;
    int max_ = 100;
    int pos_ = 0;
};

}  // namespace vx::ribbon
