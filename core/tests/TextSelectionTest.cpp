/*
 * Exercises the text selection entries called through session.pdModel, on a page whose fifteen
 * words lie in two blocks and on a long generated document. A test makes a selection with NewText,
 * fills it from a click, a region, a rectangle or explicit word ranges, then compares what it
 * holds by way of Ranges and Text. Words are numbered from 0 in reading order on their page. An
 * end character is exclusive, and -1 marks a range that takes its last word whole.
 */
#include <array>

#include "PageContentFixture.h"

namespace {
class TextSelectionTest : public PageContentFixture {
protected:
    // Records the handle so that TearDown destroys it. A test that destroys one itself must also
    // take it out of texts, or it would be destroyed twice.
    PDText NewText(PDPage on)
    {
        PDText text = VX_ENTRY(session.pdModel, PDModel_PDTextNew)(on);
        texts.push_back(text);
        return text;
    }
    void TearDown() override
    {
        // The destroy entry is reached through session, so this runs before the base fixture's
        // teardown.
        for (PDText text : texts) VX_ENTRY(session.pdModel, PDModel_PDTextDestroy)(text);
        PageContentFixture::TearDown();
    }
    // Copies each range into an array because arrays compare with ==, which EXPECT_EQ needs.
    std::vector<std::array<int, 5>> Ranges(PDText text)
    {
        std::vector<std::array<int, 5>> ranges;
        for (int i = 0; i < VX_ENTRY(session.pdModel, PDModel_PDTextGetNumRanges)(text); ++i) {
            PDTextRange r;
            VX_ENTRY(session.pdModel, PDModel_PDTextGetRange)(text, i, &r);
            ranges.push_back({r.firstWord, r.lastWord, r.firstChar, r.endChar, r.page});
        }
        return ranges;
    }
    std::wstring Text(PDText text)
    {
        std::wstring all;
        // The callback captures nothing, so it can serve as a plain function pointer; the string
        // it appends to travels through the data argument. It returns 1 for each chunk to keep the
        // enumeration going.
        VX_ENTRY(session.pdModel, PDModel_PDTextEnumText)(
            text,
            [](const wchar_t* chunk, void* data) -> ASBool {
                *static_cast<std::wstring*>(data) += chunk;
                return 1;
            },
            &all);
        return all;
    }

    std::vector<PDText> texts;
};

// Inside "brown", the third word of the first line.
constexpr ASDoublePoint kInBrown{215, 708};

using Range = std::array<int, 5>;  // first word, last word, first character, end character, page

TEST_F(TextSelectionTest, ClicksSelectWordLineBlockAndPage)
{
    struct Case {
        ASInt32 mode;
        int first, last;
    };
    // A double click takes the word, a triple click its line.
    const Case cases[] = {{2, 2, 2}, {3, 0, 3}, {4, 0, 11}, {5, 0, 14}};
    for (const Case& c : cases) {
        PDText text = NewText(page);
        ASSERT_EQ(VX_ENTRY(session.pdModel, PDModel_PDTextSelectInRect)(text, &kInBrown, c.mode), 1) << c.mode;
        EXPECT_EQ(Ranges(text), (std::vector<Range>{Range{c.first, c.last, 0, -1, 0}})) << c.mode;
    }
    ASDoublePoint nowhere{500, 100};
    EXPECT_EQ(VX_ENTRY(session.pdModel, PDModel_PDTextSelectInRect)(NewText(page), &nowhere, 2), 0);
    EXPECT_EQ(VX_ENTRY(session.pdModel, PDModel_PDTextSelectInRect)(NewText(page), &kInBrown, 1), 0);
}

TEST_F(TextSelectionTest, APointBetweenTheWordsOfALineTakesTheNearestWordAndOneFarFromTextNone)
{
    struct Case {
        ASDoublePoint at;
        // Empty when the point should select nothing: the call must then return 0 and leave no
        // ranges.
        std::vector<Range> ranges;
    };
    // "quick" ends near 176 and "brown" begins near 183; the page's blocks lie far apart.
    const Case cases[] = {{{178, 708}, {Range{1, 1, 0, -1, 0}}},
                          {{181.5, 708}, {Range{2, 2, 0, -1, 0}}},
                          {{100, 500}, {}}};
    // The point at 178 lies 2 past "quick" and 5 before "brown", so word 1 wins; 181.5 lies 5.5
    // past and 1.5 before, so word 2 wins.
    for (const Case& c : cases) {
        PDText text = NewText(page);
        EXPECT_EQ(VX_ENTRY(session.pdModel, PDModel_PDTextSelectInRect)(text, &c.at, kPDTextSelectWord),
                  c.ranges.empty() ? 0 : 1)
            << c.at.h << ", " << c.at.v;
        EXPECT_EQ(Ranges(text), c.ranges) << c.at.h << ", " << c.at.v;
    }
}

TEST_F(TextSelectionTest, RegionRunsInReadingOrderAcrossPagesWhicheverPointComesFirst)
{
    ASDoublePoint startOfQuick{121, 708}, insideFoxes{160, 708};
    // Going backwards swaps the page numbers together with the points, since each point is read on
    // its own page.
    for (bool backwards : {false, true}) {
        PDText text = NewText(page);
        VX_ENTRY(session.pdModel, PDModel_PDTextSetMode)(text, 0);
        ASBool made = backwards
                          ? VX_ENTRY(session.pdModel, PDModel_PDTextGetRegion)(text, 1, 0, &insideFoxes, &startOfQuick, 0, 0)
                          : VX_ENTRY(session.pdModel, PDModel_PDTextGetRegion)(text, 0, 1, &startOfQuick, &insideFoxes, 0, 0);
        ASSERT_TRUE(made);
        // Page 0 runs from "quick", word 1, through its last word, 14. Page 1 runs from its first
        // word and stops after two characters of word 1, because the end point falls inside that
        // word.
        EXPECT_EQ(Ranges(text), (std::vector<Range>{Range{1, 14, 0, -1, 0}, Range{0, 1, 0, 2, 1}}));
        EXPECT_EQ(VX_ENTRY(session.pdModel, PDModel_PDTextGetPageNumber)(text), 0);
    }
}

TEST_F(TextSelectionTest, RectangleTakesTheWordsItMeets)
{
    PDText text = NewText(page);
    VX_ENTRY(session.pdModel, PDModel_PDTextSetMode)(text, 1);
    // The fields run left, top, right, bottom. The expected words 5 and 6 are "over" and "the" on
    // the second line.
    ASDoubleRect overThe{150, 690, 200, 675};
    ASSERT_TRUE(VX_ENTRY(session.pdModel, PDModel_PDTextAddRect)(text, &overThe));
    EXPECT_EQ(Ranges(text), (std::vector<Range>{Range{5, 6, 0, -1, 0}}));
    ASDoubleRect empty{400, 500, 450, 450};
    EXPECT_FALSE(VX_ENTRY(session.pdModel, PDModel_PDTextAddRect)(NewText(page), &empty));
}

TEST_F(TextSelectionTest, TextBoundsPointsAndQuadsOfTheRanges)
{
    PDText text = NewText(page);
    // Words 1 to 4 with end character 2: "quick", "brown" and "fox" come whole, and "jumps" is cut
    // to "ju".
    const PDTextRange pieces[] = {{1, 4, 0, 2, 0}};
    VX_ENTRY(session.pdModel, PDModel_PDTextSelectRects)(text, pieces, 1);
    EXPECT_EQ(Text(text), L"quick brown fox\nju");
    int quads = 0;
    VX_ENTRY(session.pdModel, PDModel_PDTextEnumRangeQuads)(
        text, page, [](const ASDoubleQuad*, void* n) -> ASBool { return ++*static_cast<int*>(n) > 0; }, &quads);
    // One quad for each of the four words, the cut one included.
    EXPECT_EQ(quads, 4);
    EXPECT_TRUE(VX_ENTRY(session.pdModel, PDModel_PDTextIsPointInside)(text, page, &kInBrown));
    ASDoublePoint inThe{80, 708}, pastJu{120, 680};
    EXPECT_FALSE(VX_ENTRY(session.pdModel, PDModel_PDTextIsPointInside)(text, page, &inThe));
    EXPECT_FALSE(VX_ENTRY(session.pdModel, PDModel_PDTextIsPointInside)(text, page, &pastJu));
    ASDoubleRect bounds;
    VX_ENTRY(session.pdModel, PDModel_PDTextGetBoundingRect)(text, &bounds);
    EXPECT_NEAR(bounds.left, 72, 1);   // "ju" starts the second line
    EXPECT_GT(bounds.right, 250);      // "fox" ends the first
    EXPECT_GT(bounds.top, 712);
    EXPECT_LT(bounds.bottom, 672);
}

TEST_F(TextSelectionTest, WholePageRangeEndsAtTheLastWord)
{
    PDText text = NewText(page);
    // The last word index lies far beyond word 14 and is cut back to it. The end character of 0
    // then takes nothing away: "here" is still copied whole.
    const PDTextRange all[] = {{0, 0x7FFFFFFF, 0, 0, 0}};
    VX_ENTRY(session.pdModel, PDModel_PDTextSelectRects)(text, all, 1);
    EXPECT_EQ(Text(text), L"The quick brown fox\njumps over the lazy-\ndog and runs away.\nSecond block here");
}
// More pages than the core keeps the text of at once: the selection's text still comes whole,
// each page read again as the copy reaches it.
TEST_F(TextSelectionTest, ASelectionOverALongDocumentCopiesEveryPage)
{
    constexpr int kPages = 150, kLines = 60;
    std::vector<ContentPdf::Page> pages(kPages);
    std::wstring expected;
    for (int p = 0; p < kPages; ++p)
        for (int l = 0; l < kLines; ++l) {
            std::string line = "p" + std::to_string(p) + " l" + std::to_string(l);
            while (line.size() < 80) line += " abcdefgh";
            pages[p].lines.push_back(ContentPdf::Line{36, 760.0 - 12 * l, 7, line, ""});
            // A single newline is expected between lines, also where one page ends and the next
            // begins.
            expected += (expected.empty() ? L"" : L"\n") + std::wstring(line.begin(), line.end());
        }
    PDDoc longDoc = session.Open(ContentPdf::Write("long.pdf", pages));
    PDPage first = VX_ENTRY(session.pdModel, PDModel_DocAcquirePage)(longDoc, 0);
    PDText text = NewText(first);
    ASDoublePoint start{30, 775}, end{580, 20};
    ASSERT_TRUE(VX_ENTRY(session.pdModel, PDModel_PDTextGetRegion)(text, 0, kPages - 1, &start, &end, 0, 0));
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing two strings of over 700,000
    // characters each.
    EXPECT_TRUE(Text(text) == expected) << "the copied text differs";
    VX_ENTRY(session.pdModel, PDModel_PageRelease)(first);
    VX_ENTRY(session.pdModel, PDModel_PDTextDestroy)(text);
    // NewText added this handle last, so removing the last entry keeps TearDown from destroying it
    // again. Page and text are given up before their document closes.
    texts.pop_back();
    VX_ENTRY(session.pdModel, PDModel_DocClose)(longDoc);
}

}  // namespace
