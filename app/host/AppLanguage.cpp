/*
 * Reads the program's language code through the host entry table and loads translated texts into
 * the program's resource module.
 */
#include "AppLanguage.h"
#include "Utf8.h"

#include <algorithm>
#include <cwctype>

#include "Utilities/QzGuard.h"
#include "Utilities/QzLanguage.h"
#include "Utilities/QzModuleStrings.h"
#include "Converters/QzText.h"
#include "model/ModuleState.h"
#include "model/ResourceRegistry.h"
#include "tables/ZevaDoriEntries.h"

std::wstring UpperCaseAppLanguage()
{
    // Four bytes hold the three code bytes and the terminator that the entry may write. Zeroing
    // them makes the result an empty string if the call fails before writing.
    char code[4] = {};
    QZ_LOG_AND_GO_ON("CVxAVApp", "UpperCaseAppLanguage", [&code] { VX_ENTRY(gZevaDoriHFT, AVAppGetLanguage_Internal)(code); });
    std::wstring language = vx::Utf8::ToWide(code, vx::Utf8Policy::Replace);
    std::transform(language.begin(), language.end(), language.begin(), [](wchar_t c) { return std::towupper(c); });
    return language;
}

std::wstring LoadProgramLanguage(const std::wstring& module)
{
    std::wstring code;
    const std::shared_ptr<const CQzStringTable> translated = LoadLanguageResourceDll(module, true, &code);
    if (!translated) return {};
    vx::fw::ResourceModule& program = vx::fw::ResourceRegistry::Module(module);
    for (const auto& [id, text] : translated->Strings()) {
        const std::wstring* builtIn = program.FindString(id, vx::fw::ResourceModule::BaseLanguage);
        // A text is taken over only if the program has a base-language text with that id and the
        // two pass the fit test. Others are skipped.
        if (builtIn && QzFitsAsTranslation(text.c_str(), builtIn->c_str())) program.SetString(code, id, text);
    }
    // Switched last, once the accepted texts are in place.
    vx::fw::ModuleState::SetLanguage(code);
    return code;
}
