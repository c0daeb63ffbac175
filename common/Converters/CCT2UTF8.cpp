/*
 * Encodes strictly, so ill-formed text leaves the result null instead of being altered.
 */
#include "CCT2UTF8.h"

#include <cstring>
#include <string>

#include "Utf8.h"

CCT2UTF8::CCT2UTF8(const wchar_t* text)
{
    std::string utf8;
    if (!text || !vx::Utf8::Encode(text, vx::Utf8Policy::Strict, utf8)) return;
    m_result = Allocate(utf8.size() + 1);
    if (m_result) std::memcpy(m_result, utf8.data(), utf8.size());
}
