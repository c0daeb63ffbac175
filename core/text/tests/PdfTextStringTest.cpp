/*
 * Checks the two conversions between PDF text strings and Unicode: PDModel_TextToWideString reads
 * PDF bytes, PDModel_TextFromHostString writes them from UTF-8. Tables of bytes and wide text go
 * through ToWide and FromHost, which call the function under test twice, first without a buffer to
 * learn the size and then to fill one of that size. Utf8Of turns wide test data into host text, so
 * one table can serve both directions. The last tests cover short buffers and bad arguments, where
 * reading returns a negative number but writing raises a code that RaisedCode catches.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/CoreTextEntries.h"
#include "RaisedCoreCode.h"
#include "VxErrors.h"

using namespace vx::core;

namespace {

using Bytes = std::string;

// The size asked for with a null buffer must equal the count the filling call returns. It has no
// room for a terminator: "Hello" gives 5.
std::wstring ToWide(const Bytes& pdf)
{
    const auto* data = reinterpret_cast<const unsigned char*>(pdf.data());
    const auto length = static_cast<ASInt32>(pdf.size());
    const ASInt32 needed = PDModel_TextToWideString(data, length, nullptr, 0);
    EXPECT_GE(needed, 0);
    std::wstring wide(needed, L'\0');
    EXPECT_EQ(PDModel_TextToWideString(data, length, wide.data(), needed), needed);
    return wide;
}

Bytes FromHost(const std::string& utf8)
{
    const auto length = static_cast<ASInt32>(utf8.size());
    const ASInt32 needed = PDModel_TextFromHostString(0, utf8.c_str(), length, nullptr, 0);
    Bytes pdf(needed, '\0');
    EXPECT_EQ(PDModel_TextFromHostString(0, utf8.c_str(), length, reinterpret_cast<unsigned char*>(pdf.data()), needed),
              needed);
    return pdf;
}

// The host text a test passes in, from wide text.
std::string Utf8Of(const std::wstring& wide)
{
    // Only a pointer is passed on, so wide text ends at its first zero character. The result is
    // copied into utf8 before the text is destroyed.
    ASText text = ASExtra_TextFromUnicode(wide.c_str(), 1);
    std::string utf8 = ASExtra_TextGetString(text, 0);
    ASExtra_TextDestroy(text);
    return utf8;
}

bool IsUndefinedPdfDocByte(int byte)
{
    // Below 0x18 only tab, line feed and carriage return are defined, so the zero byte counts as
    // undefined here too.
    return (byte < 0x18 && byte != 0x09 && byte != 0x0A && byte != 0x0D) || byte == 0x7F || byte == 0x9F ||
           byte == 0xAD;
}

}  // namespace

TEST(PdfTextString, DecodesEachForm)
{
    // Bytes without a mark are read one by one; FE FF, FF FE and EF BB BF at the start select
    // UTF-16 big-endian, UTF-16 little-endian and UTF-8. A lone surrogate, an odd last byte or a
    // bad UTF-8 byte becomes one U+FFFD and reading goes on: FE FF D8 3D 00 41 gives U+FFFD, then
    // A. Cases with zero bytes pass their length, because the literal alone would end at the first
    // zero. The FF FE literal is split since the A after it would be taken as another hex digit.
    const struct {
        Bytes pdf;
        std::wstring wide;
    } cases[] = {
        {"Hello", L"Hello"},
        {"", L""},
        {"\x80\x81\x82\x83\x84\x85", L"\u2022\u2020\u2021\u2026\u2014\u2013"},
        {"\x8A\x92\x93\x94\x96\x9C\xA0", L"\u2212\u2122\uFB01\uFB02\u0152\u0153\u20AC"},
        {"\x18\x19\x1F", L"\u02D8\u02C7\u02DC"},
        {"caf\xE9 \xFF", L"caf\u00E9 \u00FF"},
        {"\x7F\x9F\xAD", L"\uFFFD\uFFFD\uFFFD"},
        {Bytes("a\0b", 3), std::wstring(L"a\0b", 3)},
        {Bytes("\xFE\xFF\0A\0B", 6), L"AB"},
        {"\xFE\xFF", L""},
        {Bytes("\xFE\xFF\x03\xA9\xD8\x3D\xDE\x00", 8), L"\u03A9\U0001F600"},
        {Bytes("\xFE\xFF\xD8\x3D\0A", 6), L"\uFFFDA"},
        {Bytes("\xFE\xFF\xDE\x00\0A", 6), L"\uFFFDA"},
        {Bytes("\xFE\xFF\0A\xD8\x3D", 6), L"A\uFFFD"},
        {Bytes("\xFE\xFF\0A\0", 5), L"A\uFFFD"},
        {Bytes("\xFF\xFE" "A\0=\xD8\0\xDE", 8), L"A\U0001F600"},
        {"\xEF\xBB\xBFh\xC3\xA9\xF0\x9F\x98\x80", L"h\u00E9\U0001F600"},
        {"\xEF\xBB\xBF\xFFx", L"\uFFFDx"},
    };
    for (const auto& c : cases) EXPECT_EQ(ToWide(c.pdf), c.wide) << testing::PrintToString(c.pdf);
}

TEST(PdfTextString, EncodesSingleByteWhenPossibleElseUtf16BigEndian)
{
    // One character without a single-byte code moves the whole string to UTF-16: "a" with U+0001
    // becomes FE FF 00 61 00 01.
    const struct {
        std::wstring wide;
        Bytes pdf;
    } cases[] = {
        {L"Hello", "Hello"},
        {L"", ""},
        {L"\u2022 \u20AC \uFB01\uFB02 \u0141", "\x80 \xA0 \x93\x94 \x95"},
        {L"A\tB\r\n\u00E9", "A\tB\r\n\xE9"},
        {L"\u03A9", Bytes("\xFE\xFF\x03\xA9", 4)},
        {L"a\u0001", Bytes("\xFE\xFF\0a\0\x01", 6)},
        {L"\u007F", Bytes("\xFE\xFF\0\x7F", 4)},
        {L"\u00AD", Bytes("\xFE\xFF\0\xAD", 4)},
        {L"\u0080", Bytes("\xFE\xFF\0\x80", 4)},
        {L"x\U0001F600", Bytes("\xFE\xFF\0x\xD8\x3D\xDE\x00", 8)},
        // Single-byte text that would read back as a byte-order mark
        {L"\u00FE\u00FF", Bytes("\xFE\xFF\0\xFE\0\xFF", 6)},
        {L"\u00FF\u00FEz", Bytes("\xFE\xFF\0\xFF\0\xFE\0z", 8)},
        {L"\u00EF\u00BB\u00BF", Bytes("\xFE\xFF\0\xEF\0\xBB\0\xBF", 8)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FromHost(Utf8Of(c.wide)), c.pdf) << testing::PrintToString(c.pdf);
        // Reading the expected bytes back must give the same text, which the mark-like cases would
        // fail if written as single bytes.
        EXPECT_EQ(ToWide(c.pdf), c.wide) << testing::PrintToString(c.pdf);
    }
}

TEST(PdfTextString, PrintableAsciiAndEveryDefinedByteRoundTripUnchanged)
{
    std::string ascii;
    for (char c = 0x20; c < 0x7F; ++c) ascii += c;
    EXPECT_EQ(FromHost(ascii), ascii);
    EXPECT_EQ(ToWide(ascii), std::wstring(ascii.begin(), ascii.end()));

    // Each byte is read, turned into host text and written again. 0x7F reads as U+FFFD, so 0x7F
    // must not come back. The zero byte becomes empty host text, which differs from it as well.
    for (int byte = 0; byte < 256; ++byte) {
        const Bytes single(1, static_cast<char>(byte));
        const Bytes again = FromHost(Utf8Of(ToWide(single)));
        if (IsUndefinedPdfDocByte(byte))
            EXPECT_NE(again, single) << "undefined byte " << byte << " must not be written";
        else
            EXPECT_EQ(again, single) << byte;
    }
}

TEST(PdfTextString, WideBufferGetsAtMostItsSize)
{
    // The mark and three characters take 8 bytes. With room for two the call writes AB, returns 2
    // and leaves the # marks after them, so no terminator is added.
    const Bytes pdf("\xFE\xFF\0A\0B\0C", 8);
    const auto* data = reinterpret_cast<const unsigned char*>(pdf.data());
    std::vector<wchar_t> buffer(4, L'#');
    EXPECT_EQ(PDModel_TextToWideString(data, 8, buffer.data(), 2), 2);
    EXPECT_EQ(std::wstring(buffer.begin(), buffer.end()), L"AB##");
    // A size of 0 with a real buffer writes nothing and returns 0; only a null buffer asks for the
    // needed size.
    EXPECT_EQ(PDModel_TextToWideString(data, 8, buffer.data(), 0), 0);

    // Null data is accepted as empty text when the length is 0, and refused with any other length
    // tried here.
    EXPECT_EQ(PDModel_TextToWideString(nullptr, 0, nullptr, 0), 0);
    EXPECT_LT(PDModel_TextToWideString(nullptr, 3, nullptr, 0), 0);
    EXPECT_LT(PDModel_TextToWideString(data, -1, nullptr, 0), 0);
    EXPECT_LT(PDModel_TextToWideString(data, 8, buffer.data(), -1), 0);
}

TEST(PdfTextString, PdfBufferGetsWholeCharactersWithinItsSize)
{
    const std::string smile = "a\xF0\x9F\x98\x80";  // FE FF 00 61 D8 3D DE 00
    const struct {
        ASInt32 size;
        // The mark and the letter take 2 bytes each, the surrogate pair 4. Size 7 stops at 4
        // rather than split the pair, size 3 holds only the mark, and size 1 not even that.
        ASInt32 written;
    } cases[] = {{8, 8}, {7, 4}, {6, 4}, {5, 4}, {3, 2}, {1, 0}};
    for (const auto& c : cases) {
        // The buffer is one byte longer than the largest size, so a write past the end would
        // change a # mark.
        std::vector<unsigned char> buffer(9, '#');
        EXPECT_EQ(PDModel_TextFromHostString(0, smile.c_str(), 5, buffer.data(), c.size), c.written) << c.size;
        EXPECT_EQ(Bytes(buffer.begin() + c.written, buffer.end()), Bytes(9 - c.written, '#')) << c.size;
    }
    unsigned char plain[3] = {'#', '#', '#'};
    EXPECT_EQ(PDModel_TextFromHostString(0, "Hello", 5, plain, 2), 2);
    EXPECT_EQ(Bytes(plain, plain + 3), "He#");
}

TEST(PdfTextString, HostConversionRaisesOnBadArguments)
{
    unsigned char out[4];
    EXPECT_EQ(RaisedCode([] { PDModel_TextFromHostString(1, "x", 1, nullptr, 0); }), kVxErrBadParameter);
    EXPECT_EQ(RaisedCode([] { PDModel_TextFromHostString(0, nullptr, 1, nullptr, 0); }), kVxErrBadParameter);
    EXPECT_EQ(RaisedCode([] { PDModel_TextFromHostString(0, "x", -1, nullptr, 0); }), kVxErrBadParameter);
    EXPECT_EQ(RaisedCode([&] { PDModel_TextFromHostString(0, "x", 1, out, -1); }), kVxErrBadParameter);
    // A null pointer is refused only together with a length; with length 0 it is empty text.
    EXPECT_EQ(PDModel_TextFromHostString(0, nullptr, 0, nullptr, 0), 0);
}
