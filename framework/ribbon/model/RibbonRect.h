/*
 * Gives layout, hit testing and drawing a rectangle kept as four edges, with helpers that return
 * new rectangles and leave the original unchanged.
 */
#pragma once

#include "RibbonPoint.h"
#include "RibbonSize.h"

namespace vx::ribbon {

// Half-open on the right and bottom, like the device rectangles the drawing hooks expect.
struct RibbonRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static RibbonRect FromSize(int x, int y, int width, int height) { return {x, y, x + width, y + height}; }

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    // An empty rectangle contains no point, so a hidden part can be given as {} and is never hit.
    bool Contains(RibbonPoint p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    RibbonPoint Centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    // The result is not clamped: deflating a width of 4 by 3 gives -2, which IsEmpty reports.
    RibbonRect Deflated(int dx, int dy) const { return {left + dx, top + dy, right - dx, bottom - dy}; }
    RibbonRect Offset(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    bool operator==(const RibbonRect&) const = default;
};

}  // namespace vx::ribbon
