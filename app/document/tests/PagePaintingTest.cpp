// Painting the page view over the real core: pages rendered whole once and kept within a byte
// budget, what a small scroll renders again when pages are not kept, a drawing stopped by a
// scroll or a forced draw, the status bar placed before pages render after a resize, and the
// pixels the view shows against the core's own rendering at the same matrix.
#include <cairo.h>
#include <glib.h>
#include <wx/eventfilter.h>
#include <wx/scopeguard.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <optional>
#include <set>

#include "frame/CVxAVFrameBars.h"
#include "document/CVxAVToolZoom.h"
#include "CosSyntax.h"
#include "DocumentTest.h"
#include "host/HostApplication.h"
#include "PageViewChecks.h"
#include "Pump.h"
#include "statusbar/view/RibbonStatusBarWindow.h"
#include "VxErrors.h"
#include "VxTableCells.h"
#include "tables/AVNotifications.h"
#include "tables/ASExtraTable.h"
#include "tables/CoreTable.h"
#include "tables/PDModelTable.h"
#include "tables/ZevaDoriEntries.h"

namespace {

using View = CVxAVPageView;

struct Drawing {
    ASInt32 page;
    wxRect update;
};

PDModel_PageDrawWithParams_Proc gCoreDraw = nullptr;
std::vector<Drawing> gDrawings;
// Runs inside the drawing, before the core's, while it is armed.
std::function<void(PDDrawParams*)> gInside;

long DrawsOf(ASInt32 page)
{
    return std::count_if(gDrawings.begin(), gDrawings.end(), [page](const Drawing& d) { return d.page == page; });
}

// How often the page's pixels were rendered: its drawings' areas over its own.
double RendersOf(CVxAVPageView& view, ASInt32 page)
{
    const PageData& data = *view.GetPageData(page, true);
    double area = 0;
    for (const Drawing& d : gDrawings)
        if (d.page == page) area += double(d.update.width) * d.update.height;
    return area / (double(data.deviceWidth) * data.deviceHeight);
}

// Where the status bar stood when it was last painted.
wxRect gStatusBarPaintedAt;

void NoteStatusBarPaint(wxPaintEvent& event)
{
    gStatusBarPaintedAt = static_cast<wxWindow*>(event.GetEventObject())->GetRect();
    event.Skip();
}

void RecordingDraw(PDPage page, PDDrawParams* params)
{
    const ASDoubleRect& r = params->updateRect;
    gDrawings.push_back({VX_ENTRY(gPDModelHFT, PDModel_PageGetNumber)(page),
                         wxRect(int(r.left), int(r.top), int(r.right - r.left), int(r.bottom - r.top))});
    if (gInside) std::exchange(gInside, nullptr)(params);
    gCoreDraw(page, params);
}

// Paints the working page's first 20 by 20 device pixels red through a machine port.
void DrawRedCorner(AVPageView pageView, AVDevRect*, void* ports)
{
    const AVMachinePort port = VX_ENTRY(gZevaDoriHFT, AVPageViewAcquireMachinePort_Internal)(pageView);
    static_cast<std::vector<AVMachinePort>*>(ports)->push_back(port);
    cairo_set_source_rgb(port->dc, 1, 0, 0);
    cairo_rectangle(port->dc, 0, 0, 20, 20);
    cairo_fill(port->dc);
    VX_ENTRY(gZevaDoriHFT, AVPageViewReleaseMachinePort_Internal)(pageView, port);
}

// Runs the events as the program's own loop does: wx's idle time comes only when something asked
// for it (Yield, which the other pumps use, processes idle events at every call).
bool PumpAsTheProgramDoes(const std::function<bool()>& done)
{
    return vxtest::PumpUntil(done, [] {
        while (g_main_context_iteration(nullptr, FALSE)) {
        }
        wxMilliSleep(2);
    });
}

class PagePaintingTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        gCoreDraw = VX_ENTRY(gPDModelHFT, PDModel_PageDrawWithParams);
        gPDModelHFT.table[PDModel_PageDrawWithParams_Slot] = reinterpret_cast<HFTEntry>(&RecordingDraw);
        gDrawings.clear();
    }
    void TearDown() override
    {
        gPDModelHFT.table[PDModel_PageDrawWithParams_Slot] = reinterpret_cast<HFTEntry>(gCoreDraw);
        gInside = nullptr;
        DocumentTest::TearDown();
    }

    View& OpenSettled(int pages)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < pages; ++i) texts.push_back("Page " + std::to_string(i + 1) + " of the painting test");
        CVxAVDoc* doc = Open(TextPdf("painting.pdf", texts));
        EXPECT_NE(doc, nullptr);
        View& view = ViewOf(*doc);
        // Reading the view draws its first picture, straight into the view: not among the renders
        // counted.
        view.PixelAt(0, 0);
        gDrawings.clear();
        Settle(view);
        return view;
    }

    static void Settle(View& view) { EXPECT_TRUE(PumpUntil([&] { return view.IsUpToDate(); })); }

    // The bytes of the first page's render.
    static std::size_t PageBytes(View& view)
    {
        const PageData& first = *view.GetPageData(0, true);
        return PageRenderCache::BytesOf(wxSize(first.deviceWidth, first.deviceHeight));
    }

    // Whether the page's whole render at its present size is kept.
    static bool RenderKept(View& view, ASInt32 index)
    {
        const PageData& page = *view.GetPageData(index, false);
        return view.RenderCache().Has(
            {index, wxSize(page.deviceWidth, page.deviceHeight), 0, view.RenderCache().Generation()});
    }

    // Preferences of their own, empty but for the render budget in megabytes, which the open
    // views take at once; the caller destroys them.
    static CVxAVAppPreference& UseRenderBudget(ASInt32 megabytes)
    {
        CVxAVAppPreference& stored = TheHostApplication().preferences;
        stored.Load("Software\\Velox\\Zenit\\RenderCacheTest\\Preferences", nullptr);
        const char* const key = "kPrefPageViewRenderCacheMB";
        VX_ENTRY(gASExtraHFT, ASExtra_CabPutInt)(stored.Main(), key, megabytes);
        TheHostApplication().BroadcastNotification(AVAppPreferenceChanged_Selector, "kPreferences", key);
        return stored;
    }

    static long long Area(const std::vector<Drawing>& drawings)
    {
        return std::accumulate(drawings.begin(), drawings.end(), 0LL, [](long long sum, const Drawing& d) {
            return sum + static_cast<long long>(d.update.width) * d.update.height;
        });
    }

    // Each visible page as the window shows it, against the core's own rendering of the same
    // pixels at the same matrix onto white; the number of dark (text) pixels shown.
    static int ExpectTheCoresPixels(View& view)
    {
        const wxSize client = view.GetClientSize();
        const wxPoint scroll = view.GetScrollPos();
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, client.x, client.y);
        cairo_t* dc = cairo_create(surface);
        cairo_set_source_rgb(dc, 1, 1, 1);
        cairo_paint(dc);
        int dark = 0;
        for (ASInt32 i = view.GetFirstVisiblePage(); i <= view.GetLastVisiblePage(); ++i) {
            const PageData& page = *view.GetPageData(i, true);
            const wxRect shown =
                wxRect(page.x - scroll.x, page.y - scroll.y, page.deviceWidth, page.deviceHeight).Intersect(wxRect(client));
            if (shown.IsEmpty()) continue;
            PDDrawParams params;
            params.dc = dc;
            params.matrix = page.pageToDevice;
            params.matrix.e += page.x - scroll.x;
            params.matrix.f += page.y - scroll.y;
            params.updateRect = {double(shown.x), double(shown.y), double(shown.GetRight() + 1),
                                 double(shown.GetBottom() + 1)};
            cairo_save(dc);
            cairo_rectangle(dc, shown.x, shown.y, shown.width, shown.height);
            cairo_clip(dc);
            gCoreDraw(page.page, &params);
            cairo_restore(dc);
            cairo_surface_flush(surface);
            const auto* data = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
            const int stride = cairo_image_surface_get_stride(surface) / 4;
            const std::vector<std::uint32_t> shownPixels = view.ReadPixels(shown);
            size_t k = 0, different = 0;
            for (int y = shown.y; y <= shown.GetBottom(); ++y)
                for (int x = shown.x; x <= shown.GetRight(); ++x, ++k) {
                    different += shownPixels[k] != data[y * stride + x] ? 1 : 0;
                    dark += IsDark(shownPixels[k]) ? 1 : 0;
                }
            EXPECT_EQ(different, 0u) << "page " << i << " differs in " << different << " of " << k << " pixels";
        }
        cairo_destroy(dc);
        cairo_surface_destroy(surface);
        return dark;
    }
};

TEST_F(PagePaintingTest, TheFirstPictureOfADocumentShowsItsPageNotAWhiteOne)
{
    CVxAVDoc* doc = Open(TextPdf("first.pdf", {"The first picture shows this text"}));
    ASSERT_NE(doc, nullptr);
    View& view = ViewOf(*doc);
    // No idle time has passed: only the first paint can have rendered the page.
    EXPECT_GT(ExpectTheCoresPixels(view), 0) << "the text is in the first picture";
    ASSERT_GT(view.GetPageData(0, true)->deviceHeight, view.GetClientSize().y) << "the page is taller than the window";
    const double shown = RendersOf(view, 0);
    EXPECT_LT(shown, 0.9) << "the first picture renders only what it shows";
    Settle(view);
    EXPECT_DOUBLE_EQ(RendersOf(view, 0), shown + 1.0) << "and the whole page once when idle, to keep";
    ExpectTheCoresPixels(view);
}

TEST_F(PagePaintingTest, AScrollBeforeTheFirstPageIsKeptDrawsTheRestOfItAtOnce)
{
    CVxAVDoc* doc = Open(TextPdf("rest.pdf", {"The top of the page", "The next page"}));
    ASSERT_NE(doc, nullptr);
    View& view = ViewOf(*doc);
    view.PixelAt(0, 0);
    const double shown = RendersOf(view, 0);
    ASSERT_GT(shown, 0.0);
    ASSERT_LT(shown, 1.0) << "the first picture renders only what it shows";
    // Down into the part of the first page not drawn yet, before any idle time: it shows at once.
    view.ScrollVertical(View::kPageDown, 0);
    ExpectTheCoresPixels(view);
    Settle(view);
    ExpectTheCoresPixels(view);
    EXPECT_DOUBLE_EQ(RendersOf(view, 0), 2.0) << "each picture drew what it uncovered, then the whole page once, to keep";
}

// Which windows a paint reached.
class PaintedWindows : public wxEventFilter {
public:
    PaintedWindows() { wxEvtHandler::AddFilter(this); }
    ~PaintedWindows() override { wxEvtHandler::RemoveFilter(this); }
    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_PAINT || event.GetEventType() == wxEVT_ERASE_BACKGROUND)
            if (auto* window = dynamic_cast<wxWindow*>(event.GetEventObject())) windows.insert(window);
        return Event_Skip;
    }
    std::set<wxWindow*> windows;
};

TEST_F(PagePaintingTest, APageDownRepaintsThePageViewAloneNotTheContainersAroundIt)
{
    View& view = OpenSettled(3);
    PaintedWindows painted;
    view.ScrollVertical(View::kPageDown, 0);
    Settle(view);
    ASSERT_TRUE(painted.windows.count(&view)) << "the view was not painted";
    for (wxWindow* window : painted.windows)
        EXPECT_TRUE(window == &view || view.IsDescendant(window))
            << "also painted: " << wxString(window->GetClassInfo()->GetClassName()) << " " << window->GetName();
}

TEST_F(PagePaintingTest, WithoutKeptRendersASmallScrollRendersOnlyTheStripItUncovers)
{
    View& view = OpenSettled(3);
    ASSERT_FALSE(gDrawings.empty());
    view.SetRenderCacheBudget(0);
    // A full paint by the paint itself is the cached image the scroll starts from.
    view.DropCachedImage();
    Settle(view);
    gDrawings.clear();
    view.ScrollVertical(View::kLineDown, 10);
    Settle(view);
    ASSERT_FALSE(gDrawings.empty());
    const wxSize client = view.GetClientSize();
    for (const Drawing& d : gDrawings) {
        EXPECT_LE(d.update.height, 10);
        EXPECT_GE(d.update.y, client.y - 10) << "at the bottom of the window";
    }
    EXPECT_LE(Area(gDrawings), 10LL * client.x);
    ExpectTheCoresPixels(view);
}

TEST_F(PagePaintingTest, AScrollWhileAPageDrawsStopsItAndAFullPaintFollows)
{
    // Pages rendered whole when idle, and pages rendered by the paint (none kept).
    for (const bool kept : {true, false}) {
        SCOPED_TRACE(kept ? "kept renders" : "rendered by the paint");
        View& view = OpenSettled(3);
        if (!kept) view.SetRenderCacheBudget(0);
        ASBool answer = -1;
        gInside = [&](PDDrawParams* params) {
            view.ScrollVertical(View::kLineDown, 30);
            answer = params->cancelProc(params->cancelProcClientData);
        };
        view.DropAllRenders();
        view.DropCachedImage();
        view.ScheduleRedraw();
        gDrawings.clear();
        Settle(view);
        EXPECT_EQ(answer, 1) << "the drawing is told to stop";
        EXPECT_EQ(view.GetScrollPos().y, 30) << "the scroll waited for the drawing and then ran";
        ASSERT_GE(gDrawings.size(), 2u);
        // The stopped drawing kept nothing: what the window shows is rendered again.
        std::vector<Drawing> after(gDrawings.begin() + 1, gDrawings.end());
        EXPECT_GT(Area(after), 20LL * view.GetClientSize().x);
        EXPECT_GE(DrawsOf(gDrawings.front().page), 2) << "the stopped page is drawn again";
        ExpectTheCoresPixels(view);
        Close(*view.GetAVDoc());
    }
}

TEST_F(PagePaintingTest, AForcedDrawDuringAPaintCancelsTheDrawing)
{
    View& view = OpenSettled(2);
    view.SetRenderCacheBudget(0);
    ASBool answer = -1;
    gInside = [&](PDDrawParams* params) {
        view.AddPendingInvalidation(wxRect(0, 0, 10, 10));
        VX_ENTRY(gZevaDoriHFT, AVPageViewDrawNow_Internal)(view.Handle());
        answer = params->cancelProc(params->cancelProcClientData);
    };
    view.DropCachedImage();
    view.ScheduleRedraw();
    Settle(view);
    EXPECT_EQ(answer, 1);
    ExpectTheCoresPixels(view);
}

TEST_F(PagePaintingTest, AForcedDrawRedrawsTheAreaAroundTheQueuedRectanglesAndNothingElse)
{
    View& view = OpenSettled(1);
    const AVPageView handle = view.Handle();
    // Marks a port leaves on the first page, in its device pixels; a redraw wipes them.
    struct Mark {
        wxPoint at;
        bool redrawn;
        const char* where;
    };
    const Mark marks[] = {
        {{14, 14}, true, "inside the first rectangle"},
        {{74, 44}, true, "inside the second rectangle"},
        {{44, 14}, true, "between the two"},
        {{14, 74}, false, "below both"},
        {{104, 14}, false, "right of both"},
    };
    const AVMachinePort port = VX_ENTRY(gZevaDoriHFT, AVPageViewAcquireMachinePort_Internal)(handle);
    cairo_set_source_rgb(port->dc, 1, 0, 0);
    for (const Mark& mark : marks) cairo_rectangle(port->dc, mark.at.x - 2, mark.at.y - 2, 4, 4);
    cairo_fill(port->dc);
    VX_ENTRY(gZevaDoriHFT, AVPageViewReleaseMachinePort_Internal)(handle, port);

    for (AVDevRect queued : {AVDevRect{10, 10, 20, 20}, AVDevRect{70, 40, 80, 50}})
        VX_ENTRY(gZevaDoriHFT, AVPageViewInvalidateRect_Internal)(handle, &queued);
    VX_ENTRY(gZevaDoriHFT, AVPageViewDrawNow_Internal)(handle);
    Settle(view);
    const PageData& page = *view.GetPageData(0, false);
    const wxPoint origin = wxPoint(page.x, page.y) - view.GetScrollPos();
    for (const Mark& mark : marks)
        EXPECT_EQ((view.PixelAt(origin.x + mark.at.x, origin.y + mark.at.y) & 0xFFFFFF) != 0xFF0000u, mark.redrawn)
            << mark.where;
}

TEST_F(PagePaintingTest, ARedrawComesFromTheCacheUntilThePagesContentChanges)
{
    View& view = OpenSettled(2);
    gDrawings.clear();
    view.ScheduleRedraw();
    Settle(view);
    EXPECT_TRUE(gDrawings.empty()) << "nothing new to render";

    VX_ENTRY(gPDModelHFT, PDModel_PageNotifyContentsChanged)(view.GetPageData(0, true)->page);
    view.ScheduleRedraw();
    Settle(view);
    ASSERT_FALSE(gDrawings.empty());
    EXPECT_EQ(gDrawings.front().page, 0);
}

TEST_F(PagePaintingTest, ScrollingBackShowsTheKeptRendersAndAnEditRendersOnlyItsPageAgain)
{
    View& view = OpenSettled(6);
    EXPECT_DOUBLE_EQ(RendersOf(view, 0), 1.0) << "the first page, rendered whole once";
    // Within the reach of the kept renders: the next page and a screen on.
    view.GoToPage(1, View::kRedrawNow);
    Settle(view);
    view.ScrollVertical(View::kPageDown, 0);
    Settle(view);
    ASSERT_GE(view.GetFirstVisiblePage(), 1);
    view.ScrollVertical(View::kTop, 0);
    Settle(view);
    ASSERT_EQ(view.GetFirstVisiblePage(), 0);
    for (ASInt32 page = 0; page < 6; ++page) EXPECT_LE(RendersOf(view, page), 1.0) << "page " << page << " rendered again";
    ExpectTheCoresPixels(view);

    // The first page's content becomes a blue rectangle over the whole page.
    const PDPage first = view.GetPageData(0, true)->page;
    CosSyntax cos(VX_ENTRY(gPDModelHFT, PDModel_DocGetCosDoc)(view.GetAVDoc()->GetPDDoc()));
    CosSyntax::Put(VX_ENTRY(gPDModelHFT, PDModel_PageGetCosObj)(first), "Contents",
                   cos.Stream("<< >>", "0 0 1 rg 0 0 612 792 re f"));
    VX_ENTRY(gPDModelHFT, PDModel_PageNotifyContentsChanged)(first);
    Settle(view);
    EXPECT_DOUBLE_EQ(RendersOf(view, 0), 2.0) << "the changed page is rendered again";
    EXPECT_DOUBLE_EQ(RendersOf(view, 1), 1.0) << "the next page keeps its render";
    const PageData& page = *view.GetPageData(0, false);
    const wxPoint scroll = view.GetScrollPos();
    EXPECT_EQ(view.PixelAt(page.x - scroll.x + page.deviceWidth / 2, page.y - scroll.y + 20) & 0xFFFFFF, 0x0000FFu)
        << "the page shows its new content";
    ExpectTheCoresPixels(view);
}

TEST_F(PagePaintingTest, KeptRendersStayWithinTheBudgetOfThePreferenceLeastRecentlyUsedGoingFirst)
{
    View& view = OpenSettled(8);
    // Room for four pages.
    const ASInt32 megabytes = static_cast<ASInt32>((4 * PageBytes(view) + (1u << 20) - 1) >> 20);
    CVxAVAppPreference& stored = UseRenderBudget(megabytes);
    EXPECT_EQ(view.RenderCache().Budget(), std::size_t(megabytes) << 20);
    for (ASInt32 page = 1; page < 8; ++page) {
        view.GoToPage(page, View::kRedrawNow);
        Settle(view);
        EXPECT_LE(view.RenderCache().BytesInUse(), view.RenderCache().Budget()) << "at page " << page;
    }
    gDrawings.clear();
    view.GoToPage(6, View::kRedrawNow);
    Settle(view);
    EXPECT_EQ(DrawsOf(6), 0) << "a recent page is still kept";
    view.GoToPage(0, View::kRedrawNow);
    Settle(view);
    EXPECT_EQ(DrawsOf(0), 1) << "the least recently used page went first";
    ExpectTheCoresPixels(view);
    stored.Destroy();
}

TEST_F(PagePaintingTest, WithRoomForThreePagesEachPageStepFindsItsPagesRenderedAheadEitherWay)
{
    constexpr ASInt32 kPages = 8;
    View& view = OpenSettled(kPages);
    const std::size_t page = PageBytes(view);
    const ASInt32 megabytes = static_cast<ASInt32>((3 * page + (1u << 20) - 1) >> 20);
    ASSERT_LT(std::size_t(megabytes) << 20, 4 * page) << "the window is too small for this test";
    CVxAVAppPreference& stored = UseRenderBudget(megabytes);
    Settle(view);
    const auto expectVisibleKept = [&](const char* step) {
        for (ASInt32 index = view.GetFirstVisiblePage(); index <= view.GetLastVisiblePage(); ++index)
            EXPECT_TRUE(RenderKept(view, index)) << step << ": page " << index << " shows white";
        EXPECT_LE(view.RenderCache().BytesInUse(), view.RenderCache().Budget());
    };
    int steps = 0;
    for (; view.GetLastVisiblePage() < kPages - 1; ++steps) {
        view.ScrollVertical(View::kPageDown, 0);
        expectVisibleKept("Page Down");
        Settle(view);
    }
    for (; steps > 0; --steps) {
        view.ScrollVertical(View::kPageUp, 0);
        expectVisibleKept("Page Up");
        Settle(view);
    }
    ExpectTheCoresPixels(view);
    stored.Destroy();
}

TEST_F(PagePaintingTest, PagingThroughALongDocumentKeepsOnlyTheRendersAroundTheViewWithinAnyBudget)
{
    constexpr ASInt32 kPages = 12;
    View& view = OpenSettled(kPages);
    CVxAVAppPreference& stored = UseRenderBudget(static_cast<ASInt32>((2 * kPages * PageBytes(view)) >> 20) + 1);
    for (ASInt32 page = 1; page < kPages; ++page) {
        view.GoToPage(page, View::kRedrawNow);
        Settle(view);
    }
    EXPECT_TRUE(RenderKept(view, kPages - 2)) << "the page just passed";
    EXPECT_FALSE(RenderKept(view, 0)) << "a page left far behind";
    EXPECT_LT(view.RenderCache().BytesInUse(), view.RenderCache().Budget() / 4);
    ExpectTheCoresPixels(view);
    stored.Destroy();
}

TEST_F(PagePaintingTest, AfterAResizeTheStatusBarIsInPlaceBeforeAnyPageRenders)
{
    View& view = OpenSettled(2);
    wxWindow& status = *Frame().GetBars()->GetStatusBarWindow();
    status.Bind(wxEVT_PAINT, &NoteStatusBarPaint);
    const wxRect before = status.GetRect();
    std::optional<wxRect> paintedAtRender;
    gInside = [&](PDDrawParams*) { paintedAtRender = gStatusBarPaintedAt; };
    const wxSize size = Frame().GetSize();
    Frame().SetSize(size.x - 120, size.y - 90);
    EXPECT_TRUE(PumpUntil([&] { return status.GetRect() != before; })) << "the status bar never moved";
    Settle(view);
    const wxRect after = status.GetRect();
    Frame().SetSize(size);
    PumpUntil([&] { return status.GetRect() == before; });
    status.Unbind(wxEVT_PAINT, &NoteStatusBarPaint);
    Settle(view);
    ASSERT_TRUE(paintedAtRender.has_value()) << "the narrower pages were never rendered";
    EXPECT_EQ(*paintedAtRender, after) << "the status bar was still painted at its old place";
}

TEST_F(PagePaintingTest, DrawingProceduresDrawOnEachPageInItsOwnDeviceSpace)
{
    View& view = OpenSettled(3);
    view.ZoomTo(0, 0.25, View::kRedrawNow);
    Settle(view);
    ASSERT_GE(view.GetLastVisiblePage(), 1);
    std::vector<AVMachinePort> ports;
    VX_ENTRY(gZevaDoriHFT, CVxAVApp_RegisterForPageViewDrawing)(&DrawRedCorner, &ports);
    view.ScheduleRedraw();
    Settle(view);
    VX_ENTRY(gZevaDoriHFT, AVAppUnregisterForPageViewDrawingEx_Internal)(&DrawRedCorner, &ports);
    ASSERT_FALSE(ports.empty());
    const wxPoint scroll = view.GetScrollPos();
    for (ASInt32 i = view.GetFirstVisiblePage(); i <= view.GetLastVisiblePage(); ++i) {
        const PageData& page = *view.GetPageData(i, false);
        EXPECT_EQ(view.PixelAt(page.x - scroll.x + 10, page.y - scroll.y + 10) & 0xFFFFFF, 0xFF0000u) << "page " << i;
        EXPECT_NE(view.PixelAt(page.x - scroll.x + 30, page.y - scroll.y + 30) & 0xFFFFFF, 0xFF0000u) << "page " << i;
    }

    // Outside a paint a port draws on the window at once.
    const AVPageView handle = view.Handle();
    const AVMachinePort port = VX_ENTRY(gZevaDoriHFT, AVPageViewAcquireMachinePort_Internal)(handle);
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVPageViewAcquireMachinePort_Internal)(handle), port) << "counted";
    ASSERT_NE(port->dc, nullptr);
    VX_ENTRY(gZevaDoriHFT, AVPageViewReleaseMachinePort_Internal)(handle, port);
    VX_ENTRY(gZevaDoriHFT, AVPageViewReleaseMachinePort_Internal)(handle, port);
    VX_ENTRY(gZevaDoriHFT, AVPageViewReleaseMachinePort_Internal)(handle, port);
    EXPECT_EQ(RaisedBy([&] { VX_ENTRY(gZevaDoriHFT, AVPageViewReleaseMachinePort_Internal)(handle, nullptr); }),
              kVxErrBadParameter);
}

TEST_F(PagePaintingTest, PagesShowTheCoresOwnPixelsAfterScrollingAndZooming)
{
    View& view = OpenSettled(3);
    view.ScrollVertical(View::kLineDown, 7);
    Settle(view);
    EXPECT_GT(ExpectTheCoresPixels(view), 50) << "text shows";

    view.ZoomTo(0, 3.0, View::kRedrawNow);
    Settle(view);
    EXPECT_GT(ExpectTheCoresPixels(view), 50);

    view.ScrollVertical(View::kLineDown, 0);
    view.OnHScroll(View::kLineDown, 13);
    Settle(view);
    EXPECT_GT(ExpectTheCoresPixels(view), 50);

    view.SetLayoutMode(3);
    view.SetViewRotation(90);
    Settle(view);
    ExpectTheCoresPixels(view);
}

// A click with the Zoom tool set to zoom out shows the text of the pages in view at the new zoom
// without a scroll. The view renders its pages when idle; idle time that comes after a render
// asked for its paint and before the paint renders nothing, and in the program's own loop nothing
// but the paint asks for idle time again while the user keeps still.
TEST_F(PagePaintingTest, AZoomOutClickShowsThePageAtTheNewZoom)
{
    // The page's grid shown, as the user had it.
    CVxAVAppPreference& stored = UseRenderBudget(64);
    VX_ENTRY(gASExtraHFT, ASExtra_CabPutBool)(stored.Main(), "kPrefGridShow", 1);
    View& view = OpenSettled(2);
    view.ZoomTo(0, 1.25, View::kRedrawNow);
    // Where 100 % shows the end of the first page and the top of the second, with its text.
    view.ScrollToInfo(0, 808, View::kRedrawNow);
    Settle(view);
    CVxAVToolZoom::Register();
    CVxAVToolZoom::SetZoomToolMode(CVxAVToolZoom::kZoomOut);
    const AVTool zoom = TheHostApplication().tools.GetToolByType(VX_ENTRY(gCoreHFT, Core_AtomFromString)("Zoom"));
    ASSERT_NE(zoom, nullptr);
    view.GetAVDoc()->SetActiveTool(zoom, 1);
    ASSERT_EQ(view.GetAVDoc()->GetActiveTool(), zoom);
    {
        // The view's idle time comes only as the test gives it.
        wxIdleEvent::SetMode(wxIDLE_PROCESS_SPECIFIED);
        wxON_BLOCK_EXIT1(wxIdleEvent::SetMode, wxIDLE_PROCESS_ALL);
        wxUIActionSimulator input;
        input.MouseMove(view.ClientToScreen(wxPoint(view.GetClientSize().x / 2, view.GetClientSize().y / 3)));
        Pump();
        input.MouseClick();
        EXPECT_TRUE(PumpUntil([&] { return view.GetZoom() < 1.2 && !view.IsBufferStale(); }));
        // The first page is rendered and waits for its paint; the next idle time comes before it.
        for (int i = 0; i < 2; ++i) {
            wxIdleEvent idle;
            view.ProcessWindowEvent(idle);
        }
        EXPECT_TRUE(view.IsBufferStale());
    }
    EXPECT_TRUE(PumpAsTheProgramDoes([&] { return view.IsUpToDate(); })) << "the renders went on";
    EXPECT_DOUBLE_EQ(view.GetZoom(), 1.0);
    ASSERT_EQ(view.GetLastVisiblePage(), 1);
    const PageData& second = *view.GetPageData(1, false);
    const wxPoint scroll = view.GetScrollPos();
    int dark = 0;
    for (std::uint32_t pixel :
         view.ReadPixels(wxRect(second.x - scroll.x, second.y - scroll.y, second.deviceWidth, second.deviceHeight)))
        dark += IsDark(pixel) ? 1 : 0;
    EXPECT_GT(dark, 50) << "the second page's text shows";
    CVxAVToolZoom::SetZoomToolMode(CVxAVToolZoom::kZoomIn);
    Close(*view.GetAVDoc());
    stored.Destroy();
    TheHostApplication().tools.RemoveAll();
    TheHostApplication().tools.SetToolForNewDocuments(nullptr);
}

}  // namespace
