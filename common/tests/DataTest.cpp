/*
 * Tests a growable byte buffer: how its capacity follows the block size, and how setting,
 * appending and formatting change its length. Lengths are explicit, and -1 stands for the whole of
 * the source.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Utilities/CQzData.h"

namespace {

TEST(CQzData, BlockSizeRoundsUpToWholeUnitsOf512)
{
    struct Case {
        uint32_t blockSize;
        int appended;
        uint32_t capacity;
    };
    // The block size is first rounded up to a multiple of 512, and the capacity then grows in
    // whole blocks: 700 becomes 1024, and 600 bytes in blocks of 512 need two, again 1024.
    for (const Case& test : {Case{0, 1, 512}, Case{700, 1, 1024}, Case{512, 600, 1024}, Case{1024, 1025, 2048}}) {
        CQzData data(test.blockSize);
        const std::string bytes(static_cast<size_t>(test.appended), 'x');
        EXPECT_TRUE(data.Append(bytes.data(), test.appended));
        EXPECT_EQ(data.GetCapacity(), test.capacity) << test.blockSize << " " << test.appended;
        EXPECT_EQ(data.GetLength(), static_cast<uint32_t>(test.appended));
    }
}

TEST(CQzData, SetWithZeroEmptiesButKeepsTheBlock)
{
    CQzData data("hello", -1);
    EXPECT_EQ(data.GetLength(), 5u);
    data.Set("abc", 0);
    EXPECT_EQ(data.GetLength(), 0u);
    EXPECT_EQ(data.GetCapacity(), 512u);
    // An empty buffer reports null text even though its block is still allocated.
    EXPECT_EQ(data.GetText(), nullptr);
}

TEST(CQzData, AppendAndOperators)
{
    CQzData data;
    data = "ab";
    data += "cd";
    data.Append(nullptr, -1);
    data.Append("efgh", 2);
    CQzData other("XYZ", -1);
    data += other;
    data.Append(other, 1);
    EXPECT_EQ(std::string(data.GetText(), data.GetLength()), "abcdefXYZX");
    // Here the source is the buffer that has to grow, so its bytes must survive the growth.
    data.Append(data, -1);
    EXPECT_EQ(std::string(data.GetText(), data.GetLength()), "abcdefXYZXabcdefXYZX");
    CQzData part(data, 3);
    EXPECT_EQ(std::string(part.GetText(), part.GetLength()), "abc");
}

TEST(CQzData, FormatReplacesAndTerminates)
{
    CQzData data("old content", -1);
    EXPECT_TRUE(data.Format("%s %d %.2f", "n", 42, 1.5));
    EXPECT_EQ(data.GetLength(), 9u);
    EXPECT_STREQ(data.GetText(), "n 42 1.50");
    data.Format("%s", "");
    EXPECT_EQ(data.GetLength(), 0u);
}

}  // namespace
