// A frame drawn as strips covers the ring of pixels nested one-pixel outlines cover, inside the
// rectangle, and nothing within it.
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "GuiTest.h"
#include "ui/RectangleFrame.h"

namespace {

using RectangleFrameTest = GuiTest;

// Draws one red frame on a white 12 by 12 bitmap and returns the pixels for inspection.
wxImage Framed(const wxRect& rect, int width)
{
    wxBitmap bitmap(12, 12, 24);
    {
        // The inner scope destroys the device context, which releases the bitmap before it is
        // converted.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        vx::fw::FillRectangleFrame(dc, rect, width, *wxRED);
    }
    return bitmap.ConvertToImage();
}

// White also has red at 255, so green must be checked to tell the frame from the background.
bool Red(const wxImage& image, int x, int y)
{
    return image.GetRed(x, y) == 255 && image.GetGreen(x, y) == 0;
}

TEST_F(RectangleFrameTest, TheRingOfTheWidthIsFilledAndNothingElse)
{
    const wxRect rect(2, 3, 8, 7);
    const wxImage image = Framed(rect, 2);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            const bool inRect = rect.Contains(x, y);
            // Two pixels off each side: 8 - 4 = 4 wide and 7 - 4 = 3 high, starting at (2 + 2, 3 +
            // 2).
            const bool inCore = wxRect(4, 5, 4, 3).Contains(x, y);
            EXPECT_EQ(Red(image, x, y), inRect && !inCore) << x << "," << y;
        }
}

TEST_F(RectangleFrameTest, AFrameWiderThanHalfTheRectangleFillsItWithoutSpillingOut)
{
    // A width of 5 on a 3 by 2 rectangle would leave a core of negative size, so the strips have
    // to be limited to the rectangle.
    const wxImage image = Framed(wxRect(3, 3, 3, 2), 5);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) EXPECT_EQ(Red(image, x, y), wxRect(3, 3, 3, 2).Contains(x, y)) << x << "," << y;
}

}  // namespace
