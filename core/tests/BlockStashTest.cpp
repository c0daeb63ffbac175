#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "runtime/BlockStash.h"

namespace {

using vx::core::BlockStash;

// A block handed out again is one kept at exactly the size asked for: never a smaller one, which
// would be written past its end.
TEST(BlockStash, HandsOutOnlyABlockOfTheSizeAskedFor)
{
    BlockStash stash;
    void* small = std::malloc(4096);
    void* large = std::malloc(8192);
    ASSERT_TRUE(stash.Keep(small, 4096));
    ASSERT_TRUE(stash.Keep(large, 8192));
    EXPECT_EQ(stash.Take(6000), nullptr);
    EXPECT_EQ(stash.Take(8192), large);
    EXPECT_EQ(stash.Take(8192), nullptr);
    EXPECT_EQ(stash.Take(4096), small);
    std::free(small);
    std::free(large);
}

TEST(BlockStash, LeavesSmallAndLargeBlocksToTheCaller)
{
    BlockStash stash;
    EXPECT_FALSE(stash.Keep(nullptr, BlockStash::kLeast - 1));
    EXPECT_FALSE(stash.Keep(nullptr, BlockStash::kMost + 1));
    EXPECT_EQ(stash.Take(BlockStash::kLeast - 1), nullptr);
}

// Past its bound the oldest go: the latest are there for the next page, and what is kept never
// grows beyond the bound (the rest is freed, by the stash or at its end).
TEST(BlockStash, KeepsTheLatestWithinItsBound)
{
    BlockStash stash;
    const size_t size = 16u << 10;
    const size_t room = BlockStash::kMostBytes / size;
    std::vector<void*> blocks;
    for (size_t i = 0; i < room + 3; ++i) {
        blocks.push_back(std::malloc(size));
        ASSERT_TRUE(stash.Keep(blocks.back(), size));
    }
    for (size_t i = 0; i < room; ++i) EXPECT_EQ(stash.Take(size), blocks[blocks.size() - 1 - i]);
    EXPECT_EQ(stash.Take(size), nullptr);
    for (size_t i = 3; i < blocks.size(); ++i) std::free(blocks[i]);
}

}  // namespace
