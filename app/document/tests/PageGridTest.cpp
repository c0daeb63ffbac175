// The page grid: snapping in page space, rectangle snapping at its anchors, the lines to draw
// at any zoom, and the lighter colour of the sub-lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "document/PageGrid.h"

namespace {

const ASDoubleRect kLetter{0, 792, 612, 0};

PageGrid::Settings Snapping()
{
    PageGrid::Settings settings;
    settings.snap = true;
    return settings;
}

TEST(PageGrid, PointsSnapToTheLinesTheirTypeNames)
{
    struct Case {
        double width, leftOffset;
        ASInt32 subdivision;
        bool snap;
        double x, y;
        ASInt16 type;
        double snappedX, snappedY;
    };
    const Case cases[] = {
        {72, 0, 0, true, 100, 700, 0, 72, 720},
        {72, 0, 0, true, 100, 700, 9, 72, 648},
        {72, 0, 0, true, 100, 700, 13, 144, 720},
        {72, 0, 0, true, 100, 700, 10, 100, 648},
        {72, 0, 0, true, 100, 700, 12, 144, 700},
        {72, 0, 0, true, 100, 700, 5, 100, 700},
        // On a line it stays; a tie goes to the upper line.
        {72, 0, 0, true, 144, 720, 0, 144, 720},
        {72, 0, 0, true, 108, 684, 0, 144, 720},
        // Subdivision 4 of 72 points: multiples of 18.
        {72, 0, 4, true, 100, 700, 0, 108, 702},
        // An offset larger than a step moves the lines, not their spacing.
        {72, 100, 0, true, 100, 700, 0, 100, 720},
        {0, 0, 0, true, 100, 700, 0, 100, 700},
        {-72, 0, 0, true, 100, 700, 0, 100, 700},
        {72, 0, 0, false, 100, 700, 0, 100, 700},
        // Outside the page no interval is found.
        {72, 0, 0, true, 700, -10, 0, 700, -10},
        // A step far below a pixel answers at once.
        {0.001, 0, 100, true, 100.000045, 700, 16, 100.00004, 700},
    };
    for (const Case& c : cases) {
        PageGrid::Settings settings = Snapping();
        settings.snap = c.snap;
        settings.width = c.width;
        settings.leftOffset = c.leftOffset;
        settings.subdivision = c.subdivision;
        double x = c.x, y = c.y;
        PageGrid::SnapPoint(settings, kLetter, x, y, c.type);
        EXPECT_NEAR(x, c.snappedX, 1e-6) << c.x << "," << c.y << " type " << c.type;
        EXPECT_NEAR(y, c.snappedY, 1e-6) << c.x << "," << c.y << " type " << c.type;
    }
}

TEST(PageGrid, RectanglesFollowTheirAnchorAndStayInsideTheBounds)
{
    // A snap that moves every point to the next multiple of 10.
    const auto tens = [](ASInt32& x, ASInt32& y) {
        x = (x + 9) / 10 * 10;
        y = (y + 9) / 10 * 10;
    };
    const AVDevRect start{12, 12, 33, 43};
    const AVDevRect bounds{0, 0, 100, 100};
    struct Case {
        bool snapping;
        ASInt32 dx, dy;
        ASInt16 anchor;
        const AVDevRect* bounds;
        AVDevRect expected;
    };
    const AVDevRect reversed{50, 50, 10, 10};
    const Case cases[] = {
        {false, 200, 5, 1, &bounds, {212, 17, 233, 48}},
        {true, 0, 0, 1, nullptr, {20, 20, 41, 51}},
        {true, 0, 0, 3, nullptr, {19, 19, 40, 50}},
        // Anchor 6 snaps the right edge's x only.
        {true, 0, 0, 6, nullptr, {19, 12, 40, 43}},
        {true, 0, 0, 7, nullptr, {12, 19, 33, 50}},
        {true, 0, 0, 0, nullptr, {12, 12, 33, 43}},
        // Past the bounds the rectangle is pushed back whole.
        {true, 80, 70, 0, &bounds, {79, 69, 100, 100}},
        {true, -20, -30, 0, &bounds, {0, 0, 21, 31}},
    };
    for (const Case& c : cases) {
        const AVDevRect r = PageGrid::SnapRect(c.snapping, start, c.dx, c.dy, c.anchor, c.bounds, tens);
        EXPECT_EQ((std::array{r.left, r.top, r.right, r.bottom}),
                  (std::array{c.expected.left, c.expected.top, c.expected.right, c.expected.bottom}))
            << "anchor " << c.anchor << " offset " << c.dx << "," << c.dy;
    }
    // Only moved while snapping is off, even when reversed; normalised once it is on.
    const AVDevRect off = PageGrid::SnapRect(false, reversed, 0, 0, 0, nullptr, tens);
    EXPECT_EQ(off.left, 50);
    const AVDevRect on = PageGrid::SnapRect(true, reversed, 0, 0, 0, nullptr, tens);
    EXPECT_EQ((std::array{on.left, on.top, on.right, on.bottom}), (std::array{10, 10, 50, 50}));
}

TEST(PageGrid, LinesAreACellApartWithLighterSubLinesAndNoneBelowAPixel)
{
    const AVDevRect whole{0, 0, 816, 1056};
    // 72 points at 96 dpi and zoom 1: 96 pixels, sub-lines every 24.
    const auto lines = PageGrid::Lines(96, 96, 0, 0, 4, 816, 1056, whole);
    std::vector<double> mainX, subX;
    for (const PageGrid::Line& line : lines)
        if (line.vertical) (line.sub ? subX : mainX).push_back(line.position);
    std::sort(mainX.begin(), mainX.end());
    std::sort(subX.begin(), subX.end());
    EXPECT_EQ(mainX, (std::vector<double>{0, 96, 192, 288, 384, 480, 576, 672, 768}));
    ASSERT_EQ(subX.size(), 8u * 3 + 1);
    EXPECT_EQ(subX[0], 24);
    EXPECT_EQ(subX[3], 120);
    // At 1 % the cell is under a pixel: nothing, and at once, whatever the subdivision.
    for (ASInt32 subdivision : {7, 4, 1, 0, 97})
        EXPECT_TRUE(PageGrid::Lines(0.96, 0.96, 0, 0, subdivision, 8, 10, {0, 0, 8, 10}).empty()) << subdivision;
    // A cell of 3 pixels with 4 steps drops to 2 steps of 1.5.
    EXPECT_EQ(PageGrid::Lines(3, 3, 0, 0, 4, 6, 6, {0, 0, 6, 6}).size(), 2u * (2 + 2));
    // Only what the update rectangle shows.
    EXPECT_EQ(PageGrid::Lines(96, 96, 0, 0, 0, 816, 1056, {100, 100, 200, 200}).size(), 2u);
    // An offset beyond a cell is taken modulo the cell, with lines to its left too.
    const auto offset = PageGrid::Lines(96, 96, 500, 0, 0, 816, 100, {0, 0, 816, 100});
    EXPECT_EQ(std::count_if(offset.begin(), offset.end(), [](const PageGrid::Line& l) { return l.vertical; }), 9);

    EXPECT_EQ(PageGrid::SubLineColor(8421631) & 0xFF, 0xFFu);
    const COLORREF sub = PageGrid::SubLineColor(8421631);
    EXPECT_GT(sub >> 8 & 0xFF, 128u);
    EXPECT_LE(std::min(sub >> 8 & 0xFF, sub >> 16 & 0xFF), 200u);
}

}  // namespace
