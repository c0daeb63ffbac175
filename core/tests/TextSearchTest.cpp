#include "PageContentFixture.h"
#include "VxErrors.h"

namespace {
struct Found {
    int page, word, character;
    bool operator==(const Found&) const = default;
};

class TextSearchTest : public PageContentFixture {
protected:
    PDTextSearch NewSearch(const wchar_t* text, ASInt32 options)
    {
        return VX_ENTRY(session.pdModel, PDModel_TextSearchCreate)(doc, 0, 1, text, options);
    }
    // One step; the match's page, first word and first character, or page -1.
    Found Step(PDTextSearch search, bool forward, PDCancelProc cancel = nullptr, ProgressMonitorProcs* monitor = nullptr)
    {
        PDText found = nullptr;
        auto step = forward ? VX_ENTRY(session.pdModel, PDModel_TextSearchFindNext)
                            : VX_ENTRY(session.pdModel, PDModel_TextSearchFindPrevious);
        if (!step(doc, search, &found, monitor, nullptr, cancel, nullptr)) return {-1, 0, 0};
        PDTextRange range;
        VX_ENTRY(session.pdModel, PDModel_PDTextGetRange)(found, 0, &range);
        EXPECT_EQ(VX_ENTRY(session.pdModel, PDModel_PDTextGetPageNumber)(found), range.page);
        VX_ENTRY(session.pdModel, PDModel_PDTextDestroy)(found);
        return {range.page, range.firstWord, range.firstChar};
    }
    std::vector<Found> All(PDTextSearch search, bool forward)
    {
        std::vector<Found> all;
        for (Found f = Step(search, forward); f.page >= 0; f = Step(search, forward)) all.push_back(f);
        return all;
    }
};

TEST_F(TextSearchTest, OptionsFindExactlyTheExpectedMatchesBothWays)
{
    struct Case {
        const wchar_t* text;
        ASInt32 options;
        std::vector<Found> matches;
    };
    const Case cases[] = {
        {L"quick", 0, {{0, 1, 0}, {1, 0, 0}, {1, 3, 0}, {1, 4, 0}}},
        {L"quick", kPDSearchWholeWords, {{0, 1, 0}, {1, 0, 0}, {1, 3, 0}}},
        {L"quick", kPDSearchCaseSensitive, {{0, 1, 0}, {1, 3, 0}, {1, 4, 0}}},
        {L"quick", kPDSearchWholeWords | kPDSearchCaseSensitive, {{0, 1, 0}, {1, 3, 0}}},
        {L"THE", 0, {{0, 0, 0}, {0, 6, 0}, {1, 5, 0}}},
        {L"own fox ju", 0, {{0, 2, 2}}},
        {L"own fox ju", kPDSearchWholeWords, {}},
        {L"lazy- dog", kPDSearchWholeWords, {{0, 7, 0}}},
        {L"\u00E4rger", 0, {{1, 6, 0}}},
        {L"\u00E4rger", kPDSearchCaseSensitive, {}},
    };
    for (const Case& c : cases) {
        PDTextSearch search = NewSearch(c.text, c.options);
        EXPECT_EQ(All(search, true), c.matches) << c.text << " " << c.options;
        std::vector<Found> reversed(c.matches.rbegin(), c.matches.rend());
        EXPECT_EQ(All(search, false), reversed) << c.text << " " << c.options;
        VX_ENTRY(session.pdModel, PDModel_TextSearchDestroy)(doc, search);
    }
}

TEST_F(TextSearchTest, ResumesFromTheLastMatchAndStartsOverAfterTheEnd)
{
    PDTextSearch search = NewSearch(L"quick", kPDSearchWholeWords);
    EXPECT_EQ(Step(search, true), (Found{0, 1, 0}));
    EXPECT_EQ(Step(search, true), (Found{1, 0, 0}));
    EXPECT_EQ(Step(search, false), (Found{0, 1, 0}));
    EXPECT_EQ(Step(search, true), (Found{1, 0, 0}));
    EXPECT_EQ(Step(search, true), (Found{1, 3, 0}));
    EXPECT_EQ(Step(search, true).page, -1);
    EXPECT_EQ(Step(search, true), (Found{0, 1, 0}));
    VX_ENTRY(session.pdModel, PDModel_TextSearchDestroy)(doc, search);
}

TEST_F(TextSearchTest, CancelStopsAStepAndLeavesTheSearchWhereItWas)
{
    PDTextSearch search = NewSearch(L"quick", 0);
    EXPECT_EQ(Step(search, true), (Found{0, 1, 0}));
    EXPECT_EQ(Step(search, true, [](void*) -> ASBool { return 1; }).page, -1);
    EXPECT_EQ(Step(search, true), (Found{1, 0, 0}));
    VX_ENTRY(session.pdModel, PDModel_TextSearchDestroy)(doc, search);
}

TEST_F(TextSearchTest, ProgressIsReportedPerPage)
{
    static std::vector<ASInt32> values;
    values.clear();
    ProgressMonitorProcs monitor;
    monitor.setCurrValue = [](ASInt32 value, void*) { values.push_back(value); };
    PDTextSearch search = NewSearch(L"foxes", 0);
    EXPECT_EQ(Step(search, true, nullptr, &monitor), (Found{1, 1, 0}));
    EXPECT_EQ(values, (std::vector<ASInt32>{0, 1}));
    VX_ENTRY(session.pdModel, PDModel_TextSearchDestroy)(doc, search);
}

TEST_F(TextSearchTest, EmptyTextIsRefused)
{
    EXPECT_EQ(RaisedCode([&] { NewSearch(L"  ", 0); }), kVxErrBadParameter);
}
}  // namespace
