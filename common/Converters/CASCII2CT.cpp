/*
 * Widens the text byte by byte into a zero-terminated copy; null or empty text leaves the result
 * null.
 */
#include "CASCII2CT.h"

#include <cstring>

CASCII2CT::CASCII2CT(const char* text, int length)
{
    if (!text) return;
    if (length < 0) length = static_cast<int>(std::strlen(text));
    if (length <= 0) return;
    m_result = Allocate(static_cast<size_t>(length) + 1);
    if (!m_result) return;
    for (int i = 0; i < length; ++i) {
        // Taken as unsigned, since a negative char would pass the test below.
        const auto byte = static_cast<unsigned char>(text[i]);
        m_result[i] = byte < 0x80 ? static_cast<wchar_t>(byte) : L'?';
    }
}
