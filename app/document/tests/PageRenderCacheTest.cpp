// The page view's kept renders: the byte budget, least recently used first out, and what a change
// of a page or of the whole document drops.
#include <gtest/gtest.h>

#include <cstdint>

#include "document/PageRenderCache.h"

namespace {

// A shared default size lets a render and a key made in different places agree on the size without
// passing it around.
const wxSize kPage(100, 50);

// The generation is read from the cache at the moment of the call, so the same page and size give
// a different key once Clear has run.
PageRenderCache::Key KeyOf(ASInt32 page, const PageRenderCache& cache, wxSize size = kPage)
{
    return {page, size, 0, cache.Generation()};
}

// Accepts any key, so ImageOfSize finds no stored render it may push out as unwanted.
const auto kAnyWanted = [](const PageRenderCache::Key&) { return true; };

// Insert takes over the new image: the tests destroy only the surfaces they never insert.
void Put(PageRenderCache& cache, ASInt32 page)
{
    cache.Insert(KeyOf(page, cache), PageRenderCache::NewImage(kPage));
}

TEST(PageRenderCacheTest, TheLeastRecentlyUsedRendersGoOnceTheBudgetIsPassed)
{
    const std::size_t page = PageRenderCache::BytesOf(kPage);
    PageRenderCache cache(4 * page);
    // Fills the budget exactly, oldest first: 0, 1, 2, 3. The Find below moves page 0 to the
    // recent end, leaving 1, 2, 3, 0.
    for (ASInt32 i = 0; i < 4; ++i) Put(cache, i);
    EXPECT_EQ(cache.BytesInUse(), 4 * page);
    ASSERT_NE(cache.Find(KeyOf(0, cache)), nullptr) << "page 0 is now the most recently used";
    // A fifth page needs 5 * page bytes against a budget of 4, so one render must go, and page 1
    // now stands first in line.
    Put(cache, 4);
    EXPECT_EQ(cache.BytesInUse(), 4 * page);
    EXPECT_TRUE(cache.Has(KeyOf(0, cache)));
    EXPECT_FALSE(cache.Has(KeyOf(1, cache))) << "the least recently used went";
    // Lowering the budget evicts at once, without waiting for the next Insert: of 2, 3, 0 and 4
    // the two older ones leave.
    cache.SetBudget(2 * page);
    EXPECT_TRUE(cache.Has(KeyOf(4, cache)));
    EXPECT_TRUE(cache.Has(KeyOf(0, cache)));
    EXPECT_FALSE(cache.Has(KeyOf(2, cache)));
    EXPECT_LE(cache.BytesInUse(), cache.Budget());

    EXPECT_FALSE(cache.Keeps(kPage)) << "a render over a third of the budget is not kept";
    // At a budget of three pages one page is exactly a third, and the limit includes that case. At
    // two pages it was half.
    cache.SetBudget(3 * page);
    EXPECT_TRUE(cache.Keeps(kPage));
    // A zero budget is valid: it empties the cache and makes Keeps refuse the page.
    cache.SetBudget(0);
    EXPECT_FALSE(cache.Keeps(kPage));
    EXPECT_EQ(cache.BytesInUse(), 0u);
}

TEST(PageRenderCacheTest, AChangedPageLosesItsRendersAndAChangedDocumentAllOfThem)
{
    // 64 MiB is far more than these small images need, so whatever disappears below was dropped by
    // a call and not by the budget.
    PageRenderCache cache(64u << 20);
    Put(cache, 0);
    Put(cache, 1);
    cache.Insert(KeyOf(1, cache, wxSize(200, 100)), PageRenderCache::NewImage(wxSize(200, 100)));
    EXPECT_FALSE(cache.Has(KeyOf(1, cache, wxSize(300, 150)))) << "another zoom is another render";
    const std::uint64_t changes = cache.Changes();
    // DropPage goes by page number alone, so both sizes of page 1 leave while page 0 stays.
    cache.DropPage(1);
    EXPECT_GT(cache.Changes(), changes) << "a render begun before the change is stale";
    EXPECT_TRUE(cache.Has(KeyOf(0, cache)));
    EXPECT_FALSE(cache.Has(KeyOf(1, cache)));
    EXPECT_FALSE(cache.Has(KeyOf(1, cache, wxSize(200, 100))));

    // Page and size are the same in both keys, so the inequality after Clear comes from the
    // generation.
    const PageRenderCache::Key before = KeyOf(0, cache);
    cache.Clear();
    EXPECT_EQ(cache.BytesInUse(), 0u);
    EXPECT_NE(KeyOf(0, cache), before) << "keys made before no longer match";
}

TEST(PageRenderCacheTest, KeepingAPageRangeDropsTheOtherPagesRendersWithoutMakingRendersStale)
{
    PageRenderCache cache(64u << 20);
    for (ASInt32 i = 0; i < 6; ++i) Put(cache, i);
    const std::uint64_t changes = cache.Changes();
    // The predicate names what stays. Pages 2 and 3 of the six pass it, so two pages' bytes remain
    // in use.
    cache.KeepOnly([](const PageRenderCache::Key& key) { return key.page >= 2 && key.page <= 3; });
    EXPECT_EQ(cache.BytesInUse(), 2 * PageRenderCache::BytesOf(kPage));
    EXPECT_TRUE(cache.Has(KeyOf(2, cache)));
    EXPECT_TRUE(cache.Has(KeyOf(3, cache)));
    EXPECT_FALSE(cache.Has(KeyOf(1, cache)));
    EXPECT_FALSE(cache.Has(KeyOf(4, cache)));
    // Unlike DropPage, KeepOnly leaves the change counter alone, because the page contents did not
    // change.
    EXPECT_EQ(cache.Changes(), changes) << "a render of a kept page begun meanwhile is still current";
}

TEST(PageRenderCacheTest, TheScreensBudgetKeepsAPortraitPageAsWideAsTheScreen)
{
    for (const int width : {1024, 1600, 3840}) {
        const PageRenderCache cache(PageRenderCache::ScreenBudget(width));
        // At width 1024 the height is 1024 * 1414 / 1000 = 1447. Keeps allows a third of the
        // budget, so ScreenBudget must cover at least three such images, yet fewer than three of
        // the 2 by 3 widths refused below.
        EXPECT_TRUE(cache.Keeps(wxSize(width, width * 1414 / 1000))) << width;
        EXPECT_FALSE(cache.Keeps(wxSize(2 * width, 3 * width))) << width;
    }
}

TEST(PageRenderCacheTest, WhiteningAPartOfANewImageWhitensThatPartAlone)
{
    cairo_surface_t* image = PageRenderCache::NewImage(wxSize(7, 3));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(cairo_image_surface_get_width(image), 7);
    EXPECT_EQ(cairo_image_surface_get_height(image), 3);
    // The rectangle covers columns 2 to 4 and rows 1 to 5, but the image ends at row 2. The checks
    // take two opposite corners of the cut part and its neighbours to the left, right and above.
    PageRenderCache::Whiten(image, wxRect(2, 1, 3, 5));
    const auto pixel = [&](int x, int y) {
        // Rows are stepped by the stride in bytes, which may be larger than the width times four.
        const unsigned char* row = cairo_image_surface_get_data(image) + y * cairo_image_surface_get_stride(image);
        return reinterpret_cast<const std::uint32_t*>(row)[x];
    };
    EXPECT_EQ(pixel(2, 1), 0xFFFFFFFFu);
    EXPECT_EQ(pixel(4, 2), 0xFFFFFFFFu) << "the part is cut at the image's edge";
    EXPECT_NE(pixel(1, 1), 0xFFFFFFFFu);
    EXPECT_NE(pixel(5, 1), 0xFFFFFFFFu);
    EXPECT_NE(pixel(2, 0), 0xFFFFFFFFu);
    cairo_surface_destroy(image);
    // A size without area yields no surface, so there is nothing to destroy.
    EXPECT_EQ(PageRenderCache::NewImage(wxSize(0, 3)), nullptr);
}

TEST(PageRenderCacheTest, ARenderThatLeftLendsItsMemoryToTheNextPageOfItsSize)
{
    const std::size_t page = PageRenderCache::BytesOf(kPage);
    PageRenderCache cache(2 * page);
    Put(cache, 0);
    // The pointer is kept only to compare addresses after the render has left the cache.
    cairo_surface_t* drawn = cache.Find(KeyOf(0, cache));
    cache.KeepOnly([](const PageRenderCache::Key& key) { return key.page == 1; });

    cairo_surface_t* next = cache.ImageOfSize(kPage, kAnyWanted);
    EXPECT_EQ(next, drawn) << "the dropped page's memory is used again";
    cache.Insert(KeyOf(1, cache), next);

    cache.KeepOnly([](const PageRenderCache::Key& key) { return key.page == 2; });
    // The spare surface is 100 by 50 and cannot serve 200 by 100, so a new one is made. It is
    // never inserted, which leaves its release to the test.
    cairo_surface_t* other = cache.ImageOfSize(wxSize(200, 100), kAnyWanted);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(cairo_image_surface_get_width(other), 200) << "another size gets memory of its own";
    cairo_surface_destroy(other);
}

TEST(PageRenderCacheTest, ANewRenderPushesOutTheRendersNotWantedAndTakesTheirMemory)
{
    const std::size_t page = PageRenderCache::BytesOf(kPage);
    PageRenderCache cache(3 * page);
    for (ASInt32 i = 0; i < 3; ++i) Put(cache, i);
    // Page 0 is the least recently used, but still wanted; page 1 is not.
    cairo_surface_t* unwanted = cache.Find(KeyOf(1, cache));
    // Looking up page 1 and then page 2 sets the order to 0, 1, 2. Eviction by age alone would
    // take page 0.
    ASSERT_NE(cache.Find(KeyOf(2, cache)), nullptr);
    cairo_surface_t* next = cache.ImageOfSize(kPage, [](const PageRenderCache::Key& key) { return key.page != 1; });
    EXPECT_EQ(next, unwanted) << "the unwanted render's memory is drawn over";
    EXPECT_TRUE(cache.Has(KeyOf(0, cache)));
    EXPECT_FALSE(cache.Has(KeyOf(1, cache)));
    // Page 1's bytes were given up when its memory was handed out, so page 3 fits and nothing else
    // has to leave.
    cache.Insert(KeyOf(3, cache), next);
    EXPECT_EQ(cache.BytesInUse(), 3 * page);
    EXPECT_TRUE(cache.Has(KeyOf(0, cache))) << "a wanted render stays";
}

}  // namespace
