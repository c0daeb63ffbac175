/*
 * Copies the Unicode form of a core text into a block the converter owns; WideTextOf wraps that
 * for callers who want a string.
 */
#include "CASText2CT.h"

#include <cwchar>

#include "CQzStringUtils.h"
#include "Utilities/QzGuard.h"
#include "tables/ASExtraTable.h"

CASText2CT::CASText2CT(ASText text)
{
    if (!text) return;
    const bool converted = QZ_GUARDED(kQzStringUtilsSource, "CASText2CT::CASText2CT", [&] {
        const wchar_t* unicode = QZ_CALL(gASExtraHFT, ASExtra_TextGetUnicode)(text);
        if (!unicode) return;
        const size_t count = std::wcslen(unicode);
        m_result = Allocate(count + 1);
        if (m_result) std::wmemcpy(m_result, unicode, count);
    });
    // After a failure Get must give null, not a block that may be half made.
    if (!converted) Free();
}

std::wstring WideTextOf(ASText text)
{
    const CASText2CT wide(text);
    return wide.Get() ? wide.Get() : L"";
}
