/*
 * Computes where a dragged rectangle, or a group of them, ends up, without keeping any state
 * between calls. Each step works from the rectangle as it was when the drag began and the total
 * pointer travel, so rounding and snapping do not add up over a drag. Snapping comes before the
 * bounds check, and the result is normalised last, since a side may have crossed its opposite. For
 * a group, GroupLimits is worked out first and GroupOffset then applies it.
 */
#include "RectangleDrag.h"

#include <algorithm>
#include <cstdlib>

ASInt16 RectangleDrag::MoveAnchor(const AVDevRect& rect, ASInt32 x, ASInt32 y)
{
    // Device y grows downwards, so a larger y is lower. A point exactly on the middle counts as
    // right and lower: (50, 25) in a 100 by 50 rectangle at the origin gives 3.
    const bool left = x < (rect.left + rect.right) / 2, lower = y >= (rect.top + rect.bottom) / 2;
    if (lower) return left ? 4 : 3;
    return left ? 1 : 2;
}

AVDevRect RectangleDrag::Normalised(const AVDevRect& r)
{
    return {std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right), std::max(r.top, r.bottom)};
}

AVDevRect RectangleDrag::Moved(const AVDevRect& r, ASInt32 dx, ASInt32 dy)
{
    return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

AVDevRect RectangleDrag::ShiftedInside(const AVDevRect& rect, const AVDevRect& bounds)
{
    // The left and top checks come last and win when the rectangle is larger than the bounds. With
    // bounds 0 to 100, a rectangle from 20 to 140 first moves to -20 to 100, then to 0 to 120.
    AVDevRect r = rect;
    if (bounds.right < r.right) r = Moved(r, bounds.right - r.right, 0);
    if (r.left < bounds.left) r = Moved(r, bounds.left - r.left, 0);
    if (bounds.bottom < r.bottom) r = Moved(r, 0, bounds.bottom - r.bottom);
    if (r.top < bounds.top) r = Moved(r, 0, bounds.top - r.top);
    return r;
}

AVDevRect RectangleDrag::Step(const AVDevRect& start, ASInt16 type, ASInt16 anchor, const AVDevRect& b, ASInt32 x0,
                              ASInt32 y0, ASInt32 x, ASInt32 y, const SnapRect& snapRect, const SnapPoint& snapPoint)
{
    const ASInt32 dx = x - x0, dy = y - y0;
    AVDevRect r = start;
    const auto keepSides = [&b](AVDevRect& c) {
        c.right = std::min(c.right, b.right);
        c.left = std::max(c.left, b.left);
        c.bottom = std::min(c.bottom, b.bottom);
        c.top = std::max(c.top, b.top);
    };
    // The corner that moves, by type 1 to 4: which of its coordinates are right and bottom.
    const auto corner = [&](ASInt32& cx, ASInt32& cy) {
        // cx and cy refer to fields of r, so the snapped values are already in r when keepSides
        // runs. A grid point beyond the matching bound is pulled back to it.
        cx += dx;
        cy += dy;
        snapPoint(cx, cy);
        keepSides(r);
    };
    switch (type) {
    // The callback gets the start and pointer positions instead of dx and dy; shifting afterwards
    // keeps the size it returned.
    case kMove: r = ShiftedInside(snapRect(x0, y0, x, y, start, anchor), b); break;
    case kTopLeft: corner(r.left, r.top); break;
    case kTopRight: corner(r.right, r.top); break;
    case kBottomRight: corner(r.right, r.bottom); break;
    case kBottomLeft: corner(r.left, r.bottom); break;
    case kTop:
    case kBottom: {
        ASInt32& edge = type == kTop ? r.top : r.bottom;
        edge += dy;
        // The snap callback needs a whole point, so a copy supplies the other coordinate and its
        // snapped value is dropped. The left and right sides stay as they were.
        ASInt32 edgeX = r.left;
        snapPoint(edgeX, edge);
        r.top = std::max(r.top, b.top);
        r.bottom = std::min(r.bottom, b.bottom);
        break;
    }
    case kRight:
    case kLeft: {
        ASInt32& edge = type == kRight ? r.right : r.left;
        edge += dx;
        ASInt32 edgeY = r.bottom;
        snapPoint(edge, edgeY);
        r.right = std::min(r.right, b.right);
        r.left = std::max(r.left, b.left);
        break;
    }
    default: break;
    }
    return Normalised(r);
}

AVDevRect RectangleDrag::StepKeepingAspect(const AVDevRect& start, ASInt16 type, const AVDevRect& b, ASInt32 dx,
                                           ASInt32 dy, ASInt32 cursorY)
{
    const AVDevRect& r = start;
    AVDevRect c = r;
    const double height = r.bottom - r.top;
    // Zero height leaves the ratio at 0, which skips the height calculation below and avoids a
    // division by zero.
    const double ratio = height != 0 ? (r.right - r.left) / height : 0;
    switch (type) {
    case kMove: {
        c = Moved(r, dx, dy);
        // Right and bottom are checked last here, the reverse of ShiftedInside, so an oversized
        // rectangle ends flush with those edges.
        if (c.left < b.left) c = Moved(c, b.left - c.left, 0);
        if (c.right > b.right) c = Moved(c, b.right - c.right, 0);
        if (c.top < b.top) c = Moved(c, 0, b.top - c.top);
        if (c.bottom > b.bottom) c = Moved(c, 0, b.bottom - c.bottom);
        break;
    }
    case kTopLeft:
    case kBottomLeft:
        c.left = std::max(r.left + dx, b.left);
        c.right = std::min(r.right, b.right);
        break;
    case kTopRight:
    case kBottomRight:
        c.left = std::max(r.left, b.left);
        c.right = std::min(r.right + dx, b.right);
        break;
    default: break;
    }
    if (type >= kTopLeft && type <= kBottomLeft && ratio != 0) {
        // The width leads and the height follows; dy plays no part for a corner. A 200 by 100
        // start has ratio 2, so pulling the right side out by 40 gives width 240 and height 120.
        // The pointer's side of the fixed edge decides whether that height goes up or down.
        const auto h = static_cast<ASInt32>((c.right - c.left) / ratio);
        if (type == kTopLeft || type == kTopRight)
            c.top = cursorY > r.bottom ? r.bottom + h : r.bottom - h;
        else
            c.bottom = cursorY > r.top ? r.top + h : r.top - h;
    }
    return Normalised(c);
}

RectangleDrag::Limits RectangleDrag::GroupLimits(const std::vector<AVDevRect>& rects, const AVDevRect& b)
{
    // Starts from the full size of the bounds, which is also the answer for an empty group. With
    // bounds 0 to 100 and rectangles 10 to 30 and 50 to 90, left and right are both 10.
    Limits limits{b.right - b.left, b.right - b.left, b.bottom - b.top, b.bottom - b.top};
    for (const AVDevRect& q : rects) {
        limits.left = std::min(limits.left, q.left - b.left);
        limits.right = std::min(limits.right, b.right - q.right);
        limits.up = std::min(limits.up, q.top - b.top);
        limits.down = std::min(limits.down, b.bottom - q.bottom);
    }
    return limits;
}

wxPoint RectangleDrag::GroupOffset(const Limits& limits, ASInt32 dx, ASInt32 dy, bool oneAxis)
{
    // std::clamp needs its low end no higher than its high end, hence the max. A rectangle
    // sticking out 5 on the left gives left -5, so the offset is at least 5 and the group is
    // brought back in.
    dx = std::clamp(dx, -limits.left, std::max(-limits.left, limits.right));
    dy = std::clamp(dy, -limits.up, std::max(-limits.up, limits.down));
    // Compares the offsets after clamping: a pull of (50, 20) with right limit 10 and down limit
    // 30 becomes (10, 20), then (0, 20).
    if (oneAxis) {
        if (std::abs(dy) <= std::abs(dx))
            dy = 0;
        else
            dx = 0;
    }
    return {dx, dy};
}
