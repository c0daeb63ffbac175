#pragma once

#include <algorithm>

namespace vx::ribbon {

// A position kept inside a range, as sliders and progress bars hold it.
class RibbonRange {
public:
    int Min() const { return m_min; }
    int Max() const { return m_max; }
    int Pos() const { return m_pos; }
    int Span() const { return std::max(m_max - m_min, 1); }
    void SetRange(int minimum, int maximum)
    {
        m_min = std::min(minimum, maximum);
        m_max = std::max(minimum, maximum);
        m_pos = std::clamp(m_pos, m_min, m_max);
    }
    void SetPos(int pos) { m_pos = std::clamp(pos, m_min, m_max); }

private:
    int m_min = 0;
    int m_max = 100;
    int m_pos = 0;
};

}  // namespace vx::ribbon
