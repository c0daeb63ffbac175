// How long the core holds the page texts it hands out, seen from the blocks the test program has
// from operator new (the core's among them): a text goes with the last acquisition of its page,
// so passing over every page of a long document leaves nothing behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreSession.h"
#include "LiveAllocations.h"
#include "tables/PDModelTable.h"
#include "tables/PageContentTable.h"

namespace {

constexpr int kPages = 40;

class PageTextHold : public ::testing::Test {
protected:
    void SetUp() override
    {
        pageContent = session.Lookup("PageContent");
        std::vector<std::string> texts;
        for (int i = 0; i < kPages; ++i) texts.push_back("Page " + std::to_string(i + 1) + " www.example.org/" + std::to_string(i));
        doc = session.Open(CoreSession::TextPdf("hold.pdf", texts));
    }
    void TearDown() override { VX_ENTRY(session.pdModel, PDModel_DocClose)(doc); }

    PDPage Acquire(int index) { return VX_ENTRY(session.pdModel, PDModel_DocAcquirePage)(doc, index); }
    void Release(PDPage page) { VX_ENTRY(session.pdModel, PDModel_PageRelease)(page); }

    // Every word's text, as the link finder reads a page's text.
    int ReadWords(PDPageText text)
    {
        int words = 0;
        for (ASInt32 l = 0; l < VX_ENTRY(pageContent, PageContent_GetLineCount)(text); ++l) {
            PDTextLine line = VX_ENTRY(pageContent, PageContent_GetLine)(text, l);
            for (ASInt32 w = 0; w < VX_ENTRY(pageContent, PageContent_GetLineWordCount)(line); ++w, ++words)
                VX_ENTRY(pageContent, PageContent_GetWordText)(VX_ENTRY(pageContent, PageContent_GetLineWord)(line, w), 0, -1, nullptr, 0);
        }
        return words;
    }

    // The pointer over a page: acquired, its text read, let go.
    void PassOver(int index)
    {
        PDPage page = Acquire(index);
        EXPECT_EQ(ReadWords(VX_ENTRY(pageContent, PageContent_GetPageText)(page)), 3) << index;
        Release(page);
    }

    CoreSession session;
    HFTCell pageContent;
    PDDoc doc = nullptr;
};

TEST_F(PageTextHold, PassingOverEveryPageKeepsNoTextOfThePagesLetGo)
{
    for (int i = 0; i < 3; ++i) PassOver(i);
    const long settled = vxtest::LiveAllocations();
    for (int i = 3; i < kPages; ++i) PassOver(i);
    EXPECT_EQ(vxtest::LiveAllocations(), settled);
}

// A text replaced by a change stays readable while its page is held, and goes with the page.
TEST_F(PageTextHold, ATextReplacedByAChangeGoesWithItsPage)
{
    const auto changeWhileHeld = [&](int index) {
        PDPage page = Acquire(index);
        PDPageText before = VX_ENTRY(pageContent, PageContent_GetPageText)(page);
        VX_ENTRY(session.pdModel, PDModel_PageNotifyContentsChanged)(page);
        EXPECT_NE(VX_ENTRY(pageContent, PageContent_GetPageText)(page), before);
        EXPECT_EQ(ReadWords(before), 3);
        Release(page);
    };
    changeWhileHeld(0);
    const long settled = vxtest::LiveAllocations();
    for (int i = 1; i < 4; ++i) changeWhileHeld(i);
    EXPECT_EQ(vxtest::LiveAllocations(), settled);
}

// Held by one caller, a text outlasts others passing over the page and every other page.
TEST_F(PageTextHold, AHeldPagesTextStaysWhateverElseIsRead)
{
    PDPage held = Acquire(5);
    PDPageText text = VX_ENTRY(pageContent, PageContent_GetPageText)(held);
    for (int i = 0; i < kPages; ++i) PassOver(i);
    EXPECT_EQ(ReadWords(text), 3);
    EXPECT_EQ(VX_ENTRY(pageContent, PageContent_GetPageText)(held), text);
    Release(held);
}

}  // namespace
