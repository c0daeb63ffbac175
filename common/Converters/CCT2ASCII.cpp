/*
 * Encodes through QzWideToBytes, whose default replacement supplies the "?"; null or empty text
 * leaves a null result and length 0.
 */
#include "CCT2ASCII.h"

#include <cstring>
#include <string>

#include "QzText.h"

CCT2ASCII::CCT2ASCII(const wchar_t* text)
{
    std::string ascii;
    if (!text || !*text || !QzWideToBytes(kQzCodePageAscii, text, ascii)) return;
    m_result = Allocate(ascii.size() + 1);
    if (!m_result) return;
    std::memcpy(m_result, ascii.data(), ascii.size());
    m_length = static_cast<int>(ascii.size());
}
