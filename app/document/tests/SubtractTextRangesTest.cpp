// The text-range arithmetic of the text sweep: what is left of one list of ranges once the text
// of another is taken out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/SubtractTextRanges.h"

namespace {

// "first-last [firstChar,endChar) pN", one range after another.
std::string Shown(const std::vector<PDTextRange>& ranges)
{
    std::string text;
    // One string per list makes a failed comparison show every range with its fields, and order
    // counts as well.
    for (const PDTextRange& r : ranges)
        text += std::to_string(r.firstWord) + "-" + std::to_string(r.lastWord) + " [" + std::to_string(r.firstChar) +
                "," + std::to_string(r.endChar) + ") p" + std::to_string(r.page) + "; ";
    return text;
}

TEST(SubtractTextRangesTest, EachRangeLosesTheTextOfTheRangesOnItsPageInOrder)
{
    // What a wholly covered range turns into: it keeps its place in the list, marked by page -1.
    constexpr PDTextRange kEmpty{0, 0, 0, 0, -1};
    // An end of -1 reaches to the end of the last word. In the case with several ranges, taking
    // words 6-7 from 0-9 leaves 0-6 ending before character 0 of word 6, and 8-9. Taking 2-3 cuts
    // the first to 0-2 and appends 4-6 at the end of the list. Taking word 9 cuts 8-9 in place,
    // which gives the order 0-2, 8-9, 4-6.
    const struct {
        const char* what;
        std::vector<PDTextRange> first, second, left;
    } cases[] = {
        {"wholly covered", {{2, 4, 1, 3, 0}}, {{1, 5, 0, -1, 0}}, {kEmpty}},
        {"covered exactly", {{2, 4, 1, 3, 0}}, {{2, 4, 1, 3, 0}}, {kEmpty}},
        {"covered at its end", {{2, 6, 1, -1, 0}}, {{5, 8, 2, -1, 0}}, {{2, 5, 1, 2, 0}}},
        {"covered at its start", {{2, 6, 1, 3, 0}}, {{0, 3, 0, 2, 0}}, {{3, 6, 2, 3, 0}}},
        {"covered at its start to a word's end", {{2, 6, 1, 3, 0}}, {{0, 3, 0, -1, 0}}, {{4, 6, 0, 3, 0}}},
        {"split", {{0, 9, 0, -1, 0}}, {{3, 5, 1, 2, 0}}, {{0, 3, 0, 1, 0}, {5, 9, 2, -1, 0}}},
        {"last word's end kept beyond a part of it", {{0, 5, 0, -1, 0}}, {{0, 5, 0, 3, 0}}, {{5, 5, 3, -1, 0}}},
        {"touching ranges", {{0, 2, 0, 3, 0}, {4, 6, 0, -1, 0}}, {{2, 3, 3, -1, 0}}, {{0, 2, 0, 3, 0}, {4, 6, 0, -1, 0}}},
        {"other page", {{0, 9, 0, -1, 1}}, {{0, 9, 0, -1, 0}}, {{0, 9, 0, -1, 1}}},
        {"empty ranges kept", {{2, 3, 0, -1, 0}, kEmpty, {7, 8, 0, -1, 0}}, {{0, 4, 0, -1, 0}},
         {kEmpty, kEmpty, {7, 8, 0, -1, 0}}},
        {"several in order, tails reduced in turn", {{0, 9, 0, -1, 0}},
         {{6, 7, 0, -1, 0}, {2, 3, 0, -1, 0}, {9, 9, 0, -1, 0}},
         {{0, 2, 0, 0, 0}, {8, 9, 0, 0, 0}, {4, 6, 0, 0, 0}}},
        {"nothing to take", {{1, 2, 0, -1, 3}}, {}, {{1, 2, 0, -1, 3}}},
    };
    for (const auto& c : cases) EXPECT_EQ(Shown(SubtractTextRanges(c.first, c.second)), Shown(c.left)) << c.what;
}

}  // namespace
