// What the page view draws over the rendered pages, over real documents: annotations from their
// appearances in drawing order with the hit test that finds the topmost, the grid, the
// drawing primitives on the back buffer, and the tooltip.
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <string>
#include <vector>

#include "document/CVxAVPageViewInput.h"
#include "document/CVxAVPageViewTooltip.h"
#include "DocumentTest.h"
#include "host/HostApplication.h"
#include "ObjectPdf.h"
#include "RaisedCoreCode.h"
#include "VxErrors.h"
#include "VxTableCells.h"
#include "tables/ASExtraTable.h"
#include "tables/CoreTable.h"
#include "tables/PDModelTable.h"
#include "tables/ZevaDoriEntries.h"

namespace {

using View = CVxAVPageView;

// A red square appearance filling its box.
std::string RedSquare(int flags)
{
    // Object 6 is the form written by OpenOverALink. Its 100 by 100 box is as large as this
    // rectangle (250 - 150 by 550 - 450), so the red fills the annotation unscaled.
    return "<< /Type /Annot /Subtype /Square /Rect [150 450 250 550] /F " + std::to_string(flags) +
           " /AP << /N 6 0 R >> >>";
}

// Tests here open a one-page document in which one annotation lies over a larger link, both
// centred on the same page point, so a single probe point serves for drawing and for hit tests.
class PageViewOverlaysTest : public DocumentTest {
protected:
    // A page with a link under a square annotation (hidden with flags 2).
    View& OpenAnnotated(int squareFlags)
    {
        // The flags are part of the file name, so documents with different flags do not share a
        // path.
        return OpenOverALink("annotated" + std::to_string(squareFlags) + ".pdf", RedSquare(squareFlags));
    }

    // A page with a link under the annotation `top`, whose appearance may be the red square (6 0 R).
    View& OpenOverALink(const std::string& name, const std::string& top)
    {
        const std::string path = PathOf(name);
        // References go by place in this list: `top` is object 4, the link object 5 and the red
        // form object 6, so inserting an object means renumbering the references. The link's
        // rectangle encloses the 150 to 250 by 450 to 550 box the tests give `top`, and its zero
        // border leaves no marks that could disturb the pixel checks.
        EXPECT_TRUE(ObjectPdf::Write(
            path, {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                   "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Annots [4 0 R 5 0 R] >>", top,
                   "<< /Type /Annot /Subtype /Link /Rect [100 400 300 600] /Border [0 0 0] >>",
                   ObjectPdf::Stream("/Type /XObject /Subtype /Form /BBox [0 0 100 100]", "1 0 0 rg 0 0 100 100 re f")}));
        CVxAVDoc* doc = Open(path);
        EXPECT_NE(doc, nullptr);
        View& view = ViewOf(*doc);
        // Pixels are read right after this returns, so the picture has to be finished first.
        EXPECT_TRUE(PumpUntil([&] { return view.IsUpToDate(); }));
        return view;
    }

    // The client point of a device point of page 0.
    static wxPoint ClientOf(View& view, ASInt32 x, ASInt32 y)
    {
        // Device points count from the page's own corner. Adding the page's place in the document
        // and taking off the scroll position gives the client point: with the page at x 8 and no
        // scroll, device x 5 is client x 13.
        const PageData& page = *view.GetPageData(0, false);
        return wxPoint(x + page.x, y + page.y) - view.GetScrollPos();
    }

    static wxPoint SquareCentre(View& view)
    {
        // PointToDevice works on the current page, so the page is set first. The point (200, 500)
        // is the middle of both annotation rectangles. The result is a device point: hit tests
        // take it as it is, pixel reads need ClientOf.
        view.SetPageNum(0);
        const ASDoublePoint centre{200, 500};
        ASInt32 x = 0, y = 0;
        view.PointToDevice(&centre, &x, &y);
        return {x, y};
    }

    static void Redraw(View& view)
    {
        // The kept image is dropped before the redraw is asked for, so that the new picture shows
        // changed settings. The last Pump lets events still queued run before pixels are read.
        view.DropCachedImage();
        view.ScheduleRedraw();
        PumpUntil([&] { return view.IsUpToDate(); });
        Pump();
    }
};

TEST_F(PageViewOverlaysTest, AnnotationsShowTheirAppearanceAndTheTopmostIsHit)
{
    View& view = OpenAnnotated(0);
    const wxPoint centre = SquareCentre(view);
    const wxPoint client = ClientOf(view, centre.x, centre.y);
    // The mask drops the top byte; what remains is red, green, blue from high to low, so the
    // form's "1 0 0 rg" reads as 0xFF0000.
    EXPECT_EQ(view.PixelAt(client.x, client.y) & 0xFFFFFF, 0xFF0000u);
    PDAnnot hit{};
    ASSERT_TRUE(view.IsAnnotAtPoint(centre.x, centre.y, &hit));
    EXPECT_EQ(VX_ENTRY(gPDModelHFT, PDModel_AnnotGetSubtype)(hit), VX_ENTRY(gCoreHFT, Core_AtomFromString)("Square"));
    // Below the square, only the link; a type filter that passes over other types finds it under the square.
    const Atom link = VX_ENTRY(gCoreHFT, Core_AtomFromString)("Link");
    // With 1 the search goes on past annotations of other types, so the link is found though the
    // square covers it.
    ASSERT_TRUE(view.IsAnnotOfTypeAtPoint(centre.x, centre.y, link, 1, &hit));
    EXPECT_EQ(VX_ENTRY(gPDModelHFT, PDModel_AnnotGetSubtype)(hit), link);
    // With 0 the topmost annotation ends the search. The call still returns true, so a caller has
    // to look at the id to learn that no link was found.
    EXPECT_TRUE(view.IsAnnotOfTypeAtPoint(centre.x, centre.y, link, 0, &hit));
    EXPECT_EQ(hit.id, 0u) << "stopped by the square, nothing found";
    EXPECT_FALSE(view.IsAnnotAtPoint(5, 5, &hit));
    EXPECT_EQ(hit.id, 0u);
}

// A handler of its own annotation kind that draws its annotations itself and is never hit.
std::vector<AVDevRect> gHandlerDrawn;
// The callbacks are plain function pointers and cannot capture, which is why the draw callback
// reports through the global gHandlerDrawn.
struct SelfDrawnHandler {
    AVAnnotHandlerRecord record;
    SelfDrawnHandler()
    {
        // The atom returned here ties the handler to annotations whose /Subtype has the same name.
        record.GetType = [](AVAnnotHandler) { return VX_ENTRY(gCoreHFT, Core_AtomFromString)("VxSelfDrawn"); };
        // The unary plus turns the lambda into a function pointer; reinterpret_cast cannot convert
        // the lambda object itself.
        record.procs2[kAnnotDrawProc] = reinterpret_cast<void*>(
            +[](AVAnnotHandler, PDAnnot, AVPageView, const AVDevRect* update) { gHandlerDrawn.push_back(*update); });
        record.procs2[kAnnotHitTestProc] =
            reinterpret_cast<void*>(+[](AVAnnotHandler, PDAnnot, AVPageView, ASInt32, ASInt32) { return ASBool{0}; });
    }
};

TEST_F(PageViewOverlaysTest, AnAnnotationsHandlerDrawsAndHitTestsItsOwnAnnotations)
{
    // The record is passed by address and the test does not unregister it, so static storage keeps
    // it valid after the test ends.
    static SelfDrawnHandler handler;
    // Registered before the document opens, so the handler is already there when the page is first
    // drawn.
    VX_ENTRY(gZevaDoriHFT, AVAppRegisterAnnotHandler_Internal)(&handler.record);
    gHandlerDrawn.clear();
    // The annotation has the red appearance on purpose: if the view painted it despite the
    // handler, the centre would be red and not white.
    View& view =
        OpenOverALink("selfdrawn.pdf", "<< /Type /Annot /Subtype /VxSelfDrawn /Rect [150 450 250 550] /AP << /N 6 0 R >> >>");
    ASSERT_TRUE(PumpUntil([&] { return !gHandlerDrawn.empty(); }));
    const wxPoint centre = SquareCentre(view);
    const wxPoint client = ClientOf(view, centre.x, centre.y);
    EXPECT_EQ(view.PixelAt(client.x, client.y) & 0xFFFFFF, 0xFFFFFFu) << "its appearance is the handler's to draw";
    PDAnnot hit{};
    ASSERT_TRUE(view.IsAnnotAtPoint(centre.x, centre.y, &hit));
    EXPECT_EQ(VX_ENTRY(gPDModelHFT, PDModel_AnnotGetSubtype)(hit), VX_ENTRY(gCoreHFT, Core_AtomFromString)("Link"))
        << "the handler says its annotation is not there";
}

// A handler whose hit test fails: its annotation is passed over for the one below it.
struct FailingHandler {
    AVAnnotHandlerRecord record;
    FailingHandler()
    {
        record.GetType = [](AVAnnotHandler) { return VX_ENTRY(gCoreHFT, Core_AtomFromString)("VxFailingHit"); };
        record.procs2[kAnnotHitTestProc] = reinterpret_cast<void*>(+[](AVAnnotHandler, PDAnnot, AVPageView, ASInt32, ASInt32) {
            // The raise has to leave the callback here. If control reached the return of 1, the
            // annotation would count as hit and the test would not get the link.
            VX_ENTRY(gCoreHFT, Core_RaiseError)(kVxErrGeneral, "PageViewOverlaysTest", __LINE__, "HitTest");
            return ASBool{1};
        });
    }
};

TEST_F(PageViewOverlaysTest, AnAnnotationWhoseHandlerFailsItsHitTestIsPassedOverForTheOneBelow)
{
    // Static for the same reason as the self-drawn handler: its address is handed over and it
    // stays registered.
    static FailingHandler handler;
    VX_ENTRY(gZevaDoriHFT, AVAppRegisterAnnotHandler_Internal)(&handler.record);
    View& view = OpenOverALink("failinghit.pdf", "<< /Type /Annot /Subtype /VxFailingHit /Rect [150 450 250 550] >>");
    const wxPoint centre = SquareCentre(view);
    PDAnnot hit{};
    ASSERT_TRUE(view.IsAnnotAtPoint(centre.x, centre.y, &hit));
    EXPECT_EQ(VX_ENTRY(gPDModelHFT, PDModel_AnnotGetSubtype)(hit), VX_ENTRY(gCoreHFT, Core_AtomFromString)("Link"));
}

TEST_F(PageViewOverlaysTest, AHiddenAnnotationIsNotDrawn)
{
    View& view = OpenAnnotated(2);
    const wxPoint centre = SquareCentre(view);
    const wxPoint client = ClientOf(view, centre.x, centre.y);
    // White is the bare page: the hidden square paints nothing and the link below it has no
    // border.
    EXPECT_EQ(view.PixelAt(client.x, client.y) & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(PageViewOverlaysTest, TheGridShowsInItsColourWhenThePreferenceIsOn)
{
    // The square is hidden, so the grid is what can colour the probed pixel.
    View& view = OpenAnnotated(2);
    CVxAVAppPreference& preferences = TheHostApplication().preferences;
    // Preferences of their own, empty: the defaults.
    preferences.Load("Software\\Velox\\Zenit\\GridTest\\Preferences", nullptr);
    const Cab cab = preferences.GetCab("kPreferences");
    ASSERT_NE(cab, nullptr);
    VX_ENTRY(gASExtraHFT, ASExtra_CabPutBool)(cab, "kPrefGridShow", 1);
    Redraw(view);
    const wxPoint corner = ClientOf(view, 0, 0);
    // Lines stand 72 points apart, turned into pixels at 96 per inch and then zoomed: at zoom 1.5
    // that is 72 * 96 / 72 * 1.5 = 144 pixels.
    const double cell = 72 * 96 / 72.0 * view.GetZoom();
    // The probe is on the first vertical line right of the page's edge, 10 pixels down to keep off
    // the horizontal line at the top.
    const wxPoint onLine = corner + wxPoint(static_cast<int>(cell), 10);
    // RGB(255, 128, 128) by default.
    EXPECT_EQ(view.PixelAt(onLine.x, onLine.y) & 0xFFFFFF, 0xFF8080u);
    // The same pixel is read again with the grid off; turning white shows that the colour came
    // from the grid.
    VX_ENTRY(gASExtraHFT, ASExtra_CabPutBool)(cab, "kPrefGridShow", 0);
    Redraw(view);
    EXPECT_EQ(view.PixelAt(onLine.x, onLine.y) & 0xFFFFFF, 0xFFFFFFu);
    preferences.Destroy();
}

TEST_F(PageViewOverlaysTest, PrimitivesDrawOnTheBackBufferAndInvertingTwiceRestoresIt)
{
    View& view = OpenAnnotated(0);
    view.SetPageNum(0);
    const AVDevRect area{40, 40, 300, 600};
    const wxPoint from = ClientOf(view, area.left, area.top), to = ClientOf(view, area.right, area.bottom);
    const wxRect client(from, to);
    const std::vector<std::uint32_t> before = view.ReadPixels(client);
    view.InvertRect(&area);
    // This check keeps the next comparison honest: an InvertRect that did nothing would also leave
    // the pixels as they were.
    EXPECT_NE(view.ReadPixels(client), before);
    view.InvertRect(&area);
    EXPECT_EQ(view.ReadPixels(client), before);
    // Corners go top left, top right, bottom left, bottom right, in rows and not around the
    // outline.
    const ASInt32 quad[8] = {50, 50, 90, 50, 50, 90, 90, 90};
    view.InvertQuad(quad);
    view.InvertQuad(quad);
    view.InvertRectOutline(&area);
    view.InvertRectOutline(&area);
    EXPECT_EQ(view.ReadPixels(client), before);
    const AVColorValue blue{kAVColorSpaceRGB, {0, 0, 1}};
    view.SetColor(&blue);
    // Equal edges still cover one pixel, because the right and bottom edges belong to the
    // rectangle. The pixel to its right must therefore stay white.
    const AVDevRect dot{60, 60, 60, 60};
    view.DrawRect(&dot);
    const wxPoint at = ClientOf(view, 60, 60);
    EXPECT_EQ(view.PixelAt(at.x, at.y) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(view.PixelAt(at.x + 1, at.y) & 0xFFFFFF, 0xFFFFFFu);
    // A queued invalidation draws the pages again: the mark is gone.
    view.InvalidateRect(&dot);
    // InvalidateRect only queues the area. The flush acts on it, the wait lets the pages be drawn,
    // and the paint messages bring the result to where PixelAt reads.
    view.FlushPendingInvalidations();
    PumpUntil([&] { return view.IsUpToDate(); });
    view.PumpPaintMessages();
    EXPECT_EQ(view.PixelAt(at.x, at.y) & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(PageViewOverlaysTest, TheTooltipIsLaidOutInsideTheViewAndAnyInputHidesIt)
{
    using Tooltip = CVxAVPageViewTooltip;
    const wxSize parent(500, 400);
    const Tooltip::Layout titleOnly = Tooltip::Arrange({10, 10}, {20, 15}, {}, parent);
    EXPECT_FALSE(titleOnly.separator);
    EXPECT_EQ(titleOnly.window.width, 50);
    // With neither title nor body there is nothing to show, and the window comes out empty.
    EXPECT_TRUE(Tooltip::Arrange({10, 10}, {}, {}, parent).window.IsEmpty());
    const Tooltip::Layout both = Tooltip::Arrange({480, 10}, {100, 15}, {200, 30}, parent);
    EXPECT_TRUE(both.separator);
    // Asked for at x 480 with a body 200 wide, the window would leave the 500 wide parent, so it
    // moves left until it ends at 480. GetRight names the last column inside, hence the + 1.
    EXPECT_EQ(both.window.GetRight() + 1, parent.x - 20);
    // The 20 pixel margin applies only once a window has to move: this one ends at 490 or beyond,
    // past 480, and still stays at 440.
    EXPECT_EQ(Tooltip::Arrange({440, 10}, {50, 15}, {}, parent).window.x, 440) << "inside the view: left where asked";
    // The body starts at 23: 3 above the title, the title's own 15, then 5 more.
    EXPECT_EQ(both.body.y, 3 + 15 + 5);
    // Width is measured in characters here. "aaa bbb" is exactly 7 and still fits, so the limit is
    // inclusive, and the space at the break is dropped.
    const auto wrapped = Tooltip::Wrap(L"aaa bbb ccc", 7, [](const std::wstring& s) { return static_cast<int>(s.size()); });
    EXPECT_EQ(wrapped, (std::vector<std::wstring>{L"aaa bbb", L"ccc"}));

    View& view = OpenAnnotated(0);
    const unsigned char title[] = "Note", body[] = "Some words";
    view.ShowTooltip(20, 20, title, body);
    ASSERT_NE(view.Tooltip(), nullptr);
    // Shown a second later, not at once; placed where asked and laid out for both texts.
    EXPECT_FALSE(view.Tooltip()->IsShown());
    EXPECT_EQ(view.Tooltip()->GetPosition(), wxPoint(20, 20));
    EXPECT_TRUE(view.Tooltip()->GetLayout().separator);
    EXPECT_TRUE(PumpUntil([&] { return view.Tooltip()->IsShown(); })) << "the view's own timer shows it";
    // The handler is called directly, so the tooltip must be gone when it returns; the click
    // further down arrives as an event and has to be pumped.
    view.Input().OnKeyDown(0, 1, 0);
    EXPECT_FALSE(view.Tooltip()->IsShown());
    // A real click in the view takes it away as well.
    view.Tooltip()->Show();
    ClickAt(&view, {300, 300});
    EXPECT_TRUE(PumpUntil([&] { return !view.Tooltip()->IsShown(); }));
}

TEST_F(PageViewOverlaysTest, ATooltipWithoutATitleShowsOnlyItsBody)
{
    View& view = OpenAnnotated(0);
    const unsigned char body[] = "i";
    VX_ENTRY(gZevaDoriHFT, AVPageViewShowTooltip_Internal)(view.Handle(), 20, 20, nullptr, body, 0);
    ASSERT_NE(view.Tooltip(), nullptr);
    const CVxAVPageViewTooltip& tooltip = *view.Tooltip();
    wxBitmap bitmap(tooltip.GetClientSize(), 24);
    {
        // The inner scope ends the device context, which lets go of the bitmap before it is
        // converted.
        wxMemoryDC dc(bitmap);
        tooltip.Draw(dc);
    }
    const wxImage image = bitmap.ConvertToImage();
    // Inside the frame, whatever is not the pale background is text.
    wxRect text = tooltip.GetLayout().body;
    // One pixel of slack keeps smoothed glyph edges from being counted as outside the body.
    text.Inflate(1);
    int inBody = 0, elsewhere = 0;
    for (int y = 1; y < image.GetHeight() - 1; ++y)
        for (int x = 1; x < image.GetWidth() - 1; ++x) {
            if (image.GetRed(x, y) == 255 && image.GetGreen(x, y) == 251 && image.GetBlue(x, y) == 192) continue;
            // The conditional yields the counter itself, so the increment goes to whichever one
            // was chosen.
            ++(text.Contains(x, y) ? inBody : elsewhere);
        }
    EXPECT_GT(inBody, 0);
    EXPECT_EQ(elsewhere, 0) << "nothing stands in for the title";
}

TEST_F(PageViewOverlaysTest, HighlightingAnImageSelectionTheCoreNoLongerKnowsDrawsNothingAndRaisesNothing)
{
    View& view = OpenAnnotated(0);
    view.SetPageNum(0);
    // Passing true acquires the page, so that `page` is there to make a selection on.
    const PDImageSelection image = VX_ENTRY(gPDModelHFT, PDModel_ImageSelectionNew)(view.GetPageData(0, true)->page);
    VX_ENTRY(gPDModelHFT, PDModel_ImageSelectionDestroy)(image);
    const std::vector<std::uint32_t> before = view.ReadPixels(wxRect(view.DrawingSize()));
    // The handle is stale by now. A result of 0 means that nothing was raised, and the pixels
    // below show that nothing was drawn.
    EXPECT_EQ(RaisedCode([&] { VX_ENTRY(gZevaDoriHFT, AVPageViewHighlightImage_Internal)(view.Handle(), image); }), 0);
    EXPECT_EQ(view.ReadPixels(wxRect(view.DrawingSize())), before);
}

TEST_F(PageViewOverlaysTest, APlugInsTooltipStandsAtTheDevicePointItNames)
{
    View& view = OpenAnnotated(0);
    const wxPoint centre = SquareCentre(view);
    const wxPoint client = ClientOf(view, centre.x, centre.y);
    // If both points were the same, the position check below would pass even without a conversion
    // from device to client.
    ASSERT_NE(client, centre) << "the page begins away from the window's corner";
    const unsigned char title[] = "Square";
    VX_ENTRY(gZevaDoriHFT, AVPageViewShowTooltip_Internal)(view.Handle(), centre.x, centre.y, title, nullptr, 0);
    ASSERT_NE(view.Tooltip(), nullptr);
    EXPECT_EQ(view.Tooltip()->GetPosition(), client);
}

}  // namespace
