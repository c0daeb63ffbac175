/*
 * Checks RtfReader in two steps: Read turns RTF into paragraphs made of formatted runs, and
 * PlainText joins these into bare text. The table and the nesting test look at the text alone,
 * while the last test inspects the paragraphs and runs directly.
 */
#include <gtest/gtest.h>

#include "frame/RtfReader.h"

namespace {

TEST(RtfReader, KeepsTheTextAndDropsMarkupTablesAndHiddenGroups)
{
    struct Case {
        const char* rtf;
        const wchar_t* text;
    };
    const Case cases[] = {
        {R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}{\colortbl;\red0\green0\blue0;}\b Bold\b0  text\par next})",
         L"Bold text\nnext"},
        {R"({\rtf1 caf\'e9 \u8364? and \{braces\}\tab end})", L"caf\u00e9 \u20ac and {braces}\tend"},
        {R"({\rtf1{\*\generator Writer;}{\info{\title Hidden}}Shown})", L"Shown"},
        {R"({\rtf1 cut off\)", L"cut off"},
        {"", L""},
        // The code page is Windows-1252, not Latin-1.
        {R"({\rtf1 \'80 \'93q\'94})", L"\u20ac \u201cq\u201d"},
        // \uc sets how many stand-ins follow; a pair of halves is one character, a lone half none.
        {R"({\rtf1\uc2\u-10179xx\u-8704??\uc0\u-10179 end})", L"\U0001F600\uFFFDend"},
        {R"({\rtf1 a\line b\bin3 {}}c})", L"a\nbc"},
        // Nulls and control characters never reach the control.
        {"{\\rtf1 a\\u0 \\'01b\x02}", L"ab"},
    };
    for (const Case& c : cases) EXPECT_EQ(RtfReader::PlainText(RtfReader::Read(c.rtf)), c.text) << c.rtf;
}

TEST(RtfReader, DeepNestingStaysBounded)
{
    const std::string deep = "{\\rtf1 " + std::string(100000, '{') + "x" + std::string(100000, '}') + "}";
    EXPECT_EQ(RtfReader::PlainText(RtfReader::Read(deep)), L"x");
}

TEST(RtfReader, RunsCarryTheirCharacterFormatAndParagraphsTheirLayout)
{
    // The colour table opens with an empty entry, so \cf1 means the red one. \deff1 makes Times
    // New Roman the default face.
    const std::vector<RtfParagraph> paragraphs = RtfReader::Read(
        R"({\rtf1\ansi\deff1{\fonttbl{\f0\fswiss Arial;}{\f1 Times New Roman;}}{\colortbl;\red255\green0\blue0;})"
        R"({\pard\qc\sb120\sa240\f0\fs32\b Title\par}\pard\li720\fi-360 plain {\i\ul slanted}{\cf1\strike red})"
        R"(\b strong\plain back\par})");
    ASSERT_EQ(paragraphs.size(), 2u);
    const RtfParagraph& title = paragraphs[0];
    // The layout is kept although the group that set it closes right after \par.
    EXPECT_EQ(title.format.alignment, RtfAlignment::Centre);
    EXPECT_EQ(title.format.spaceBefore, 120);
    EXPECT_EQ(title.format.spaceAfter, 240);
    ASSERT_EQ(title.runs.size(), 1u);
    EXPECT_EQ(title.runs[0].text, L"Title");
    EXPECT_TRUE(title.runs[0].format.bold);
    EXPECT_EQ(title.runs[0].format.halfPoints, 32);
    EXPECT_EQ(title.runs[0].format.face, L"Arial");

    const RtfParagraph& body = paragraphs[1];
    EXPECT_EQ(body.format.alignment, RtfAlignment::Left);
    EXPECT_EQ(body.format.leftIndent, 720);
    EXPECT_EQ(body.format.firstIndent, -360);
    // The runs are "plain ", "slanted", "red", "strong" and "back"; a new one starts wherever the
    // character format changes.
    ASSERT_EQ(body.runs.size(), 5u);
    EXPECT_EQ(body.runs[0].text, L"plain ");
    EXPECT_FALSE(body.runs[0].format.bold) << "the title's group ended";
    EXPECT_EQ(body.runs[0].format.face, L"Times New Roman") << "the default font";
    EXPECT_TRUE(body.runs[1].format.italic && body.runs[1].format.underline);
    EXPECT_EQ(body.runs[2].format.colour, 0xFF0000u);
    EXPECT_TRUE(body.runs[2].format.strike);
    EXPECT_EQ(body.runs[3].text, L"strong");
    EXPECT_TRUE(body.runs[3].format.bold);
    EXPECT_EQ(body.runs[4].text, L"back");
    EXPECT_EQ(body.runs[4].format, body.runs[0].format) << "\\plain sets every character format back";
}

}  // namespace
