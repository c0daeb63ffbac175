/*
 * Builds and applies affine matrices that map (h, v) to (a·h + c·v + e, b·h + d·v + f).
 * Concatenating, rotating, scaling and translating each supply an operation matrix to ApplyFirst,
 * which composes it with m. Rectangles are transformed corner by corner through the point entry.
 * Pointers go through Require before they are used.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "CoreTextEntries.h"
#include "CoreTextRaise.h"

namespace vx::core {

namespace {

// The product applies inner first, then outer. With outer scaling by 2 and inner moving by 10
// along h, e becomes 2 · 10 = 20, so h = 1 gives 2 + 20 = 22, the same as (1 + 10) · 2.
ASDoubleMatrix Compose(const ASDoubleMatrix& outer, const ASDoubleMatrix& inner)
{
    return ASDoubleMatrix{outer.a * inner.a + outer.c * inner.b,
                          outer.b * inner.a + outer.d * inner.b,
                          outer.a * inner.c + outer.c * inner.d,
                          outer.b * inner.c + outer.d * inner.d,
                          outer.a * inner.e + outer.c * inner.f + outer.e,
                          outer.b * inner.e + outer.d * inner.f + outer.f};
}

void ApplyFirst(ASDoubleMatrix* result, const ASDoubleMatrix* m, const ASDoubleMatrix& operation)
{
    *Require(result) = Compose(*Require(m), operation);
}

// Quarter turns are exact so that rotated boxes keep whole coordinates.
ASDoubleMatrix Rotation(double degrees)
{
    const double turned = std::fmod(degrees, 360.0);
    if (std::fmod(turned, 90.0) == 0) {
        constexpr double kCos[4] = {1, 0, -1, 0};
        // fmod keeps the sign, so adding 4 brings negative turns into range: -90 gives -1 + 4 = 3,
        // where the cosine is 0 and the sine is kCos[2] = -1.
        const int quarter = static_cast<int>(turned / 90 + 4) % 4;
        const double cos = kCos[quarter], sin = kCos[(quarter + 3) % 4];
        return ASDoubleMatrix{cos, sin, -sin, cos, 0, 0};
    }
    const double radians = degrees * std::numbers::pi / 180;
    return ASDoubleMatrix{std::cos(radians), std::sin(radians), -std::sin(radians), std::cos(radians), 0, 0};
}

}  // namespace

void AS_MatrixConcat(ASDoubleMatrix* result, const ASDoubleMatrix* first, const ASDoubleMatrix* second)
{
    ApplyFirst(result, first, *Require(second));
}

void AS_MatrixRotate(ASDoubleMatrix* result, const ASDoubleMatrix* m, double degrees)
{
    ApplyFirst(result, m, Rotation(degrees));
}

void AS_MatrixScale(ASDoubleMatrix* result, const ASDoubleMatrix* m, double sx, double sy)
{
    ApplyFirst(result, m, ASDoubleMatrix{sx, 0, 0, sy, 0, 0});
}

void AS_MatrixTranslate(ASDoubleMatrix* result, const ASDoubleMatrix* m, double tx, double ty)
{
    ApplyFirst(result, m, ASDoubleMatrix{1, 0, 0, 1, tx, ty});
}

void AS_MatrixSetIdentity(ASDoubleMatrix* m) { *Require(m) = ASDoubleMatrix{}; }

void AS_MatrixTransformPoint(const ASDoubleMatrix* m, const ASDoublePoint* in, ASDoublePoint* out)
{
    const ASDoubleMatrix& t = *Require(m);
    // Copied before out is written, since AS_MatrixTransformRect passes the same corner as input
    // and output.
    const ASDoublePoint p = *Require(in);
    *Require(out) = ASDoublePoint{t.a * p.h + t.c * p.v + t.e, t.b * p.h + t.d * p.v + t.f};
}

void AS_MatrixTransformRect(const ASDoubleMatrix* m, const ASDoubleRect* in, ASDoubleRect* out)
{
    const ASDoubleRect r = *Require(in);
    Require(out);
    // After a rotation any corner may be the outermost, so all four are mapped and the upright box
    // around them is returned. A turn by 90 degrees takes left 0, top 10, right 20, bottom 0 to
    // left -10, top 20, right 0, bottom 0.
    ASDoublePoint corners[4] = {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
    for (ASDoublePoint& corner : corners) AS_MatrixTransformPoint(m, &corner, &corner);
    const auto [left, right] = std::minmax({corners[0].h, corners[1].h, corners[2].h, corners[3].h});
    const auto [bottom, top] = std::minmax({corners[0].v, corners[1].v, corners[2].v, corners[3].v});
    *out = ASDoubleRect{left, top, right, bottom};
}

double AS_RealDivide(double dividend, double divisor) { return divisor == 0 ? 0 : dividend / divisor; }

}  // namespace vx::core
