/*
 * Exercises the text converters between wide strings and PDF text, core text objects, ASCII, UTF-8
 * and URL form, then the guard macro, two string helpers and the UTF-16 record functions. A
 * converter does its work in its constructor; the tests read the result through Get(), where null
 * means that there is none. Failures inside the core surface as that null plus a block in
 * LibraryCore's guard log, so tests look at both. The fixture supplies the core through which the
 * PDF and core text conversions run.
 */
#include <gtest/gtest.h>

#include <string>

#include "LibraryCore.h"
#include "NativePath.h"
#include "Converters/QzText.h"
#include "Converters/CQzStringUtils.h"
#include "Utilities/QzGuard.h"

namespace {

// GoogleTest builds a new fixture for each test, so each starts with its own core. Tests compare
// the number of guard blocks exactly and therefore need the log to be empty when they begin.
class Converters : public ::testing::Test {
protected:
    LibraryCore core;
};

// Takes m_length rather than stopping at a zero byte, because UTF-16 results contain zero bytes.
// Where a conversion may fail, look at Get() first: a string cannot be built from a null pointer.
std::string Bytes(const CQzByteConverter& converter) { return std::string(converter.Get(), converter.m_length); }

TEST_F(Converters, PdfTextIsPlainForPrintableAsciiAndUtf16BigEndianOtherwise)
{
    struct Case {
        const wchar_t* text;
        std::string bytes;
        bool isUnicode;
    };
    // A tab is ASCII but not printable, so it switches the whole text to UTF-16 behind the FE FF
    // mark. U+1F600 needs a pair: 0xF600 remains after subtracting 0x10000, giving D83D and DE00.
    // The explicit lengths keep the zero bytes in the expected strings.
    const Case cases[] = {
        {L"Hello", "Hello", false},
        {L"a\tb", std::string("\xFE\xFF\0a\0\t\0b", 8), true},
        {L"\u00FC", std::string("\xFE\xFF\0\xFC", 4), true},
        {L"\U0001F600", std::string("\xFE\xFF\xD8\x3D\xDE\x00", 6), true},
    };
    for (const Case& test : cases) {
        const CCT2PDF pdf(test.text);
        ASSERT_NE(pdf.Get(), nullptr);
        EXPECT_EQ(Bytes(pdf), test.bytes);
        EXPECT_EQ(pdf.m_isUnicode, test.isUnicode);
        EXPECT_EQ(pdf.Get()[pdf.m_length], 0) << "followed by zero bytes";
        // m_length leaves out the terminator. A UTF-16 result needs two zero bytes after it to end
        // in a whole zero unit.
        if (test.isUnicode) {
            EXPECT_EQ(pdf.Get()[pdf.m_length + 1], 0);
        }
    }
}

TEST_F(Converters, PdfTextMeasuresUtf16UpToTheZeroUnit)
{
    // With length -1 the converter must look for a zero unit, not a zero byte: the high byte of
    // 0x0041 is already zero, and stopping there would lose both letters.
    const unsigned char text[] = {0xFE, 0xFF, 0x00, 0x41, 0x00, 0x42, 0x00, 0x00};
    const CPDF2CT wide(text, -1);
    ASSERT_NE(wide.Get(), nullptr);
    EXPECT_STREQ(wide.Get(), L"AB");
    const unsigned char plain[] = "Plain";
    EXPECT_STREQ(CPDF2CT(plain, -1).Get(), L"Plain");
}

TEST_F(Converters, RaisedCoreErrorLeavesNoResultAndOneLogBlock)
{
    core.RaiseOnNextTextConversion(0x40020005);
    const unsigned char text[] = "abc";
    const CPDF2CT wide(text, 3);
    EXPECT_EQ(wide.Get(), nullptr);
    ASSERT_EQ(LibraryCore::GuardBlocks().size(), 1u);
    // The text after the last space, the line number, is taken from the block itself, so moving
    // code in the converter's source does not break the comparison. Everything before it must
    // match exactly.
    EXPECT_EQ(LibraryCore::GuardBlocks()[0],
              "==============================\nException handled: 0x40020005\nFile: Utilities\\CQzStringUtils\n"
              "Function: CPDF2CT::CPDF2CT\nLine: " +
                  LibraryCore::GuardBlocks()[0].substr(LibraryCore::GuardBlocks()[0].rfind(' ') + 1));
}

TEST_F(Converters, NullOrEmptyInputGivesNoResult)
{
    // Null and empty input are ordinary cases, not errors: they give a null result and leave the
    // guard log empty.
    EXPECT_EQ(CPDF2CT(nullptr, -1).Get(), nullptr);
    const CCT2PDF empty(L"");
    EXPECT_EQ(empty.Get(), nullptr);
    EXPECT_EQ(empty.m_length, 0);
    EXPECT_EQ(CCT2PDF(nullptr).Get(), nullptr);
    EXPECT_EQ(CASText2CT(nullptr).Get(), nullptr);
    EXPECT_EQ(CCT2ASText(nullptr).Get(), nullptr);
    EXPECT_EQ(CASCII2CT(nullptr, -1).Get(), nullptr);
    EXPECT_EQ(CASCII2CT("", -1).Get(), nullptr);
    EXPECT_EQ(CCT2ASCII(nullptr).Get(), nullptr);
    EXPECT_EQ(CCT2ASCII(L"").Get(), nullptr);
    EXPECT_EQ(CCT2UTF8(nullptr).Get(), nullptr);
    EXPECT_EQ(CCT2URL(nullptr).Get(), nullptr);
    EXPECT_TRUE(LibraryCore::GuardBlocks().empty());
}

TEST_F(Converters, AsciiReplacesWhatItLacks)
{
    // The replacement is one '?' per character, so the length stays 5. In the other direction a
    // byte above 0x7F is replaced likewise.
    const CCT2ASCII ascii(L"na\u00EFve");
    EXPECT_EQ(Bytes(ascii), "na?ve");
    EXPECT_EQ(ascii.m_length, 5);
    EXPECT_STREQ(CASCII2CT("abc\x80", -1).Get(), L"abc?");
    EXPECT_STREQ(CASCII2CT("abcdef", 3).Get(), L"abc");
}

TEST_F(Converters, Utf8FailsOnTextThatIsNoUnicode)
{
    EXPECT_STREQ(CCT2UTF8(L"\u00FC\U0001F600").Get(), "\xC3\xBC\xF0\x9F\x98\x80");
    // A high surrogate without its partner has no UTF-8 form. The whole conversion fails, and URL
    // encoding with it, instead of putting in a substitute as ASCII does.
    const wchar_t lone[] = {0xD800, 0};
    EXPECT_EQ(CCT2UTF8(lone).Get(), nullptr);
    EXPECT_EQ(CCT2URL(lone).Get(), nullptr);
}

TEST_F(Converters, UrlEncodingTable)
{
    struct Case {
        const wchar_t* text;
        const wchar_t* encoded;
    };
    // Letters outside ASCII are escaped byte by byte from their UTF-8 form, so U+00FC becomes
    // %C3%BC. Empty text gives an empty string here, whereas the PDF and ASCII converters give
    // null.
    for (const Case& test : {Case{L"a b/\u00FC", L"a+b%2F%C3%BC"}, Case{L"~a-b_c.d", L"~a-b_c.d"}, Case{L"x y", L"x+y"},
                             Case{L"a&b=c", L"a%26b%3Dc"}, Case{L"\t", L"%09"}, Case{L"", L""}}) {
        const CCT2URL url(test.text);
        ASSERT_NE(url.Get(), nullptr);
        EXPECT_STREQ(url.Get(), test.encoded);
    }
}

TEST_F(Converters, CoreTextRoundTripAndRelease)
{
    const int before = core.LiveTexts();
    {
        const CCT2ASText text(L"R\u00E9sum\u00E9");
        ASSERT_NE(text.Get(), nullptr);
        EXPECT_EQ(core.LiveTexts(), before + 1);
        // The temporary converter lives until the end of the full expression, so its pointer is
        // still valid during the comparison.
        EXPECT_STREQ(CASText2CT(text.Get()).Get(), L"R\u00E9sum\u00E9");
    }
    EXPECT_EQ(core.LiveTexts(), before);
}

TEST_F(Converters, AnUnboundCoreFailsLikeARaisedError)
{
    // Emptying the cell makes the table lookup itself fail. Both conversions must turn that into a
    // null result, each with its own guard block.
    gPDModelHFT = HFTCell();
    const unsigned char text[] = "abc";
    EXPECT_EQ(CPDF2CT(text, 3).Get(), nullptr);
    EXPECT_EQ(CCT2PDF(L"abc").Get(), nullptr);
    EXPECT_EQ(LibraryCore::GuardBlocks().size(), 2u);
}

TEST(Guard, StepFailuresAreCaughtAndLogged)
{
    const LibraryCore core;
    // The macro yields true when the body finishes and false when it throws; only the second call
    // adds a block.
    EXPECT_TRUE(QZ_GUARDED("Cos\\CQzCosObj", "CQzCosObj::Get", [] {}));
    EXPECT_FALSE(QZ_GUARDED("Cos\\CQzCosObj", "CQzCosObj::Get", [] { QzThrowStep(kQzStepMissingEntry); }));
    ASSERT_EQ(LibraryCore::GuardBlocks().size(), 1u);
    EXPECT_NE(LibraryCore::GuardBlocks()[0].find("File: Cos\\CQzCosObj\nFunction: CQzCosObj::Get\n"), std::string::npos);
    try {
        QzThrowStep(kQzStepRemoveFailed);
    } catch (QzStepFailure failure) {
        EXPECT_EQ(failure, -2);
    }
}

TEST(StringHelpers, MinusSignsAndStrings)
{
    EXPECT_TRUE(IsMinusSign(L'\u002D'));
    EXPECT_TRUE(IsMinusSign(L'\u2212'));
    EXPECT_FALSE(IsMinusSign(L'\u2013'));
    EXPECT_EQ(MakeCString(nullptr), L"");
    EXPECT_EQ(MakeCString(L"x"), L"x");
}

// Records that keep file names in UTF-16 give every name back, one with a byte that is not UTF-8
// too; a surrogate that is neither half of a pair nor such a byte is refused.
TEST(Utf16Records, KeepEveryFileNameAndRefuseBrokenUnits)
{
    for (const std::wstring& name : {std::wstring(L"/home/jos\u00E9/caf\u00E9-\u65E5\u672C \U0001F4C4.pdf"),
                                     vx::NativePath::FromBytes("caf\xE9.pdf")}) {
        std::wstring back;
        ASSERT_TRUE(QzUtf16LEToWide(QzWideToUtf16LE(name), back));
        EXPECT_EQ(back, name);
    }
    std::wstring back;
    // The bytes are little-endian: 00 DC is the lone low surrogate 0xDC00. The next line has
    // 0xD800 followed by 'a'; its literal is split because \xD8a would be read as one hex escape.
    EXPECT_FALSE(QzUtf16LEToWide(std::string("\x00\xDC", 2), back));
    EXPECT_FALSE(QzUtf16LEToWide(std::string("\x00\xD8" "a\x00", 4), back));
}

}  // namespace
