// The codec's three policies on the inputs that tell them apart.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Utf8.h"

using vx::Utf8;
using vx::Utf8Policy;

namespace {

// Gives nullopt when decoding fails, and also checks that a failed Decode leaves the caller's
// string as it was, with no partial text in it.
std::optional<std::wstring> Decoded(std::string_view bytes, Utf8Policy policy)
{
    std::wstring out = L"untouched";
    if (!Utf8::Decode(bytes, policy, out)) {
        EXPECT_EQ(out, L"untouched");
        return std::nullopt;
    }
    return out;
}

// The same check for the other direction: a failed Encode must not touch its output.
std::optional<std::string> Encoded(std::wstring_view text, Utf8Policy policy)
{
    std::string out = "untouched";
    if (!Utf8::Encode(text, policy, out)) {
        EXPECT_EQ(out, "untouched");
        return std::nullopt;
    }
    return out;
}

}  // namespace

TEST(Utf8, DecodesUnderEachPolicy)
{
    // The Strict result needs no column of its own: it either fails or equals the Replace result.
    struct Case {
        std::string bytes;
        std::wstring replaced;
        std::wstring escaped;
        bool strictFails;
    };
    // Replace writes one U+FFFD for each ill-formed part, Escape one unit for each bad byte. In
    // the last row F1 80 80, E1 80 and C2 are three cut-off sequences, which gives three
    // replacements but six escapes. Literals such as "a\x80" "b" are split because a hex escape
    // would otherwise take the "b" as another digit.
    const Case cases[] = {
        {"", L"", L"", false},
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", L"caf\u00E9 \u20AC \U0001F600", L"caf\u00E9 \u20AC \U0001F600", false},
        {"a\x80" "b", L"a\uFFFDb", L"a\xDC80" L"b", true},                                        // stray continuation
        {"\xFF\xFE", L"\uFFFD\uFFFD", L"\xDCFF\xDCFE", true},                                 // never in UTF-8
        {"\xC0\xAF", L"\uFFFD\uFFFD", L"\xDCC0\xDCAF", true},                                 // overlong "/"
        {"\xE0\x80\xAF", L"\uFFFD\uFFFD\uFFFD", L"\xDCE0\xDC80\xDCAF", true},                 // overlong, 3 bytes
        {"\xF0\x80\x80\xAF", L"\uFFFD\uFFFD\uFFFD\uFFFD", L"\xDCF0\xDC80\xDC80\xDCAF", true}, // overlong, 4 bytes
        {"\xED\xA0\x80", L"\uFFFD\uFFFD\uFFFD", L"\xDCED\xDCA0\xDC80", true},                 // encoded surrogate
        {"\xF4\x90\x80\x80", L"\uFFFD\uFFFD\uFFFD\uFFFD", L"\xDCF4\xDC90\xDC80\xDC80", true}, // past U+10FFFF
        {"x\xE2\x82", L"x\uFFFD", L"x\xDCE2\xDC82", true},                                    // cut short at the end
        {"\xE2\x82x", L"\uFFFDx", L"\xDCE2\xDC82x", true},                                    // cut short by a letter
        {"\xF1\x80\x80\xE1\x80\xC2", L"\uFFFD\uFFFD\uFFFD", L"\xDCF1\xDC80\xDC80\xDCE1\xDC80\xDCC2", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Decoded(c.bytes, Utf8Policy::Replace), c.replaced) << c.bytes;
        EXPECT_EQ(Decoded(c.bytes, Utf8Policy::Escape), c.escaped) << c.bytes;
        EXPECT_EQ(Decoded(c.bytes, Utf8Policy::Strict).has_value(), !c.strictFails) << c.bytes;
        // Well-formed input must decode alike under each policy.
        if (!c.strictFails) {
            EXPECT_EQ(Decoded(c.bytes, Utf8Policy::Strict), c.replaced) << c.bytes;
        }
    }
}

TEST(Utf8, EncodesUnderEachPolicy)
{
    struct Case {
        std::wstring text;
        std::string replaced;
        std::string escaped;
        bool strictFails;
    };
    // One past the last code point. No \U literal can name it, so it is made by a cast, which
    // needs a wchar_t wider than 16 bits.
    const std::wstring pastLast(1, static_cast<wchar_t>(0x110000));
    // The units DC80 to DCFF turn back into single bytes under Escape alone. DC7F lies one below
    // that range, so even Escape replaces it with EF BF BD, the UTF-8 form of U+FFFD.
    const Case cases[] = {
        {L"caf\u00E9 \U0001F600", "caf\xC3\xA9 \xF0\x9F\x98\x80", "caf\xC3\xA9 \xF0\x9F\x98\x80", false},
        {L"a\xD800" "b", "a\xEF\xBF\xBD" "b", "a\xEF\xBF\xBD" "b", true},  // lone high surrogate
        {L"\xDC7F", "\xEF\xBF\xBD", "\xEF\xBF\xBD", true},                 // just below the escapes
        {L"\xDC80\xDCFF", "\xEF\xBF\xBD\xEF\xBF\xBD", "\x80\xFF", true},   // escaped bytes
        {pastLast, "\xEF\xBF\xBD", "\xEF\xBF\xBD", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Encoded(c.text, Utf8Policy::Replace), c.replaced);
        EXPECT_EQ(Encoded(c.text, Utf8Policy::Escape), c.escaped);
        EXPECT_EQ(Encoded(c.text, Utf8Policy::Strict).has_value(), !c.strictFails);
        if (!c.strictFails) {
            EXPECT_EQ(Encoded(c.text, Utf8Policy::Strict), c.replaced);
        }
    }
}

TEST(Utf8, EscapedPathsComeBackByteForByte)
{
    // Tries all 65536 byte pairs, both valid ones such as C3 A9 and broken ones. The slash after
    // them means that a sequence still open is cut short by an ASCII byte, which must survive as
    // itself. ASSERT stops at the first pair that fails.
    for (int first = 0; first < 256; ++first) {
        for (int second = 0; second < 256; ++second) {
            const std::string bytes{static_cast<char>(first), static_cast<char>(second), '/'};
            const std::wstring wide = Utf8::ToWide(bytes, Utf8Policy::Escape);
            ASSERT_EQ(Utf8::FromWide(wide, Utf8Policy::Escape), bytes) << first << " " << second;
        }
    }
    // Mixes a lone E9, a valid C3 A9 and an encoded surrogate ED A0 80. Only the valid pair
    // becomes a letter; the other bytes are escaped one by one.
    const std::string path = "/home/ana/caf\xE9/\xC3\xA9t\xE9\xED\xA0\x80.pdf";
    const std::wstring wide = Utf8::ToWide(path, Utf8Policy::Escape);
    EXPECT_EQ(wide, L"/home/ana/caf\xDCE9/\u00E9t\xDCE9\xDCED\xDCA0\xDC80.pdf");
    EXPECT_EQ(Utf8::FromWide(wide, Utf8Policy::Escape), path);
}

TEST(Utf8, StrictFailureGivesEmptyText)
{
    // The good "ok" before the bad unit is dropped too, so a caller cannot tell a failure from
    // empty input by the text alone.
    EXPECT_EQ(Utf8::ToWide("ok\xFF", Utf8Policy::Strict), L"");
    EXPECT_EQ(Utf8::FromWide(L"ok\xD800", Utf8Policy::Strict), "");
}
