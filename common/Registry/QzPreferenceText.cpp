/*
 * Stores wide text in the preference cabinet and works out which folder a file dialog starts in.
 * The path functions turn a kind into a cabinet key and use the text functions to reach the value.
 * A folder is checked on disk when it is stored and again when it is read, as it may have gone in
 * between. When the stored one does not serve, the user's documents folder is looked up from the
 * environment and the desktop's folder list.
 */
#include "QzPreferenceText.h"

#include <sys/stat.h>

#include <cstdlib>
#include <cwchar>
#include <fstream>

#include "Utilities/QzGuard.h"
#include "Utilities/QzHostEntries.h"
#include "NativePath.h"
#include "tables/ASExtraTable.h"
#include "tables/ASTable.h"

namespace {

constexpr const char kPreferencesCab[] = "kPreferences";
// The kind ASExtra_CabGetType gives a text value.
constexpr ASInt32 kCabTextKind = 5;

// Null for an unknown kind; the callers then store nothing or act as if nothing were stored.
const char* PathKey(int kind)
{
    if (kind == kQzOpenPath) return "kCurrentOpenPath";
    if (kind == kQzSaveAsPath) return "kCurrentSaveAsPath";
    return nullptr;
}

Cab PreferencesCab() { return QZ_CALL(gZevaDoriHFT, qzhost::AVAppGetPreferenceCab_Internal)(kPreferencesCab); }

// The value of `name` in user-dirs.dirs, with "$HOME" expanded.
std::string UserDirsEntry(const std::string& configHome, const std::string& home, const std::string& name)
{
    // A file that cannot be opened yields no lines, so the result is empty and the caller falls
    // back.
    std::ifstream file(configHome + "/user-dirs.dirs");
    std::string line;
    const std::string prefix = name + "=\"";
    while (std::getline(file, line)) {
        // The prefix test comes first and rejects empty lines, on which back() would be undefined.
        // Comment lines fail it too.
        if (line.rfind(prefix, 0) != 0 || line.back() != '"') continue;
        std::string value = line.substr(prefix.size(), line.size() - prefix.size() - 1);
        // With home /home/user, "$HOME/Dokumente" becomes /home/user/Dokumente; substr(5) drops
        // the five characters of $HOME.
        if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
        return value;
    }
    return {};
}

}  // namespace

void CabPutWideText(Cab cab, const char* key, const wchar_t* text)
{
    // The old entry goes first, so a value of another kind does not remain under the key.
    if (QZ_CALL(gASExtraHFT, ASExtra_CabKnown)(cab, key)) QZ_CALL(gASExtraHFT, ASExtra_CabRemove)(cab, key);
    QZ_CALL(gASExtraHFT, ASExtra_CabPutText)(cab, key, QZ_CALL(gASExtraHFT, ASExtra_TextFromUnicode)(text, kASTextUnicodeFormat));
}

const wchar_t* CabGetWideText(Cab cab, const char* key)
{
    // A plug-in may have stored any kind under the key: only a text is read as one.
    if (QZ_CALL(gASExtraHFT, ASExtra_CabGetType)(cab, key) != kCabTextKind) return nullptr;
    ASText text = QZ_CALL(gASExtraHFT, ASExtra_CabGetText)(cab, key);
    return text ? QZ_CALL(gASExtraHFT, ASExtra_TextGetUnicode)(text) : nullptr;
}

wchar_t* CabGetWideTextCopy(Cab cab, const char* key)
{
    const wchar_t* text = CabGetWideText(cab, key);
    if (!text) return nullptr;
    // Counts the closing zero, so the copy is terminated as well.
    const size_t count = std::wcslen(text) + 1;
    auto* copy = static_cast<wchar_t*>(QZ_CALL(gASHFT, AS_MemAlloc)(count * sizeof(wchar_t)));
    // A failed allocation also returns null, which the caller cannot tell from a missing text.
    if (copy) std::wmemcpy(copy, text, count);
    return copy;
}

// Accepts a plain file as well as a folder; QzLastFolderUsed has its own stricter test for that
// reason.
bool PathExists(const std::wstring& path)
{
    struct stat info;
    const std::string utf8 = vx::NativePath::ToBytes(path);
    return !utf8.empty() && stat(utf8.c_str(), &info) == 0;
}

void SetCurrentPathPreference(const std::wstring& folder, int kind)
{
    const char* key = PathKey(kind);
    // Unusable input is ignored without an error, and the folder stored earlier stays.
    if (!key || folder.empty() || !PathExists(folder)) return;
    CabPutWideText(PreferencesCab(), key, folder.c_str());
}

namespace {

// The folder stored for the kind; empty when none is (or without a preference cabinet).
std::wstring StoredPath(int kind)
{
    const char* key = PathKey(kind);
    const Cab preferences = key ? PreferencesCab() : nullptr;
    const wchar_t* stored = preferences ? CabGetWideText(preferences, key) : nullptr;
    // Copied into a string, so the result does not depend on the cabinet's text staying unchanged.
    return stored ? stored : L"";
}

}  // namespace

std::wstring GetCurrentPathPreference(int kind)
{
    const std::wstring stored = StoredPath(kind);
    if (!stored.empty() && PathExists(stored)) return stored;
    // Returned without a check that it exists, unlike in QzLastFolderUsed.
    return QzDocumentsFolder();
}

std::wstring QzLastFolderUsed(int kind)
{
    const auto isFolder = [](const std::wstring& path) {
        struct stat info;
        const std::string utf8 = vx::NativePath::ToBytes(path);
        return !utf8.empty() && stat(utf8.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
    };
    const std::wstring stored = StoredPath(kind);
    if (isFolder(stored)) return stored;
    const std::wstring documents = QzDocumentsFolder();
    if (isFolder(documents)) return documents;
    const char* home = std::getenv("HOME");
    return vx::NativePath::FromBytes(home && *home ? home : "/");
}

std::wstring QzDocumentsFolder()
{
    // Only an absolute path is accepted from the variable; a relative one is passed over and the
    // folder list is read.
    if (const char* set = std::getenv("XDG_DOCUMENTS_DIR"); set && *set == '/') return vx::NativePath::FromBytes(set);
    const char* homeVariable = std::getenv("HOME");
    // Building a std::string from a null pointer is undefined, so an unset HOME becomes an empty
    // string.
    const std::string home = homeVariable ? homeVariable : "";
    const char* configVariable = std::getenv("XDG_CONFIG_HOME");
    // An empty XDG_CONFIG_HOME counts as unset, as the XDG rules have it.
    const std::string configHome = configVariable && *configVariable ? configVariable : home + "/.config";
    std::string folder = UserDirsEntry(configHome, home, "XDG_DOCUMENTS_DIR");
    if (folder.empty()) folder = home + "/Documents";
    return vx::NativePath::FromBytes(folder);
}
