/*
 * Converts between UTF-8 bytes and wide text through static methods that keep no state. Going
 * wide, DecodeOne measures and decodes the sequence at each position, and a byte it gives no
 * length for becomes an escape of its own. Going back, the escapes cut the text into runs, which
 * are encoded between the restored bytes.
 */
#include "TextConvert.h"

#include "text/Utf8.h"

namespace {
constexpr wchar_t kEscapeBase = 0xDC00;

// Length of the UTF-8 sequence at `at` and its code point; 0 when it is not valid UTF-8.
size_t DecodeOne(std::string_view text, size_t at, char32_t& code)
{
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(at);
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead < 0xE0 ? 2 : 0;
    if (length == 0 || at + length > text.size()) return 0;
    // Keeps the lead byte's payload bits: for E2 82 AC the length is 3 and the mask 0x0F, so the
    // code runs 0x2, 0x82, 0x20AC.
    code = lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    static constexpr char32_t kLowest[] = {0, 0, 0x80, 0x800, 0x10000};
    bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < kLowest[length] || code > 0x10FFFF || surrogate ? 0 : length;
}

}  // namespace

std::wstring TextConvert::Utf8ToWide(std::string_view text)
{
    std::wstring out;
    out.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        char32_t code = 0;
        size_t length = DecodeOne(text, at, code);
        if (length == 0) {
            // DecodeOne accepts any byte below 0x80, so the escapes made here stay in the range
            // WideToUtf8 looks for.
            out += static_cast<wchar_t>(kEscapeBase + static_cast<unsigned char>(text[at]));
            ++at;
        } else {
            out += static_cast<wchar_t>(code);
            at += length;
        }
    }
    return out;
}

std::string TextConvert::WideToUtf8(std::wstring_view text)
{
    std::string out;
    out.reserve(text.size());
    size_t runStart = 0;
    // Goes one past the end so that the run after the last escape is encoded too.
    for (size_t at = 0; at <= text.size(); ++at) {
        bool escaped = at < text.size() && text[at] >= kEscapeBase + 0x80 && text[at] <= kEscapeBase + 0xFF;
        if (!escaped && at < text.size()) continue;
        out += vx::core::utf8::Encode(text.substr(runStart, at - runStart));
        if (escaped) out += static_cast<char>(text[at] - kEscapeBase);
        runStart = at + 1;
    }
    return out;
}
