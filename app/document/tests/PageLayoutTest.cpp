// Page layout at 96 pixels per inch in a window of 800 by 600 pixels: every layout mode with
// every zoom type, and the cases each mode is known by.
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "document/PageLayout.h"

namespace {

// In points: at 96 pixels per inch and zoom 1, 612 by 792 becomes 816 by 1056 pixels.
struct Size {
    double width, height;
};

// In device pixels, compared as one value so that a failure prints all four numbers.
struct Geometry {
    ASInt32 x, y, width, height;
};

// Sets only the size and the index, which follows the list order; position and device size are
// left for PageLayout::Run to write.
PageLayout::PageList Pages(std::initializer_list<Size> sizes)
{
    PageLayout::PageList pages;
    ASInt32 index = 0;
    for (const Size& size : sizes) {
        auto page = std::make_unique<PageData>();
        page->width = size.width;
        page->height = size.height;
        page->index = index++;
        pages.push_back(std::move(page));
    }
    return pages;
}

// The largest width and height are taken separately and may come from different pages: 612 by 792
// together with 792 by 612 gives 792 by 792. The rotation is passed on without swapping them.
PageLayout::View ViewOf(const PageLayout::PageList& pages, ASInt16 mode, ASInt32 zoomType, double zoom,
                        ASInt32 current = 0, ASInt16 rotation = 0)
{
    PageLayout::View view;
    view.client = wxSize(800, 600);
    view.mode = mode;
    view.zoomType = zoomType;
    view.zoom = zoom;
    view.current = current;
    view.rotation = rotation;
    for (const auto& page : pages) {
        view.largestWidth = std::max(view.largestWidth, page->width);
        view.largestHeight = std::max(view.largestHeight, page->height);
    }
    return view;
}

Geometry GeometryOf(const PageData& page)
{
    return {page.x, page.y, page.deviceWidth, page.deviceHeight};
}

// Must stay in Geometry's namespace, where EXPECT_EQ finds it by argument-dependent lookup; the
// same holds for the output operator below.
bool operator==(const Geometry& a, const Geometry& b)
{
    return std::tie(a.x, a.y, a.width, a.height) == std::tie(b.x, b.y, b.width, b.height);
}

std::ostream& operator<<(std::ostream& out, const Geometry& g)
{
    return out << "(" << g.x << ", " << g.y << ", " << g.width << " x " << g.height << ")";
}

TEST(PageLayout, EveryModeWithEveryZoomType)
{
    // Two portrait Letter pages and a landscape one; the middle page is current; fixed zoom 150 %.
    struct Case {
        ASInt16 mode;
        ASInt32 zoomType;
        double zoom;
        // In modes 1, 5 and 6 the lower and upper values bound the row of the current page or
        // pair; in modes 2, 3 and 4 they are 0 and verticalMax.
        ASInt32 horizontalMax, verticalMax, verticalLower, verticalUpper;
        // True in exactly those cases whose horizontalMax is above 0.
        bool horizontalBar;
        Geometry pages[3];
    };
    // In the first case pages stand 1584 + 8 = 1592 apart, so the current page 1 scrolls from 1592
    // to 2 * 1592 - 600 + 16 = 2600, with 16 for the horizontal bar. The landscape page also
    // measures 1224 by 1584 there, while mode 2 gives it 1584 by 1224.
    const Case cases[] = {
        {1, 0, 1.500000, 448, 4192, 1592, 2600, true, {{4, 4, 1224, 1584}, {4, 1596, 1224, 1584}, {4, 3188, 1224, 1584}}},
        {1, 1, 0.560606, 0, 1200, 600, 600, false, {{4, 4, 776, 592}, {163, 604, 457, 592}, {4, 1204, 776, 592}}},
        {1, 2, 0.950980, 0, 2436, 1012, 1424, false, {{4, 4, 776, 1004}, {4, 1016, 776, 1004}, {4, 2028, 776, 1004}}},
        {1, 3, 0.560606, 0, 1200, 600, 600, false, {{4, 4, 776, 592}, {163, 604, 457, 592}, {4, 1204, 776, 592}}},
        {2, 0, 1.500000, 808, 3820, 0, 3820, true, {{4, 2, 1224, 1584}, {4, 1590, 1224, 1584}, {4, 3178, 1584, 1224}}},
        {2, 1, 0.564394, 0, 1064, 0, 1064, false, {{162, 2, 460, 596}, {162, 602, 460, 596}, {94, 1202, 596, 460}}},
        {2, 2, 0.734848, 0, 1563, 0, 1563, false, {{92, 2, 599, 776}, {92, 782, 599, 776}, {4, 1562, 776, 599}}},
        {2, 3, 0.564394, 0, 1064, 0, 1064, false, {{162, 2, 460, 596}, {162, 602, 460, 596}, {94, 1202, 596, 460}}},
        {3, 0, 1.500000, 2036, 2232, 0, 2232, true, {{364, 2, 1224, 1584}, {1593, 2, 1224, 1584}, {4, 1590, 1584, 1224}}},
        {3, 1, 0.318182, 0, 3, 0, 3, false, {{169, 2, 259, 336}, {433, 2, 259, 336}, {92, 342, 336, 259}}},
        {3, 2, 0.318182, 0, 3, 0, 3, false, {{169, 2, 259, 336}, {433, 2, 259, 336}, {92, 342, 336, 259}}},
        {3, 3, 0.564394, 284, 480, 0, 480, true, {{140, 2, 460, 596}, {605, 2, 460, 596}, {4, 602, 596, 460}}},
        {4, 0, 1.500000, 2036, 2592, 0, 2592, true, {{1233, 2, 1224, 1584}, {4, 1590, 1224, 1584}, {1233, 1770, 1584, 1224}}},
        {4, 1, 0.533088, 225, 548, 0, 548, true, {{444, 2, 435, 562}, {4, 568, 435, 562}, {444, 632, 562, 435}}},
        {4, 2, 0.533088, 225, 548, 0, 548, true, {{444, 2, 435, 562}, {4, 568, 435, 562}, {444, 632, 562, 435}}},
        {4, 3, 0.564394, 284, 616, 0, 616, true, {{469, 2, 460, 596}, {4, 602, 460, 596}, {469, 670, 596, 460}}},
        {5, 0, 1.500000, 1676, 2601, 0, 1008, true, {{4, 4, 1224, 1584}, {1232, 4, 1224, 1584}, {4, 1597, 1224, 1584}}},
        {5, 1, 0.473039, 0, 601, 0, 0, false, {{4, 50, 386, 499}, {394, 50, 386, 499}, {4, 651, 386, 499}}},
        {5, 2, 0.473039, 0, 601, 0, 0, false, {{4, 50, 386, 499}, {394, 50, 386, 499}, {4, 651, 386, 499}}},
        {5, 3, 0.560606, 142, 617, 0, 16, true, {{4, 4, 457, 592}, {465, 4, 457, 592}, {4, 605, 457, 592}}},
        {6, 0, 1.500000, 2036, 2602, 1593, 2601, true, {{1232, 4, 1584, 1224}, {4, 1597, 1224, 1584}, {1232, 1597, 1584, 1224}}},
        {6, 1, 0.533088, 225, 618, 601, 617, true, {{443, 19, 562, 435}, {4, 620, 435, 562}, {443, 620, 562, 435}}},
        {6, 2, 0.533088, 225, 618, 601, 617, true, {{443, 19, 562, 435}, {4, 620, 435, 562}, {443, 620, 562, 435}}},
        {6, 3, 0.560606, 277, 618, 601, 617, true, {{465, 4, 592, 457}, {4, 605, 457, 592}, {465, 605, 592, 457}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", zoom type " << c.zoomType);
        // Built anew for each case, because Run writes positions and sizes into the pages.
        PageLayout::PageList pages = Pages({{612, 792}, {612, 792}, {792, 612}});
        // The 1.5 goes in with every case, but only zoom type 0 keeps it. With page 1 current,
        // mode 5 shows pages 0 and 1, and mode 6 shows pages 1 and 2.
        PageLayout layout(ViewOf(pages, c.mode, c.zoomType, 1.5, 1), pages);
        const PageLayout::Result result = layout.Run();
        // The table holds six decimals, hence the tolerance; pixel values must match exactly.
        EXPECT_NEAR(result.zoom, c.zoom, 1e-6);
        EXPECT_EQ(result.horizontalMax, c.horizontalMax);
        EXPECT_EQ(result.verticalMax, c.verticalMax);
        EXPECT_EQ(result.verticalLower, c.verticalLower);
        EXPECT_EQ(result.verticalUpper, c.verticalUpper);
        EXPECT_EQ(result.horizontalBar, c.horizontalBar);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(GeometryOf(*pages[i]), c.pages[i]) << "page " << i;
    }
}

TEST(PageLayout, FitZoomsUseTheirMarginsAndStayBetweenOneAndSixtyFourHundredPercent)
{
    struct Case {
        ASInt16 mode;
        ASInt32 zoomType;
        Size page;
        double zoom;
    };
    // The height decides for the Letter page: 592 / 1056 = 0.5606 in mode 1, but 596 / 1056 =
    // 0.5644 in mode 2 with its smaller margins. The one-point page would need 776 / 1.33 = 582
    // and is held at 64; the largest would need 596 / 133333 = 0.0045 and is held at 0.01.
    const Case cases[] = {
        {1, 1, {612, 792}, std::min((800 - 16 - 8) / 816.0, (600 - 8) / 1056.0)},
        {2, 1, {612, 792}, std::min((800 - 16 - 8) / 816.0, (600 - 2 * 2) / 1056.0)},
        {2, 2, {1, 1}, 64},
        {2, 1, {100000, 100000}, 0.01},
    };
    for (const Case& c : cases) {
        PageLayout::PageList pages = Pages({c.page, c.page});
        EXPECT_DOUBLE_EQ(PageLayout(ViewOf(pages, c.mode, c.zoomType, 1), pages).Run().zoom, c.zoom);
    }
}

TEST(PageLayout, AWideFixedPageShowsTheHorizontalBarAndADocumentShorterThanTheWindowStandsInItsMiddle)
{
    PageLayout::PageList wide = Pages({{720, 720}});
    const PageLayout::Result result = PageLayout(ViewOf(wide, 2, 0, 1.0), wide).Run();
    EXPECT_EQ(wide[0]->deviceWidth, 960);
    EXPECT_TRUE(result.horizontalBar);
    // 720 points are 960 pixels; with 8 of margins they exceed the 784 left beside the 16-pixel
    // vertical bar by 184.
    EXPECT_EQ(result.horizontalMax, 960 + 8 - 784);
    EXPECT_EQ(result.verticalMax, 960 + 4 - 600 + 16) << "16 more for the horizontal bar";

    PageLayout::PageList small = Pages({{100, 100}});
    PageLayout(ViewOf(small, 2, 0, 1.0), small).Run();
    // 100 points are 133.3 pixels, cut to 133. With 2 above and 2 below the document is 137 high,
    // so the page starts at 2 + 231 = 233.
    EXPECT_EQ(small[0]->y, 2 + (600 - 137) / 2);
}

TEST(PageLayout, CoverPageModesPutTheFirstPageAloneOnTheRight)
{
    PageLayout::PageList columns = Pages({{612, 792}, {612, 792}, {612, 792}});
    PageLayout(ViewOf(columns, 4, 2, 1.0), columns).Run();
    // The zoom is 386 / 816 = 0.473, which makes the page 499 high; the second row then starts at
    // 2 + 499 + 4 = 505.
    EXPECT_EQ(GeometryOf(*columns[0]), (Geometry{395, 2, 386, 499}));
    EXPECT_EQ(GeometryOf(*columns[1]), (Geometry{4, 505, 386, 499})) << "second row, left";
    EXPECT_EQ(GeometryOf(*columns[2]), (Geometry{395, 505, 386, 499})) << "second row, right";

    // Page 0 has no left partner: it stands in for both slots of its pair.
    PageLayout::PageList pairs = Pages({{612, 792}, {612, 792}, {612, 792}});
    const PageLayout::Result result = PageLayout(ViewOf(pairs, 6, 2, 1.0, 0), pairs).Run();
    // Unlike the columns of mode 4, a pair is centred in the window's height: (600 - 499) / 2
    // gives 50. The next pair stands 601 lower, at 651.
    EXPECT_EQ(GeometryOf(*pairs[0]), (Geometry{394, 50, 386, 499}));
    EXPECT_EQ(GeometryOf(*pairs[1]), (Geometry{4, 651, 386, 499}));
    // The pair fits the window's height, so there is nothing to scroll within it.
    EXPECT_EQ(result.verticalLower, 0);
    EXPECT_EQ(result.verticalUpper, 0);
    // Mode 6 pairs an odd page with the even one after it, so page 4 belongs to 3. For page 0 the
    // start is -1, which callers can't use as an index into the pages.
    EXPECT_EQ(PageLayout::PairStart(6, 0), -1);
    EXPECT_EQ(PageLayout::PairStart(6, 4), 3);
    EXPECT_EQ(PageLayout::PairStart(5, 3), 2);
}

TEST(PageLayout, AQuarterTurnTakesThePagesWidthFromItsHeight)
{
    PageLayout::PageList pages = Pages({{612, 792}});
    PageLayout(ViewOf(pages, 2, 0, 1.0, 0, 1), pages).Run();
    // The sides swap, 792 points giving the width of 1056 pixels, while the margins of 4 and 2
    // stay as they are.
    EXPECT_EQ(GeometryOf(*pages[0]), (Geometry{4, 2, 1056, 816}));
}

TEST(PageLayout, APointFindsThePageWhoseFrameHoldsIt)
{
    PageLayout::PageList column = Pages({{612, 792}, {612, 792}, {612, 792}, {612, 792}});
    PageLayout(ViewOf(column, 2, 0, 1.0), column).Run();
    for (ASInt32 i = 0; i < 4; ++i) {
        EXPECT_EQ(PageLayout::PageAt(column, 2, 10, column[i]->y + 5), i);
        // This is the first row past the page's last one, so it checks that the margin counts to
        // the page above and not to the next.
        EXPECT_EQ(PageLayout::PageAt(column, 2, 10, column[i]->y + column[i]->deviceHeight), i) << "its lower margin";
    }
    // Frames a gap apart: a point in a gap, above the first page or below the last stays on the
    // page above it, or on the nearest page.
    PageLayout::PageList spaced =
        Pages({{100, 100}, {100, 100}, {100, 100}, {100, 100}, {100, 100}, {100, 100}, {100, 100}});
    for (ASInt32 i = 0; i < 7; ++i) {
        // Placed by hand, without a layout run: page i covers 10 + 150 * i to 110 + 150 * i, which
        // leaves gaps of 50. The frame is equal for all pages because it is relative to the page's
        // position.
        spaced[i]->y = 10 + 150 * i;
        spaced[i]->frame = AVDevRect{0, 0, 100, 100};
    }
    for (ASInt32 i = 0; i < 7; ++i) {
        EXPECT_EQ(PageLayout::PageAt(spaced, 2, 10, spaced[i]->y + 50), i);
        // For page 0 this is 130, between 110 and 160; for page 6 it is 1030, below the whole
        // document.
        EXPECT_EQ(PageLayout::PageAt(spaced, 2, 10, spaced[i]->y + 120), i) << "the gap below page " << i;
    }
    EXPECT_EQ(PageLayout::PageAt(spaced, 2, 10, 0), 0);

    PageLayout::PageList rows = Pages({{612, 792}, {612, 792}, {612, 792}, {612, 792}});
    PageLayout(ViewOf(rows, 3, 2, 1.0), rows).Run();
    // Pages 2 and 3 share a row, so y alone can't tell them apart and x has to decide.
    EXPECT_EQ(PageLayout::PageAt(rows, 3, rows[2]->x + 5, rows[2]->y + 5), 2);
    EXPECT_EQ(PageLayout::PageAt(rows, 3, rows[3]->x + 5, rows[3]->y + 5), 3);
    EXPECT_EQ(PageLayout::PageAt(rows, 3, rows[1]->x + 5, rows[1]->y + 5), 1);
}

}  // namespace
