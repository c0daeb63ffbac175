/*
 * Maps single bytes to characters and back. Decoding uses two small tables for the ranges that
 * differ from Latin-1 and passes other defined bytes through. Encoding has no table of its own: it
 * searches the decoder, so the two directions cannot drift apart.
 */
#include "PdfDocEncoding.h"

#include "Utf8.h"

namespace vx::core::pdfdoc {

namespace {

// Bytes 0x18-0x1F: spacing accents.
constexpr wchar_t kAccents[8] = {0x02D8, 0x02C7, 0x02C6, 0x02D9, 0x02DD, 0x02DB, 0x02DA, 0x02DC};

// Bytes 0x80-0xA0: typographic marks, ligatures, Latin extras, euro sign; 0x9F is undefined.
constexpr wchar_t kHighBlock[33] = {
    0x2022, 0x2020, 0x2021, 0x2026, 0x2014, 0x2013, 0x0192, 0x2044, 0x2039, 0x203A, 0x2212,
    0x2030, 0x201E, 0x201C, 0x201D, 0x2018, 0x2019, 0x201A, 0x2122, 0xFB01, 0xFB02, 0x0141,
    0x0152, 0x0160, 0x0178, 0x017D, 0x0131, 0x0142, 0x0153, 0x0161, 0x017E, Utf8::kReplacement,
    0x20AC};

bool IsDefined(unsigned char byte)
{
    if (byte < 0x18) return byte == 0x09 || byte == 0x0A || byte == 0x0D;
    return byte != 0x7F && byte != 0x9F && byte != 0xAD;
}

}  // namespace

wchar_t DecodeByte(unsigned char byte)
{
    if (byte >= 0x18 && byte <= 0x1F) return kAccents[byte - 0x18];
    if (byte >= 0x80 && byte <= 0xA0) return kHighBlock[byte - 0x80];
    if (byte == 0x7F || byte == 0xAD) return Utf8::kReplacement;
    return byte;
}

std::optional<unsigned char> EncodeChar(wchar_t c)
{
    // The round trip matters: U+00A0 fits in a byte, but byte 0xA0 decodes to the euro sign, so it
    // is not accepted here.
    if (c >= 0 && c <= 0xFF && IsDefined(static_cast<unsigned char>(c)) &&
        DecodeByte(static_cast<unsigned char>(c)) == c)
        return static_cast<unsigned char>(c);
    // Covers both tables. The IsDefined test keeps U+FFFD from being encoded as 0x7F, the first
    // byte that decodes to it.
    for (unsigned byte = 0x18; byte <= 0xA0; ++byte) {
        if (DecodeByte(static_cast<unsigned char>(byte)) == c && IsDefined(static_cast<unsigned char>(byte)))
            return static_cast<unsigned char>(byte);
    }
    return std::nullopt;
}

}  // namespace vx::core::pdfdoc
