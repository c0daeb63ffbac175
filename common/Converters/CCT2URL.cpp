/*
 * Encodes the text's UTF-8 bytes in two passes, one to size the result and one to write it. When
 * the UTF-8 conversion fails, the result stays null.
 */
#include "CCT2URL.h"

#include <cstdio>

#include "CCT2UTF8.h"

namespace {

bool PassesUnencoded(unsigned char byte)
{
    return byte == ' ' || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
           (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' || byte == '.' || byte == '~';
}

}  // namespace

CCT2URL::CCT2URL(const wchar_t* text)
{
    const CCT2UTF8 utf8(text);
    if (!utf8.Get()) return;
    const auto* bytes = reinterpret_cast<const unsigned char*>(utf8.Get());
    size_t count = 0;
    // Must count by the same test as the writing loop, or that loop would overrun the block. "a é"
    // is 1 + 1 + 3 + 3 = 8 characters: a+%C3%A9.
    for (const unsigned char* b = bytes; *b; ++b) count += PassesUnencoded(*b) ? 1 : 3;
    m_result = Allocate(count + 1);
    if (!m_result) return;
    static constexpr wchar_t kHex[] = L"0123456789ABCDEF";
    wchar_t* out = m_result;
    for (const unsigned char* b = bytes; *b; ++b) {
        if (PassesUnencoded(*b)) {
            *out++ = *b == ' ' ? L'+' : static_cast<wchar_t>(*b);
        } else {
            *out++ = L'%';
            *out++ = kHex[*b >> 4];
            *out++ = kHex[*b & 0x0F];
        }
    }
}
