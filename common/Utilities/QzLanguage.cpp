/*
 * Chooses a two-letter language from the locale and searches the data folders, then the program's
 * own folder, for a string table in that language. The first table that loads wins and may become
 * the overlay that later string lookups consult. QzLoadProgramString runs the same search but
 * hands its table straight to one lookup, leaving the overlay as it was.
 */
#include "QzLanguage.h"

#include <unistd.h>

#include <array>
#include <cstdlib>
#include <cwctype>
#include <vector>

#include "QzLocale.h"
#include "QzModuleStrings.h"
#include "Registry/QzRegistryPath.h"
#include "NativePath.h"
#include "Utf8.h"

namespace {

constexpr std::array<const wchar_t*, 12> kKnownCodes = {L"EN", L"DE", L"ES", L"FR", L"IT", L"NL",
                                                        L"PT", L"RU", L"FI", L"DA", L"SV", L"NB"};

std::string ProgramFolder()
{
    char path[4096];
    // readlink writes no terminator, so the text is built from the returned length.
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return {};
    std::string program(path, static_cast<size_t>(length));
    return program.substr(0, program.rfind('/'));
}

std::vector<std::string> DataFolders()
{
    const char* variable = std::getenv("XDG_DATA_DIRS");
    const std::string list = variable && *variable ? variable : "/usr/local/share:/usr/share";
    std::vector<std::string> folders;
    size_t start = 0;
    // "<=" also visits the empty piece after a trailing colon, which the length test drops:
    // "/a::b:/c" yields "/a" and "/c".
    while (start <= list.size()) {
        size_t end = list.find(':', start);
        if (end == std::string::npos) end = list.size();
        // Relative entries would make the lookup depend on the working folder.
        if (end > start && list[start] == '/') folders.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    const std::string program = ProgramFolder();
    // Added last, so a table in a data folder takes precedence over one beside the program.
    if (!program.empty()) folders.push_back(program);
    return folders;
}

bool IsSafeModuleName(const std::wstring& module)
{
    // The module becomes part of a file path; a slash in it could lead out of the language's
    // folder.
    return !module.empty() && module.find(L'/') == std::wstring::npos && module != L"." && module != L"..";
}

}  // namespace

bool IsKnownLanguageCode(const std::wstring& code)
{
    for (const wchar_t* known : kKnownCodes)
        if (code == known) return true;
    return false;
}

std::wstring GetDefaultLanguageCode()
{
    const std::string locale = QzLocaleFromEnvironment("LC_MESSAGES");
    // A language with a three-letter name ("fil", "rue") has no two-letter one: its first two letters
    // name another language.
    std::wstring code = vx::Utf8::ToWide(locale.substr(0, locale.find_first_of("_.@")), vx::Utf8Policy::Strict);
    if (code.size() != 2) return L"EN";
    for (auto& c : code) c = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
    // Has to follow the upper-casing: "nn_NO" is cut to "nn", raised to "NN" and only then
    // matches.
    if (code == L"NN") code = L"NB";
    return IsKnownLanguageCode(code) ? code : L"EN";
}

std::wstring QzLoadProgramString(int id)
{
    // The local pointer keeps the table alive until its text is copied; a null table leaves the
    // built-in text.
    const std::shared_ptr<const CQzStringTable> program = LoadLanguageResourceDll(kQzProgramModuleName, false, nullptr);
    std::wstring text;
    QzLoadStringWith(program.get(), id, text);
    return text;
}

std::shared_ptr<const CQzStringTable> LoadLanguageResourceDll(const std::wstring& module, bool makeCurrent,
                                                              std::wstring* outCode)
{
    if (QzReadInstallSource().find(kQzPartnerMarker) == std::wstring::npos) return nullptr;
    const std::wstring code = GetDefaultLanguageCode();
    // Unknown languages arrive here as "EN" too, so they also end without a search.
    if (code == L"EN" || !IsSafeModuleName(module)) return nullptr;
    const std::string relative = "/Velox/Zenit/9.0/Lang/" + vx::NativePath::ToBytes(code) + "/" +
                                 vx::NativePath::ToBytes(module) + ".strings";
    for (const std::string& folder : DataFolders()) {
        auto bundle = std::make_shared<CQzStringTable>();
        if (!bundle->LoadFile(folder + relative)) continue;
        if (makeCurrent) {
            QzSetStringOverlay(bundle);
            // Written only once a table has loaded and been made current; otherwise the caller's
            // value stands.
            if (outCode) *outCode = code;
        }
        return bundle;
    }
    return nullptr;
}
