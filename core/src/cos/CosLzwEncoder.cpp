/*
 * Writes bytes as 9-bit LZW codes, packed high bit first, between a clear code and an end code. An
 * "A" gives 256, 65, 257: 27 bits, so 4 bytes.
 */
#include "CosLzwEncoder.h"

#include <cstdint>

namespace vx::core {

namespace {
constexpr unsigned kClear = 256;
constexpr unsigned kEnd = 257;
constexpr unsigned kCodeBits = 9;
// Codes after a clear before the decoder's table would reach 511 entries.
constexpr int kCodesPerClear = 250;

class BitWriter {
public:
    void Put(unsigned code)
    {
        m_bits = (m_bits << kCodeBits) | code;
        m_count += kCodeBits;
        while (m_count >= 8) {
            m_count -= 8;
            m_out.push_back(static_cast<char>((m_bits >> m_count) & 0xFF));
        }
    }
    std::string Finish()
    {
        // Fills the last byte with zero bits on the right.
        if (m_count > 0) m_out.push_back(static_cast<char>((m_bits << (8 - m_count)) & 0xFF));
        return std::move(m_out);
    }

private:
    uint32_t m_bits = 0;
    int m_count = 0;
    std::string m_out;
};
}  // namespace

std::string CosLzwEncoder::Encode(std::string_view bytes)
{
    BitWriter writer;
    writer.Put(kClear);
    int sinceClear = 0;
    for (unsigned char byte : bytes) {
        // The first code after a clear adds no table entry, so 250 codes fill 258 to 506 and the
        // width stays at 9 bits.
        if (sinceClear == kCodesPerClear) {
            writer.Put(kClear);
            sinceClear = 0;
        }
        writer.Put(byte);
        ++sinceClear;
    }
    writer.Put(kEnd);
    return writer.Finish();
}

}  // namespace vx::core
