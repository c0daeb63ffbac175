/*
 * Picks one of two encodings by looking at the whole text first, then fills the result and
 * m_length together. Null or empty text leaves both unset.
 */
#include "CCT2PDF.h"

#include <cstring>
#include <cwchar>
#include <string>

#include "CQzStringUtils.h"
#include "Utilities/QzGuard.h"
#include "QzText.h"
#include "tables/PDModelTable.h"

namespace {

// A single character outside 32..126 decides for Unicode, so a tab or a line break does so too.
bool IsPlain(const wchar_t* text)
{
    for (; *text; ++text)
        if (*text < 32 || *text > 126) return false;
    return true;
}

}  // namespace

CCT2PDF::CCT2PDF(const wchar_t* text)
{
    if (!text || !*text) return;
    m_isUnicode = !IsPlain(text);
    if (m_isUnicode)
        ConvertUnicode(text);
    else
        ConvertPlain(text);
}

void CCT2PDF::ConvertUnicode(const wchar_t* text)
{
    const std::string units = QzWideToUtf16LE(text);
    // Two bytes for the mark, and two more in the block for a closing 16-bit zero: U+00E9 gives FE
    // FF 00 E9 with length 4 in a block of 6.
    const size_t length = units.size() + 2;
    m_result = Allocate(length + 2);
    if (!m_result) return;
    m_result[0] = static_cast<char>(0xFE);
    m_result[1] = static_cast<char>(0xFF);
    for (size_t i = 0; i < units.size(); i += 2) {
        // The units come low byte first, so each pair is swapped.
        m_result[2 + i] = units[i + 1];
        m_result[3 + i] = units[i];
    }
    m_length = static_cast<int>(length);
}

void CCT2PDF::ConvertPlain(const wchar_t* text)
{
    std::string ansi;
    if (!QzWideToBytes(kQzCodePageAnsi, text, ansi)) return;
    const bool converted = QZ_GUARDED(kQzStringUtilsSource, "CCT2PDF::CCT2PDF", [&] {
        const auto fromHost = QZ_CALL(gPDModelHFT, PDModel_TextFromHostString);
        const auto count = static_cast<ASInt32>(ansi.size());
        // Called without a buffer for the size alone; the second call below fills the block.
        const ASInt32 size = fromHost(0, ansi.c_str(), count, nullptr, 0);
        if (size < 0) return;
        m_result = Allocate(static_cast<size_t>(size) + 1);
        if (!m_result) return;
        fromHost(0, ansi.c_str(), count, reinterpret_cast<unsigned char*>(m_result), size);
        m_length = size;
    });
    if (!converted) {
        Free();
        m_length = 0;
    }
}
