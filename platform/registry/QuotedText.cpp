/*
 * Turns wide text into a double-quoted, escaped form and back. Quote picks a short escape, a hex
 * escape or plain UTF-8 for each character. Unquote starts at pos and hands each character to
 * ReadEscape or ReadUtf8, which append to text and move pos past what they read. After a failure,
 * text and pos keep the progress made so far.
 */
#include "QuotedText.h"

#include <charconv>
#include <cstdint>

#include "Utf8.h"

namespace vx {

namespace {

constexpr char kQuote = '"';
constexpr char kEscape = '\\';

// Characters written as escapes: controls, and code units that are not Unicode scalar values.
bool NeedsCodeEscape(uint32_t code)
{
    return code < 0x20 || (code >= 0x7F && code < 0xA0) || !Utf8::IsScalarValue(code);
}

// FromShortEscape is the reverse of this table, so the two must change together. Zero means there
// is no short form.
char ShortEscape(uint32_t code)
{
    switch (code) {
    case '\n': return 'n';
    case '\r': return 'r';
    case '\t': return 't';
    case kQuote: return kQuote;
    case kEscape: return kEscape;
    default: return 0;
    }
}

wchar_t FromShortEscape(char letter)
{
    switch (letter) {
    case 'n': return L'\n';
    case 'r': return L'\r';
    case 't': return L'\t';
    case kQuote: return L'"';
    case kEscape: return L'\\';
    default: return 0;
    }
}

}  // namespace

std::string QuotedText::Quote(std::wstring_view text)
{
    std::string out(1, kQuote);
    for (wchar_t c : text) {
        const auto code = static_cast<uint32_t>(c);
        if (const char letter = ShortEscape(code)) {
            out += kEscape;
            out += letter;
        } else if (NeedsCodeEscape(code)) {
            AppendEscape(out, code);
        } else {
            Utf8::AppendScalar(out, code);
        }
    }
    out += kQuote;
    return out;
}

void QuotedText::AppendEscape(std::string& out, uint32_t code)
{
    // Eight hex digits hold any 32-bit value, so to_chars cannot run out of room.
    char digits[8];
    const auto result = std::to_chars(digits, digits + sizeof digits, code, 16);
    out += "\\u{";
    out.append(digits, result.ptr);
    out += '}';
}

bool QuotedText::Unquote(std::string_view line, size_t& pos, std::wstring& text)
{
    text.clear();
    if (pos >= line.size() || line[pos] != kQuote)
        return false;
    ++pos;
    while (pos < line.size()) {
        const char c = line[pos];
        if (c == kQuote) {
            // pos ends just past the closing quote, so the caller can read on: for "ab"=1 read
            // from 0, it ends at 4.
            ++pos;
            return true;
        }
        const bool read = c == kEscape ? ReadEscape(line, pos, text) : ReadUtf8(line, pos, text);
        if (!read)
            return false;
    }
    return false;
}

bool QuotedText::ReadEscape(std::string_view line, size_t& pos, std::wstring& text)
{
    if (pos + 1 >= line.size())
        return false;
    const char letter = line[pos + 1];
    if (const wchar_t c = FromShortEscape(letter)) {
        text += c;
        pos += 2;
        return true;
    }
    if (letter != 'u' || pos + 2 >= line.size() || line[pos + 2] != '{')
        return false;
    const size_t close = line.find('}', pos + 3);
    if (close == std::string_view::npos || close == pos + 3)
        return false;
    uint32_t code = 0;
    const auto result = std::from_chars(line.data() + pos + 3, line.data() + close, code, 16);
    if (result.ec != std::errc() || result.ptr != line.data() + close)
        return false;
    // Surrogates are accepted here, so those Quote escaped come back unchanged.
    text += static_cast<wchar_t>(code);
    pos = close + 1;
    return true;
}

bool QuotedText::ReadUtf8(std::string_view line, size_t& pos, std::wstring& text)
{
    char32_t code = 0;
    const size_t length = Utf8::DecodeSequence(line, pos, code);
    if (length == 0)
        return false;
    text += static_cast<wchar_t>(code);
    pos += length;
    return true;
}

}  // namespace vx
