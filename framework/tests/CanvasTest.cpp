/*
 * Tests BufferedCanvas in a real window, and RectangleTracker both there and on its own. A canvas
 * subclass paints a fixed gradient and records the areas it was asked to render, so tests can
 * compare pixels with a saved copy and count renderings. The fixture shows a frame and pumps
 * events until the canvas has its size. The drag test moves the real pointer through xdotool, so
 * it needs that program and an X display.
 */
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/utils.h>

#include "GuiTest.h"
#include "ui/BufferedCanvas.h"
#include "ui/RectangleTracker.h"

using namespace vx::fw;

namespace {

// Renders a gradient so that every pixel differs from its neighbours and from its inverse.
class GradientCanvas : public BufferedCanvas {
public:
    using BufferedCanvas::BufferedCanvas;

    // The areas in the order they were rendered; its length tells how often RenderBuffer ran.
    std::vector<wxRect> rendered;

protected:
    void RenderBuffer(cairo_t* cr, const wxRect& area) override
    {
        rendered.push_back(area);
        // The gradient is fixed to the canvas origin and not to the area, so rendering a part
        // gives the same pixels as rendering the whole.
        cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 300, 200);
        cairo_pattern_add_color_stop_rgb(gradient, 0, 0.1, 0.5, 0.9);
        cairo_pattern_add_color_stop_rgb(gradient, 1, 0.9, 0.2, 0.3);
        cairo_set_source(cr, gradient);
        cairo_rectangle(cr, area.x, area.y, area.width, area.height);
        cairo_fill(cr);
        cairo_pattern_destroy(gradient);
    }
};

class CanvasTest : public GuiTest {
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "canvas", wxPoint(40, 40), wxSize(500, 400));
        canvas = new GradientCanvas(frame);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(canvas, 1, wxEXPAND);
        frame->SetSizer(sizer);
        frame->Show();
        // The size arrives through events after Show, and the tests use coordinates that need a
        // canvas wider than 300.
        ASSERT_TRUE(PumpUntil([&] { return canvas->DrawingSize().x > 300; }));
        canvas->InvalidateBuffer(wxRect(canvas->DrawingSize()));
    }
    void TearDown() override
    {
        frame->Destroy();
        // Destroy on a frame merely schedules the deletion; pumping lets it happen before the next
        // test. The canvas goes with its parent.
        Pump();
    }
    wxFrame* frame = nullptr;
    GradientCanvas* canvas = nullptr;
};

TEST_F(CanvasTest, InvertingTwiceRestoresThePixelsExactly)
{
    const wxRect all(canvas->DrawingSize());
    const std::vector<std::uint32_t> original = canvas->ReadPixels(all);
    const wxRect area(30, 40, 120, 80);
    const std::uint32_t before = canvas->PixelAt(50, 60);

    canvas->InvertRect(area);
    canvas->Flush(area);
    // Inverting flips the three colour bytes and leaves the top byte alone.
    EXPECT_EQ(canvas->PixelAt(50, 60), (before ^ 0x00FFFFFFu));
    // Pixels are stored row by row, so (29, 60) is at 60 * width + 29. The area starts at x = 30,
    // which makes this its nearest neighbour on the left.
    EXPECT_EQ(canvas->PixelAt(29, 60), original[60 * all.width + 29]);  // outside untouched
    canvas->InvertRect(area);
    canvas->Flush(area);
    EXPECT_EQ(canvas->ReadPixels(all), original);

    // Slanted sides test the edge pixels: the second call has to invert exactly the pixels of the
    // first. The check in between shows that the first call changed something.
    const std::vector<wxPoint> quad = {{10, 10}, {200, 30}, {180, 150}, {20, 120}};
    canvas->InvertPolygon(quad);
    EXPECT_NE(canvas->ReadPixels(all), original);
    canvas->InvertPolygon(quad);
    EXPECT_EQ(canvas->ReadPixels(all), original);
}

TEST_F(CanvasTest, DragFramesCancelOutAndShiftFillsWithBlack)
{
    const wxRect all(canvas->DrawingSize());
    const std::vector<std::uint32_t> original = canvas->ReadPixels(all);
    const wxRect first(20, 20, 100, 60), second(40, 30, 120, 90);
    // The new frame comes first and the old one second, null where there is none. The three calls
    // draw the first frame, swap it for the second and take that away.
    canvas->MoveDragFrame(&first, 2, nullptr, 0);
    // A frame 2 pixels thick from 20 covers 20 and 21, so (21, 21) lies on it.
    EXPECT_EQ(canvas->PixelAt(21, 21), original[21 * all.width + 21] ^ 0x00FFFFFFu);  // on the frame
    EXPECT_EQ(canvas->PixelAt(60, 50), original[50 * all.width + 60]);               // inside it
    canvas->MoveDragFrame(&second, 2, &first, 2);
    canvas->MoveDragFrame(nullptr, 0, &second, 2);
    EXPECT_EQ(canvas->ReadPixels(all), original);

    canvas->ShiftRect(wxRect(0, 0, 50, 50), 2, 2);
    EXPECT_EQ(canvas->PixelAt(0, 0), 0xFF000000u);
    // Moved by (2, 2), the pixel at (12, 12) comes from (10, 10); the strip uncovered at the top
    // left turns opaque black.
    EXPECT_EQ(canvas->PixelAt(12, 12), original[10 * all.width + 10]);
    // White is the neutral factor, so multiplying by it must leave the pixel as it was.
    canvas->MultiplyRect(wxRect(100, 100, 10, 10), *wxWHITE);
    EXPECT_EQ(canvas->PixelAt(105, 105), original[105 * all.width + 105]);
}

TEST_F(CanvasTest, ASizeAndAnUpdateBeforeThePaintRenderOnce)
{
    // A new view: the first update and the first sizes come before its first paint.
    auto* shown = new wxFrame(nullptr, wxID_ANY, "view", wxPoint(60, 60), wxSize(420, 360));
    auto* view = new GradientCanvas(shown);
    view->InvalidateBuffer(wxRect(view->DrawingSize()));
    shown->Show();
    ASSERT_TRUE(PumpUntil([&] { return !view->rendered.empty(); }));
    // Pumping on after the first rendering gives a surplus second one the chance to show up in the
    // list.
    Pump();
    EXPECT_EQ(view->rendered, std::vector<wxRect>{wxRect(view->DrawingSize())});
    EXPECT_GT(view->DrawingSize().x, 300);

    // Two changes before the next paint render once, together.
    view->rendered.clear();
    view->InvalidateBuffer(wxRect(10, 10, 50, 50));
    view->InvalidateBuffer(wxRect(view->DrawingSize()));
    ASSERT_TRUE(PumpUntil([&] { return !view->rendered.empty(); }));
    Pump();
    // The small rectangle lies within the whole area, so the two requests join into one rendering
    // of the whole.
    EXPECT_EQ(view->rendered, std::vector<wxRect>{wxRect(view->DrawingSize())});
    shown->Destroy();
    Pump();
}

TEST_F(CanvasTest, NestedDragLoopEndsOnButtonUpWithTheDraggedRectangle)
{
    std::optional<wxRect> dragged;
    std::vector<std::uint32_t> beforeDrag;
    canvas->Bind(wxEVT_LEFT_DOWN, [&](wxMouseEvent& event) {
        // Read before Track draws its feedback, for the comparison at the end.
        beforeDrag = canvas->ReadPixels(wxRect(canvas->DrawingSize()));
        // Track runs its own event loop and returns on button up, so dragged stays empty until the
        // drag is over.
        dragged = RectangleTracker(canvas, wxRect(canvas->DrawingSize())).Track(event.GetPosition());
    });
    const wxPoint start = canvas->ClientToScreen(wxPoint(50, 60));
    const wxPoint end = canvas->ClientToScreen(wxPoint(210, 170));
    const wxString script = wxString::Format(
        "xdotool mousemove %d %d sleep 0.1 mousedown 1 sleep 0.1 mousemove %d %d sleep 0.1 mousemove %d %d sleep 0.1 "
        "mouseup 1",
        start.x, start.y, start.x + 40, start.y + 30, end.x, end.y);
    // The script has to run asynchronously, because this process must handle the mouse events
    // while xdotool sends them.
    ASSERT_GT(wxExecute(script, wxEXEC_ASYNC), 0);
    ASSERT_TRUE(PumpUntil([&] { return dragged.has_value(); }));
    // A wxRect made from two points includes both corners: 161 wide and 111 high here.
    EXPECT_EQ(*dragged, wxRect(wxPoint(50, 60), wxPoint(210, 170)));
    // The feedback frame is gone again.
    EXPECT_EQ(canvas->ReadPixels(wxRect(canvas->DrawingSize())), beforeDrag);
}

TEST(RectangleTracker, SpanIsNormalisedAndKeptInBounds)
{
    const wxRect bounds(0, 0, 100, 80);
    EXPECT_EQ(RectangleTracker::Span({60, 50}, {10, 20}, bounds), wxRect(wxPoint(10, 20), wxPoint(60, 50)));
    // Points outside are pulled to the nearest pixel within: x = 500 becomes 99, the last column
    // of 100, and y = -9 becomes 0.
    EXPECT_EQ(RectangleTracker::Span({60, 50}, {500, -9}, bounds), wxRect(wxPoint(60, 0), wxPoint(99, 50)));
}

}  // namespace
