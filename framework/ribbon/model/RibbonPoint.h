/*
 * Holds a pair of integer coordinates, zero by default and compared member by member.
 */
#pragma once

namespace vx::ribbon {

struct RibbonPoint {
    int x = 0;
    int y = 0;
    bool operator==(const RibbonPoint&) const = default;
};

}  // namespace vx::ribbon
