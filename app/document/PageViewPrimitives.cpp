/*
 * Draws rectangles, outlines and polygons on a cairo context, each fill or stroke between
 * cairo_save and cairo_restore, so the caller's colour, pen and dashes come back afterwards. The
 * path is not part of that saved state: a fill or stroke empties it, so a path the caller had
 * begun does not survive. Handles and OutlineStrips only compute rectangles, and
 * OutlineWithHandles fills the former over the stroked outline. No state is kept between calls.
 */
#include "PageViewPrimitives.h"

#include <algorithm>
#include <cmath>

namespace {

// Dashes of the polygon outline.
constexpr double kPolygonDash[] = {18, 6};

// The path through pixel centres, so that a line of width 1 covers one row or column.
void ClosedPath(cairo_t* cr, const std::vector<wxPoint>& points)
{
    // Once the old path is cleared there is no current point, so the first cairo_line_to acts as a
    // move.
    cairo_new_path(cr);
    for (const wxPoint& point : points) cairo_line_to(cr, point.x + 0.5, point.y + 0.5);
    cairo_close_path(cr);
}

}  // namespace

void PageViewPrimitives::SetColor(cairo_t* cr, COLORREF color)
{
    // COLORREF keeps red in its lowest byte, then green, then blue: 0x0000FF gives (1, 0, 0), pure
    // red.
    cairo_set_source_rgb(cr, (color & 0xFF) / 255.0, (color >> 8 & 0xFF) / 255.0, (color >> 16 & 0xFF) / 255.0);
}

void PageViewPrimitives::FillRect(cairo_t* cr, const AVDevRect& rect, COLORREF color)
{
    cairo_save(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    SetColor(cr, color);
    // The added 1 takes in the far edges: left 10 and right 14 fill five columns.
    cairo_rectangle(cr, rect.left, rect.top, rect.right + 1 - rect.left, rect.bottom + 1 - rect.top);
    cairo_fill(cr);
    cairo_restore(cr);
}

void PageViewPrimitives::StrokeOutline(cairo_t* cr, const AVDevRect& rect, double width, const double* dashes,
                                       ASInt32 count, COLORREF color)
{
    if (width < 1) return;
    std::vector<double> pattern;
    if (dashes && count > 0) {
        // Rounding comes before the tests, so {0.4, 0.3} becomes {0, 0} and draws nothing. cairo
        // answers a negative or all-zero pattern with an error status that sticks to the context
        // and stops later drawing.
        for (ASInt32 i = 0; i < std::min(count, kMaxDashes); ++i) pattern.push_back(std::round(dashes[i]));
        // A pattern without length, or with a negative one, makes no pen.
        if (std::all_of(pattern.begin(), pattern.end(), [](double d) { return d == 0; }) ||
            std::any_of(pattern.begin(), pattern.end(), [](double d) { return d < 0; }))
            return;
    }
    AVDevRect r = rect;
    // Moves the path inwards for wider pens. With {10, 10, 20, 20}, width 1 runs from 10 to 19 and
    // width 2 from 11 to 19, before the half-pixel shift.
    if (const ASInt32 e = static_cast<ASInt32>(width * 0.5); e > 0) {
        r.left += e;
        r.top += e;
        r.right -= e - 1;
        r.bottom -= e - 1;
    }
    cairo_save(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    SetColor(cr, color);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    // Square caps would lengthen each dash by half the pen width at both ends and eat into the
    // gaps.
    cairo_set_line_cap(cr, pattern.empty() ? CAIRO_LINE_CAP_SQUARE : CAIRO_LINE_CAP_BUTT);
    if (!pattern.empty()) cairo_set_dash(cr, pattern.data(), static_cast<int>(pattern.size()), 0);
    ClosedPath(cr, {{r.left, r.top}, {r.right - 1, r.top}, {r.right - 1, r.bottom - 1}, {r.left, r.bottom - 1}});
    cairo_stroke(cr);
    cairo_restore(cr);
}

void PageViewPrimitives::OutlineWithHandles(cairo_t* cr, const AVDevRect& rect, bool middle, bool thin,
                                            const double* dashes, ASInt32 count, COLORREF color)
{
    // A dash pattern that StrokeOutline rejects suppresses the outline only; the handles are still
    // filled.
    StrokeOutline(cr, rect, thin ? 1 : 2, dashes, count, color);
    for (const AVDevRect& handle : Handles(rect, middle)) FillRect(cr, handle, color);
}

void PageViewPrimitives::Polygon(cairo_t* cr, const std::vector<wxPoint>& points, bool outline, COLORREF color)
{
    if (points.empty()) return;
    cairo_save(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    SetColor(cr, color);
    if (outline) {
        cairo_set_line_width(cr, 1);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
        cairo_set_dash(cr, kPolygonDash, 2, 0);
        ClosedPath(cr, points);
        cairo_stroke(cr);
    } else {
        // The fill follows the points without ClosedPath's half-pixel shift. The edge is stroked
        // afterwards, or the fill would cover part of it.
        cairo_new_path(cr);
        for (const wxPoint& point : points) cairo_line_to(cr, point.x, point.y);
        cairo_close_path(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_fill(cr);
        // The edge in the port's own pen: one pixel of black.
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_set_line_width(cr, 1);
        ClosedPath(cr, points);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// For {0, 0, 100, 60} the top-right corner gives {96, 0, 100, 4} and the left side's centre {0,
// 28, 4, 32}; FillRect makes each five pixels square.
std::vector<AVDevRect> PageViewPrimitives::Handles(const AVDevRect& r, bool middle)
{
    constexpr ASInt32 s = kHandleSize, h = kHandleSize / 2;
    std::vector<AVDevRect> handles = {{r.left, r.top, r.left + s, r.top + s},
                                      {r.right - s, r.top, r.right, r.top + s},
                                      {r.left, r.bottom - s, r.left + s, r.bottom},
                                      {r.right - s, r.bottom - s, r.right, r.bottom}};
    if (middle) {
        const ASInt32 cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
        handles.insert(handles.end(), {{r.left, cy - h, r.left + s, cy + h},
                                       {cx - h, r.top, cx + h, r.top + s},
                                       {r.right - s, cy - h, r.right, cy + h},
                                       {cx - h, r.bottom - s, cx + h, r.bottom}});
    }
    return handles;
}

// Strips run the full length of their sides, so neighbours overlap in the corners.
std::vector<AVDevRect> PageViewPrimitives::OutlineStrips(const AVDevRect& r, ASInt32 w)
{
    return {{r.left, r.top, r.left + w, r.bottom},
            {r.left, r.top, r.right, r.top + w},
            {r.right - w, r.top, r.right, r.bottom},
            {r.left, r.bottom - w, r.right, r.bottom}};
}
