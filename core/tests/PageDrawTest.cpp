/*
 * Draws a page holding "HHH" into white cairo image surfaces through the core's PDModel table and
 * judges the result by its pixels. The fixture opens the document and holds the page; Params turns
 * a surface and a scale into draw parameters, Draw hands them to the core, and DarkPixels or
 * LargestDifference reads the outcome back. The cases vary scale, threads, update rectangle, cairo
 * group, clip and cancel callback. A surface must outlive the parameters made from it, since they
 * carry its bare cairo context.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cstdlib>
#include <thread>
#include <vector>

#include "CVxException.h"
#include "CoreSession.h"
#include "tables/PDModelTable.h"

namespace {
// Where WriteTextPdf's "HHH" lies at 72 dpi, in device pixels of an unscaled page (y down):
// from x 72 about three 35-pixel letters, from the baseline at y 92 up by the cap height (35).
struct PixelBox {
    int left, top, right, bottom;
};
constexpr PixelBox kTextBox{72, 57, 176, 92};

class WhiteSurface {
public:
    WhiteSurface(int width, int height)
        : m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)), m_dc(cairo_create(m_surface))
    {
        // A new ARGB32 surface starts as all zeros, which DarkPixels would count as black, so it
        // is painted white before anything is drawn.
        cairo_set_source_rgb(m_dc, 1, 1, 1);
        cairo_paint(m_dc);
    }
    ~WhiteSurface()
    {
        cairo_destroy(m_dc);
        cairo_surface_destroy(m_surface);
    }
    cairo_t* Dc() { return m_dc; }

    // Dark pixels inside the box (inside == true) or outside it.
    int DarkPixels(PixelBox box, bool inside)
    {
        // Cairo may hold drawing back, so the surface is flushed before its memory is read
        // directly.
        cairo_surface_flush(m_surface);
        unsigned char* data = cairo_image_surface_get_data(m_surface);
        int stride = cairo_image_surface_get_stride(m_surface);
        int count = 0;
        for (int y = 0; y < cairo_image_surface_get_height(m_surface); ++y)
            for (int x = 0; x < cairo_image_surface_get_width(m_surface); ++x) {
                // An ARGB32 pixel is a native-endian 32-bit word with red in bits 16 to 23, green
                // in 8 to 15 and blue lowest. Rows lie stride bytes apart, which need not be width
                // * 4.
                auto pixel = *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
                bool dark = ((pixel >> 16) & 0xFF) < 128 && ((pixel >> 8) & 0xFF) < 128 && (pixel & 0xFF) < 128;
                // Right and bottom are exclusive, so the empty box {0, 0, 0, 0} with inside ==
                // false counts the dark pixels of the whole surface.
                bool in = x >= box.left && x < box.right && y >= box.top && y < box.bottom;
                if (dark && in == inside) ++count;
            }
        return count;
    }

    // The largest difference of one colour channel between the two surfaces (of one size).
    int LargestDifference(WhiteSurface& other)
    {
        cairo_surface_flush(m_surface);
        cairo_surface_flush(other.m_surface);
        const unsigned char* mine = cairo_image_surface_get_data(m_surface);
        const unsigned char* theirs = cairo_image_surface_get_data(other.m_surface);
        // The byte count comes from this surface alone, so the other one must be of the same size.
        // The alpha bytes are compared along with the colours.
        size_t size = size_t(cairo_image_surface_get_stride(m_surface)) * cairo_image_surface_get_height(m_surface);
        int largest = 0;
        for (size_t i = 0; i < size; ++i) largest = std::max(largest, std::abs(mine[i] - theirs[i]));
        return largest;
    }

private:
    // Must stay declared before m_dc: members are initialised in this order, and the context is
    // created from the surface.
    cairo_surface_t* m_surface;
    cairo_t* m_dc;
};

// Scales the box, cutting fractions off, then widens it by the margin on each side. kTextBox at
// scale 0.5 with margin 3 goes from {36, 28, 88, 46} to {33, 25, 91, 49}.
PixelBox Scaled(PixelBox box, double scale, int margin)
{
    return {int(box.left * scale) - margin, int(box.top * scale) - margin, int(box.right * scale) + margin,
            int(box.bottom * scale) + margin};
}

struct CancelCounter {
    int calls = 0;
    ASBool answer = 0;
};

ASBool CountingCancel(void* clientData)
{
    auto& counter = *static_cast<CancelCounter*>(clientData);
    ++counter.calls;
    return counter.answer;
}

ASBool RaisingCancel(void*)
{
    CVxException::Throw(0x40000123);
}
}  // namespace

class PageDraw : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc = session.Open(CoreSession::TextPdf("draw.pdf", {"HHH"}));
        page = VX_ENTRY(session.pdModel, PDModel_DocAcquirePage)(doc, 0);
    }
    void TearDown() override
    {
        VX_ENTRY(session.pdModel, PDModel_PageRelease)(page);
        VX_ENTRY(session.pdModel, PDModel_DocClose)(doc);
    }

    // Page at `scale` pixels per point, whole page updated unless told otherwise.
    PDDrawParams Params(WhiteSurface& surface, double scale)
    {
        PDDrawParams params;
        params.dc = surface.Dc();
        // Flips y, as PDF user space runs upwards and the surface downwards: at scale 1 a baseline
        // at 700 lands on 792 - 700 = 92, the bottom of kTextBox.
        params.matrix = ASDoubleMatrix{scale, 0, 0, -scale, 0, 792 * scale};
        params.updateRect = ASDoubleRect{0, 0, 612 * scale, 792 * scale};
        return params;
    }

    void Draw(PDDrawParams& params) { VX_ENTRY(session.pdModel, PDModel_PageDrawWithParams)(page, &params); }

    CoreSession session;
    PDDoc doc = nullptr;
    PDPage page = nullptr;
};

TEST_F(PageDraw, TextIsDarkWhereItStandsAndTheRestStaysWhite)
{
    for (double scale : {1.0, 0.5, 1.5}) {
        WhiteSurface surface(int(612 * scale), int(792 * scale));
        PDDrawParams params = Params(surface, scale);
        Draw(params);
        // Ink grows with the square of the scale, so the threshold does too: 125 pixels at 0.5 and
        // 1125 at 1.5. The margin of 3 below leaves room for smoothed edges.
        EXPECT_GT(surface.DarkPixels(Scaled(kTextBox, scale, 0), true), 500 * scale * scale) << scale;
        EXPECT_EQ(surface.DarkPixels(Scaled(kTextBox, scale, 3), false), 0) << scale;
        Draw(params);  // the second drawing comes from the cached display list
        EXPECT_EQ(surface.DarkPixels(Scaled(kTextBox, scale, 3), false), 0) << scale;
    }
}

TEST_F(PageDraw, ThreadsDrawTheSamePageAtOnce)
{
    // Sized before the threads start, so the references they write through stay valid. Each thread
    // has its own element, surface and context; only the page and the session are shared, and the
    // counts are read after the joins.
    std::vector<int> dark(4, 0);
    std::vector<std::thread> threads;
    for (int& count : dark)
        threads.emplace_back([&] {
            WhiteSurface surface(612, 792);
            PDDrawParams params = Params(surface, 1);
            Draw(params);
            count = surface.DarkPixels(kTextBox, true);
        });
    for (auto& thread : threads) thread.join();
    for (int count : dark) EXPECT_GT(count, 500);
}

TEST_F(PageDraw, DrawsOnlyInsideTheUpdateRectangle)
{
    WhiteSurface surface(612, 792);
    PDDrawParams params = Params(surface, 1);
    // The right edge at 120 cuts through the text, which spans 72 to 176, so ink must appear left
    // of it and none beyond.
    params.updateRect = ASDoubleRect{0, 0, 120, 792};
    Draw(params);
    EXPECT_GT(surface.DarkPixels(PixelBox{kTextBox.left, kTextBox.top, 120, kTextBox.bottom}, true), 200);
    EXPECT_EQ(surface.DarkPixels(PixelBox{0, 0, 120, 792}, false), 0);
}

// Into a pushed group the page goes through a pixmap of its own, composited; straight into the
// surface otherwise. Both give the same pixels, to rounding.
TEST_F(PageDraw, DrawingIntoAGroupGivesTheSamePixelsAsDrawingStraight)
{
    WhiteSurface straight(612, 792), grouped(612, 792);
    PDDrawParams params = Params(straight, 1);
    Draw(params);
    params = Params(grouped, 1);
    cairo_push_group(grouped.Dc());
    Draw(params);
    cairo_pattern_t* group = cairo_pop_group(grouped.Dc());
    EXPECT_EQ(grouped.DarkPixels(PixelBox{0, 0, 0, 0}, false), 0);  // all of it went into the group
    // The popped group is painted back over the white surface. cairo_set_source takes its own
    // reference, so the one returned by cairo_pop_group is given up afterwards.
    cairo_set_source(grouped.Dc(), group);
    cairo_paint(grouped.Dc());
    cairo_pattern_destroy(group);
    EXPECT_LE(grouped.LargestDifference(straight), 2);
}

TEST_F(PageDraw, ClipOfSeveralRectanglesKeepsTheGapBetweenThemClean)
{
    WhiteSurface surface(612, 792);
    // The clip leaves out the strip from x 100 to 150, which the text crosses, so ink is expected
    // on both sides but not between.
    cairo_rectangle(surface.Dc(), 0, 0, 100, 792);
    cairo_rectangle(surface.Dc(), 150, 0, 462, 792);
    cairo_clip(surface.Dc());
    PDDrawParams params = Params(surface, 1);
    Draw(params);
    EXPECT_GT(surface.DarkPixels(PixelBox{kTextBox.left, kTextBox.top, 100, kTextBox.bottom}, true), 100);
    EXPECT_GT(surface.DarkPixels(PixelBox{150, kTextBox.top, kTextBox.right, kTextBox.bottom}, true), 100);
    EXPECT_EQ(surface.DarkPixels(PixelBox{100, 0, 150, 792}, true), 0);
}

TEST_F(PageDraw, CancelProcIsAskedAndStopsTheDrawingAtOnce)
{
    WhiteSurface stopped(612, 792);
    CancelCounter stop{0, 1};
    PDDrawParams params = Params(stopped, 1);
    params.cancelProc = &CountingCancel;
    params.cancelProcClientData = &stop;
    Draw(params);
    // Exactly one call: after a nonzero answer the callback is not asked again, and nothing has
    // reached the surface.
    EXPECT_EQ(stop.calls, 1);
    EXPECT_EQ(stopped.DarkPixels(PixelBox{0, 0, 0, 0}, false), 0);

    WhiteSurface drawn(612, 792);
    CancelCounter goOn{0, 0};
    params = Params(drawn, 1);
    params.cancelProc = &CountingCancel;
    params.cancelProcClientData = &goOn;
    Draw(params);
    EXPECT_GE(goOn.calls, 1);
    EXPECT_GT(drawn.DarkPixels(kTextBox, true), 500);
}

TEST_F(PageDraw, ErrorOfTheCancelProcIsRaisedAfterTheDrawing)
{
    WhiteSurface surface(612, 792);
    PDDrawParams params = Params(surface, 1);
    params.cancelProc = &RaisingCancel;
    // The code thrown inside the callback must come out of the draw call itself, with the surface
    // still white.
    EXPECT_EQ(RaisedCode([&] { Draw(params); }), 0x40000123);
    EXPECT_EQ(surface.DarkPixels(PixelBox{0, 0, 0, 0}, false), 0);
}
