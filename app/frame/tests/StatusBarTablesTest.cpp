/*
 * Checks label numbering, zoom slider and page box conversions by value alone, without opening a
 * window or document. Numbers become roman or letter labels, slider positions become zoom factors
 * and back, and page box text is composed from a label, then parsed to a page number. Table rows
 * are independent, so one can be added without touching the others.
 */
#include <gtest/gtest.h>

#include "frame/CNumberingStyle.h"
#include "frame/CVxAVPageEditText.h"
#include "frame/SliderZoom.h"

namespace {

// The format call has to come before GetLabel, which takes no style of its own.
std::wstring Roman(int number)
{
    CNumberingStyle style(number);
    style.FormatRoman();
    return style.GetLabel();
}

std::wstring Letters(int number)
{
    CNumberingStyle style(number);
    style.FormatLetters();
    return style.GetLabel();
}

TEST(NumberingStyle, RomanNumeralsAndLetterLabels)
{
    const std::pair<int, const wchar_t*> roman[] = {
        {4, L"iv"},     {9, L"ix"},          {14, L"xiv"},   {40, L"xl"},         {49, L"xlix"},
        {90, L"xc"},    {400, L"cd"},        {444, L"cdxliv"}, {888, L"dccclxxxviii"}, {1999, L"mcmxcix"},
        {3000, L"mmm"}, {5000, L"mmmmm"},    {0, L""},       {-3, L""},
    };
    for (const auto& [number, text] : roman) EXPECT_EQ(Roman(number), text) << number;
    // Letters repeat instead of counting on in base 26: 53 is two full rounds of 26 plus 1, so "a"
    // appears three times. Zero gives one space, a negative number nothing.
    const std::pair<int, const wchar_t*> letters[] = {
        {0, L" "}, {1, L"a"}, {26, L"z"}, {27, L"aa"}, {52, L"zz"}, {53, L"aaa"}, {78, L"zzz"}, {-1, L""},
    };
    for (const auto& [number, text] : letters) EXPECT_EQ(Letters(number), text) << number;
}

TEST(SliderZoom, BandsMeetAndEveryPositionComesBack)
{
    EXPECT_DOUBLE_EQ(SliderPosToZoom(500), 1.0);
    EXPECT_DOUBLE_EQ(SliderPosToZoom(0), 0.01);
    EXPECT_DOUBLE_EQ(SliderPosToZoom(1000), 64);
    EXPECT_DOUBLE_EQ(SliderPosToZoom(505), SliderPosToZoom(500));
    // Out-of-range input gives -1.0 here and -10 in the other direction, values no valid zoom or
    // position can have.
    EXPECT_DOUBLE_EQ(SliderPosToZoom(-10), -1.0);
    EXPECT_DOUBLE_EQ(SliderPosToZoom(1010), -1.0);
    EXPECT_EQ(ZoomToSliderPos(1.0), 500);
    EXPECT_EQ(ZoomToSliderPos(64), 1000);
    EXPECT_EQ(ZoomToSliderPos(0.005), -10);
    EXPECT_EQ(ZoomToSliderPos(65), -10);
    // Steps of ten matter: 505 shares the zoom of 500 and would come back as 500.
    for (int position = 0; position <= 1000; position += 10)
        EXPECT_EQ(ZoomToSliderPos(SliderPosToZoom(position)), position) << position;
    for (double zoom : {0.013, 0.5, 1.25, 3.0, 12.5, 20.0, 50.0}) EXPECT_EQ(ZoomToSliderPos(zoom) % 10, 0) << zoom;
}

TEST(PageEditText, LabelsGoInFrontOfTheBracketedPageAndCount)
{
    using Label = CVxAVPageEditText::Label;
    struct Case {
        Label label;
        const wchar_t* text;
    };
    // A bare decimal label equal to the page number adds nothing and is left out; a prefix such as
    // "T-" keeps it.
    const Case cases[] = {
        {{}, L"4 OF 30"},
        {{L"", 'r', 0, 4}, L"iv (4 OF 30)"},
        {{L"", 'R', 0, 4}, L"IV (4 OF 30)"},
        {{L"", 'A', 0, 27}, L"AA (4 OF 30)"},
        {{L"", 'D', 0, 4}, L"4 OF 30"},
        {{L"", 'D', 2, 2}, L"2 (4 OF 30)"},
        {{L"A-", 'D', 2, 2}, L"A-2 (4 OF 30)"},
        {{L"T-", 'D', 0, 4}, L"T-4 (4 OF 30)"},
        {{L"", 'D', 0, 7, 4}, L"7 (4 OF 30)"},
        {{L"Cover", 0, 0, -1}, L"Cover (4 OF 30)"},
    };
    for (const Case& c : cases) EXPECT_EQ(CVxAVPageEditText::Compose(L"4 OF 30", c.label), c.text) << c.text;
}

TEST(PageEditText, TypedTextNamesAPage)
{
    // Page 5 (index 4) is labelled 1 in a decimal range that starts there.
    struct Case {
        const wchar_t* typed;
        int page;
    };
    // A number before a complete bracket is a label, counted from the range start: 3 gives index 4
    // + (3 - 1) = 6, page 7. Without the closed bracket it is a plain page number, so "9 (5" gives
    // 9.
    const Case cases[] = {
        {L"7", 7},          {L"7 OF 10", 7},   {L" 1 2 ", 12},   {L"abc", 0},
        {L"3 (5 OF 10)", 7}, {L"iv (4 OF 10)", 4}, {L"(5 OF 10)", 5}, {L"1 (5 OF 10)", 5},
        {L"9 (5", 9},
    };
    for (const Case& c : cases) EXPECT_EQ(CVxAVPageEditText::Parse(c.typed, L"OF", 4, 1), c.page) << c.typed;
    // With -1 for both range values even a readable page gives -1, distinct from the 0 for "abc".
    EXPECT_EQ(CVxAVPageEditText::Parse(L"(5 OF 10)", L"OF", -1, -1), -1);
}

}  // namespace
