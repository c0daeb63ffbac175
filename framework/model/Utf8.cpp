/*
 * Converts between UTF-8 and wide text one code point at a time, putting U+FFFD in place of what
 * is invalid in either direction. One wchar_t carries one whole code point and surrogates are not
 * paired, so the code relies on a wchar_t that can hold 0x10FFFF.
 */
#include "model/Utf8.h"

namespace vx::fw {

namespace {

constexpr char32_t Replacement = 0xFFFD;

// Decodes one code point at i and advances i.
char32_t DecodeOne(std::string_view s, size_t& i)
{
    unsigned char lead = static_cast<unsigned char>(s[i++]);
    if (lead < 0x80) return lead;
    // The lead byte tells how many bytes follow; a continuation byte in lead position gives -1 and
    // is consumed alone.
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0 || lead >= 0xF8) return Replacement;
    // The mask keeps the lead's payload bits. For E2 82 AC it is 0x0F, giving 2, then 0x82, then
    // 0x20AC.
    char32_t cp = lead & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // The offending byte is not consumed, so C3 41 yields U+FFFD followed by "A".
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return Replacement;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    static constexpr char32_t minimum[] = {0, 0x80, 0x800, 0x10000};
    // The table rejects overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes must
    // reach.
    bool invalid = cp < minimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF);
    return invalid ? Replacement : cp;
}

// Appends one to four bytes by the size of the code point; 0x20AC becomes E2 82 AC.
void EncodeOne(char32_t cp, std::string& out)
{
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = Replacement;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

std::wstring Utf8::ToWide(std::string_view utf8)
{
    std::wstring out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) out += static_cast<wchar_t>(DecodeOne(utf8, i));
    return out;
}

std::string Utf8::FromWide(std::wstring_view wide)
{
    std::string out;
    out.reserve(wide.size());
    for (wchar_t c : wide) EncodeOne(static_cast<char32_t>(c), out);
    return out;
}

}  // namespace vx::fw
