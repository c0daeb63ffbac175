// Password encoders: PDFDocEncoding through Windows-1252 (kind 1), UTF-8 with SASLprep (kind 2).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/PasswordEncoders.h"

namespace {

std::string Encoded(const std::wstring& text, int kind, int bufferSize = 64)
{
    std::vector<char> buffer(static_cast<size_t>(bufferSize));
    const int written = EncodePasswordText(text.c_str(), buffer.data(), bufferSize, kind);
    return written < 0 ? "<failed>" : std::string(buffer.data(), static_cast<size_t>(written));
}

std::wstring Decoded(const std::string& bytes, int kind)
{
    std::vector<wchar_t> buffer(64);
    const int written =
        DecodePasswordText(reinterpret_cast<const unsigned char*>(bytes.c_str()), buffer.data(), 64, kind);
    if (written < 0) return L"<failed>";
    // Kind 2 counts the terminator it wrote.
    return std::wstring(buffer.data(), static_cast<size_t>(kind == 2 ? written - 1 : written));
}

TEST(PasswordEncoders, PdfDocEncodingGoesThroughWindows1252)
{
    const std::pair<std::wstring, std::string> cases[] = {
        {L"secret", "secret"},
        {L"\u20AC", "\xA0"},           // the euro sign: PDFDocEncoding's own byte, not 1252's
        {L"\u0152uvre", "\x96uvre"},   // the ligature OE
        {L"\u2022\u02D8", "\x80?"},     // bullet; the breve is not in the code page
        {L"\u00A0", "\xA0"},           // no-break space: no entry, the code page's byte
        {L"Gr\u00FC\u00DFe", "Gr\xFC\xDF" "e"},
        {L"\u4E2D", "?"},              // outside the code page: its default character
        {L"", ""},
    };
    for (const auto& [text, bytes] : cases) EXPECT_EQ(Encoded(text, 1), bytes) << std::string(bytes);
}

TEST(PasswordEncoders, SaslPrepMapsAndRefusesAsRfc4013Says)
{
    const std::pair<std::wstring, std::string> cases[] = {
        {L"I\u00ADX", "IX"},                  // soft hyphen mapped to nothing
        {L"user", "user"},
        {L"USER", "USER"},                    // case is kept
        {L"\u00AA", "a"},                     // compatibility form
        {L"\u2168", "IX"},                    // roman numeral nine
        {L"p\u00E4ss\u00A0x", "p\xC3\xA4ss x"}, // non-ASCII space mapped to space
        {L"\u0007", "<failed>"},              // prohibited control character
        {L"\u0627\u0031", "<failed>"},        // right-to-left text must end right-to-left
    };
    for (const auto& [text, bytes] : cases) EXPECT_EQ(Encoded(text, 2), bytes) << bytes;
}

TEST(PasswordEncoders, CountsAndBuffers)
{
    EXPECT_EQ(EncodePasswordText(L"p\u00E4ss", nullptr, 0, 2), 5);
    EXPECT_EQ(EncodePasswordText(L"p\u00E4ss", nullptr, 0, 1), 4);
    EXPECT_EQ(Encoded(L"p\u00E4ss", 2, 3), "p\xC3\xA4");
    EXPECT_EQ(Encoded(L"secret", 1, 3), "sec");
    EXPECT_EQ(EncodePasswordText(L"x", nullptr, 0, 3), -1);
    EXPECT_EQ(DecodePasswordText(reinterpret_cast<const unsigned char*>("x"), nullptr, 0, 3), -1);
    EXPECT_EQ(DecodePasswordText(reinterpret_cast<const unsigned char*>("p\xC3\xA4ss"), nullptr, 0, 2), 4);
    EXPECT_EQ(DecodePasswordText(reinterpret_cast<const unsigned char*>("abc"), nullptr, 0, 1), 3);
    wchar_t small[2];
    EXPECT_EQ(DecodePasswordText(reinterpret_cast<const unsigned char*>("abc"), small, 2, 2), 2);
    EXPECT_EQ(std::wstring(small, 2), L"ab");
}

TEST(PasswordEncoders, DecodingReadsTheTableOrTheByteItself)
{
    EXPECT_EQ(Decoded("\xA0\x96\x18", 1), L"\u20AC\u0152\u02D8");
    EXPECT_EQ(Decoded("\x0A\x9F\xAD", 1), L"\u000A\u009F\u00AD");
    EXPECT_EQ(Decoded("p\xC3\xA4ss", 2), L"p\u00E4ss");
    EXPECT_EQ(Decoded("\xC3", 2), L"<failed>");
}

}  // namespace
