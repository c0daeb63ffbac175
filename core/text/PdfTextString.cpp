/*
 * Converts PDF text strings to and from wide text. Decoding picks the format from the leading mark
 * and falls back to PDFDocEncoding. Encoding tries the single-byte form first and switches the
 * whole string to UTF-16BE if one character does not fit. Cutting encoded text to a buffer size
 * follows the same two output forms.
 */
#include "PdfTextString.h"

#include <optional>

#include "PdfDocEncoding.h"
#include "Utf8.h"

namespace vx::core::pdftext {

namespace {

constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";
constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

bool StartsWithMark(std::string_view bytes)
{
    return bytes.starts_with(kUtf16BigEndianMark) || bytes.starts_with(kUtf16LittleEndianMark) ||
           bytes.starts_with(kUtf8Mark);
}

std::wstring DecodeUtf16(std::string_view bytes, bool bigEndian)
{
    auto unitAt = [&](size_t i) -> char32_t {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? (first << 8 | second) : (second << 8 | first);
    };
    std::wstring out;
    // Rounds down, so unitAt never reads past the end; an odd last byte is handled after the loop.
    const size_t units = bytes.size() / 2;
    for (size_t u = 0; u < units; ++u) {
        const char32_t unit = unitAt(2 * u);
        if (IsHighSurrogate(unit) && u + 1 < units && IsLowSurrogate(unitAt(2 * u + 2))) {
            // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
            out += static_cast<wchar_t>(0x10000 + ((unit - 0xD800) << 10) + (unitAt(2 * u + 2) - 0xDC00));
            // The low half is already used; the loop's own increment then passes the high half.
            ++u;
        } else {
            out += IsHighSurrogate(unit) || IsLowSurrogate(unit) ? Utf8::kReplacement : static_cast<wchar_t>(unit);
        }
    }
    if (bytes.size() % 2) out += Utf8::kReplacement;
    return out;
}

std::wstring DecodePdfDoc(std::string_view bytes)
{
    std::wstring out;
    out.reserve(bytes.size());
    for (char byte : bytes) out += pdfdoc::DecodeByte(static_cast<unsigned char>(byte));
    return out;
}

std::optional<std::string> EncodePdfDoc(std::wstring_view text)
{
    std::string out;
    out.reserve(text.size());
    for (wchar_t c : text) {
        const auto byte = pdfdoc::EncodeChar(c);
        if (!byte) return std::nullopt;
        out += static_cast<char>(*byte);
    }
    // The characters U+00FE U+00FF would encode as FE FF and be read back as a UTF-16 mark, so
    // such text must go out as UTF-16.
    if (StartsWithMark(out)) return std::nullopt;
    return out;
}

void AppendUnit(std::string& out, char32_t unit)
{
    out += static_cast<char>(unit >> 8);
    out += static_cast<char>(unit & 0xFF);
}

std::string EncodeUtf16BigEndian(std::wstring_view text)
{
    std::string out(kUtf16BigEndianMark);
    out.reserve(2 + 2 * text.size());
    for (wchar_t w : text) {
        // Replacing surrogates and out-of-range values first keeps the pair arithmetic below
        // within range.
        const auto c = Utf8::IsScalarValue(static_cast<char32_t>(w)) ? static_cast<char32_t>(w)
                                                                      : char32_t{Utf8::kReplacement};
        if (c < 0x10000) {
            AppendUnit(out, c);
        } else {
            // U+1F600 leaves 0xF600, which splits into 0x3D and 0x200 and is written as D83D DE00.
            AppendUnit(out, 0xD800 + ((c - 0x10000) >> 10));
            AppendUnit(out, 0xDC00 + ((c - 0x10000) & 0x3FF));
        }
    }
    return out;
}

}  // namespace

std::wstring Decode(std::string_view bytes)
{
    if (bytes.starts_with(kUtf16BigEndianMark)) return DecodeUtf16(bytes.substr(2), true);
    if (bytes.starts_with(kUtf16LittleEndianMark)) return DecodeUtf16(bytes.substr(2), false);
    if (bytes.starts_with(kUtf8Mark)) return Utf8::ToWide(bytes.substr(3), Utf8Policy::Replace);
    return DecodePdfDoc(bytes);
}

std::string Encode(std::wstring_view text)
{
    if (auto single = EncodePdfDoc(text)) return *single;
    return EncodeUtf16BigEndian(text);
}

size_t WholeCharacterPrefix(std::string_view encoded, size_t limit)
{
    if (limit >= encoded.size()) return encoded.size();
    if (!encoded.starts_with(kUtf16BigEndianMark)) return limit;
    // Units are two bytes, so an odd limit is rounded down; the mark itself counts as the first
    // unit.
    size_t end = limit & ~size_t{1};
    // Below four bytes there is no unit after the mark to look at.
    if (end >= 4) {
        const char32_t last = static_cast<unsigned char>(encoded[end - 2]) << 8 | static_cast<unsigned char>(encoded[end - 1]);
        // A high surrogate at the cut has lost its partner. With FE FF D8 3D DE 00 and a limit of
        // 5, end drops from 4 to 2.
        if (IsHighSurrogate(last)) end -= 2;
    }
    return end;
}

}  // namespace vx::core::pdftext
