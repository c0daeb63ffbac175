/*
 * Works out a grid in two ways: the lines next to a point in page space, for snapping, and the
 * lines crossing a visible area in device pixels, for drawing. Both bring the offset within one
 * step through ReduceOffset and then find line numbers by division instead of walking the page.
 * SnapPoint asks Find for an interval per axis and picks a side by type; Lines thins the
 * subdivision and runs LinesAlong per axis. No state is kept between calls.
 */
#include "PageGrid.h"

#include <cmath>

#include "host/HostApplication.h"
#include "Pdf/QzColorSpace.h"
#include "VxTableCells.h"
#include "tables/ASExtraTable.h"

namespace {

// What remains of an offset after whole steps are taken off while it exceeds one step.
double ReduceOffset(double offset, double step)
{
    // An exact multiple leaves a whole step, not 0: with step 72, 100 becomes 28 and 144 becomes
    // 72. Offsets up to one step, negative ones included, pass unchanged.
    if (offset <= step) return offset;
    return offset - (std::ceil(offset / step) - 1) * step;
}

// Bytes of a colour: red in the low byte.
unsigned char Channel(COLORREF color, int index)
{
    return static_cast<unsigned char>(color >> (8 * index) & 0xFF);
}

}  // namespace

PageGrid::Settings PageGrid::ReadPreferences()
{
    Settings settings;
    const Cab cab = TheHostApplication().preferences.GetCab("kPreferences");
    if (!cab) return settings;
    const auto flag = [cab](const char* key) { return VX_ENTRY(gASExtraHFT, ASExtra_CabGetBool)(cab, key, 0) != 0; };
    const auto number = [cab](const char* key, double value) {
        return VX_ENTRY(gASExtraHFT, ASExtra_CabGetDouble)(cab, key, value);
    };
    settings.show = flag("kPrefGridShow");
    settings.snap = flag("kPrefGridSnapTo");
    settings.lineColor = static_cast<COLORREF>(
        VX_ENTRY(gASExtraHFT, ASExtra_CabGetInt)(cab, "kPrefGridLineColor", static_cast<ASInt32>(settings.lineColor)));
    settings.width = number("kPrefGridWidth", settings.width);
    settings.height = number("kPrefGridHeight", settings.height);
    settings.leftOffset = number("kPrefGridLeftOffset", settings.leftOffset);
    settings.topOffset = number("kPrefGridTopOffset", settings.topOffset);
    settings.subdivision = VX_ENTRY(gASExtraHFT, ASExtra_CabGetInt)(cab, "kPrefGridSubdivision", 0);
    return settings;
}

// The lines on either side of the value: first looking up from the origin (below `high`), then
// down from it (above `low`); a line found looking down wins. On a line, looking up finds the
// cell that ends there.
PageGrid::Interval PageGrid::Find(double origin, double low, double high, double step, double value)
{
    Interval interval;
    if (value >= origin) {
        // With origin 10 and step 20, value 35 gives ceil(0.25) = 1, so n is 30 and the interval
        // 30 to 50; value 50 gives the same interval.
        const double n = origin + std::max(0.0, std::ceil((value - step - origin) / step)) * step;
        if (n < high && n <= value) interval = {true, n, n + step};
    }
    if (value <= origin) {
        const double l = origin - std::max(0.0, std::ceil((origin - step - value) / step)) * step;
        if (l > low && l - step <= value) interval = {true, l - step, l};
    }
    return interval;
}

void PageGrid::SnapPoint(const Settings& settings, const ASDoubleRect& cropBox, double& x, double& y, ASInt16 type)
{
    if (!settings.snap) return;
    double stepX = settings.width, stepY = settings.height;
    if (settings.subdivision > 0) {
        stepX /= settings.subdivision;
        stepY /= settings.subdivision;
    }
    if (!(stepX > 0) || !(stepY > 0)) return;
    const double minX = std::min(cropBox.left, cropBox.right), maxX = std::max(cropBox.left, cropBox.right);
    const double minY = std::min(cropBox.bottom, cropBox.top), maxY = std::max(cropBox.bottom, cropBox.top);
    // The top offset counts down from the larger y because y points up. Both offsets are reduced
    // by the subdivided step, so points snap to sub-lines too.
    const Interval ix = Find(minX + ReduceOffset(settings.leftOffset, stepX), minX, maxX, stepX, x);
    const Interval iy = Find(maxY - ReduceOffset(settings.topOffset, stepY), minY, maxY, stepY, y);
    // Per type: x from lower (-1), upper (1), nearer (2) or unchanged (0); then y.
    static constexpr int kChoices[][2] = {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}};
    int choiceX = 0, choiceY = 0;
    // Types other than 0 and 9 to 16 leave the point where it is. Type 12 reads row 3, {1, 0}: x
    // goes to its upper line and y stays.
    if (type == 0) {
        choiceX = choiceY = 2;
    } else if (type >= 9 && type <= 16) {
        choiceX = kChoices[type - 9][0];
        choiceY = kChoices[type - 9][1];
    }
    const auto apply = [](const Interval& interval, int choice, double& value) {
        if (!interval.found || choice == 0) return;
        // A tie goes up: 40 between 30 and 50 becomes 50.
        if (choice == 2)
            value = value - interval.lower < interval.upper - value ? interval.lower : interval.upper;
        else
            value = choice < 0 ? interval.lower : interval.upper;
    };
    apply(ix, choiceX, x);
    apply(iy, choiceY, y);
}

void PageGrid::AnchorOf(ASInt16 anchor, const AVDevRect& rect, ASInt32& x, ASInt32& y, bool& shiftX, bool& shiftY)
{
    struct Anchor {
        bool right, bottom, alongX, alongY;
    };
    static constexpr Anchor kAnchors[] = {{false, false, true, true}, {true, false, true, true},
                                          {true, true, true, true},   {false, true, true, true},
                                          {false, false, false, true}, {true, false, true, false},
                                          {false, true, false, true}, {false, false, true, false}};
    // An unknown anchor leaves the outputs untouched; SnapRect starts with both flags false, so it
    // then only applies the bounds.
    if (anchor < 1 || anchor > 8) return;
    const Anchor& a = kAnchors[anchor - 1];
    x = a.right ? rect.right : rect.left;
    y = a.bottom ? rect.bottom : rect.top;
    shiftX = a.alongX;
    shiftY = a.alongY;
}

std::vector<PageGrid::Line> PageGrid::Lines(double cellWidth, double cellHeight, double offsetX, double offsetY,
                                            ASInt32 subdivision, ASInt32 deviceWidth, ASInt32 deviceHeight,
                                            const AVDevRect& visible)
{
    std::vector<Line> lines;
    if (!(cellWidth > 0) || !(cellHeight > 0)) return lines;
    ASInt32 g = std::max(subdivision, 0);
    // Fewer steps per cell until they are a pixel apart; none where no divisor gets there.
    while (g > 0 && (cellWidth / g < 1 || cellHeight / g < 1)) {
        // Dividing by the smallest divisor keeps the remaining lines on places of the finer
        // division: a cell of 8 pixels with g = 12 goes to 6. A prime such as 7 drops to 0.
        ASInt32 divisor = 2;
        while (divisor <= g / 2 && g % divisor != 0) ++divisor;
        g = divisor <= g / 2 ? g / divisor : 0;
    }
    LinesAlong(true, cellWidth, ReduceOffset(offsetX, cellWidth), g, deviceWidth, visible.left, visible.right, lines);
    LinesAlong(false, cellHeight, ReduceOffset(offsetY, cellHeight), g, deviceHeight, visible.top, visible.bottom,
               lines);
    return lines;
}

void PageGrid::LinesAlong(bool vertical, double cell, double offset, ASInt32 subdivision, ASInt32 extent, double from,
                          double to, std::vector<Line>& lines)
{
    const double low = std::max(from, 0.0), high = std::min(to, static_cast<double>(extent));
    if (low > high) return;
    // Main lines from the offset rightwards (below the extent) and leftwards (above 0).
    if (cell > 1) {
        // Only lines in the visible range are visited: offset 28, cell 72 and a range of 0 to 200
        // give k from 0 to 2, at 28, 100 and 172.
        const double first = std::ceil((low - offset) / cell), last = std::floor((high - offset) / cell);
        for (double k = first; k <= last; ++k) {
            const double at = offset + k * cell;
            // A line on the far edge is left out; one at 0 appears only when it is the offset line
            // itself.
            if (at < extent && (at > 0 || k == 0)) lines.push_back({vertical, at, false});
        }
    }
    const double sub = subdivision > 0 ? cell / subdivision : 0;
    if (sub <= 1) return;
    const bool leftwards = offset - sub > 0;
    const double first = std::ceil((low - offset) / sub), last = std::floor((high - offset) / sub);
    for (double j = first; j <= last; ++j) {
        // Multiples of the subdivision, 0 included, fall on main lines.
        if (std::fmod(j, subdivision) == 0) continue;
        const double at = offset + j * sub;
        if (j > 0 ? at < extent : leftwards && at > 0) lines.push_back({vertical, at, true});
    }
}

COLORREF PageGrid::SubLineColor(COLORREF lineColor)
{
    double luminance = 50;
    COLORREF color = GetPercentColor(lineColor, 0, 0, luminance);
    // Each try starts again from the line colour, so the changes don't add up. The last value
    // possible is -2, after 2.
    while (Channel(color, 0) > 200 && Channel(color, 1) > 200 && Channel(color, 2) > 200 && luminance > 0) {
        luminance -= 4;
        color = GetPercentColor(lineColor, 0, 0, luminance);
    }
    return color;
}

COLORREF PageGrid::GetPercentColor(COLORREF color, double hue, double saturation, double luminance)
{
    unsigned char pixel[3] = {Channel(color, 0), Channel(color, 1), Channel(color, 2)};
    RGBToHSL(pixel);
    // Hue wraps around once, enough for moves of up to 100 % either way, while the other two stop
    // at their ends: luminance byte 204 is 0.8, and 50 % more gives 1, not 1.3.
    double h = pixel[0] / 255.0 + hue * 0.01;
    const double s = std::clamp(pixel[1] / 255.0 + saturation * 0.01, 0.0, 1.0);
    const double l = std::clamp(pixel[2] / 255.0 + luminance * 0.01, 0.0, 1.0);
    if (h < 0) h += 1;
    if (h > 1) h -= 1;
    pixel[0] = static_cast<unsigned char>(h * 255);
    pixel[1] = static_cast<unsigned char>(s * 255);
    pixel[2] = static_cast<unsigned char>(l * 255);
    HSLToRGB(pixel);
    return pixel[0] | pixel[1] << 8 | static_cast<COLORREF>(pixel[2]) << 16;
}
