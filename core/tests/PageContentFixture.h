// A started core with the content tables and a document of two pages of text.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "ContentPdf.h"
#include "CoreSession.h"
#include "tables/PDModelTable.h"
#include "tables/PageContentTable.h"

class PageContentFixture : public ::testing::Test {
protected:
    // Page 0: a block of three lines, the second ending in a hyphen, and a block far below;
    // page 1: two lines.
    static std::vector<ContentPdf::Page> TwoPages()
    {
        return {ContentPdf::Page{{{72, 700, 24, "The quick brown fox", ""},
                                  {72, 672, 24, "jumps over the lazy-", "1 0 0 rg"},
                                  {72, 644, 24, "dog and runs away.", ""},
                                  {72, 300, 24, "Second block here", ""}},
                                 {}},
                ContentPdf::Page{{{72, 700, 24, "Quick foxes are quick", ""}, {72, 672, 24, "quickly the \\304rger end", ""}}, {}}};
    }

    void SetUp() override
    {
        pageContent = session.Lookup("PageContent");
        ASSERT_NE(pageContent.table, nullptr);
        doc = session.Open(ContentPdf::Write("content.pdf", TwoPages()));
        page = VX_ENTRY(session.pdModel, PDModel_DocAcquirePage)(doc, 0);
    }
    void TearDown() override
    {
        VX_ENTRY(session.pdModel, PDModel_PageRelease)(page);
        VX_ENTRY(session.pdModel, PDModel_DocClose)(doc);
    }

    std::wstring WordText(PDWord word)
    {
        wchar_t buffer[64];
        VX_ENTRY(pageContent, PageContent_GetWordText)(word, 0, -1, buffer, 64);
        return buffer;
    }

    PDWord Word(PDPageText text, int line, int index)
    {
        return VX_ENTRY(pageContent, PageContent_GetLineWord)(VX_ENTRY(pageContent, PageContent_GetLine)(text, line), index);
    }

    CoreSession session;
    HFTCell pageContent;
    PDDoc doc = nullptr;
    PDPage page = nullptr;
};
