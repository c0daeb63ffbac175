#include "AppLanguage.h"
#include "Utf8.h"

#include <algorithm>
#include <cwctype>

#include "Utilities/QzGuard.h"
#include "Utilities/QzText.h"
#include "tables/ZevaDoriEntries.h"

std::wstring UpperCaseAppLanguage()
{
    char code[4] = {};
    QZ_GUARDED("CVxAVApp", "UpperCaseAppLanguage", [&code] { VX_ENTRY(gZevaDoriHFT, AVAppGetLanguage_Internal)(code); });
    std::wstring language = vx::Utf8::ToWide(code, vx::Utf8Policy::Replace);
    std::transform(language.begin(), language.end(), language.begin(), [](wchar_t c) { return std::towupper(c); });
    return language;
}
