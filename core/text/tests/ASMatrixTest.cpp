/*
 * Tests the matrix entries through their public functions. The cases fix the order in which
 * operations compose, the direction and exactness of rotation, the bounding box of a transformed
 * rectangle, and the errors for null pointers. Small helpers apply a matrix to a point or
 * rectangle and compare the results, with a tolerance where rounding is expected.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "text/CoreTextEntries.h"
#include "RaisedCoreCode.h"
#include "VxErrors.h"

using namespace vx::core;

namespace {

// EXPECT_DOUBLE_EQ allows a few units in the last place, so the expected entries need not match
// bit for bit.
void ExpectMatrix(const ASDoubleMatrix& m, const ASDoubleMatrix& expected)
{
    EXPECT_DOUBLE_EQ(m.a, expected.a);
    EXPECT_DOUBLE_EQ(m.b, expected.b);
    EXPECT_DOUBLE_EQ(m.c, expected.c);
    EXPECT_DOUBLE_EQ(m.d, expected.d);
    EXPECT_DOUBLE_EQ(m.e, expected.e);
    EXPECT_DOUBLE_EQ(m.f, expected.f);
}

ASDoublePoint Apply(const ASDoubleMatrix& m, double h, double v)
{
    const ASDoublePoint p{h, v};
    ASDoublePoint out;
    AS_MatrixTransformPoint(&m, &p, &out);
    return out;
}

ASDoubleRect Bounds(const ASDoubleMatrix& m, const ASDoubleRect& r)
{
    ASDoubleRect out;
    AS_MatrixTransformRect(&m, &r, &out);
    return out;
}

void ExpectPoint(const ASDoublePoint& p, double h, double v)
{
    EXPECT_NEAR(p.h, h, 1e-12);
    EXPECT_NEAR(p.v, v, 1e-12);
}

// Compares the edges by name, so a box with top and bottom exchanged fails even though it covers
// the same area.
void ExpectRect(const ASDoubleRect& r, const ASDoubleRect& expected)
{
    EXPECT_NEAR(r.left, expected.left, 1e-12);
    EXPECT_NEAR(r.top, expected.top, 1e-12);
    EXPECT_NEAR(r.right, expected.right, 1e-12);
    EXPECT_NEAR(r.bottom, expected.bottom, 1e-12);
}

}  // namespace

TEST(ASMatrix, NewOperationActsOnPointsFirst)
{
    // Starting from nines shows that SetIdentity writes all six entries.
    ASDoubleMatrix m{9, 9, 9, 9, 9, 9};
    AS_MatrixSetIdentity(&m);
    ExpectMatrix(m, {1, 0, 0, 1, 0, 0});

    AS_MatrixTranslate(&m, &m, 10, 20);
    // The scale is added after the translation but acts first: (1, 1) becomes (2, 3), then (12,
    // 23). In the other order the offsets would be scaled too.
    AS_MatrixScale(&m, &m, 2, 3);
    ExpectMatrix(m, {2, 0, 0, 3, 10, 20});
    ExpectPoint(Apply(m, 1, 1), 12, 23);

    // The rotation now acts before both: (1, 0) turns to (0, 1), scales to (0, 3) and moves to
    // (10, 23).
    AS_MatrixRotate(&m, &m, 90);
    ExpectMatrix(m, {0, 3, -2, 0, 10, 20});
    ExpectPoint(Apply(m, 1, 0), 10, 23);

    const ASDoubleMatrix outer{1, 2, 3, 4, 5, 6}, inner{7, 8, 9, 10, 11, 12};
    ASDoubleMatrix product;
    AS_MatrixConcat(&product, &outer, &inner);
    // The first entry is 7 * 1 + 8 * 3 = 31, and the fifth is 11 * 1 + 12 * 3 + 5 = 52. Swapping
    // the operands would give other numbers.
    ExpectMatrix(product, {31, 46, 39, 58, 52, 76});
    ExpectPoint(Apply(product, 1, -1), 44, 64);  // inner gives (9, 10), outer then (44, 64)
}

TEST(ASMatrix, RotationTurnsCounterClockwiseInPageSpace)
{
    const struct {
        double degrees;
        double h, v;  // where (1, 0) goes
    } cases[] = {{0, 1, 0}, {90, 0, 1}, {180, -1, 0}, {270, 0, -1}, {-90, 0, -1}, {450, 0, 1}, {-360, 1, 0},
                 {30, std::sqrt(3.0) / 2, 0.5}, {-45, std::sqrt(0.5), -std::sqrt(0.5)}};
    for (const auto& c : cases) {
        ASDoubleMatrix m;
        AS_MatrixRotate(&m, &m, c.degrees);
        const ASDoublePoint p = Apply(m, 1, 0);
        EXPECT_NEAR(p.h, c.h, 1e-15) << c.degrees;
        EXPECT_NEAR(p.v, c.v, 1e-15) << c.degrees;
        // The tolerance above would accept the tiny residue that a computed cosine of 90 degrees
        // leaves; this comparison does not. Negative angles and those beyond a full turn are held
        // to it as well.
        if (std::fmod(c.degrees, 90) == 0) {
            EXPECT_TRUE(p.h == c.h && p.v == c.v) << "quarter turns are exact: " << c.degrees;
        }
    }
}

// An annotation appearance placed as drawing a page does: the form box lands on the
// annotation rectangle, and the page matrix acts last.
TEST(ASMatrix, AppearancePlacementMapsTheBoxOntoTheRectangle)
{
    const ASDoubleMatrix page{2, 0, 0, -2, 0, 200};  // page space to device pixels
    const ASDoubleRect annot{10, 70, 110, 20};
    const ASDoubleMatrix form{1, 0, 0, 1, 0, 0};
    const ASDoubleRect bbox{5, 30, 55, 5};
    const ASDoubleRect box = Bounds(form, bbox);

    // Built from the outside in, because the operation added last acts first: the box corner moves
    // to the origin, is scaled, moves to the annotation corner, and then goes through the page
    // matrix.
    ASDoubleMatrix m;
    AS_MatrixSetIdentity(&m);
    AS_MatrixConcat(&m, &m, &page);
    AS_MatrixTranslate(&m, &m, annot.left, annot.bottom);
    AS_MatrixScale(&m, &m, (annot.right - annot.left) / (box.right - box.left),
                   (annot.top - annot.bottom) / (box.top - box.bottom));
    AS_MatrixTranslate(&m, &m, -box.left, -box.bottom);

    // (5, 5) goes to (0, 0), then (10, 20), then 2 * 10 = 20 and 200 - 2 * 20 = 160.
    ExpectPoint(Apply(m, 5, 5), 20, 160);
    ExpectPoint(Apply(m, 55, 30), 220, 60);
}

TEST(ASMatrix, TransformRectGivesTheBoundingBoxWithTopAboveBottom)
{
    const ASDoubleRect rect{0, 50, 100, 0};
    const struct {
        double degrees;
        ASDoubleRect expected;
    } cases[] = {
        {0, {0, 50, 100, 0}},
        {90, {-50, 100, 0, 0}},
        {180, {-100, 0, 0, -50}},
        {270, {0, 0, 50, -100}},
        {45, {-50 * std::sqrt(0.5), 150 * std::sqrt(0.5), 100 * std::sqrt(0.5), 0}},
    };
    // At 90 degrees (h, v) becomes (-v, h), so the corner (100, 50) lands on (-50, 100) and the
    // box is {-50, 100, 0, 0}.
    for (const auto& c : cases) {
        ASDoubleMatrix m;
        AS_MatrixRotate(&m, &m, c.degrees);
        ExpectRect(Bounds(m, rect), c.expected);
    }

    const ASDoubleMatrix flip{1, 0, 0, -1, 0, 0};
    // Both pairs of edges arrive reversed, and the flip turns the heights 0 and 20 into 0 and -20.
    // The result must still have left below right and top above bottom.
    const ASDoubleRect upsideDown{10, 0, 0, 20};
    ExpectRect(Bounds(flip, upsideDown), {0, 0, 10, -20});
}

TEST(ASMatrix, NullPointersRaiseBadParameter)
{
    ASDoubleMatrix m;
    ASDoublePoint p;
    ASDoubleRect r;
    // Every call has exactly one null argument, so the error can come only from that one. The
    // index in the message identifies the failing call.
    const std::function<void()> calls[] = {
        [&] { AS_MatrixConcat(nullptr, &m, &m); },      [&] { AS_MatrixConcat(&m, nullptr, &m); },
        [&] { AS_MatrixConcat(&m, &m, nullptr); },      [&] { AS_MatrixRotate(&m, nullptr, 90); },
        [&] { AS_MatrixScale(nullptr, &m, 1, 1); },     [&] { AS_MatrixTranslate(&m, nullptr, 1, 1); },
        [&] { AS_MatrixSetIdentity(nullptr); },         [&] { AS_MatrixTransformPoint(nullptr, &p, &p); },
        [&] { AS_MatrixTransformPoint(&m, nullptr, &p); },  [&] { AS_MatrixTransformPoint(&m, &p, nullptr); },
        [&] { AS_MatrixTransformRect(&m, nullptr, &r); },   [&] { AS_MatrixTransformRect(nullptr, &r, &r); },
        [&] { AS_MatrixTransformRect(&m, &r, nullptr); },
    };
    for (size_t i = 0; i < std::size(calls); ++i) EXPECT_EQ(RaisedCode(calls[i]), kVxErrBadParameter) << "call " << i;
}

TEST(ASMatrix, RealDivideGivesZeroForAZeroDivisor)
{
    EXPECT_DOUBLE_EQ(AS_RealDivide(7, 2), 3.5);
    EXPECT_DOUBLE_EQ(AS_RealDivide(-1, 4), -0.25);
    // Plain floating-point division would give infinity here and NaN for 0 / 0.
    EXPECT_EQ(AS_RealDivide(5, 0), 0);
    EXPECT_EQ(AS_RealDivide(0, 0), 0);
}
