/*
 * Converts between UTF-8 bytes and wide text that holds one code point per unit. Decode and Encode
 * walk the input once, and the policy matters only where a sequence or unit is invalid: Strict
 * fails, Replace writes U+FFFD, and Escape keeps bad bytes as units that Encode can turn back.
 * ToWide and FromWide wrap them for callers that need no failure flag.
 */
#include "Utf8.h"

#include <utility>

namespace vx {

namespace {

// An undecodable byte is added to this base, so E9 becomes DCE9. ASCII bytes always decode, so
// escapes start at DC80. These values are surrogates, which valid UTF-8 never yields, so they
// cannot clash with decoded text.
constexpr char32_t kEscapeBase = 0xDC00;
constexpr char32_t kFirstEscape = 0xDC80;
constexpr char32_t kLastEscape = 0xDCFF;

// 0 for a byte that cannot begin a sequence (continuation bytes, C0, C1, F5-FF).
size_t SequenceLength(unsigned char lead)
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

// How many bytes from `at` belong to a sequence that is well-formed so far: a whole sequence, or the
// ill-formed part that reads as one U+FFFD (at least 1).
size_t WellFormedPrefix(std::string_view bytes, size_t at, char32_t& code)
{
    const auto lead = static_cast<unsigned char>(bytes[at]);
    const size_t length = SequenceLength(lead);
    if (length <= 1) {
        code = lead;
        return 1;
    }
    // The shift leaves the payload bits of the lead byte: for length 3 the mask is 0F, so E2 gives
    // 2. With 82 and AC the loop then builds 82 hex and finally 20AC, the euro sign.
    code = lead & (0x7F >> length);
    auto [low, high] = SecondByteRange(lead);
    for (size_t k = 1; k < length; ++k) {
        if (at + k >= bytes.size()) return k;
        const auto next = static_cast<unsigned char>(bytes[at + k]);
        if (next < low || next > high) return k;
        code = (code << 6) | (next & 0x3F);
        // Only the second byte has a narrowed range; later ones may be any continuation byte.
        low = 0x80;
        high = 0xBF;
    }
    return length;
}

}  // namespace

bool Utf8::IsScalarValue(char32_t code) { return code < 0xD800 || (code > 0xDFFF && code <= 0x10FFFF); }

// Returns the length of the whole sequence at a position that must lie inside the input, or 0 if
// it is ill-formed. On 0 the code may hold a partial value and must not be used. The test for a
// zero length is needed because WellFormedPrefix returns 1 even for a byte that cannot begin a
// sequence.
size_t Utf8::DecodeSequence(std::string_view bytes, size_t at, char32_t& code)
{
    const size_t length = SequenceLength(static_cast<unsigned char>(bytes[at]));
    return length != 0 && WellFormedPrefix(bytes, at, code) == length ? length : 0;
}

// Expects a scalar value, as it checks nothing itself. Each continuation byte carries six bits: E9
// is split into 3 and 29 hex, giving C3 A9.
void Utf8::AppendScalar(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

bool Utf8::Decode(std::string_view bytes, Utf8Policy policy, std::wstring& out)
{
    // Text is collected apart from the output, so a Strict failure halfway leaves the caller's
    // string unchanged.
    std::wstring result;
    result.reserve(bytes.size());
    for (size_t at = 0; at < bytes.size();) {
        char32_t code = 0;
        if (const size_t length = DecodeSequence(bytes, at, code)) {
            result += static_cast<wchar_t>(code);
            at += length;
        } else if (policy == Utf8Policy::Escape) {
            // Moves on by one byte only, so each bad byte gets its own unit: E2 82 before "x"
            // becomes DCE2, DC82 and then "x".
            result += static_cast<wchar_t>(kEscapeBase + static_cast<unsigned char>(bytes[at]));
            ++at;
        } else if (policy == Utf8Policy::Replace) {
            result += kReplacement;
            // Skips the whole ill-formed part but not the byte that broke it, which may begin a
            // valid sequence.
            at += WellFormedPrefix(bytes, at, code);
        } else {
            return false;
        }
    }
    out = std::move(result);
    return true;
}

bool Utf8::Encode(std::wstring_view text, Utf8Policy policy, std::string& out)
{
    std::string result;
    result.reserve(text.size());
    for (wchar_t w : text) {
        const auto code = static_cast<char32_t>(w);
        // Escapes are surrogates and so never pass this test; they reach the policy branches
        // below.
        if (IsScalarValue(code))
            AppendScalar(result, code);
        else if (policy == Utf8Policy::Escape && code >= kFirstEscape && code <= kLastEscape)
            result += static_cast<char>(code - kEscapeBase);
        else if (policy == Utf8Policy::Strict)
            return false;
        else
            AppendScalar(result, kReplacement);
    }
    out = std::move(result);
    return true;
}

std::wstring Utf8::ToWide(std::string_view bytes, Utf8Policy policy)
{
    std::wstring out;
    // The result can be ignored because a failed Decode leaves the new string empty.
    Decode(bytes, policy, out);
    return out;
}

std::string Utf8::FromWide(std::wstring_view text, Utf8Policy policy)
{
    std::string out;
    Encode(text, policy, out);
    return out;
}

}  // namespace vx
