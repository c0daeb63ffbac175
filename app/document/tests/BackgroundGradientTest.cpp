// The pages' background gradient: a few levels over a wide window come out without bands.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <cstdint>

#include "document/BackgroundGradient.h"

namespace {

TEST(BackgroundGradient, EveryBlockAveragesTheExactGradient)
{
    struct Case {
        wxColour from, to;
        int left, width;
    };
    // The program's default colours over a wide window, a gradient of more levels, one colour, an offset area.
    const Case cases[] = {
        {wxColour(0xED, 0xED, 0xED), wxColour(0xFC, 0xFC, 0xFC), 0, 1600},
        {wxColour(0, 0, 0), wxColour(64, 32, 0), 0, 1024},
        {wxColour(9, 9, 9), wxColour(9, 9, 9), 0, 64},
        {wxColour(0xED, 0xED, 0xED), wxColour(0xFC, 0xFC, 0xFC), 37, 800},
    };
    for (const Case& c : cases) {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, c.left + c.width, 8);
        cairo_t* cr = cairo_create(surface);
        // The caller owns the new pattern. It can be destroyed right after the fill because the
        // drawing context holds its own reference to its source.
        cairo_pattern_t* gradient = BackgroundGradient::Create(c.from, c.to, c.left, c.width);
        cairo_set_source(cr, gradient);
        cairo_rectangle(cr, c.left, 0, c.width, 8);
        cairo_fill(cr);
        cairo_pattern_destroy(gradient);
        cairo_destroy(cr);
        cairo_surface_flush(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        // Stride counts bytes, so the row is found on the byte pointer before the cast. Each RGB24
        // pixel is a 32-bit word with red in bits 16 to 23.
        const auto red = [&](int x, int y) { return (reinterpret_cast<const std::uint32_t*>(data + y * stride)[x] >> 16) & 0xFF; };
        EXPECT_EQ(red(c.left, 0), static_cast<unsigned>(c.from.Red()));
        EXPECT_EQ(red(c.left + c.width - 1, 3), static_cast<unsigned>(c.to.Red()));
        // A plain gradient is up to half a level off across each band; dithered blocks stay close.
        double worst = 0;
        for (int x = c.left; x + 4 <= c.left + c.width; x += 4) {
            double sum = 0;
            for (int dy = 0; dy < 4; ++dy)
                for (int dx = 0; dx < 4; ++dx) sum += red(x + dx, dy);
            // The block's middle lies 1.5 pixels after its first one, and width - 1 makes the last
            // pixel exactly the end colour. From 0 to 64 over 1024 pixels, the first block should
            // average 64 * 1.5 / 1023, about 0.09.
            const double exact = c.from.Red() + (c.to.Red() - c.from.Red()) * (x + 1.5 - c.left) / (c.width - 1);
            worst = std::max(worst, std::abs(sum / 16 - exact));
        }
        EXPECT_LT(worst, 0.2) << c.width;
        cairo_surface_destroy(surface);
    }
}

TEST(BackgroundGradient, APatternIsKeptUntilItsColoursOrSpanChange)
{
    BackgroundGradient background;
    const wxColour from(0xED, 0xED, 0xED), to(0xFC, 0xFC, 0xFC);
    cairo_pattern_t* first = background.Pattern(from, to, 0, 800);
    EXPECT_EQ(background.Pattern(from, to, 0, 800), first);
    struct Change {
        wxColour to;
        int left, width;
    };
    // Each entry differs from the pattern before it in one thing: the width, then the left edge,
    // then the end colour. Addresses are not compared, as a new pattern may get the address of a
    // freed one.
    for (const Change& c : {Change{to, 0, 600}, Change{to, 4, 600}, Change{wxColour(0, 0, 0), 4, 600}}) {
        cairo_pattern_t* changed = background.Pattern(from, c.to, c.left, c.width);
        ASSERT_NE(changed, nullptr);
        EXPECT_EQ(cairo_pattern_status(changed), CAIRO_STATUS_SUCCESS);
    }
    cairo_surface_t* shown = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 600, 1);
    cairo_t* cr = cairo_create(shown);
    // Only the pixels can prove which pattern this is. Over the old span of 800, pixel 599 would
    // be about 248 instead of 252, and the black pattern asked for last would give 0.
    cairo_set_source(cr, background.Pattern(from, to, 0, 600));
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(shown);
    const auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(shown));
    EXPECT_EQ((row[599] >> 16) & 0xFF, 0xFCu) << "the pattern of the new span, not the old one";
    cairo_surface_destroy(shown);
}

}  // namespace
