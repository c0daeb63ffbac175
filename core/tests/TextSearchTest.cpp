#include <functional>
#include <tuple>

#include "ObjectPdf.h"
#include "PageContentFixture.h"
#include "VxErrors.h"
#include "tables/COSTable.h"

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

// The matches of a page are kept between steps: a change of the page's contents in between
// (here page 1's contents put on page 0 through its objects) must be seen by the next step.
TEST_F(TextSearchTest, AStepAfterThePageChangedSearchesItsNewText)
{
    HFTCell cos = session.Lookup("COS");
    PDTextSearch search = NewSearch(L"quick", 0);
    EXPECT_EQ(Step(search, true), (Found{0, 1, 0}));
    PDPage second = VX_ENTRY(session.pdModel, PDModel_DocAcquirePage)(doc, 1);
    const auto contents = session.AtomOf("Contents");
    const CosObj secondContents = VX_ENTRY(cos, COS_DictGet)(VX_ENTRY(session.pdModel, PDModel_PageGetCosObj)(second), contents);
    VX_ENTRY(cos, COS_DictPut)(VX_ENTRY(session.pdModel, PDModel_PageGetCosObj)(page), contents, secondContents);
    VX_ENTRY(session.pdModel, PDModel_PageRelease)(second);
    EXPECT_EQ(Step(search, true), (Found{0, 3, 0}));
    EXPECT_EQ(Step(search, false), (Found{0, 0, 0}));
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

// Each match of a search over the first page, forwards, with its first range.
void ForEachMatch(CoreSession& session, PDDoc doc, const wchar_t* text, ASInt32 options,
                  const std::function<void(PDText, const PDTextRange&)>& visit)
{
    PDTextSearch search = VX_ENTRY(session.pdModel, PDModel_TextSearchCreate)(doc, 0, 0, text, options);
    PDText found = nullptr;
    while (VX_ENTRY(session.pdModel, PDModel_TextSearchFindNext)(doc, search, &found, nullptr, nullptr, nullptr,
                                                                 nullptr) && found) {
        PDTextRange range;
        VX_ENTRY(session.pdModel, PDModel_PDTextGetRange)(found, 0, &range);
        visit(found, range);
        VX_ENTRY(session.pdModel, PDModel_PDTextDestroy)(found);
        found = nullptr;
    }
    VX_ENTRY(session.pdModel, PDModel_TextSearchDestroy)(doc, search);
}

// A page whose words test how the text is read for search: a ligature glyph (code 1 is "fi"), a
// capital beyond ASCII, a word painted in two colours (two spans), a hyphen at a line's end.
class SearchReadingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string path = CoreSession::Folder() + "/search-reading.pdf";
        const std::string contents = "BT /F1 24 Tf 72 700 Td (Un \\001ni \\214uvre) Tj ET\n"
                                     "BT /F1 24 Tf 72 672 Td (sea) Tj 1 0 0 rg (rching the lazy-) Tj ET\n"
                                     "BT /F1 24 Tf 72 644 Td (dog \\304RGER end) Tj ET\n";
        ASSERT_TRUE(ObjectPdf::Write(
            path, {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                   "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R "
                   "/Resources << /Font << /F1 5 0 R >> >> >>",
                   ObjectPdf::Stream("", contents),
                   "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica "
                   "/Encoding << /BaseEncoding /WinAnsiEncoding /Differences [1 /fi] >> >>"}));
        doc = session.Open(path);
    }
    void TearDown() override { VX_ENTRY(session.pdModel, PDModel_DocClose)(doc); }

    // Every match forwards: first word and character, and the bounding rectangle of the last one.
    std::vector<std::pair<int, int>> Matches(const wchar_t* text, ASInt32 options, ASDoubleRect* lastBox = nullptr)
    {
        std::vector<std::pair<int, int>> all;
        ForEachMatch(session, doc, text, options, [&](PDText found, const PDTextRange& range) {
            all.emplace_back(range.firstWord, range.firstChar);
            if (lastBox) VX_ENTRY(session.pdModel, PDModel_PDTextGetBoundingRect)(found, lastBox);
        });
        return all;
    }

    CoreSession session;
    PDDoc doc = nullptr;
};

// Words: 0 "Un", 1 "\uFB01ni", 2 "\u0152uvre", 3 "searching", 4 "the", 5 "lazy-", 6 "dog", 7 "\u00C4RGER",
// 8 "end". The page is searched first with its text read for the search alone, then again
// with the page's text held for selection: both must give the same matches.
TEST_F(SearchReadingTest, MatchesAreTheSameWhetherThePageTextIsHeldOrNot)
{
    struct Case {
        const wchar_t* text;
        ASInt32 options;
        std::vector<std::pair<int, int>> matches;
    };
    const Case cases[] = {
        {L"\uFB01ni", kPDSearchWholeWords, {{1, 0}}},
        {L"ni", 0, {{1, 1}}},
        {L"fini", 0, {}},
        {L"\u0153uvre", 0, {{2, 0}}},
        {L"\u0153uvre", kPDSearchCaseSensitive, {}},
        {L"searching", kPDSearchWholeWords, {{3, 0}}},
        {L"arch", 0, {{3, 2}}},
        {L"hing the", 0, {{3, 5}}},
        {L"hing the", kPDSearchWholeWords, {}},
        {L"lazy- dog", kPDSearchWholeWords, {{5, 0}}},
        {L"zy- do", 0, {{5, 2}}},
        {L"the lazy- dog \u00E4rger", 0, {{4, 0}}},
        {L"\u00E4rger", kPDSearchCaseSensitive, {}},
        {L"\u00C4RGER end", kPDSearchCaseSensitive | kPDSearchWholeWords, {{7, 0}}},
        {L"E", 0, {{2, 4}, {3, 1}, {4, 2}, {7, 3}, {8, 0}}},
    };
    for (const Case& c : cases) EXPECT_EQ(Matches(c.text, c.options), c.matches) << "alone: " << c.options;
    PDPage page = VX_ENTRY(session.pdModel, PDModel_DocAcquirePage)(doc, 0);
    HFTCell pageContent = session.Lookup("PageContent");
    ASSERT_NE(VX_ENTRY(pageContent, PageContent_GetPageText)(page), nullptr);
    for (const Case& c : cases) EXPECT_EQ(Matches(c.text, c.options), c.matches) << "held: " << c.options;
    VX_ENTRY(session.pdModel, PDModel_PageRelease)(page);
}

using Spans = std::vector<std::tuple<int, int, int, int>>;

// A page of one line in Helvetica, code 2 standing for U+0301 written apart from its letter.
PDDoc OpenLine(CoreSession& session, const std::string& name, const std::string& line)
{
    const std::string path = CoreSession::Folder() + "/" + name + ".pdf";
    EXPECT_TRUE(ObjectPdf::Write(
        path, {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
               "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R "
               "/Resources << /Font << /F1 5 0 R >> >> >>",
               ObjectPdf::Stream("", "BT /F1 24 Tf 72 700 Td (" + line + ") Tj ET\n"),
               "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica "
               "/Encoding << /BaseEncoding /WinAnsiEncoding /Differences [2 /acutecomb] >> >>"}));
    return session.Open(path);
}

// Every match of the page, first to last: first word, first character, last word, end character.
Spans AllMatches(CoreSession& session, PDDoc doc, const wchar_t* text, ASInt32 options)
{
    Spans spans;
    ForEachMatch(session, doc, text, options, [&](PDText, const PDTextRange& r) {
        spans.emplace_back(r.firstWord, r.firstChar, r.lastWord, r.endChar);
    });
    return spans;
}

// Words written with the accent apart from its letter ("e" then U+0301), as some producers write
// them, and with the letter that holds it: either is found by either spelling.
// Words: 0 "cafe\u0301", 1 "caf\u00E9", 2 "cafe".
TEST(SearchComposingTest, AnAccentWrittenApartFromItsLetterIsFoundByTheTypedWordAndTheOtherWayRound)
{
    CoreSession session;
    PDDoc doc = OpenLine(session, "search-composing", "cafe\\002 caf\\351 cafe");
    const auto matches = [&](const wchar_t* text, ASInt32 options) { return AllMatches(session, doc, text, options); };
    const Spans both{{0, 0, 0, 5}, {1, 0, 1, 4}};
    EXPECT_EQ(matches(L"caf\u00E9", 0), both);
    EXPECT_EQ(matches(L"cafe\u0301", 0), both);
    EXPECT_EQ(matches(L"CAF\u00C9", 0), both);
    EXPECT_EQ(matches(L"caf\u00E9", kPDSearchWholeWords | kPDSearchCaseSensitive), both);
    EXPECT_EQ(matches(L"\u00E9", 0), (Spans{{0, 3, 0, 5}, {1, 3, 1, 4}}));
    EXPECT_EQ(matches(L"cafe", kPDSearchWholeWords), (Spans{{2, 0, 2, 4}})) << "the accent counts";
    EXPECT_EQ(matches(L"cafe\u0301 caf\u00E9", kPDSearchWholeWords), (Spans{{0, 0, 1, 4}}));
    VX_ENTRY(session.pdModel, PDModel_DocClose)(doc);
}

// Without case "\u00DF" is "ss" on both sides, on a page that writes an accent apart from its
// letter as on one that does not; a match is selected on the page's own characters, the "\u00DF"
// whole. Words: 0 "cafe\u0301" or "caf\u00E9", 1 "stra\u00DFe", 2 "STRASSE".
TEST(SearchComposingTest, WithoutCaseASharpSIsFoundAsSsAndTheOtherWayRoundWhetherAccentsStandApartOrNot)
{
    struct Case {
        const wchar_t* text;
        ASInt32 options;
        Spans matches;
    };
    const Case cases[] = {
        {L"stra\u00DFe", 0, {{1, 0, 1, 6}, {2, 0, 2, 7}}},
        {L"STRASSE", kPDSearchWholeWords, {{1, 0, 1, 6}, {2, 0, 2, 7}}},
        {L"\u00DFe", 0, {{1, 4, 1, 6}, {2, 4, 2, 7}}},
        {L"ss", 0, {{1, 4, 1, 5}, {2, 4, 2, 6}}},
        {L"se", 0, {{1, 4, 1, 6}, {2, 5, 2, 7}}},
        {L"stras", 0, {{1, 0, 1, 5}, {2, 0, 2, 5}}},
        {L"caf\u00E9 STRASSE", 0, {{0, 0, 1, 6}}},
        {L"stra\u00DFe", kPDSearchCaseSensitive, {{1, 0, 1, 6}}},
        {L"strasse", kPDSearchCaseSensitive, {}},
    };
    CoreSession session;
    for (const char* line : {"cafe\\002 stra\\337e STRASSE", "caf\\351 stra\\337e STRASSE"}) {
        PDDoc doc = OpenLine(session, "search-sharp-s", line);
        for (const Case& c : cases)
            EXPECT_EQ(AllMatches(session, doc, c.text, c.options), c.matches) << line << " " << c.options;
        VX_ENTRY(session.pdModel, PDModel_DocClose)(doc);
    }
}

// A match found without the page's positions still gives the selection its place: the word in
// two colours, from the start of the line to past its first span.
TEST_F(SearchReadingTest, AMatchOverTwoSpansIsBoundAroundBoth)
{
    ASDoubleRect box{};
    ASSERT_EQ(Matches(L"searching", 0, &box), (std::vector<std::pair<int, int>>{{3, 0}}));
    EXPECT_NEAR(box.left, 72, 1);
    EXPECT_GT(box.right, 72 + 90);  // "searching" at 24 points is about 104 wide, "sea" 39
    EXPECT_LT(box.right, 72 + 120);
    EXPECT_LT(box.bottom, 672);
    EXPECT_GT(box.top, 672 + 10);
}
}  // namespace
