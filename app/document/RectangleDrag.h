// The geometry of one pass of a rectangle drag, apart from the loop that polls the pointer:
// moving (type 0) or pulling a corner (1 top-left, 2 top-right, 3 bottom-right, 4 bottom-left)
// or a side (5 top, 6 right, 7 bottom, 8 left), snapped to the grid and kept inside bounds;
// the aspect-keeping corner drag; and the group move with its limits.
#pragma once

#include <functional>
#include <vector>

#include <wx/gdicmn.h>

#include "VxTypes.h"
#include "tables/ViewerRecords.h"

class RectangleDrag {
public:
    enum Type : ASInt16 { kMove = 0, kTopLeft, kTopRight, kBottomRight, kBottomLeft, kTop, kRight, kBottom, kLeft };

    // Snaps the moved rectangle at its anchor (start point, pointer, rectangle, anchor).
    using SnapRect = std::function<AVDevRect(ASInt32 x0, ASInt32 y0, ASInt32 x, ASInt32 y, const AVDevRect& rect,
                                             ASInt16 anchor)>;
    // Snaps a device point in place.
    using SnapPoint = std::function<void(ASInt32& x, ASInt32& y)>;

    // The anchor a move snaps at: the quadrant of the start point (1 upper left, 2 upper right,
    // 3 lower right, 4 lower left).
    static ASInt16 MoveAnchor(const AVDevRect& rect, ASInt32 x, ASInt32 y);

    // The rectangle when the pointer went from (x0, y0) to (x, y); normalised.
    static AVDevRect Step(const AVDevRect& start, ASInt16 type, ASInt16 anchor, const AVDevRect& bounds, ASInt32 x0,
                          ASInt32 y0, ASInt32 x, ASInt32 y, const SnapRect& snapRect, const SnapPoint& snapPoint);

    // A corner drag keeping the start's width-to-height ratio, in client pixels with the
    // right and bottom edges outside; a move is kept inside the bounds. cursorY is where the
    // pointer is.
    static AVDevRect StepKeepingAspect(const AVDevRect& start, ASInt16 type, const AVDevRect& bounds, ASInt32 dx,
                                       ASInt32 dy, ASInt32 cursorY);

    // How far a group of rectangles may move inside the bounds: left, right, up, down.
    struct Limits {
        ASInt32 left, right, up, down;
    };
    static Limits GroupLimits(const std::vector<AVDevRect>& rects, const AVDevRect& bounds);
    // The offset of a group move within the limits; with oneAxis the smaller offset is dropped
    // (the vertical one on a tie).
    static wxPoint GroupOffset(const Limits& limits, ASInt32 dx, ASInt32 dy, bool oneAxis);

    static AVDevRect Normalised(const AVDevRect& rect);
    static AVDevRect Moved(const AVDevRect& rect, ASInt32 dx, ASInt32 dy);
    // Shifted whole into the bounds: right, left, bottom, top in that order.
    static AVDevRect ShiftedInside(const AVDevRect& rect, const AVDevRect& bounds);
};
