// The heap a page view takes to show an A4 page at 6400 %: only the part the window shows is
// rendered, so the growth stays within a fixed budget, far below the page's 15 GB bitmap.
#include <cstdio>

#include "AllocationMeter.h"
#include "DocumentTest.h"
#include "ObjectPdf.h"

namespace {

constexpr std::size_t kBudget = 64u << 20;

using PageViewMemoryTest = DocumentTest;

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

}  // namespace
