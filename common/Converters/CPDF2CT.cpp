/*
 * Has the core convert a PDF text string in two calls, one for the size and one to fill the block,
 * after measuring the text when no length was given.
 */
#include "CPDF2CT.h"

#include <cstring>

#include "CQzStringUtils.h"
#include "Utilities/QzGuard.h"
#include "tables/PDModelTable.h"

namespace {

bool StartsWithByteOrderMark(const unsigned char* text)
{
    return (text[0] == 0xFE && text[1] == 0xFF) || (text[0] == 0xFF && text[1] == 0xFE);
}

// Bytes up to the first 16-bit zero unit after the mark; the text must end with one.
int MeasureUtf16(const unsigned char* text)
{
    // Steps by whole units, so a zero byte that is half of a character does not end the text: FE
    // FF 00 41 00 00 measures 4.
    int length = 2;
    while (text[length] != 0 || text[length + 1] != 0) length += 2;
    return length;
}

}  // namespace

CPDF2CT::CPDF2CT(const unsigned char* text, int length)
{
    if (!text) return;
    if (length < 0) {
        // For UTF-16 strlen may stop early, but neither byte of the mark is zero, so it still
        // gives at least 2 and the mark is looked for.
        length = static_cast<int>(std::strlen(reinterpret_cast<const char*>(text)));
        if (length > 1 && StartsWithByteOrderMark(text)) length = MeasureUtf16(text);
    }
    const bool converted = QZ_GUARDED(kQzStringUtilsSource, "CPDF2CT::CPDF2CT", [&] {
        const auto toWide = QZ_CALL(gPDModelHFT, PDModel_TextToWideString);
        const ASInt32 needed = toWide(text, length, nullptr, 0);
        if (needed < 0) return;
        m_result = Allocate(static_cast<size_t>(needed) + 1);
        if (m_result) toWide(text, length, m_result, needed);
    });
    if (!converted) Free();
}
