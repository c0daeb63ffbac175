/*
 * Converts wide text to UTF-8; null or unconvertible text returns before anything is allocated.
 */
#include "CCT2UTF8.h"

#include <cstring>
#include <string>

#include "QzText.h"

CCT2UTF8::CCT2UTF8(const wchar_t* text)
{
    std::string utf8;
    if (!text || !QzWideToUtf8(text, utf8)) return;
    m_result = Allocate(utf8.size() + 1);
    if (m_result) std::memcpy(m_result, utf8.data(), utf8.size());
}
