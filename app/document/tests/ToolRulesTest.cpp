// The rules of the tools that need no window: which page text is a link, what part of a word a
// text selection takes, when a Zoom tool drag is a rectangle zoom and where its click steps to.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "document/CVxAVToolZoom.h"
#include "document/CVxLinkFinder.h"
#include "document/CVxZoomSteps.h"
#include "document/SelectedTextCopy.h"

namespace {

TEST(LinkFinderTest, CandidateTextsBecomeTheAddressesTheyStandFor)
{
    const struct {
        const wchar_t* text;
        const wchar_t* link;
    } cases[] = {
        {L"www.example.com.", L"www.example.com"},
        {L"http://example.com/a?b=c.", L"http://example.com/a?b=c."},
        {L"https://example.com/path/", L"https://example.com/path/"},
        {L"https://example.com)", L"https://example.com"},
        {L"https://example.net/x]", L"https://example.net/x"},
        {L"www.example.org).", L"www.example.org"},
        {L"https://example.com/a?b=1)", L"https://example.com/a?b=1"},
        {L"www.example.org\"", L"www.example.org"},
        {L"https://en.wikipedia.org/wiki/A_(b)", L"https://en.wikipedia.org/wiki/A_(b)"},
        {L"https://example.com/(a)).", L"https://example.com/(a)"},
        {L"user@example.org", L"mailto:user@example.org"},
        {L"user@example.org)", L"mailto:user@example.org"},
        {L"@example.org", L""},
        {L"user@.org", L""},
        {L"user@example.o", L""},
        {L"WWW.EXAMPLE.COM", L""},
        {L"HTTP://example.com", L""},
        {L"www.ex\u00e4mple.com", L""},
        {L"plain words", L""},
    };
    for (const auto& c : cases) EXPECT_EQ(CVxLinkFinder::LinkOf(c.text), c.link) << std::wstring(c.text);
}

TEST(SelectedTextCopyTest, AWordTakesTheWidestPartOfTheRangesThatHoldIt)
{
    const std::vector<PDTextRange> ranges = {{2, 4, 3, 2, 0}, {4, 4, 1, 5, 0}, {6, 6, 2, -1, 0}, {8, 8, 3, 3, 0}};
    const struct {
        ASInt32 word;
        bool selected;
        ASInt32 first;
        ASInt32 end;
    } cases[] = {
        {1, false, 0, 0},  // outside every range
        {2, true, 3, -1},  // from the range's first character to the end
        {3, true, 0, -1},  // inside a range
        {4, true, 0, 5},   // one range ends at 2, another at 5; one began before
        {6, true, 2, -1},  // an end of -1 takes the word to its end
        {8, false, 3, 3},  // nothing between start and end
    };
    for (const auto& c : cases) {
        ASInt32 first = -9, end = -9;
        ASSERT_EQ(SelectedTextCopy::WordSpan(ranges, c.word, first, end), c.selected) << "word " << c.word;
        if (!c.selected) continue;
        EXPECT_EQ(first, c.first) << "word " << c.word;
        EXPECT_EQ(end, c.end) << "word " << c.word;
    }
}

TEST(ZoomToolTest, OnlyARectangleWiderAndTallerThanFivePixelsZooms)
{
    double zoom = 0;
    EXPECT_FALSE(CVxAVToolZoom::RectangleZoom(1.0, 5, 100, 800, 600, zoom));
    EXPECT_FALSE(CVxAVToolZoom::RectangleZoom(1.0, 300, 5, 800, 600, zoom));
    ASSERT_TRUE(CVxAVToolZoom::RectangleZoom(1.0, 6, 6, 600, 600, zoom));
    EXPECT_DOUBLE_EQ(zoom, 64.0);  // limited
    ASSERT_TRUE(CVxAVToolZoom::RectangleZoom(2.0, -400, 150, 800, 600, zoom));
    EXPECT_DOUBLE_EQ(zoom, 4.0);  // the narrower fit: 800 / 400
    EXPECT_TRUE(CVxAVToolZoom::SetZoomToolMode(CVxAVToolZoom::kZoomOut));
    EXPECT_FALSE(CVxAVToolZoom::SetZoomToolMode(3));
    EXPECT_EQ(CVxAVToolZoom::GetZoomToolMode(), CVxAVToolZoom::kZoomOut);
    CVxAVToolZoom::SetZoomToolMode(CVxAVToolZoom::kZoomIn);
}

TEST(ZoomToolTest, AClickStepsFromTheStepIntervalTheZoomLiesIn)
{
    const struct {
        double zoom;
        std::optional<double> in, out;
    } cases[] = {
        {1.0, 1.25, 0.75},   {0.999, 1.0, 0.75},  {1.004, 1.25, 1.0}, {0.125, 0.25, 0.12},
        {0.01, 0.06, std::nullopt}, {64.0, std::nullopt, 32.0}, {0.005, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CVxZoomSteps::ToolStepIn(c.zoom), c.in) << c.zoom;
        EXPECT_EQ(CVxZoomSteps::ToolStepOut(c.zoom), c.out) << c.zoom;
    }
}

}  // namespace
