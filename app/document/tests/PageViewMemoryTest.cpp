// The heap a page view takes: to show an A4 page at 6400 % (only the part the window shows is
// rendered, so the growth stays within a fixed budget, far below the page's 15 GB bitmap), and to
// page through a long document (what is kept for a page goes once the page is out of reach).
#include <cstdio>
#include <string>
#include <vector>

#include "AllocationMeter.h"
#include "DocumentTest.h"
#include "ObjectPdf.h"
#include "document/CVxAVPageViewInput.h"

namespace {

constexpr std::size_t kBudget = 64u << 20;

// A book as some producers write one: every page with font objects of its own, and lines of
// text under the pointer.
constexpr int kBookPages = 360;
constexpr int kSettledPage = 60;
constexpr std::size_t kPagingGrowthBound = 4u << 20;

bool WriteOwnFontsBook(const std::string& path)
{
    std::string kids;
    std::vector<std::string> objects{"<< /Type /Catalog /Pages 2 0 R >>", ""};
    for (int page = 0; page < kBookPages; ++page) {
        const std::string number = std::to_string(objects.size() + 1);
        kids += number + " 0 R ";
        std::string text;
        for (int line = 0; line < 24; ++line)
            text += "BT /F1 11 Tf 56 " + std::to_string(730 - 28 * line) + " Td (Page " + std::to_string(page + 1) +
                    ", line " + std::to_string(line + 1) + ": the quick brown fox jumps over the lazy dog) Tj ET\n";
        objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents " + std::to_string(objects.size() + 2) +
                          " 0 R /Resources << /Font << /F1 " + std::to_string(objects.size() + 3) + " 0 R >> >> >>");
        objects.push_back(ObjectPdf::Stream("", text));
        objects.push_back("<< /Type /Font /Subtype /Type1 /BaseFont /Times-Roman /Encoding /WinAnsiEncoding >>");
    }
    objects[1] = "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(kBookPages) + " >>";
    return ObjectPdf::Write(path, objects);
}

class PageViewMemoryTest : public DocumentTest {
protected:
    // Page Down as the key gives it, with the pointer over the pages (the tool looks under it
    // after each key), until the page is shown.
    static bool PageDownTo(CVxAVPageView& view, ASInt32 page)
    {
        while (view.GetLastVisiblePage() < page) {
            const wxPoint before = view.GetScrollPos();
            view.Input().OnKeyDown(CVxAVPageViewInput::kVkNext, 1, 0);
            if (!PumpUntil([&] { return view.IsUpToDate(); }) || view.GetScrollPos() == before) return false;
        }
        return true;
    }
};

TEST_F(PageViewMemoryTest, AnA4PageAtTheLargestZoomStaysWithinItsBudget)
{
    const std::string path = PathOf("a4.pdf");
    const std::string text = "BT /F1 24 Tf 72 760 Td (An A4 page, 6400 %) Tj ET 0 0 1 rg 100 100 395 600 re f";
    ASSERT_TRUE(ObjectPdf::Write(
        path, {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
               "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >> >>",
               ObjectPdf::Stream("", text), "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"}));
    CVxAVDoc* doc = Open(path);
    ASSERT_NE(doc, nullptr);
    CVxAVPageView& view = ViewOf(*doc);
    ASSERT_TRUE(PumpUntil([&] { return view.IsUpToDate(); }));

    const std::size_t before = AllocationMeter::InUse();
    AllocationMeter::ResetPeak();
    view.ZoomTo(0, 64, CVxAVPageView::kRedrawNow);
    ASSERT_TRUE(PumpUntil([&] { return view.IsUpToDate(); }));
    for (int step = 0; step < 5; ++step) {
        view.ScrollVertical(CVxAVPageView::kPageDown, 0);
        view.OnHScroll(CVxAVPageView::kPageDown, 0);
        ASSERT_TRUE(PumpUntil([&] { return view.IsUpToDate(); }));
    }
    const PageData& page = *view.GetPageData(0, false);
    const std::size_t grown = AllocationMeter::Peak() - before;
    std::printf("6400 %%: a page of %d x %d pixels, the heap grew by %.1f MB at most (budget %.0f MB)\n",
                page.deviceWidth, page.deviceHeight, grown / 1048576.0, kBudget / 1048576.0);
    EXPECT_EQ(view.GetZoom(), 64);
    EXPECT_LT(grown, kBudget);
}

TEST_F(PageViewMemoryTest, PagingThroughABookKeepsNothingOfThePagesPassed)
{
    const std::string path = PathOf("book.pdf");
    ASSERT_TRUE(WriteOwnFontsBook(path));
    CVxAVDoc* doc = Open(path);
    ASSERT_NE(doc, nullptr);
    CVxAVPageView& view = ViewOf(*doc);
    view.ZoomTo(1, 0, CVxAVPageView::kRedrawNow);
    ASSERT_TRUE(PumpUntil([&] { return view.IsUpToDate(); }));
    PointAt(&view);

    // By then the caches of pages around the view are full: what grows afterwards is kept per page.
    ASSERT_TRUE(PageDownTo(view, kSettledPage));
    const std::size_t settled = AllocationMeter::InUse();
    ASSERT_TRUE(PageDownTo(view, kBookPages - 1));
    const std::size_t grown = AllocationMeter::InUse() > settled ? AllocationMeter::InUse() - settled : 0;
    std::printf("pages %d to %d: the heap grew by %.2f MB (bound %.0f MB)\n", kSettledPage, kBookPages,
                grown / 1048576.0, kPagingGrowthBound / 1048576.0);
    EXPECT_LT(grown, kPagingGrowthBound);

    // A new window size keeps renders at the new size only.
    const PageData& shown = *view.GetPageData(view.GetLastVisiblePage(), false);
    const PageRenderCache::Key before{shown.index, wxSize(shown.deviceWidth, shown.deviceHeight), 0,
                                      view.RenderCache().Generation()};
    ASSERT_TRUE(view.RenderCache().Has(before));
    const std::size_t beforeResize = AllocationMeter::InUse();
    const wxSize frame = Frame().GetSize();
    Frame().SetSize(frame.x - 120, frame.y - 90);
    ASSERT_TRUE(PumpUntil([&] { return view.IsUpToDate() && shown.deviceHeight != before.size.y; }));
    const PageRenderCache::Key after{shown.index, wxSize(shown.deviceWidth, shown.deviceHeight), 0,
                                     view.RenderCache().Generation()};
    EXPECT_TRUE(view.RenderCache().Has(after));
    EXPECT_FALSE(view.RenderCache().Has(before)) << "the render at the old size went";
    Frame().SetSize(frame);
    ASSERT_TRUE(PumpUntil([&] { return view.IsUpToDate() && shown.deviceHeight == before.size.y; }));
    const std::size_t back = AllocationMeter::InUse() > beforeResize ? AllocationMeter::InUse() - beforeResize : 0;
    std::printf("there and back: the heap grew by %.2f MB\n", back / 1048576.0);
    EXPECT_LT(back, kPagingGrowthBound) << "renders at the passing size stayed";
    Close(*doc);
}

}  // namespace
