// One pass of a rectangle drag as a function of the pointer's way: corners and sides, moves
// against the bounds, the aspect-keeping corner drag and the group move's limits.
#include <gtest/gtest.h>

#include <array>

#include "document/RectangleDrag.h"

namespace {

std::array<ASInt32, 4> Sides(const AVDevRect& r)
{
    return {r.left, r.top, r.right, r.bottom};
}

AVDevRect NoSnapRect(ASInt32 x0, ASInt32 y0, ASInt32 x, ASInt32 y, const AVDevRect& rect, ASInt16)
{
    return RectangleDrag::Moved(rect, x - x0, y - y0);
}

void NoSnapPoint(ASInt32&, ASInt32&) {}

TEST(RectangleDrag, EachTypeMovesItsCornerSideOrTheWholeRectangleInsideTheBounds)
{
    const AVDevRect start{100, 100, 200, 150};
    const AVDevRect bounds{50, 50, 250, 250};
    struct Case {
        ASInt16 type;
        ASInt32 dx, dy;
        std::array<ASInt32, 4> expected;
    };
    const Case cases[] = {
        {RectangleDrag::kMove, 30, 20, {130, 120, 230, 170}},
        {RectangleDrag::kMove, 0, 0, {100, 100, 200, 150}},
        // Against the bounds the size stays.
        {RectangleDrag::kMove, 100, -80, {150, 50, 250, 100}},
        {RectangleDrag::kBottomLeft, -20, 30, {80, 100, 200, 180}},
        {RectangleDrag::kTopLeft, -20, -10, {80, 90, 200, 150}},
        {RectangleDrag::kTopRight, 10, 10, {100, 110, 210, 150}},
        // A resize clips the moved side at the bound.
        {RectangleDrag::kBottomRight, 90, 200, {100, 100, 250, 250}},
        {RectangleDrag::kTop, 5, -70, {100, 50, 200, 150}},
        {RectangleDrag::kRight, 20, 9, {100, 100, 220, 150}},
        {RectangleDrag::kBottom, 9, 20, {100, 100, 200, 170}},
        {RectangleDrag::kLeft, -20, 9, {80, 100, 200, 150}},
        // Past the opposite side the rectangle turns over and stays normalised.
        {RectangleDrag::kRight, -130, 0, {70, 100, 100, 150}},
        {9, 30, 30, {100, 100, 200, 150}},
    };
    for (const Case& c : cases) {
        const AVDevRect r =
            RectangleDrag::Step(start, c.type, 1, bounds, 0, 0, c.dx, c.dy, NoSnapRect, NoSnapPoint);
        EXPECT_EQ(Sides(r), c.expected) << "type " << c.type << " by " << c.dx << "," << c.dy;
    }
    // The snapped corner is what counts.
    const auto tens = [](ASInt32& x, ASInt32& y) {
        x = x / 10 * 10;
        y = y / 10 * 10;
    };
    EXPECT_EQ(Sides(RectangleDrag::Step(start, RectangleDrag::kBottomRight, 1, bounds, 0, 0, 17, 17, NoSnapRect, tens)),
              (std::array<ASInt32, 4>{100, 100, 210, 160}));
}

TEST(RectangleDrag, MovesAnchorAtTheStartPointsQuadrant)
{
    const AVDevRect r{0, 0, 100, 50};
    EXPECT_EQ(RectangleDrag::MoveAnchor(r, 10, 10), 1);
    EXPECT_EQ(RectangleDrag::MoveAnchor(r, 60, 10), 2);
    EXPECT_EQ(RectangleDrag::MoveAnchor(r, 60, 25), 3);
    EXPECT_EQ(RectangleDrag::MoveAnchor(r, 49, 40), 4);
}

TEST(RectangleDrag, ACornerDragKeepsTheAspectRatio)
{
    // (0, 0, 100, 50) in client pixels with its outer edges, pulled 40 pixels to the right.
    const AVDevRect client{0, 0, 101, 51};
    const AVDevRect wide{-1000, -1000, 1000, 1000};
    EXPECT_EQ(Sides(RectangleDrag::StepKeepingAspect(client, RectangleDrag::kBottomRight, wide, 40, 5, 30)),
              (std::array<ASInt32, 4>{0, 0, 141, 71}));
    // Above the top the rectangle grows upwards.
    EXPECT_EQ(Sides(RectangleDrag::StepKeepingAspect(client, RectangleDrag::kBottomRight, wide, 40, -90, -40)),
              (std::array<ASInt32, 4>{0, -71, 141, 0}));
    EXPECT_EQ(Sides(RectangleDrag::StepKeepingAspect(client, RectangleDrag::kMove, {0, 0, 120, 60}, 40, 40, 0)),
              (std::array<ASInt32, 4>{19, 9, 120, 60}));
}

TEST(RectangleDrag, AGroupMovesWithinItsLimitsAndAlongOneAxisOnRequest)
{
    const AVDevRect bounds{0, 0, 300, 300};
    const RectangleDrag::Limits limits = RectangleDrag::GroupLimits({{10, 20, 50, 60}, {100, 150, 280, 200}}, bounds);
    EXPECT_EQ((std::array{limits.left, limits.right, limits.up, limits.down}), (std::array{10, 20, 20, 100}));
    EXPECT_EQ(RectangleDrag::GroupOffset(limits, -50, 500, false), wxPoint(-10, 100));
    EXPECT_EQ(RectangleDrag::GroupOffset(limits, 15, 8, true), wxPoint(15, 0));
    EXPECT_EQ(RectangleDrag::GroupOffset(limits, 5, -8, true), wxPoint(0, -8));
    EXPECT_EQ(RectangleDrag::GroupOffset(limits, 6, 6, true), wxPoint(6, 0));
}

}  // namespace
