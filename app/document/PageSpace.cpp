/*
 * Converts between page points and device pixels with stateless arithmetic. DeviceSize gives the
 * pixel size that DeviceToPage scales by, Inverse turns that matrix round for the way from page to
 * device, and Apply takes a point through either. Every conversion to an integer ends in Truncate,
 * which keeps it in range.
 */
#include "PageSpace.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A page of zero pixels gets scale 0 instead of a division by zero; its matrix is then singular,
// and Inverse returns the identity.
double Scale(double extent, ASInt32 pixels)
{
    return pixels == 0 ? 0 : extent / pixels;
}

}  // namespace

ASInt32 PageSpace::CombinedRotation(ASInt32 pageRotate, ASInt32 viewQuarterTurns)
{
    // The remainder keeps its sign in C++, hence the second step: 0 with -1 turns gives -90, then
    // 270.
    return ((pageRotate + 90 * viewQuarterTurns) % 360 + 360) % 360;
}

void PageSpace::DeviceSize(double width, double height, double dpiX, double dpiY, double zoom, bool sideways,
                           ASInt32* deviceWidth, ASInt32* deviceHeight)
{
    // 612 points at 96 dpi and zoom 1 give 816 pixels. The exchange comes after scaling, so dpiX
    // stays with the page's own width.
    const ASInt32 across = Truncate(width * dpiX / 72 * zoom);
    const ASInt32 down = Truncate(height * dpiY / 72 * zoom);
    *deviceWidth = sideways ? down : across;
    *deviceHeight = sideways ? across : down;
}

ASDoubleMatrix PageSpace::DeviceToPage(const ASDoubleRect& box, ASInt32 combinedRotation, ASInt32 deviceWidth,
                                       ASInt32 deviceHeight)
{
    const double w = box.right - box.left, h = box.top - box.bottom;
    switch (combinedRotation) {
    case 0: return {Scale(w, deviceWidth), 0, 0, -Scale(h, deviceHeight), box.left, box.top};
    // Turned by 90, the device's top-left corner is the page's bottom-left: moving right climbs
    // the page, and moving down goes towards its right edge.
    case 90: return {0, Scale(h, deviceWidth), Scale(w, deviceHeight), 0, box.left, box.bottom};
    case 180: return {-Scale(w, deviceWidth), 0, 0, Scale(h, deviceHeight), box.right, box.bottom};
    case 270: return {0, -Scale(h, deviceWidth), -Scale(w, deviceHeight), 0, box.right, box.top};
    default: return {};
    }
}

ASDoubleMatrix PageSpace::Inverse(const ASDoubleMatrix& m)
{
    const double det = m.a * m.d - m.b * m.c;
    if (det == 0 || !std::isfinite(det)) return {};
    return {m.d / det, -m.b / det, -m.c / det, m.a / det, (m.c * m.f - m.d * m.e) / det,
            (m.b * m.e - m.a * m.f) / det};
}

ASDoublePoint PageSpace::Apply(const ASDoubleMatrix& m, double x, double y)
{
    return {m.a * x + m.c * y + m.e, m.b * x + m.d * y + m.f};
}

ASInt32 PageSpace::ToDevice(double value)
{
    return Truncate(value + 0.5);
}

ASInt32 PageSpace::Nearest(double value)
{
    // For -0.7 this gives -1, where ToDevice gives 0.
    return Truncate(std::floor(value + 0.5));
}

ASInt32 PageSpace::Truncate(double value)
{
    // A hostile crop box can put a page far outside 32 bits; casting such a value is undefined.
    constexpr double kLowest = std::numeric_limits<ASInt32>::min(), kHighest = std::numeric_limits<ASInt32>::max();
    // Clamping lets NaN through, so it is caught before the cast.
    if (std::isnan(value)) return 0;
    return static_cast<ASInt32>(std::clamp(value, kLowest, kHighest));
}
