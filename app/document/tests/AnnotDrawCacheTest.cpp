// The order annotations are drawn and hit-tested in, and how it follows additions and removals.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "document/AnnotDrawCache.h"

namespace {

PDAnnot Annot(uint64_t id)
{
    return PDAnnot{id};
}

std::vector<uint64_t> Order(const AnnotDrawCache& cache, bool descending)
{
    std::vector<uint64_t> ids;
    cache.Enumerate(descending, [&](PDAnnot annot) {
        ids.push_back(annot.id);
        return ASBool(1);
    });
    return ids;
}

TEST(AnnotDrawCache, CategoriesOrderDrawingAndHitTestsFindTheTopmostFirst)
{
    EXPECT_EQ(AnnotDrawCache::CategoryOf("Popup"), 0);
    EXPECT_EQ(AnnotDrawCache::CategoryOf("SignatureField"), 1);
    EXPECT_EQ(AnnotDrawCache::CategoryOf("Widget"), 2);
    EXPECT_EQ(AnnotDrawCache::CategoryOf("Link"), 3);
    EXPECT_EQ(AnnotDrawCache::CategoryOf("Square"), 4);
    EXPECT_EQ(AnnotDrawCache::CategoryOf("FreeText"), 4);
    EXPECT_EQ(AnnotDrawCache::CategoryOf("3D"), 5);
    EXPECT_EQ(AnnotDrawCache::CategoryOf(nullptr), 5);
    AnnotDrawCache cache;
    EXPECT_TRUE(cache.Insert(4, 0, Annot(10)));  // a square
    EXPECT_TRUE(cache.Insert(3, 1, Annot(11)));  // a link
    EXPECT_TRUE(cache.Insert(0, 2, Annot(12)));  // a pop-up
    EXPECT_FALSE(cache.Insert(4, 0, Annot(13)));
    EXPECT_EQ(Order(cache, false), (std::vector<uint64_t>{12, 11, 10}));
    EXPECT_EQ(Order(cache, true), (std::vector<uint64_t>{10, 11, 12}));
    // The walk stops at the first 0 and answers it.
    int calls = 0;
    EXPECT_EQ(cache.Enumerate(true, [&](PDAnnot) { return ASBool(++calls == 2 ? 0 : 1); }), 0);
    EXPECT_EQ(calls, 2);
}

TEST(AnnotDrawCache, AnAnnotationInsertedInTheMiddleIsKept)
{
    // The page's list: A B C, all squares; X goes in at index 1.
    std::map<uint64_t, ASInt32> pageIndex{{1, 0}, {2, 1}, {3, 2}};
    AnnotDrawCache cache;
    for (const auto& [id, index] : pageIndex) cache.Insert(4, index, Annot(id));
    pageIndex = {{1, 0}, {9, 1}, {2, 2}, {3, 3}};
    cache.Added(4, 1, Annot(9), [&](PDAnnot annot) { return pageIndex.at(annot.id); });
    EXPECT_EQ(Order(cache, false), (std::vector<uint64_t>{1, 9, 2, 3}));
    // Appended last, it is drawn after the others of its category.
    pageIndex[7] = 4;
    cache.Added(4, 4, Annot(7), [&](PDAnnot annot) { return pageIndex.at(annot.id); });
    EXPECT_EQ(Order(cache, false).back(), 7u);
    // Removing the second closes the gap.
    cache.Removing(4, 1);
    EXPECT_EQ(Order(cache, false), (std::vector<uint64_t>{1, 2, 3, 7}));
    EXPECT_FALSE(cache.Insert(4, 1, Annot(20)));
    EXPECT_TRUE(cache.Insert(4, 4, Annot(20)));
}

}  // namespace
