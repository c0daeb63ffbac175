#pragma once

#include <algorithm>
#include <vector>

namespace vxbench {

// The middle value (the upper one of an even count); 0 for none.
inline double Median(std::vector<double> values)
{
    if (values.empty()) return 0;
    auto middle = values.begin() + values.size() / 2;
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// The value below which the fraction of the values lies (nearest rank); 0 for none.
inline double Percentile(std::vector<double> values, double fraction)
{
    if (values.empty()) return 0;
    auto rank = values.begin() + static_cast<long>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    std::nth_element(values.begin(), rank, values.end());
    return *rank;
}

}  // namespace vxbench
