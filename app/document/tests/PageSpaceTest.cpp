// Device sizes, the page matrices of the four quarter turns and the rounding of device
// coordinates, at 96 pixels per inch.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "document/PageSpace.h"

namespace {

// Used for both axes. A point is 1/72 inch, so one point is 96 / 72 pixels and 612 points are 816
// pixels.
constexpr double kDpi = 96;
// A US-Letter crop box whose origin is not at (0, 0).
const ASDoubleRect kCropBox{10, 802, 622, 10};

// A point in page space, in points, with y growing upward.
struct Corner {
    double x, y;
};

TEST(PageSpace, DeviceSizesTruncateAndTurnSidewaysWithTheView)
{
    // The 100.5 by 10 and 0.01 zoom rows pin the truncation: 10 points are 13.33 pixels and give
    // 13, and 792 points at 1 % are 10.56 pixels and give 10, where rounding would give 11.
    struct Case {
        double width, height, zoom;
        bool sideways;
        ASInt32 deviceWidth, deviceHeight;
    };
    const Case cases[] = {
        {612, 792, 1.0, false, 816, 1056},  {612, 792, 1.0, true, 1056, 816}, {612, 792, 1.5, false, 1224, 1584},
        {720, 720, 1.0, false, 960, 960},   {100.5, 10, 1.0, false, 134, 13}, {612, 792, 0.01, false, 8, 10},
    };
    for (const Case& c : cases) {
        // Starting at -1 makes an output that was not written fail the comparison, as no expected
        // size is negative.
        ASInt32 width = -1, height = -1;
        PageSpace::DeviceSize(c.width, c.height, kDpi, kDpi, c.zoom, c.sideways, &width, &height);
        EXPECT_EQ(width, c.deviceWidth) << c.width << " x " << c.height << " at " << c.zoom;
        EXPECT_EQ(height, c.deviceHeight) << c.width << " x " << c.height << " at " << c.zoom;
    }
}

TEST(PageSpace, EachQuarterTurnPutsItsCornerOfThePageAtTheTopLeft)
{
    // Two opposite corners alone would also fit a mirrored page. The middle of the top edge
    // settles which page axis runs along the device's x.
    struct Case {
        ASInt32 rotation;
        ASInt32 width, height;
        Corner topLeft, bottomRight, middleOfTop;
    };
    // 96 dpi at 100 %: the page is 816 by 1056 pixels upright, 1056 by 816 on its side.
    const Case cases[] = {
        {0, 816, 1056, {10, 802}, {622, 10}, {316, 802}},
        {90, 1056, 816, {10, 10}, {622, 802}, {10, 406}},
        {180, 816, 1056, {622, 10}, {10, 802}, {316, 10}},
        {270, 1056, 816, {622, 802}, {10, 10}, {622, 406}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rotation);
        const ASDoubleMatrix toPage = PageSpace::DeviceToPage(kCropBox, c.rotation, c.width, c.height);
        // Both directions are tested from one matrix, so an error in either the page mapping or
        // its inversion shows up.
        const ASDoubleMatrix toDevice = PageSpace::Inverse(toPage);
        // Checks one point both ways. Page coordinates are compared within a tiny tolerance, while
        // the way back goes through ToDevice, which absorbs the floating point error and must land
        // on the exact pixel.
        const auto expectPage = [&](double x, double y, Corner page) {
            const ASDoublePoint p = PageSpace::Apply(toPage, x, y);
            EXPECT_NEAR(p.h, page.x, 1e-9) << x << ", " << y;
            EXPECT_NEAR(p.v, page.y, 1e-9) << x << ", " << y;
            const ASDoublePoint back = PageSpace::Apply(toDevice, page.x, page.y);
            EXPECT_EQ(PageSpace::ToDevice(back.h), x);
            EXPECT_EQ(PageSpace::ToDevice(back.v), y);
        };
        expectPage(0, 0, c.topLeft);
        expectPage(c.width, c.height, c.bottomRight);
        // Both widths are even, so the integer division is exact. Upright, 816 / 2 = 408 pixels at
        // 0.75 points each are 306 points, plus the crop box's left edge at 10 gives 316.
        expectPage(c.width / 2, 0, c.middleOfTop);
    }
}

TEST(PageSpace, OtherTurnsAndEmptyPagesGiveTheIdentityOrNoScale)
{
    const ASDoubleMatrix identity;
    // 45 is not a quarter turn, so the page size has no influence and the result is the default
    // matrix.
    const ASDoubleMatrix odd = PageSpace::DeviceToPage(kCropBox, 45, 816, 1056);
    EXPECT_EQ(odd.a, identity.a);
    EXPECT_EQ(odd.d, identity.d);
    EXPECT_EQ(odd.e, 0);
    // A device size of zero gives a scale of zero rather than a division by zero.
    const ASDoubleMatrix empty = PageSpace::DeviceToPage(kCropBox, 0, 0, 0);
    EXPECT_EQ(empty.a, 0);
    EXPECT_EQ(empty.d, 0);
    // A matrix without scale has no inverse. Inverse answers with the identity, so callers get
    // finite numbers.
    const ASDoubleMatrix inverse = PageSpace::Inverse(empty);
    EXPECT_EQ(inverse.a, 1);
    EXPECT_EQ(inverse.d, 1);
    EXPECT_EQ(inverse.e, 0);
}

TEST(PageSpace, DeviceCoordinatesAddAHalfAndTruncateTowardZeroOrGoToTheNearest)
{
    // Below zero this is not ordinary rounding: -2.7 + 0.5 = -2.2 is cut to -2, and -0.51 + 0.5 =
    // -0.01 to 0. Values beyond the integer range stop at its ends, and NaN becomes 0.
    const std::pair<double, ASInt32> rounded[] = {
        {-2.7, -2}, {2.5, 3}, {2.49, 2}, {-0.5, 0}, {-0.51, 0}, {-1.5, -1}, {816.0, 816},
        {1e12, INT_MAX}, {-1e12, INT_MIN}, {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& [value, device] : rounded) EXPECT_EQ(PageSpace::ToDevice(value), device) << value;
    // Here the sum is rounded down instead of cut: -2.7 gives -3 and -0.51 gives -1. Halves go
    // upward, so -1.5 is -1 and 2.5 is 3.
    const std::pair<double, ASInt32> nearest[] = {{-4.0, -4}, {-2.7, -3}, {-1.5, -1}, {-0.51, -1}, {2.5, 3}, {2.49, 2},
                                                  {1e12, INT_MAX}, {std::numeric_limits<double>::quiet_NaN(), 0}};
    for (const auto& [value, device] : nearest) EXPECT_EQ(PageSpace::Nearest(value), device) << value;
    // Truncate adds nothing first: 10.9 and -10.9 both lose their fraction toward zero.
    const std::pair<double, ASInt32> truncated[] = {{10.9, 10}, {-10.9, -10}, {0.99, 0}};
    for (const auto& [value, device] : truncated) EXPECT_EQ(PageSpace::Truncate(value), device) << value;
}

TEST(PageSpace, RotationsCombineIntoOneTurn)
{
    // The first argument is in degrees, the second in quarter turns, and the sum is brought into 0
    // to 270: 180 + 3 * 90 = 450 becomes 90, and -90 becomes 270.
    EXPECT_EQ(PageSpace::CombinedRotation(0, 0), 0);
    EXPECT_EQ(PageSpace::CombinedRotation(90, 1), 180);
    EXPECT_EQ(PageSpace::CombinedRotation(270, 1), 0);
    EXPECT_EQ(PageSpace::CombinedRotation(180, 3), 90);
    EXPECT_EQ(PageSpace::CombinedRotation(-90, 0), 270);
}

}  // namespace
