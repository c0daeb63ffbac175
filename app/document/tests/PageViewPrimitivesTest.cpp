// The page view's drawing primitives on a memory surface: which pixels each one covers.
#include <gtest/gtest.h>

#include <cairo.h>

#include <set>
#include <utility>

#include "document/PageViewPrimitives.h"
#include "host/CVxAVUtils.h"

namespace {

// COLORREF keeps red in the low byte. The same colour in a cairo ARGB32 pixel reads 0xFFFF0000, as
// the polygon test expects.
constexpr COLORREF kRed = 0x0000FF;

// A new image surface starts fully transparent with zero pixels, so a pixel that is not zero has
// been painted.
class Surface {
public:
    // Members are initialised in the order they are declared, so m_surface has to stay declared
    // ahead of m_cr, which is created from it.
    Surface() : m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 120, 80)), m_cr(cairo_create(m_surface)) {}
    ~Surface()
    {
        cairo_destroy(m_cr);
        cairo_surface_destroy(m_surface);
    }
    cairo_t* Context() const { return m_cr; }
    // The pixels that were painted.
    std::set<std::pair<int, int>> Painted() const
    {
        // Cairo may hold drawing back; the flush is required before the pixel memory is read
        // directly.
        cairo_surface_flush(m_surface);
        std::set<std::pair<int, int>> painted;
        const unsigned char* data = cairo_image_surface_get_data(m_surface);
        // The stride is in bytes and may be more than 120 * 4, so rows are stepped in bytes and
        // columns in 32-bit pixels.
        const int stride = cairo_image_surface_get_stride(m_surface);
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 120; ++x)
                if (reinterpret_cast<const std::uint32_t*>(data + y * stride)[x] != 0) painted.insert({x, y});
        return painted;
    }

    std::uint32_t Pixel(int x, int y) const
    {
        cairo_surface_flush(m_surface);
        const unsigned char* data = cairo_image_surface_get_data(m_surface);
        return reinterpret_cast<const std::uint32_t*>(data + y * cairo_image_surface_get_stride(m_surface))[x];
    }

private:
    cairo_surface_t* m_surface;
    cairo_t* m_cr;
};

// The expected pixels of a border: all four edges are inclusive and `width` is counted inwards.
// Frame(0, 0, 99, 49, 1) holds columns 0 and 99 and rows 0 and 49.
std::set<std::pair<int, int>> Frame(int left, int top, int right, int bottom, int width)
{
    std::set<std::pair<int, int>> frame;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            if (x < left + width || x > right - width || y < top + width || y > bottom - width) frame.insert({x, y});
    return frame;
}

TEST(PageViewPrimitives, RectanglesTakeInTheirRightAndBottomEdge)
{
    Surface one;
    PageViewPrimitives::FillRect(one.Context(), {10, 10, 10, 10}, kRed);
    EXPECT_EQ(one.Painted(), (std::set<std::pair<int, int>>{{10, 10}}));
    Surface handles;
    PageViewPrimitives::OutlineWithHandles(handles.Context(), {20, 20, 60, 50}, false, true, nullptr, 0, kRed);
    // Corner handles are 5 by 5 squares.
    for (int d = 0; d <= 4; ++d) {
        EXPECT_TRUE(handles.Painted().count({20 + d, 20 + d}));
        EXPECT_TRUE(handles.Painted().count({60 - d, 50 - d}));
    }
    // The handle covers 20 to 24, so (25, 25) is the first diagonal pixel past it and must be left
    // unpainted.
    EXPECT_FALSE(handles.Painted().count({25, 25}));
}

TEST(PageViewPrimitives, OutlinesAreInsetByHalfTheirWidth)
{
    Surface thin;
    PageViewPrimitives::StrokeOutline(thin.Context(), {0, 0, 100, 50}, 1, nullptr, 0, kRed);
    // At width 1 the border ends at column 99 and row 49, one short of the rectangle's right and
    // bottom, unlike the width 3 case below.
    EXPECT_EQ(thin.Painted(), Frame(0, 0, 99, 49, 1));
    Surface wide;
    PageViewPrimitives::StrokeOutline(wide.Context(), {0, 0, 100, 50}, 3, nullptr, 0, kRed);
    // The path runs through (1, 1) to (99, 49): three pixels across it.
    EXPECT_EQ(wide.Painted(), Frame(0, 0, 100, 50, 3));
    Surface none;
    const double nothing[] = {0.2, 0.4};
    PageViewPrimitives::StrokeOutline(none.Context(), {0, 0, 100, 50}, 0.5, nullptr, 0, kRed);
    PageViewPrimitives::StrokeOutline(none.Context(), {0, 0, 100, 50}, 1, nothing, 2, kRed);
    // Cairo puts a context into a lasting error state when given a negative dash, so the status
    // check shows that these lengths were turned away before reaching it.
    const double negative[] = {4, -4};
    PageViewPrimitives::StrokeOutline(none.Context(), {0, 0, 100, 50}, 1, negative, 2, kRed);
    EXPECT_TRUE(none.Painted().empty());
    EXPECT_EQ(cairo_status(none.Context()), CAIRO_STATUS_SUCCESS);
    // Dashes leave gaps; only the first 16 lengths count.
    Surface dashed;
    double seventeen[17];
    std::fill(std::begin(seventeen), std::end(seventeen), 4.0);
    // The seventeenth length is invalid on purpose: the dashes are still drawn, which shows that
    // it was not used.
    seventeen[16] = -1;
    PageViewPrimitives::StrokeOutline(dashed.Context(), {0, 0, 100, 50}, 1, seventeen, 17, kRed);
    // Four on and four off: pixels 0 to 3 of the top edge are painted and 4 to 7 are the gap.
    EXPECT_TRUE(dashed.Painted().count({1, 0}));
    EXPECT_FALSE(dashed.Painted().count({5, 0}));
}

TEST(PageViewPrimitives, AFilledPolygonHasAOnePixelBlackEdge)
{
    Surface filled;
    PageViewPrimitives::Polygon(filled.Context(), {{10, 10}, {70, 10}, {10, 70}}, false, kRed);
    EXPECT_EQ(filled.Pixel(10, 10), 0xFF000000u) << "a corner";
    EXPECT_EQ(filled.Pixel(40, 10), 0xFF000000u) << "an edge";
    // The slanted edge runs where x + y is 80. At (20, 20) the sum is 40, well inside the
    // triangle.
    EXPECT_EQ(filled.Pixel(20, 20), 0xFFFF0000u) << "inside";
}

TEST(PageViewPrimitives, HandlesAndOutlineStripsStandWhereTheyAreDrawn)
{
    const auto handles = PageViewPrimitives::Handles({0, 0, 100, 50}, true);
    ASSERT_EQ(handles.size(), 8u);
    // Handles 4 and 5 sit at the middle of the left and top edges: 25 - 2 to 25 + 2 gives 23 to
    // 27, and 50 - 2 to 50 + 2 gives 48 to 52. Both lie inside the rectangle.
    EXPECT_EQ((std::array{handles[4].left, handles[4].top, handles[4].right, handles[4].bottom}),
              (std::array{0, 23, 4, 27}));
    EXPECT_EQ((std::array{handles[5].left, handles[5].top, handles[5].right, handles[5].bottom}),
              (std::array{48, 0, 52, 4}));
    const auto strips = PageViewPrimitives::OutlineStrips({0, 0, 100, 50}, 2);
    // The right strip runs the full height and starts at 100 - 2 = 98.
    EXPECT_EQ((std::array{strips[2].left, strips[2].top, strips[2].right, strips[2].bottom}),
              (std::array{98, 0, 100, 50}));
    // Components are cut, not rounded: 0.17 * 255 = 43.35 gives 0x2B and 0.5 * 255 = 127.5 gives
    // 0x7F. Blue ends up in the high byte.
    EXPECT_EQ(CVxAVUtils::ColorToColorRef({kAVColorSpaceRGB, {0.17, 0.5, 1.0}}), 0xFF7F2Bu);
    EXPECT_EQ(CVxAVUtils::ColorToColorRef({kAVColorSpaceGray, {0.5, 0, 0}}), 0x7F7F7Fu);
    // A colour space value of 3 is not converted and gives black, whatever its components.
    EXPECT_EQ(CVxAVUtils::ColorToColorRef({3, {1, 1, 1}}), 0u);
}

}  // namespace
