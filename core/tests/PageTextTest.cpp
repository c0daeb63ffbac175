/*
 * Exercises the core's page text: its division into lines and words, the text, quads, font and
 * colour of a word, and how long text and content handles stay good. Most tests use the two-page
 * document of PageContentFixture and walk from page to page text, line and word through the
 * PageContent table. Others check that the function tables are filled, that a turned page keeps
 * its quads in user space, and that a system font can be found again by its attributes.
 */
#include <cairo.h>

#include "PageContentFixture.h"
#include "VxErrors.h"
#include "tables/CoreTable.h"
#include "tables/PDFEditReadTable.h"
#include "tables/PDFEditWriteTable.h"
#include "tables/PDSysFontTable.h"

namespace {
// Guards the tables against gaps: the slot list must have the expected length, and each listed
// slot must hold a function pointer.
TEST(ContentTables, EveryEntryIsServed)
{
    CoreSession session;
    struct Table {
        const char* name;
        const int* slots;
        size_t count;
        size_t entries;
    };
    const Table tables[] = {
        {"PageContent", kPageContentTableSlots, std::size(kPageContentTableSlots), 16},
        {"PDFEditRead", kPDFEditReadTableSlots, std::size(kPDFEditReadTableSlots), 8},
        {"PDFEditWrite", kPDFEditWriteTableSlots, std::size(kPDFEditWriteTableSlots), 2},
        {"PDSysFont", kPDSysFontTableSlots, std::size(kPDSysFontTableSlots), 5},
    };
    for (const Table& t : tables) {
        EXPECT_EQ(t.count, t.entries) << t.name;
        HFTCell cell = session.Lookup(t.name);
        // Stops the test here, because the loop below would index a null table.
        ASSERT_NE(cell.table, nullptr) << t.name;
        for (size_t i = 0; i < t.count; ++i) EXPECT_NE(cell.table[t.slots[i]], nullptr) << t.name << " " << t.slots[i];
    }
    // The range is inclusive at both ends and covers a run of slots in the PDModel table that the
    // session already holds.
    for (int slot = PDModel_ImageSelectionNew_Slot; slot <= PDModel_PDTextDestroy_Slot; ++slot)
        EXPECT_NE(session.pdModel.table[slot], nullptr) << "PDModel " << slot;
}

// The two vectors run in parallel, one break value per word: 2 where another word follows on the
// line, 6 for the last word, the hyphenated "lazy-" included.
struct ExpectedLine {
    std::vector<std::wstring> words;
    std::vector<ASInt32> breaks;
};

class PageTextTest : public PageContentFixture {};

TEST_F(PageTextTest, LinesWordsAndBreaksInReadingOrder)
{
    const ExpectedLine expected[] = {
        {{L"The", L"quick", L"brown", L"fox"}, {2, 2, 2, 6}},
        {{L"jumps", L"over", L"the", L"lazy-"}, {2, 2, 2, 6}},
        {{L"dog", L"and", L"runs", L"away."}, {2, 2, 2, 6}},
        {{L"Second", L"block", L"here"}, {2, 2, 6}},
    };
    PDPageText text = VX_ENTRY(pageContent, PageContent_GetPageText)(page);
    ASSERT_EQ(VX_ENTRY(pageContent, PageContent_GetLineCount)(text), 4);
    for (int l = 0; l < 4; ++l) {
        PDTextLine line = VX_ENTRY(pageContent, PageContent_GetLine)(text, l);
        // Has to be an ASSERT, since the loop below reads words by index up to the expected count.
        ASSERT_EQ(VX_ENTRY(pageContent, PageContent_GetLineWordCount)(line), int(expected[l].words.size())) << l;
        for (int w = 0; w < int(expected[l].words.size()); ++w) {
            EXPECT_EQ(WordText(Word(text, l, w)), expected[l].words[w]);
            EXPECT_EQ(VX_ENTRY(pageContent, PageContent_GetWordBreak)(line, w, 1), expected[l].breaks[w]);
        }
    }
}

TEST_F(PageTextTest, WordTextPiecesAndLengths)
{
    PDWord quick = Word(VX_ENTRY(pageContent, PageContent_GetPageText)(page), 0, 1);
    auto getText = VX_ENTRY(pageContent, PageContent_GetWordText);
    wchar_t small[3];
    EXPECT_EQ(VX_ENTRY(pageContent, PageContent_GetWordCharCount)(quick), 5);
    EXPECT_EQ(getText(quick, 0, -1, nullptr, 0), 5);
    // Two characters from index 1 give "ui", and the three-character buffer has just enough room
    // for them and the terminator.
    EXPECT_EQ(getText(quick, 1, 2, small, 3), 2);
    EXPECT_EQ(std::wstring(small), L"ui");
    // The return value is the full length even when the buffer is too small: 5 comes back, while
    // only "qu" and the terminator are written. A caller can thus detect truncation, or ask for
    // the length with a null buffer as above.
    EXPECT_EQ(getText(quick, 0, -1, small, 3), 5);
    EXPECT_EQ(std::wstring(small), L"qu");
    // A start equal to the word's length is already out of range and gives -1, not an empty
    // string.
    EXPECT_EQ(getText(quick, 5, -1, small, 3), -1);
}

TEST_F(PageTextTest, QuadsRunLeftToRightWithTopAboveBottom)
{
    PDWord quick = Word(VX_ENTRY(pageContent, PageContent_GetPageText)(page), 0, 1);
    ASDoubleQuad word, first;
    ASSERT_TRUE(VX_ENTRY(pageContent, PageContent_GetWordQuad)(quick, 0, -1, &word));
    ASSERT_TRUE(VX_ENTRY(pageContent, PageContent_GetWordQuad)(quick, 0, 1, &first));
    EXPECT_LT(word.tl.h, word.tr.h);
    EXPECT_GT(word.tl.v, word.bl.v);
    EXPECT_GT(word.tl.h, 72 + 24);  // after "The "
    EXPECT_LE(word.bl.v, 700);      // the baseline or a descent below it
    EXPECT_GT(word.tl.v, 700 + 12);
    // The quad of the first character shares the word's left edge but must end before its right
    // edge.
    EXPECT_DOUBLE_EQ(first.tl.h, word.tl.h);
    EXPECT_LT(first.tr.h, word.tr.h);
    // The second number is an exclusive end here, not a count as in the text call: 2 to 2 is an
    // empty range, so no quad is given.
    EXPECT_FALSE(VX_ENTRY(pageContent, PageContent_GetWordQuad)(quick, 2, 2, &first));
}

TEST(PageTextRotated, QuadsStayInUserSpaceOnATurnedPage)
{
    CoreSession session;
    HFTCell pageContent = session.Lookup("PageContent");
    ContentPdf::Page turned{{{72, 700, 24, "The quick", ""}}, {}, 90};
    PDDoc doc = session.Open(ContentPdf::Write(CoreSession::Folder() + "/turned.pdf", {turned}));
    PDPage page = VX_ENTRY(session.pdModel, PDModel_DocAcquirePage)(doc, 0);
    PDPageText text = VX_ENTRY(pageContent, PageContent_GetPageText)(page);
    PDWord quick = VX_ENTRY(pageContent, PageContent_GetLineWord)(VX_ENTRY(pageContent, PageContent_GetLine)(text, 0), 1);
    ASDoubleQuad quad;
    ASSERT_TRUE(VX_ENTRY(pageContent, PageContent_GetWordQuad)(quick, 0, -1, &quad));
    // In Helvetica "The " is 0.611 + 0.556 + 0.556 + 0.278 = 2.001 em wide, about 48 points at
    // size 24, so "quick" starts near 72 + 48 = 120. The page's 90 degree rotation must not show
    // in these numbers.
    EXPECT_NEAR(quad.tl.h, 120, 2);
    EXPECT_NEAR(quad.bl.h, 120, 2);
    EXPECT_GT(quad.tr.h, 170);
    EXPECT_GT(quad.tl.v, 712);
    EXPECT_LE(quad.bl.v, 700);
    VX_ENTRY(session.pdModel, PDModel_PageRelease)(page);
    VX_ENTRY(session.pdModel, PDModel_DocClose)(doc);
}

TEST_F(PageTextTest, FontSizeAndColourOfWords)
{
    HFTCell editRead = session.Lookup("PDFEditRead");
    PDPageText text = VX_ENTRY(pageContent, PageContent_GetPageText)(page);
    PDEFontAttrs attrs;
    VX_ENTRY(editRead, PDFEditRead_FontGetAttrs)(VX_ENTRY(pageContent, PageContent_GetWordFont)(Word(text, 0, 0)),
                                                 &attrs, sizeof attrs);
    EXPECT_STREQ(attrs.name, "Helvetica");
    EXPECT_DOUBLE_EQ(VX_ENTRY(pageContent, PageContent_GetWordFontSize)(Word(text, 0, 0)), 24);
    PDWordStyle black, red;
    ASSERT_TRUE(VX_ENTRY(pageContent, PageContent_GetWordStyle)(Word(text, 0, 0), &black));
    ASSERT_TRUE(VX_ENTRY(pageContent, PageContent_GetWordStyle)(Word(text, 1, 0), &red));
    // The first line sets no colour and so has PDF's initial black, while the second is preceded
    // by "1 0 0 rg". Colours come back with red in the highest of three bytes.
    EXPECT_EQ(black.color, 0x000000u);
    EXPECT_EQ(red.color, 0xFF0000u);
}

TEST_F(PageTextTest, TextIsKeptUntilTheContentsChange)
{
    auto getText = VX_ENTRY(pageContent, PageContent_GetPageText);
    PDPageText before = getText(page);
    EXPECT_EQ(getText(page), before);
    VX_ENTRY(session.pdModel, PDModel_PageNotifyContentsChanged)(page);
    PDPageText after = getText(page);
    // The comparison is sound because the old text is still alive while the fixture holds the
    // page, so its address cannot have been reused.
    EXPECT_NE(after, before);
    EXPECT_EQ(VX_ENTRY(pageContent, PageContent_GetLineCount)(before), 4);  // still readable
}

TEST_F(PageTextTest, ContentHoldsAreCountedPerOwner)
{
    // Only the address of this variable matters: it identifies the holder. Two acquisitions need
    // two releases, and a third release raises an error.
    int owner = 0;
    auto acquire = VX_ENTRY(pageContent, PageContent_Acquire);
    auto release = VX_ENTRY(pageContent, PageContent_Release);
    PDPageContent held = acquire(page, &owner, doc, 0);
    EXPECT_EQ(acquire(page, &owner, doc, 0), held);
    release(page, &owner);
    release(page, &owner);
    EXPECT_EQ(RaisedCode([&] { release(page, &owner); }), kVxErrBadParameter);
}

TEST_F(PageTextTest, SystemFontFoundByName)
{
    HFTCell sysFont = session.Lookup("PDSysFont");
    PDSysFont first = nullptr;
    VX_ENTRY(sysFont, PDSysFont_Enum)(
        [](PDSysFont font, void* data) -> ASBool {
            *static_cast<PDSysFont*>(data) = font;
            // Zero ends the enumeration, so `first` keeps the first font rather than a later one.
            return 0;
        },
        &first);
    ASSERT_NE(first, nullptr);
    PDSysFontInfo* info = VX_ENTRY(sysFont, PDSysFont_AcquireInfo)(first);
    PDEFontAttrs wanted;
    // Name, weight and style are copied out before the info is released, because the search below
    // still needs them.
    std::snprintf(wanted.name, sizeof wanted.name, "%s", info->attrs.name);
    wanted.weight = info->attrs.weight;
    wanted.style = info->attrs.style;
    VX_ENTRY(sysFont, PDSysFont_ReleaseInfo)(info);
    PDSysFont found = VX_ENTRY(sysFont, PDSysFont_Find)(&wanted, sizeof wanted, 7);
    ASSERT_NE(found, nullptr);
    EXPECT_STREQ(VX_ENTRY(session.core, Core_AtomToString)(VX_ENTRY(sysFont, PDSysFont_GetName)(found)), wanted.name);
}
}  // namespace
