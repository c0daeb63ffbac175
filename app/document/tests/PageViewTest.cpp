// The page view over real documents: rendering, page data across page edits, the release
// window, and the coordinate conversions with their entries.
#include <wx/app.h>
#include <wx/scrolbar.h>

#include <algorithm>
#include <map>
#include <set>

#include "document/CVxAVPageViewScrollBar.h"
#include "DocumentTest.h"
#include "host/HostApplication.h"
#include "ObjectPdf.h"
#include "PageViewChecks.h"
#include "VxErrors.h"
#include "VxTableCells.h"
#include "tables/AVNotifications.h"
#include "tables/PDModelTable.h"
#include "tables/ZevaDoriEntries.h"

namespace {

// The table's own draw procedure, saved before a test puts CountingDraw into the slot.
// CountingDraw forwards to it, so it has to be set first.
PDModel_PageDrawWithParams_Proc gCoreDraw = nullptr;
std::vector<ASInt32> gDrawnPages;
// The pixels rendered of each page.
std::map<ASInt32, double> gDrawnArea;

// Stands in the core's table during a test to record which pages are drawn and how much of each,
// then passes the call on so that real pixels still appear.
void CountingDraw(PDPage page, PDDrawParams* params)
{
    const ASInt32 number = VX_ENTRY(gPDModelHFT, PDModel_PageGetNumber)(page);
    gDrawnPages.push_back(number);
    const ASDoubleRect& r = params->updateRect;
    // Areas add up over calls, so a page drawn in two pieces counts as the sum of both. A 100 by
    // 50 update rectangle adds 5000.
    gDrawnArea[number] += (r.right - r.left) * (r.bottom - r.top);
    gCoreDraw(page, params);
}

class PageViewTest : public DocumentTest {
protected:
    // One empty page of 612 by 792 points whose crop box starts at (10, 10), turned by `rotate`.
    std::string RotatedPdf(int rotate)
    {
        const std::string path = PathOf("rotated" + std::to_string(rotate) + ".pdf");
        // No /CropBox is written, and PDF then takes the /MediaBox for it. From (10, 10) to (622,
        // 802) is 612 by 792, and the shifted origin exposes conversions that forget the offset.
        EXPECT_TRUE(ObjectPdf::Write(path, {"<< /Type /Catalog /Pages 2 0 R >>",
                                            "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                                            "<< /Type /Page /Parent 2 0 R /MediaBox [10 10 622 802] /Rotate " +
                                                std::to_string(rotate) + " >>"}));
        return path;
    }

    // Twelve pages of one line each: more than the view keeps acquired around the visible ones.
    std::string TwelvePages(const std::string& name) const
    {
        std::vector<std::string> texts;
        for (int i = 0; i < 12; ++i) texts.push_back("Page " + std::to_string(i + 1));
        return TextPdf(name, texts);
    }

    static std::set<ASInt32> AcquiredPages(CVxAVPageView& view)
    {
        std::set<ASInt32> acquired;
        // Passing false looks at a record without acquiring its page; true would add to the very
        // set being collected.
        for (ASInt32 i = 0; i < view.PageRecordCount(); ++i)
            if (view.GetPageData(i, false)->page) acquired.insert(i);
        return acquired;
    }

    static void ScrollTo(CVxAVPageView& view, int position)
    {
        wxScrollBar* bar = view.ScrollBar(wxVERTICAL);
        // The event goes through the bar's own handler, like one from a dragged thumb, so the
        // view's scroll handling runs without a mouse.
        wxScrollEvent event(wxEVT_SCROLL_THUMBTRACK, bar->GetId(), position, wxVERTICAL);
        event.SetEventObject(bar);
        bar->GetEventHandler()->ProcessEvent(event);
    }
};

TEST_F(PageViewTest, ThePageIsDrawnOnWhiteWithTheBackgroundAroundIt)
{
    gCoreDraw = VX_ENTRY(gPDModelHFT, PDModel_PageDrawWithParams);
    // The slot is replaced before the document opens, so that the very first drawing is counted
    // too.
    gPDModelHFT.table[PDModel_PageDrawWithParams_Slot] = reinterpret_cast<HFTEntry>(&CountingDraw);
    gDrawnPages.clear();
    gDrawnArea.clear();
    CVxAVDoc* doc = Open(TextPdf("hello.pdf", {"Hello Velox", "Second page"}));
    ASSERT_NE(doc, nullptr);
    CVxAVPageView& view = ViewOf(*doc);
    EXPECT_TRUE(PumpUntil([&] { return !gDrawnPages.empty(); }));
    // These rounds give idle time the chance to render the whole page and the next one before the
    // areas are compared.
    for (int i = 0; i < 50; ++i) wxTheApp->Yield(true);
    // The slot is restored ahead of the ASSERT, which would leave the test and keep CountingDraw
    // in the table for the tests that follow.
    gPDModelHFT.table[PDModel_PageDrawWithParams_Slot] = reinterpret_cast<HFTEntry>(gCoreDraw);
    ASSERT_FALSE(gDrawnPages.empty());
    EXPECT_EQ(gDrawnPages.front(), 0) << "the page shown first";
    // Fit width: the page spans the window but for the margins and the scroll bar's room.
    const PageData& page = *view.GetPageData(0, false);
    const double pageArea = double(page.deviceWidth) * page.deviceHeight;
    // The first picture draws what shows straight into the view; idle time renders it whole to keep.
    const wxRect shown = wxRect(page.x, page.y, page.deviceWidth, page.deviceHeight).Intersect(wxRect(view.DrawingSize()));
    // For a page of 800 by 1000 pixels with 600 rows showing, the sum is 800000 + 480000 =
    // 1280000. A second full rendering would break the equality.
    EXPECT_DOUBLE_EQ(gDrawnArea[0], pageArea + double(shown.width) * shown.height) << "page 1: where it shows, then whole once";
    // An upper limit only: if the next page has not been drawn yet, the map yields 0 and the check
    // still holds.
    EXPECT_LE(gDrawnArea[1], pageArea) << "the next page, once, ahead of time";
    EXPECT_EQ(view.GetZoomType(), 2);
    // Points become pixels through zoom and resolution, and the fraction is cut: at zoom 1.5 and
    // 96 per inch, 612 * 1.5 * 96 / 72 = 1224.
    EXPECT_EQ(page.deviceWidth, static_cast<ASInt32>(612 * view.GetZoom() * view.GetDPI().x / 72));
    // The tolerance of 1 takes up the fraction lost when the device width is cut to a whole
    // number.
    EXPECT_NEAR(page.deviceWidth, view.GetClientSize().x - 16 - 8, 1);
    EXPECT_FALSE(IsWhite(view.PixelAt(page.x - 2, page.y + 20))) << "background left of the page";
    EXPECT_TRUE(IsWhite(view.PixelAt(page.x + 2, page.y + 2)));
    // "Hello Velox" sits 92 points below the top edge, from 72 points in.
    const double scale = page.deviceWidth / 612.0;
    int dark = 0;
    // The box covers 72 to 272 points across and 60 to 100 down, which takes in the line of text
    // at 92. Counting dark pixels avoids depending on exact glyph shapes.
    for (std::uint32_t pixel : view.ReadPixels(wxRect(page.x + int(72 * scale), page.y + int(60 * scale),
                                                      int(200 * scale), int(40 * scale))))
        dark += IsDark(pixel) ? 1 : 0;
    EXPECT_GT(dark, 50);
}

TEST_F(PageViewTest, AViewTooSmallForAScrollBarShowsNoneUntilItHasRoomAgain)
{
    CVxAVDoc* doc = Open(TwelvePages("small.pdf"));
    ASSERT_NE(doc, nullptr);
    CVxAVPageView& view = ViewOf(*doc);
    wxScrollBar& bar = *view.ScrollBar(wxVERTICAL);
    ASSERT_TRUE(PumpUntil([&] { return bar.IsShown(); }));
    const wxSize size = view.GetSize();
    view.SetSize(wxSize(30, 30));
    PumpUntil([&] { return !bar.IsShown(); });
    EXPECT_FALSE(bar.IsShown()) << "a bar shorter than its arrows and thumb";
    view.SetSize(size);
    // Being shown is not enough: the height check makes sure that the bar has grown again with the
    // view and has not kept a size from when it was tiny.
    EXPECT_TRUE(PumpUntil([&] { return bar.IsShown() && bar.GetSize().y > size.y / 2; }));
}

TEST_F(PageViewTest, ChangingTheLineWeightPreferenceDrawsTheFrontDocumentAgain)
{
    CVxAVDoc* doc = Open(TextPdf("weights.pdf", {"Weights"}));
    ASSERT_NE(doc, nullptr);
    gCoreDraw = VX_ENTRY(gPDModelHFT, PDModel_PageDrawWithParams);
    gPDModelHFT.table[PDModel_PageDrawWithParams_Slot] = reinterpret_cast<HFTEntry>(&CountingDraw);
    // The first painting has to be over before the list is cleared, or its drawing would be taken
    // for the redraw under test.
    EXPECT_TRUE(PumpUntil([&] { return ViewOf(*doc).PixelAt(0, 0) != 0; })) << "never painted";
    ASSERT_TRUE(PumpUntil([&] { return ViewOf(*doc).IsUpToDate(); }));
    gDrawnPages.clear();
    // Only the notification is sent and the preference keeps its value, so the redraw must come
    // from the notification itself.
    TheHostApplication().BroadcastNotification(AVAppPreferenceChanged_Selector, "kPreferences",
                                               "kPrefPageViewIgnoreLineWeights");
    EXPECT_TRUE(PumpUntil([&] { return !gDrawnPages.empty(); }));
    gPDModelHFT.table[PDModel_PageDrawWithParams_Slot] = reinterpret_cast<HFTEntry>(gCoreDraw);
    // Exactly one entry: page 0 was drawn once by the time the wait ended.
    EXPECT_EQ(gDrawnPages, std::vector<ASInt32>{0});
}

TEST_F(PageViewTest, PageDataFollowsPagesDeletedAndInsertedThroughTheCore)
{
    CVxAVDoc* doc = Open(TextPdf("four.pdf", {"1", "2", "3", "4"}));
    ASSERT_NE(doc, nullptr);
    CVxAVPageView& view = ViewOf(*doc);
    const PDDoc pdDoc = doc->GetPDDoc();
    // Acquiring a page releases those far from the visible one, so the third page comes last.
    for (ASInt32 i : {0, 1, 3, 2}) view.GetPageData(i, true);
    // The page handle serves as identity from here on: after each edit the test looks for it at
    // its new index.
    const PDPage third = view.GetPageData(2, false)->page;
    ASSERT_NE(third, nullptr);
    // Cleared after the pages are acquired, so that the notices checked below come from the
    // deletion.
    s_notices.clear();

    // Indexes count from 0 and the range includes both ends, so 1 to 1 removes just the second
    // page. The view is not told directly; its records have to follow the core's change.
    VX_ENTRY(gPDModelHFT, PDModel_DocDeletePages)(pdDoc, 1, 1, nullptr, nullptr);
    ASSERT_EQ(view.PageRecordCount(), 3);
    for (ASInt32 i = 0; i < 3; ++i) {
        const PageData& record = *view.GetPageData(i, true);
        EXPECT_EQ(record.index, i);
        ASSERT_NE(record.page, nullptr) << i;
        // The number the core gives the page must agree with the record's index, or drawing and
        // hit tests would work on the wrong page.
        EXPECT_EQ(VX_ENTRY(gPDModelHFT, PDModel_PageGetNumber)(record.page), i);
    }
    EXPECT_EQ(view.GetPageData(1, false)->page, third) << "the third page's record moved up with it";
    const auto changedPages = [] {
        for (const Notice& n : s_notices)
            if (n.selector == AVPageViewChanged_Selector && n.flags == CVxAVPageView::kChangedPages) return true;
        return false;
    };
    EXPECT_TRUE(changedPages());

    s_notices.clear();
    // Top is the larger value, as in page space: 300 wide and 200 high, unlike the other pages, so
    // the inserted record can be told by its size.
    const ASDoubleRect landscape{0, 200, 300, 0};
    // The new page goes in after page 0 and becomes index 1, which moves the third page's record
    // from 1 back to 2.
    const PDPage created = VX_ENTRY(gPDModelHFT, PDModel_DocCreatePage)(pdDoc, 0, &landscape);
    // Creating the page hands the caller a hold on it. The test gives that up at once and reaches
    // the page through the view instead.
    VX_ENTRY(gPDModelHFT, PDModel_PageRelease)(created);
    ASSERT_EQ(view.PageRecordCount(), 4);
    EXPECT_EQ(view.GetPageData(2, false)->page, third);
    EXPECT_EQ(view.GetPageData(2, false)->index, 2);
    // Passing true acquires the page, whose own size is then checked against the rectangle it was
    // created with.
    const PageData& inserted = *view.GetPageData(1, true);
    EXPECT_EQ(inserted.index, 1);
    EXPECT_DOUBLE_EQ(inserted.width, 300);
    EXPECT_DOUBLE_EQ(inserted.height, 200);
    EXPECT_TRUE(changedPages());
    EXPECT_GT(inserted.y, view.GetPageData(0, false)->y) << "laid out again in page order";
    EXPECT_GT(view.GetPageData(2, false)->y, inserted.y);
}

TEST_F(PageViewTest, AMovedPageTakesItsRecordToItsNewPlace)
{
    CVxAVDoc* doc = Open(TextPdf("moving.pdf", {"1", "2", "3", "4"}));
    ASSERT_NE(doc, nullptr);
    CVxAVPageView& view = ViewOf(*doc);
    // Records are compared by address, so the checks below hold only if the records themselves are
    // moved and not refilled in place.
    const PageData* moved = view.GetPageData(2, false);
    const PageData* second = view.GetPageData(1, false);
    // The page at 2 moved to 0, as a core that reorders pages reports it.
    view.OnPagesChanged(3, 0, 2);
    ASSERT_EQ(view.PageRecordCount(), 4);
    EXPECT_EQ(view.GetPageData(0, false), moved);
    // Records A B C D become C A B D, so the former second one is now at 2 and D stays where it
    // was.
    EXPECT_EQ(view.GetPageData(2, false), second);
    for (ASInt32 i = 0; i < 4; ++i) EXPECT_EQ(view.GetPageData(i, false)->index, i);
    EXPECT_NE(view.GetPageData(0, false)->page, nullptr) << "the records up to the old place are measured again";
}

// The release procedure is registered only while far pages are held, so that a view at rest does
// not wake the program.
TEST_F(PageViewTest, OnlyPagesNearTheVisibleOnesStayAcquired)
{
    CVxAVDoc* doc = Open(TwelvePages("twelve.pdf"));
    ASSERT_NE(doc, nullptr);
    CVxAVPageView& view = ViewOf(*doc);
    EXPECT_TRUE(PumpUntil([&] { return !view.IsFarPageReleaseArmed(); })) << "a view at rest has nothing to release";
    // Ten pixels below the top of page 8 makes it the first visible page, with every page before
    // it scrolled out.
    ScrollTo(view, view.GetPageData(8, false)->y + 10);
    const ASInt32 first = view.GetFirstVisiblePage(), last = view.GetLastVisiblePage();
    ASSERT_EQ(first, 8);
    // With the last visible page below 10, page last + 1 exists and page 11 is left over as a far
    // page to be released.
    ASSERT_LT(last, 10);
    EXPECT_EQ(view.GetPageNum(), 8);
    // Acquires all twelve pages, more than the view keeps, which is what arms the release
    // procedure.
    for (ASInt32 i = 0; i < view.PageRecordCount(); ++i) view.GetPageData(i, true);
    EXPECT_TRUE(view.IsFarPageReleaseArmed()) << "far pages are held";
    // Called directly, so the test need not wait for the registered procedure to run.
    view.ReleaseFarPages();
    // Page 0, two pages before the visible ones and one after them stay. With 8 and 9 visible that
    // is 0, 6, 7, 8, 9 and 10, while 1 to 5 and 11 are released.
    std::set<ASInt32> expected{0, first - 2, first - 1, last + 1};
    for (ASInt32 i = first; i <= last; ++i) expected.insert(i);
    EXPECT_EQ(AcquiredPages(view), expected);
    EXPECT_FALSE(view.IsFarPageReleaseArmed()) << "nothing is left to release";
}

TEST_F(PageViewTest, ConversionsPutEachTurnedPagesTopLeftCornerAtTheDeviceOrigin)
{
    struct Case {
        int rotate;
        ASDoublePoint topLeft, bottomRight;
    };
    // Each case names the page corners that end up at the top left and bottom right on screen.
    // Turned by 90 clockwise, the page's lower left corner (10, 10) comes to the top left.
    const Case cases[] = {{0, {10, 802}, {622, 10}},
                          {90, {10, 10}, {622, 802}},
                          {180, {622, 10}, {10, 802}},
                          {270, {622, 802}, {10, 10}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rotate);
        CVxAVDoc* doc = Open(RotatedPdf(c.rotate));
        ASSERT_NE(doc, nullptr);
        CVxAVPageView& view = ViewOf(*doc);
        const PageData& page = *view.GetPageData(0, true);
        // A quarter turn swaps the sides, so the record's width is 792 for 90 and 270, and 612
        // otherwise.
        const bool sideways = c.rotate % 180 != 0;
        EXPECT_DOUBLE_EQ(page.width, sideways ? 792 : 612);
        // Starting from -1 shows that the zeros expected below were really written.
        ASInt32 x = -1, y = -1;
        view.PointToDevice(&c.topLeft, &x, &y);
        EXPECT_EQ(x, 0);
        EXPECT_EQ(y, 0);
        view.PointToDevice(&c.bottomRight, &x, &y);
        // The far corner maps to the full width and height, one past the last pixel, and not to
        // the last pixel itself.
        EXPECT_EQ(x, page.deviceWidth);
        EXPECT_EQ(y, page.deviceHeight);
        ASDoublePoint point;
        view.DevicePointToPage(0, 0, &point);
        EXPECT_NEAR(point.h, c.topLeft.h, 1e-9);
        EXPECT_NEAR(point.v, c.topLeft.v, 1e-9);

        // The corners are given the wrong way round on purpose. The page rectangle must still come
        // out ordered, with the same edges for all four turns, since the whole page is covered.
        const AVDevRect device{page.deviceWidth, page.deviceHeight, 0, 0};
        ASDoubleRect rect;
        view.DeviceRectToPage(&device, &rect);
        EXPECT_NEAR(rect.left, 10, 1e-9);
        EXPECT_NEAR(rect.top, 802, 1e-9) << "top is the larger y";
        EXPECT_NEAR(rect.right, 622, 1e-9);
        EXPECT_NEAR(rect.bottom, 10, 1e-9);
        AVDevRect back;
        view.RectToDevice(&rect, &back);
        EXPECT_EQ(back.left, 0);
        EXPECT_EQ(back.top, 0);
        EXPECT_EQ(back.right, page.deviceWidth);
        EXPECT_EQ(back.bottom, page.deviceHeight);
        Close(*doc);
    }
}

TEST_F(PageViewTest, InfoWindowApertureAndDestinationFollowTheWorkingPage)
{
    CVxAVDoc* doc = Open(TextPdf("three.pdf", {"1", "2", "3"}));
    ASSERT_NE(doc, nullptr);
    CVxAVPageView& view = ViewOf(*doc);
    const AVPageView handle = view.Handle();
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVPageViewGetAVDoc_Internal)(handle), doc->Handle());
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVPageViewSetPageNum_Internal)(handle, 1), 0);
    const PageData& second = *view.GetPageData(1, false);
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVPageViewGetPage_Internal)(handle), second.page);

    ASDoublePoint info;
    VX_ENTRY(gZevaDoriHFT, AVPageViewDeviceToInfo_Internal)(handle, 3, 4, &info);
    // Info coordinates are the device point moved by the page's place in the document: with the
    // page at x 8, device 3 gives 11.
    EXPECT_EQ(info.h, second.x + 3);
    EXPECT_EQ(info.v, second.y + 4);
    ASInt32 x = 0, y = 0;
    // Fractions are cut towards zero: 10.9 gives 10, and -0.5 gives 0, where rounding down would
    // give -1.
    const ASDoublePoint inside{second.x + 10.9, second.y - 0.5};
    VX_ENTRY(gZevaDoriHFT, AVPageViewInfoToDevice_Internal)(handle, &inside, &x, &y);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 0);
    const AVDevRect rect{1, 2, 3, 4};
    AVDevRect same;
    VX_ENTRY(gZevaDoriHFT, AVPageViewDeviceRectToWindow_Internal)(handle, &rect, &same);
    EXPECT_EQ(std::tie(same.left, same.top, same.right, same.bottom), std::tie(rect.left, rect.top, rect.right, rect.bottom));

    // The aperture is in device coordinates of the working page. With page 1 starting 900 pixels
    // down an unscrolled document, its top is -900.
    AVDevRect aperture;
    VX_ENTRY(gZevaDoriHFT, AVPageViewGetAperture_Internal)(handle, &aperture);
    EXPECT_EQ(aperture.right - aperture.left, view.GetClientSize().x - 14);
    EXPECT_EQ(aperture.bottom - aperture.top, view.GetClientSize().y);
    EXPECT_EQ(aperture.top, -second.y) << "not scrolled: the window's top is the document's";
    // 77 is just a recognisable value: the fit type is handed through unchanged. The record is the
    // caller's and goes back through AVDestInfoDestroy below.
    PageViewDestInfo* dest = VX_ENTRY(gZevaDoriHFT, AVPageViewToDestInfo_Internal)(handle, 77);
    ASSERT_NE(dest, nullptr);
    EXPECT_EQ(dest->size, 64);
    EXPECT_EQ(dest->pageNum, 1);
    EXPECT_EQ(dest->fitType, 77u);
    EXPECT_EQ(dest->zoom, view.GetZoom());
    EXPECT_EQ(dest->right, -32768.0);
    EXPECT_EQ(dest->bottom, -32768.0);
    ASDoublePoint corner;
    // The destination's left and top are the aperture's top left corner turned into page
    // coordinates.
    view.DevicePointToPage(aperture.left, aperture.top, &corner);
    EXPECT_EQ(dest->left, corner.h);
    EXPECT_EQ(dest->top, corner.v);
    VX_ENTRY(gZevaDoriHFT, AVDestInfoDestroy_Internal)(dest);

    EXPECT_EQ(RaisedBy([&] { VX_ENTRY(gZevaDoriHFT, AVPageViewSetPageNum_Internal)(handle, -1); }), kVxErrBadParameter);
    EXPECT_EQ(RaisedBy([&] { VX_ENTRY(gZevaDoriHFT, AVPageViewSetPageNum_Internal)(handle, 3); }), kVxErrBadParameter);
    // Pages run from 0 to 2, so -1 and 3 both raise, and a refused number leaves the working page
    // as it was.
    EXPECT_EQ(view.GetPageNum(), 1);
    EXPECT_EQ(RaisedBy([&] { VX_ENTRY(gZevaDoriHFT, AVPageViewDevicePointToPage_Internal)(handle, 0, 0, nullptr); }),
              kVxErrBadParameter);
    EXPECT_EQ(RaisedBy([] { VX_ENTRY(gZevaDoriHFT, AVPageViewGetPageNum_Internal)(nullptr); }), kVxErrBadParameter);
    EXPECT_EQ(RaisedBy([] { VX_ENTRY(gZevaDoriHFT, AVDocGetPDDoc_Internal)(nullptr); }), kVxErrBadParameter);
    // This record lives on the stack, so the size has to be checked before anything is freed. A
    // size of 60 instead of 64 raises the bad record error.
    PageViewDestInfo wrongSize;
    wrongSize.size = 60;
    EXPECT_EQ(RaisedBy([&] { VX_ENTRY(gZevaDoriHFT, AVDestInfoDestroy_Internal)(&wrongSize); }), kVxErrBadRecord);
}

TEST_F(PageViewTest, AnUnrotatedAppearanceNeedsNoMatrixAndTheHoldSilencesChanges)
{
    CVxAVDoc* doc = Open(TextPdf("plain.pdf", {"Plain"}));
    ASSERT_NE(doc, nullptr);
    CVxAVPageView& view = ViewOf(*doc);
    // Filled with 2s so that the identity expected below can only come from the call writing all
    // six values.
    ASDoubleMatrix matrix{2, 2, 2, 2, 2, 2};
    view.AppearanceGetAVMatrix(0x10, CosObj(), nullptr, &matrix);
    EXPECT_EQ(std::tie(matrix.a, matrix.b, matrix.c, matrix.d, matrix.e, matrix.f),
              std::make_tuple(1.0, 0.0, 0.0, 1.0, 0.0, 0.0));

    s_notices.clear();
    VX_ENTRY(gZevaDoriHFT, AVPageViewBeginOperation_Internal)(view.Handle());
    view.RecalculateView();
    EXPECT_TRUE(s_notices.empty());
    VX_ENTRY(gZevaDoriHFT, AVPageViewEndOperation_Internal)(view.Handle());
    // One more end than there were begins: the extra one must not upset the hold, and the next
    // recalculation has to be announced as usual.
    VX_ENTRY(gZevaDoriHFT, AVPageViewEndOperation_Internal)(view.Handle());
    view.RecalculateView();
    // Exactly one notice, from the recalculation after the hold. The one made during the hold is
    // not sent later.
    ASSERT_EQ(s_notices.size(), 1u);
    EXPECT_EQ(s_notices[0].flags, CVxAVPageView::kChangedLayout);
}

}  // namespace
