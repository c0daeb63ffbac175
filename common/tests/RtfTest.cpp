/*
 * Builds small documents from paragraphs and runs, writes them and compares the output with exact
 * RTF text. Fonts and colours are first entered in the document's tables, which give the indexes
 * that a run's format carries. Written collects the output in memory and can be called repeatedly
 * on the same document.
 */
#include <gtest/gtest.h>

#include "Files/CQzBinaryFile.h"
#include "ScratchFolder.h"
#include "Utilities/CQzData.h"
#include "Rtf/CRTFDocument.h"
#include "Rtf/CRTFParagraph.h"
#include "Rtf/CRTFText.h"

namespace {

std::string Written(CRTFObject& object)
{
    CQzData out;
    EXPECT_TRUE(object.WriteToData(&out));
    return std::string(out.GetText() ? out.GetText() : "", out.GetLength());
}

// Paragraph and run are created here and handed over by Add; nothing here deletes them. The
// paragraph is returned because its format can still be changed after it was added, until the
// document is written.
CRTFParagraph* AddParagraph(CRTFDocument& doc, const wchar_t* text, const RTFCharFormat& format = {})
{
    auto* paragraph = new CRTFParagraph;
    auto* run = new CRTFText(text);
    run->SetFormat(format);
    paragraph->Add(run);
    doc.Add(paragraph);
    return paragraph;
}

// The colour value has red in its lowest byte, so 0x0000FF is written as \red255. Index 0 is the
// empty entry before the first semicolon of the colour table, and Times New Roman in the font
// table, so the font and the colour asked for here both get 1.
TEST(RtfTest, SingleRunDocumentMatchesTheReferenceBytes)
{
    CRTFDocument doc;
    RTFCharFormat format;
    format.fontIndex = doc.FontTable().GetFontIndex("Arial");
    format.colorIndex = doc.ColorTable().GetColorIndex(0x0000FF);
    AddParagraph(doc, L"Hi", format);
    const std::string expected =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\r\n{\\fonttbl\r\n{\\f0 Times New Roman;}{\\f1 Arial;}}\r\n"
        "{\\colortbl;\\red255\\green0\\blue0;}\r\n\r\n\r\n\\pard\r\n\r\n{\\fs24\\f1\\cf1{Hi}}\r\n}";
    EXPECT_EQ(Written(doc), expected);
    EXPECT_EQ(Written(doc), expected);  // a document can be written again
}

// Font names are compared with their case, so "arial" is a new entry. Only 31 bytes of a name
// count: both long names begin with "A font name that is far longer ", which is exactly 31, and so
// share an index.
TEST(RtfTest, TablesGiveStableIndexes)
{
    CRTFDocument doc;
    EXPECT_EQ(doc.FontTable().GetFontIndex("Times New Roman"), 0);
    EXPECT_EQ(doc.FontTable().GetFontIndex("Arial"), 1);
    EXPECT_EQ(doc.FontTable().GetFontIndex("Arial"), 1);
    EXPECT_EQ(doc.FontTable().GetFontIndex("arial"), 2);
    EXPECT_EQ(doc.FontTable().GetFontIndex("A font name that is far longer than thirty-one bytes"),
              doc.FontTable().GetFontIndex("A font name that is far longer than"));
    EXPECT_EQ(doc.ColorTable().GetColorIndex(0x00FF00), 1);
    EXPECT_EQ(doc.ColorTable().GetColorIndex(0x123456), 2);
    EXPECT_EQ(doc.ColorTable().GetColorIndex(0x00FF00), 1);
}

TEST(RtfTest, FontNamesAreWrittenAsTheirBytesWithMarkupEscaped)
{
    CRTFDocument doc;
    doc.FontTable().GetFontIndex("Caf\xE9 {Bold}\\");        // Latin-1 bytes: no valid UTF-8
    doc.FontTable().GetFontIndex("\xE6\xA5\xB7\xE4\xBD\x93");  // UTF-8 passes as it is
    // 31 bytes end inside the last character: what is left is still written.
    doc.FontTable().GetFontIndex("Thirty bytes of a font name...\xC3\xA9");
    EXPECT_NE(Written(doc).find("{\\f1 Caf\xE9 \\{Bold\\}\\\\;}{\\f2 \xE6\xA5\xB7\xE4\xBD\x93;}"
                                "{\\f3 Thirty bytes of a font name...\xC3;}}"),
              std::string::npos);
}

TEST(RtfTest, DocumentWithoutColoursHasNoColourTable)
{
    CRTFDocument doc;
    AddParagraph(doc, L"a");
    EXPECT_EQ(Written(doc).find("colortbl"), std::string::npos);
}

// A line spacing of 360 with \slmult1 is one and a half lines, as 240 is a single one. A paragraph
// followed by another ends in \par, the last one does not. The character spacing of 10 twentieths
// of a point is written twice: as 10 in \expndtw and as 2 quarter points in \expnd.
TEST(RtfTest, ParagraphFormatAndLastParagraph)
{
    CRTFDocument doc;
    CRTFParagraph* first = AddParagraph(doc, L"a");
    RTFParaFormat& f = first->Format();
    f.alignment = kRTFRight;
    f.wrapDefault = 1;
    f.firstIndent = -20;
    f.leftIndent = 10;
    f.spaceAfter = 5;
    f.lineSpacing = 360;
    RTFCharFormat format;
    format.bold = format.italic = true;
    format.spacing = 10;
    format.fontSize = 20;
    AddParagraph(doc, L"b", format);
    const std::string written = Written(doc);
    EXPECT_NE(written.find("\r\n\\pard\\wrapdefault\\qr\\fi-20\\li10\\sa5\\sl360\\slmult1\r\n"
                           "\r\n{\\fs24\\f0\\cf0{a}}\\par\r\n"),
              std::string::npos)
        << written;
    EXPECT_NE(written.find("\r\n\\pard\r\n\r\n{\\b\\i\\fs20\\f0\\cf0\\expnd2\\expndtw10{b}}\r\n}"), std::string::npos)
        << written;
}

TEST(RtfTest, FileOutputLeavesOutParagraphLayout)
{
    CRTFDocument doc;
    CRTFParagraph* paragraph = AddParagraph(doc, L"x");
    paragraph->Format().alignment = kRTFCenter;
    paragraph->Format().leftIndent = 20;
    paragraph->Format().lineSpacing = 300;
    ScratchFolder folder;
    CQzBinaryFile file;
    const CQzFilePath path(folder.Wide("copy.rtf").c_str());
    ASSERT_TRUE(file.Open(path, CQzBinaryFile::kWrite | CQzBinaryFile::kCreateAlways));
    EXPECT_TRUE(doc.WriteToFile(&file));
    file.Close();
    // The file must equal the memory output except for alignment and indent. "\qc\li20" is 8
    // characters, which are cut from the expected text; the line spacing is kept in both.
    std::string expected = Written(doc);
    expected.erase(expected.find("\\qc\\li20"), 8);
    EXPECT_EQ(folder.Read("copy.rtf"), expected);
    EXPECT_NE(expected.find("\\pard\\sl300\\slmult1\r\n"), std::string::npos);
}

TEST(RtfTest, InformationGroupWhenEnabled)
{
    CRTFDocument doc;
    doc.Info().SetTitle(L"T{1}");
    doc.Info().SetAuthor(L"A");
    doc.Info().SetSubject(L"S");
    doc.Info().SetKeywords(L"K");
    // Filled fields alone write nothing; the group appears only after Enable.
    EXPECT_EQ(Written(doc).find("\\info"), std::string::npos);
    doc.Info().Enable(true);
    EXPECT_NE(Written(doc).find("}}\r\n{\\info {\\*\\vx_comment Metadata: Title, Author, Subject, Keywords}\r\n"
                                "{\\title T\\{1\\}}\r\n{\\author A}\r\n{\\subject S}\r\n{\\keywords K}\r\n"
                                "}{\\*\\vx_comment End of Metadata}\r\n\r\n}"),
              std::string::npos);
}

TEST(RtfTest, EscapingTable)
{
    const struct {
        const wchar_t* text;
        const char* rtf;
    } cases[] = {
        {L"a\\b{c}", "a\\\\b\\{c\\}"},
        {L"one\r\ntwo", "one}\\par{two"},
        {L"\u00e9\u20ac", "\xe9\x80"},           // in code page 1252
        {L"\u4e2d", "\\u20013*"},
        {L"\uffe5", "\\u-27*"},                  // codes from 32768 up are negative
        {L"\u0419", "\\u1049*"},                 // Cyrillic: not in 1252
        {L"\u0081", "\\u129*"},                  // below 256 but not in 1252
        {L"\U0001F600", "\\u-10179*\\u-8704*"},  // outside the BMP: a surrogate pair
        {nullptr, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(CRTFObject::EscapeRTFText(c.text), c.rtf) << c.rtf;
}

TEST(RtfTest, NullTargetsAreRefused)
{
    CRTFDocument doc;
    EXPECT_FALSE(doc.WriteToData(nullptr));
    EXPECT_FALSE(doc.WriteToFile(nullptr));
}

}  // namespace
