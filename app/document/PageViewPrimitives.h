// The page view's immediate drawing in device pixels of the working page: filled rectangles
// that include their right and bottom edge, outlines with dashes and handles, and polygons, in
// the page-view colour on any cairo context (the back buffer, or a memory surface in tests).
// Edges fall on whole pixels: no antialiasing.
#pragma once

#include <cairo.h>

#include <vector>

#include <wx/gdicmn.h>

#include "VxTypes.h"
#include "tables/ViewerRecords.h"

class PageViewPrimitives {
public:
    // Longest dash pattern an outline takes.
    static constexpr ASInt32 kMaxDashes = 16;
    // Side of a drag handle less one (handles are filled rectangles).
    static constexpr ASInt32 kHandleSize = 4;

    static void FillRect(cairo_t* cr, const AVDevRect& rect, COLORREF color);
    // Nothing when the width is below 1, or when a dash pattern has no length.
    static void StrokeOutline(cairo_t* cr, const AVDevRect& rect, double width, const double* dashes, ASInt32 count,
                              COLORREF color);
    // A thin (1) or normal (2) outline with the corner handles and, with middle, the side ones.
    static void OutlineWithHandles(cairo_t* cr, const AVDevRect& rect, bool middle, bool thin, const double* dashes,
                                   ASInt32 count, COLORREF color);
    // Filled (even-odd) with a black one-pixel edge, or as a dashed closed outline.
    static void Polygon(cairo_t* cr, const std::vector<wxPoint>& points, bool outline, COLORREF color);

    // Where the handles of a rectangle stand: the corners, then with middle the sides' centres.
    static std::vector<AVDevRect> Handles(const AVDevRect& rect, bool middle);
    // The four strips of an outline of the width.
    static std::vector<AVDevRect> OutlineStrips(const AVDevRect& rect, ASInt32 width);

private:
    static void SetColor(cairo_t* cr, COLORREF color);
};
