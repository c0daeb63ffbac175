/*
 * Finds dictionary files in a list of folders and reports their languages to a callback.
 * VxHunSpell_DictionaryFolders builds the folder list, whose order decides which file wins.
 * VxHunSpell_EnumAvailableLanguages gathers codes and names into a map, sorts them by name and
 * calls the procedure for each row. LanguageCodeToLcid doubles as the filter that drops file names
 * which are no locale.
 */
#include "VxHunSpell.h"

#include <unicode/uloc.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <cstdlib>
#include <cwctype>
#include <filesystem>
#include <map>

#include "NativePath.h"
#include "Utf8.h"
#include "VxGuard.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kSource = "Libraries\\hunspell\\VxHunSpell";
constexpr const wchar_t* kFallbackDefault = L"en_US";
constexpr const char* kDisplayLocale = "en";
// A folder holding more is read only this far.
constexpr size_t kMostEntries = 4096;
constexpr int32_t kNameCapacity = 256;

bool IsDictionary(const fs::path& path)
{
    std::wstring extension = vx::NativePath::FromPath(path.extension());
    std::transform(extension.begin(), extension.end(), extension.begin(), [](wchar_t c) { return std::towlower(c); });
    return extension == L".dic";
}

// Letters, digits, "_" and "-" only: ICU reads more (a "." or "@" part) into a locale than a
// dictionary's name means.
bool IsLocaleCode(const std::wstring& code)
{
    return !code.empty() && std::all_of(code.begin(), code.end(), [](wchar_t c) {
        // The ASCII test comes first because iswalnum may accept further letters depending on the
        // C locale.
        return (c < 0x80 && std::iswalnum(c)) || c == L'_' || c == L'-';
    });
}

std::string IcuLocale(const std::wstring& code)
{
    std::string locale = vx::Utf8::FromWide(code, vx::Utf8Policy::Replace);
    std::replace(locale.begin(), locale.end(), '-', '_');
    return locale;
}

std::wstring DisplayName(const std::wstring& code)
{
    UChar name[kNameCapacity];
    UErrorCode status = U_ZERO_ERROR;
    // A name too long for the buffer sets a failure status, so it gives an empty result and not a
    // cut one.
    const int32_t length = uloc_getDisplayName(IcuLocale(code).c_str(), kDisplayLocale, name, kNameCapacity, &status);
    if (U_FAILURE(status) || length <= 0) return {};
    // One UTF-16 unit takes at most three bytes in UTF-8, so four per unit is always enough.
    char utf8[kNameCapacity * 4];
    int32_t bytes = 0;
    u_strToUTF8(utf8, sizeof utf8, &bytes, name, length, &status);
    if (U_FAILURE(status)) return {};
    return vx::Utf8::ToWide(std::string(utf8, static_cast<size_t>(bytes)), vx::Utf8Policy::Replace);
}

// Codes to display names, the first folder's file winning.
bool CollectLanguages(const std::vector<std::string>& folders, std::map<std::wstring, std::wstring>& languages)
{
    bool anyFolder = false;
    for (const std::string& folder : folders) {
        std::error_code error;
        fs::directory_iterator it(folder, error);
        if (error) continue;
        anyFolder = true;
        size_t seen = 0;
        // The increment sets the error anew before the loop tests it: a failed is_regular_file
        // skips one entry, while a failed increment ends this folder. Each entry counts towards
        // the limit, dictionary or not.
        for (fs::directory_iterator end; !error && it != end && seen < kMostEntries; it.increment(error), ++seen) {
            if (!IsDictionary(it->path()) || !it->is_regular_file(error)) continue;
            const std::wstring code = vx::NativePath::FromPath(it->path().stem());
            // A code already in the map is kept, which lets earlier folders win.
            // "en_US.backup.dic" has the stem "en_US.backup", whose "." makes the identifier 0.
            if (languages.contains(code) || LanguageCodeToLcid(code) == 0) continue;
            const std::wstring name = DisplayName(code);
            if (!name.empty()) languages.emplace(code, name);
        }
    }
    return anyFolder;
}

}  // namespace

std::vector<std::string> VxHunSpell_DictionaryFolders(const std::string& programFolder)
{
    std::vector<std::string> folders;
    if (!programFolder.empty()) folders.push_back(programFolder);
    const char* dirs = std::getenv("XDG_DATA_DIRS");
    // A variable that is set but empty counts as unset.
    const std::string list = dirs && *dirs ? dirs : "/usr/local/share:/usr/share";
    // The last entry sets start to size + 1, which ends the loop. Empty and relative entries are
    // dropped: "/opt/a:relative:/usr/share" adds two folders.
    for (size_t start = 0; start <= list.size();) {
        size_t end = list.find(':', start);
        if (end == std::string::npos) end = list.size();
        const std::string dir = list.substr(start, end - start);
        if (!dir.empty() && dir.front() == '/') folders.push_back((fs::path(dir) / "hunspell").string());
        start = end + 1;
    }
    return folders;
}

bool VxHunSpell_EnumAvailableLanguages(const std::vector<std::string>& folders, const std::wstring& defaultLanguage,
                                       EnumLanguagesProc proc, void* clientData)
{
    VX_GUARD_TRY
    std::map<std::wstring, std::wstring> languages;
    // One folder that opens is enough, even if it holds no dictionary; the listing is then empty
    // and the result true.
    if (!CollectLanguages(folders, languages)) return false;
    std::vector<std::pair<std::wstring, std::wstring>> rows(languages.begin(), languages.end());
    // The map is ordered by code, and the stable sort keeps that order between equal names.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    // The conditional yields a temporary string in both cases, and binding it to the const
    // reference keeps it alive to the end of the scope.
    const std::wstring& wanted = defaultLanguage.empty() ? std::wstring(kFallbackDefault) : defaultLanguage;
    for (const auto& [code, name] : rows)
        if (!proc(code, name, true, code == wanted, clientData)) break;
    // A failure part-way is logged; what was listed stands.
    VX_GUARD_SWALLOW(kSource, {})
    return true;
}

uint32_t LanguageCodeToLcid(const std::wstring& code)
{
    if (!IsLocaleCode(code)) return 0;
    return uloc_getLCID(IcuLocale(code).c_str());
}
