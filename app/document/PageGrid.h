// The layout grid of a page: its settings from the preferences, snapping points and rectangles
// to its lines in page space, and the lines to draw in device pixels. Every computation takes
// time independent of the page size and the grid step, so a tiny step or zoom cannot hang.
#pragma once

#include <algorithm>
#include <vector>

#include "VxTypes.h"
#include "tables/ViewerRecords.h"

class PageGrid {
public:
    struct Settings {
        bool show = false;
        bool snap = false;
        COLORREF lineColor = 8421631;  // RGB(255, 128, 128)
        double width = 72, height = 72;  // points between lines
        double leftOffset = 0, topOffset = 0;  // first line from the crop box's left and top edges
        ASInt32 subdivision = 0;  // steps per cell when above 0
    };

    // One line to draw, vertical or horizontal, at a device coordinate.
    struct Line {
        bool vertical;
        double position;
        bool sub;
    };

    // The preferences of the cabinet "kPreferences", read now.
    static Settings ReadPreferences();

    // Snap types: 0 the nearer line on each axis, 9 to 16 the lower or upper line per axis.
    // Page space, y up. Nothing changes when snapping is off or a step is not positive.
    static void SnapPoint(const Settings& settings, const ASDoubleRect& cropBox, double& x, double& y, ASInt16 type);

    // The rectangle moved by the offset, its anchor point (types 1 to 8) moved by `snap`,
    // kept inside the bounds when given and normalised; only moved when snapping is off.
    // `snap` takes a point of device space and snaps it.
    template <typename Snap>
    static AVDevRect SnapRect(bool snapping, const AVDevRect& start, ASInt32 dx, ASInt32 dy, ASInt16 anchor,
                              const AVDevRect* bounds, Snap&& snap);

    // The grid lines inside `visible` of a page of the device size, for a cell of cellWidth by
    // cellHeight device pixels and offsets from the page's top-left corner. Sub-lines are left
    // out where the subdivision cannot make them at least a pixel apart.
    static std::vector<Line> Lines(double cellWidth, double cellHeight, double offsetX, double offsetY,
                                   ASInt32 subdivision, ASInt32 deviceWidth, ASInt32 deviceHeight,
                                   const AVDevRect& visible);

    // The sub-lines' colour: the line colour lightened by 50 %, less while that stays very light.
    static COLORREF SubLineColor(COLORREF lineColor);
    // The colour with its hue, saturation and luminance moved by percentages.
    static COLORREF GetPercentColor(COLORREF color, double hue, double saturation, double luminance);

private:
    struct Interval {
        bool found = false;
        double lower = 0, upper = 0;
    };
    static Interval Find(double origin, double low, double high, double step, double value);
    // The anchor's point of the rectangle and the axes the rectangle follows it along.
    static void AnchorOf(ASInt16 anchor, const AVDevRect& rect, ASInt32& x, ASInt32& y, bool& shiftX, bool& shiftY);
    static void LinesAlong(bool vertical, double cell, double offset, ASInt32 subdivision, ASInt32 extent, double from,
                           double to, std::vector<Line>& lines);
};

template <typename Snap>
AVDevRect PageGrid::SnapRect(bool snapping, const AVDevRect& start, ASInt32 dx, ASInt32 dy, ASInt16 anchor,
                             const AVDevRect* bounds, Snap&& snap)
{
    AVDevRect q{start.left + dx, start.top + dy, start.right + dx, start.bottom + dy};
    if (!snapping) return q;
    bool shiftX = false, shiftY = false;
    ASInt32 x = 0, y = 0;
    AnchorOf(anchor, q, x, y, shiftX, shiftY);
    if (shiftX || shiftY) {
        ASInt32 snappedX = x, snappedY = y;
        snap(snappedX, snappedY);
        const ASInt32 moveX = shiftX ? snappedX - x : 0, moveY = shiftY ? snappedY - y : 0;
        q = {q.left + moveX, q.top + moveY, q.right + moveX, q.bottom + moveY};
    }
    if (bounds) {
        auto shift = [&q](ASInt32 ox, ASInt32 oy) { q = {q.left + ox, q.top + oy, q.right + ox, q.bottom + oy}; };
        if (bounds->right < q.right) shift(bounds->right - q.right, 0);
        if (q.left < bounds->left) shift(bounds->left - q.left, 0);
        if (bounds->bottom < q.bottom) shift(0, bounds->bottom - q.bottom);
        if (q.top < bounds->top) shift(0, bounds->top - q.top);
    }
    return {std::min(q.left, q.right), std::min(q.top, q.bottom), std::max(q.left, q.right), std::max(q.top, q.bottom)};
}
