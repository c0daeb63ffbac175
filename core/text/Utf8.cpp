/*
 * Converts between UTF-8 and wide text, putting U+FFFD where the input is ill-formed. Decoding
 * walks the bytes one sequence at a time, and each step reports both a code point and how far to
 * advance. Encoding checks every character before writing it, so its output is well-formed UTF-8.
 */
#include "Utf8.h"

#include <utility>

namespace vx::core::utf8 {

namespace {

// One decoded character and the bytes it used. The size is at least 1 even for bad input, which
// keeps the loop in Decode moving.
struct DecodeStep {
    char32_t code;
    size_t size;
};

// 0 for a byte that cannot begin a sequence (continuation bytes, C0, C1, F5-FF).
int SequenceLength(unsigned char lead)
{
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// Narrowing the second byte rules out overlong forms, surrogates and values past U+10FFFF.
std::pair<unsigned char, unsigned char> SecondByteRange(unsigned char lead)
{
    switch (lead) {
    case 0xE0: return {0xA0, 0xBF};
    case 0xED: return {0x80, 0x9F};
    case 0xF0: return {0x90, 0xBF};
    case 0xF4: return {0x80, 0x8F};
    default: return {0x80, 0xBF};
    }
}

DecodeStep DecodeOne(std::string_view bytes, size_t at)
{
    const auto lead = static_cast<unsigned char>(bytes[at]);
    const int length = SequenceLength(lead);
    if (length == 0) return {kReplacement, 1};
    if (length == 1) return {lead, 1};
    // Keeps the payload bits of the lead byte: the mask is 0x1F, 0x0F or 0x07 for lengths 2, 3 and
    // 4.
    char32_t code = lead & (0x7F >> length);
    auto [low, high] = SecondByteRange(lead);
    for (int k = 1; k < length; ++k) {
        if (at + k >= bytes.size()) return {kReplacement, static_cast<size_t>(k)};
        const auto next = static_cast<unsigned char>(bytes[at + k]);
        // Only the k bytes accepted so far are consumed. The offending byte is read again as a
        // possible lead, so a valid character after a broken sequence is not lost.
        if (next < low || next > high) return {kReplacement, static_cast<size_t>(k)};
        // E2 82 AC grows from 0x2 to 0x82 to 0x20AC.
        code = (code << 6) | (next & 0x3F);
        // The narrowed range applies to the second byte only.
        low = 0x80;
        high = 0xBF;
    }
    return {code, static_cast<size_t>(length)};
}

void AppendCodePoint(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

bool IsScalarValue(char32_t c) { return c < 0xD800 || (c > 0xDFFF && c <= 0x10FFFF); }

std::wstring Decode(std::string_view bytes)
{
    std::wstring out;
    // Each step uses at least one byte, so the result never has more characters than the input has
    // bytes.
    out.reserve(bytes.size());
    for (size_t at = 0; at < bytes.size();) {
        const DecodeStep step = DecodeOne(bytes, at);
        out += static_cast<wchar_t>(step.code);
        at += step.size;
    }
    return out;
}

std::string Encode(std::wstring_view text)
{
    std::string out;
    out.reserve(text.size());
    for (wchar_t w : text) {
        const auto c = static_cast<char32_t>(w);
        AppendCodePoint(out, IsScalarValue(c) ? c : char32_t{kReplacement});
    }
    return out;
}

}  // namespace vx::core::utf8
