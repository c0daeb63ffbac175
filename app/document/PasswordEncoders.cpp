/*
 * Converts passwords between wide text and the bytes of two encodings, chosen by the kind number.
 * Encoding goes from EncodePasswordText to a helper that builds the whole byte string, and only
 * then is it cut to the caller's buffer. Decoding goes from DecodePasswordText to one of two
 * helpers, which count the terminator differently. Two lookup tables serve kind 1, one for each
 * direction, and they must agree with each other. InstallPasswordEncoders registers the two public
 * functions, so their signatures have to match what the setter takes.
 */
#include "PasswordEncoders.h"

#include <stringprep.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "GUI/QzPasswordEncoders.h"
#include "Utf8.h"
#include "Converters/QzText.h"

namespace {

constexpr int kPdfDocEncoding = 1;
constexpr int kSaslPrep = 2;
// Has to lie outside 0 to 255, so that no real entry of the decoding table can be taken for a gap.
constexpr int kUndefined = -1;

// PDFDocEncoding's own characters where it differs from Latin-1: bytes 0x18-0x1F, 0x80-0x9E, 0xA0.
constexpr char16_t kSpecials18[] = {0x02D8, 0x02C7, 0x02C6, 0x02D9, 0x02DD, 0x02DB, 0x02DA, 0x02DC};
constexpr char16_t kSpecials80[] = {0x2022, 0x2020, 0x2021, 0x2026, 0x2014, 0x2013, 0x0192, 0x2044,
                                    0x2039, 0x203A, 0x2212, 0x2030, 0x201E, 0x201C, 0x201D, 0x2018,
                                    0x2019, 0x201A, 0x2122, 0xFB01, 0xFB02, 0x0141, 0x0152, 0x0160,
                                    0x0178, 0x017D, 0x0131, 0x0142, 0x0153, 0x0161, 0x017E};
constexpr char16_t kSpecialA0 = 0x20AC;

// Stands in for a character the code page cannot hold, so one such character does not make the
// encoding fail.
constexpr char kDefaultCharacter = '?';

// Byte -> code point, kUndefined where PDFDocEncoding has none.
const std::array<int, 256>& DecodingTable()
{
    // Built on the first call and shared afterwards; the language makes the initialisation of a
    // local static thread-safe.
    static const std::array<int, 256> table = [] {
        std::array<int, 256> t;
        t.fill(kUndefined);
        t[0x09] = 0x09;
        t[0x0D] = 0x0D;
        for (int i = 0; i < 8; ++i) t[0x18 + i] = kSpecials18[i];
        for (int b = 0x20; b <= 0x7E; ++b) t[b] = b;
        // The position in the array gives the byte: kSpecials80[23] is 0x0160, so byte 0x97
        // decodes to U+0160.
        for (int i = 0; i < 31; ++i) t[0x80 + i] = kSpecials80[i];
        t[0xA0] = kSpecialA0;
        // 0xAD keeps kUndefined, and DecodePdfDoc then passes the byte through as its own value.
        for (int b = 0xA1; b <= 0xFF; ++b)
            if (b != 0xAD) t[b] = b;
        return t;
    }();
    return table;
}

// Code point -> PDFDocEncoding byte, for the 253 characters that have one.
const std::map<char16_t, unsigned char>& EncodingMap()
{
    static const std::map<char16_t, unsigned char> map = [] {
        std::map<char16_t, unsigned char> m;
        auto same = [&m](int first, int last) {
            for (int c = first; c <= last; ++c) m[static_cast<char16_t>(c)] = static_cast<unsigned char>(c);
        };
        // Controls 0x00 to 0x17 all map to themselves here, while the decoding table names just
        // 0x09 and 0x0D; the fallback in DecodePdfDoc gives the same result for the rest.
        same(0x00, 0x17);
        same(0x20, 0x7E);
        same(0xA1, 0xAC);
        same(0xAE, 0xFF);
        for (int i = 0; i < 8; ++i) m[kSpecials18[i]] = static_cast<unsigned char>(0x18 + i);
        for (int i = 0; i < 31; ++i) m[kSpecials80[i]] = static_cast<unsigned char>(0x80 + i);
        m[kSpecialA0] = 0xA0;
        return m;
    }();
    return map;
}

// Each character through the code page; those PDFDocEncoding knows take its byte.
std::string EncodePdfDoc(const wchar_t* text)
{
    // The round trip through the code page shows which character each byte stands for. The euro
    // sign becomes byte 0x80, comes back as U+20AC and is rewritten as 0xA0; a bullet goes from
    // 0x95 to 0x80. A character without a map entry keeps its code page byte.
    std::string bytes;
    std::wstring kept;
    QzWideToBytes(kQzCodePage1252, text, bytes, kDefaultCharacter);
    QzBytesToWide(kQzCodePage1252, bytes, kept);
    const auto& map = EncodingMap();
    for (size_t i = 0; i < bytes.size() && i < kept.size(); ++i)
        if (const auto entry = map.find(static_cast<char16_t>(kept[i])); entry != map.end())
            bytes[i] = static_cast<char>(entry->second);
    return bytes;
}

bool EncodeSaslPrep(const wchar_t* text, std::string& bytes)
{
    const std::string utf8 = vx::Utf8::FromWide(text, vx::Utf8Policy::Replace);
    // The library allocates the result with malloc, so it is copied into bytes before free. It
    // starts as null because the failure path frees it too, and free accepts null.
    char* prepared = nullptr;
    if (stringprep_profile(utf8.c_str(), &prepared, "SASLprep", Stringprep_profile_flags(0)) != STRINGPREP_OK) {
        std::free(prepared);
        return false;
    }
    bytes = prepared;
    std::free(prepared);
    return true;
}

int DecodePdfDoc(const unsigned char* bytes, wchar_t* buffer, int count)
{
    const auto& table = DecodingTable();
    // One byte gives one character, so the byte length is also the character count. No terminator
    // is written or counted, and a zero or negative count writes nothing.
    const int length = static_cast<int>(std::strlen(reinterpret_cast<const char*>(bytes)));
    if (!buffer) return length;
    int written = 0;
    for (int i = 0; i < length && written < count; ++i)
        buffer[written++] = static_cast<wchar_t>(table[bytes[i]] == kUndefined ? bytes[i] : table[bytes[i]]);
    return written;
}

// Counts as the system's converter does: the terminator is written and counted when it fits.
int DecodeUtf8(const unsigned char* bytes, wchar_t* buffer, int count)
{
    std::wstring text;
    if (!vx::Utf8::Decode(reinterpret_cast<const char*>(bytes), vx::Utf8Policy::Strict, text)) return -1;
    const int needed = static_cast<int>(text.size());
    if (!buffer) return needed;
    // With three characters and a count of 4, the terminator fits and 4 is returned. With a count
    // of 3, the three characters are copied without a terminator and 3 is returned. A negative
    // count is treated as 0.
    if (needed + 1 > count) {
        std::copy_n(text.begin(), std::max(count, 0), buffer);
        return std::max(count, 0);
    }
    std::copy(text.begin(), text.end(), buffer);
    buffer[needed] = L'\0';
    return needed + 1;
}

}  // namespace

int EncodePasswordText(const wchar_t* text, void* buffer, int bufferSize, int kind)
{
    if (!text || (kind != kPdfDocEncoding && kind != kSaslPrep)) return -1;
    std::string bytes;
    if (kind == kPdfDocEncoding)
        bytes = EncodePdfDoc(text);
    else if (!EncodeSaslPrep(text, bytes))
        return -1;
    const int length = static_cast<int>(bytes.size());
    if (!buffer) return length;
    // A short buffer gets the leading bytes and the return value is the number copied, so a cut is
    // not reported. A caller that needs the full length asks first with a null buffer.
    const int written = std::min(length, std::max(bufferSize, 0));
    std::memcpy(buffer, bytes.data(), static_cast<size_t>(written));
    return written;
}

int DecodePasswordText(const unsigned char* bytes, wchar_t* buffer, int count, int kind)
{
    // Checked before the kind because both helpers read the bytes up to their zero.
    if (!bytes) return -1;
    if (kind == kPdfDocEncoding) return DecodePdfDoc(bytes, buffer, count);
    if (kind == kSaslPrep) return DecodeUtf8(bytes, buffer, count);
    return -1;
}

void InstallPasswordEncoders()
{
    QzSetPasswordEncoders(&EncodePasswordText, &DecodePasswordText);
}
