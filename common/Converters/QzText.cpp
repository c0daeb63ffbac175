/*
 * Converts between wide text and bytes by code page, and to and from UTF-16LE. UTF-8 and "ANSI" go
 * straight to vx::Utf8; the single-byte pages and UTF-16 are handled here, one character at a
 * time. The functions here that can fail build their result aside and move it to the output only
 * on success.
 */
#include "QzText.h"

#include <array>

#include "Utf8.h"

namespace {

constexpr char32_t kMaxCodePoint = 0x10FFFF;

bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }
// A byte of a file name that is not UTF-8 rides in a path as U+DC80..U+DCFF (vx::NativePath): records
// that keep paths give it back as it was.
bool IsKeptFileNameByte(char32_t c) { return c >= 0xDC80 && c <= 0xDCFF; }

// Windows-1252 bytes 0x80..0x9F; 0 marks the five unassigned bytes.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The Windows-1252 byte of a character, or -1 when it has none. U+20AC is entry 0 of the table and
// gives 0x80, U+0178 is entry 31 and gives 0x9F; U+0080..U+009F are not in the table and give -1.
int ByteFrom1252(wchar_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (size_t i = 0; i < kCp1252High.size(); ++i)
        if (kCp1252High[i] != 0 && kCp1252High[i] == static_cast<char32_t>(c)) return static_cast<int>(0x80 + i);
    return -1;
}

}  // namespace

bool QzBytesToWide(int codePage, std::string_view bytes, std::wstring& out)
{
    if (codePage == kQzCodePageAnsi || codePage == kQzCodePageUtf8)
        return vx::Utf8::Decode(bytes, vx::Utf8Policy::Strict, out);
    std::wstring result;
    result.reserve(bytes.size());
    for (char b : bytes) {
        const auto byte = static_cast<unsigned char>(b);
        if (codePage == kQzCodePageAscii) {
            if (byte >= 0x80) return false;
            result.push_back(static_cast<wchar_t>(byte));
        } else if (codePage == kQzCodePage1252) {
            const char16_t c = (byte >= 0x80 && byte < 0xA0) ? kCp1252High[byte - 0x80] : byte;
            // One unassigned byte fails the whole text: 0x81 finds entry 1, which is 0.
            if (c == 0) return false;
            result.push_back(static_cast<wchar_t>(c));
        } else {
            return false;
        }
    }
    out = std::move(result);
    return true;
}

bool QzWideToBytes(int codePage, std::wstring_view text, std::string& out, char replacement, bool* replaced)
{
    if (replaced) *replaced = false;
    // On this path `replacement` is not used and *replaced stays false.
    if (codePage == kQzCodePageAnsi || codePage == kQzCodePageUtf8)
        return vx::Utf8::Encode(text, vx::Utf8Policy::Strict, out);
    // Refused before the loop, which would treat any page other than ASCII as 1252.
    if (codePage != kQzCodePageAscii && codePage != kQzCodePage1252) return false;
    std::string result;
    result.reserve(text.size());
    for (wchar_t c : text) {
        // Compared as unsigned, so that a negative wchar_t does not pass for ASCII.
        int byte = codePage == kQzCodePageAscii ? (static_cast<char32_t>(c) < 0x80 ? static_cast<int>(c) : -1)
                                                 : ByteFrom1252(c);
        if (byte < 0) {
            byte = static_cast<unsigned char>(replacement);
            if (replaced) *replaced = true;
        }
        result.push_back(static_cast<char>(byte));
    }
    out = std::move(result);
    return true;
}

std::string QzWideToUtf16LE(std::wstring_view text)
{
    std::string bytes;
    bytes.reserve(text.size() * 2);
    auto put = [&bytes](char32_t unit) {
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>((unit >> 8) & 0xFF));
    };
    for (wchar_t w : text) {
        const auto c = static_cast<char32_t>(w);
        if (c >= 0x10000 && c <= kMaxCodePoint) {
            // U+1F600 less 0x10000 is 0xF600: the upper bits 0x3D give D83D, the lower ten 0x200
            // give DE00, stored as 3D D8 00 DE.
            put(0xD800 + ((c - 0x10000) >> 10));
            put(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            // Surrogates pass unchanged, which the kept file-name bytes rely on: U+DC80 is stored
            // as 80 DC and QzUtf16LEToWide accepts it again. Only values beyond Unicode become
            // U+FFFD.
            put(c > kMaxCodePoint ? 0xFFFD : c);
        }
    }
    return bytes;
}

bool QzUtf16LEToWide(std::string_view bytes, std::wstring& out)
{
    if (bytes.size() % 2 != 0) return false;
    std::wstring result;
    result.reserve(bytes.size() / 2);
    for (size_t i = 0; i < bytes.size(); i += 2) {
        char32_t unit = static_cast<unsigned char>(bytes[i]) | (static_cast<unsigned char>(bytes[i + 1]) << 8);
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            // A high half needs two more bytes; text that ends right after it fails.
            if (i + 3 >= bytes.size()) return false;
            const char32_t low = static_cast<unsigned char>(bytes[i + 2]) | (static_cast<unsigned char>(bytes[i + 3]) << 8);
            if (low < 0xDC00 || low > 0xDFFF) return false;
            // The reverse of the split in QzWideToUtf16LE: D83D DE00 gives 0x10000 + 0xF400 +
            // 0x200 = U+1F600.
            unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
            // Skips the low half; the loop's own step passes the high one.
            i += 2;
        } else if (IsSurrogate(unit) && !IsKeptFileNameByte(unit)) {
            // A low half with no high half before it is an error unless it carries a file-name
            // byte.
            return false;
        }
        result.push_back(static_cast<wchar_t>(unit));
    }
    out = std::move(result);
    return true;
}
