/*
 * Maps a category and a folder number to a path on disk. A table row gives the kind of base folder
 * for the category and the part below it; the base is then found from the environment or the
 * program's location, and application data also gets a folder named after the major version. For
 * the previous-version category that major is found by probing the disk. FolderPath only computes
 * the path and, on request, makes the base; UserFile makes the whole folder.
 */
#include "CVxAVKnownFolders.h"

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "CoreLibrary.h"
#include "Files/QzTempFolder.h"
#include "Registry/QzPreferenceText.h"
#include "NativePath.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t kMaxPath = 259;
// The last major that PreviousMajor probes, and also the newest one that uses the old folder
// naming.
constexpr int kOldestMajor = 7;

enum BaseFolder { kNone, kAppData, kDocuments, kProgram, kCommonFiles, kTemp };

// Where a folder leads per category: its base and the part below it (A = the category's
// application-data folder with the program folder).
struct FolderRow {
    // The base is indexed by category, in the order user, all users, previous version. kNone marks
    // a pair that does not exist, for which FolderPath returns 1.
    ASInt32 folder;
    BaseFolder base[3];
    const char* below;
};

constexpr FolderRow kFolders[] = {
    {0, {kAppData, kAppData, kAppData}, ""},
    {2, {kAppData, kAppData, kAppData}, "Preferences"},
    {3, {kAppData, kAppData, kAppData}, "Sequences"},
    {4, {kDocuments, kNone, kNone}, ""},
    {5, {kAppData, kAppData, kAppData}, "JavaScripts"},
    {6, {kAppData, kAppData, kAppData}, "Stamps"},
    {7, {kAppData, kAppData, kAppData}, "Dictionaries"},
    {8, {kNone, kProgram, kNone}, "plug_ins"},
    {10, {kNone, kProgram, kNone}, "Help"},
    {11, {kTemp, kNone, kNone}, ""},
    {13, {kNone, kCommonFiles, kNone}, "Velox/Resource"},
    {17, {kAppData, kAppData, kAppData}, "Security"},
    {21, {kAppData, kAppData, kAppData}, "Headers and Footers"},
    {22, {kAppData, kAppData, kAppData}, "Watermarks and Backgrounds"},
    {23, {kAppData, kNone, kAppData}, "Internet"},
    {24, {kNone, kCommonFiles, kNone}, "Velox/Resource/ColorProfiles"},
    {25, {kAppData, kAppData, kAppData}, "Redaction"},
    {26, {kAppData, kAppData, kAppData}, "Content"},
    {27, {kNone, kAppData, kNone}, "Lang"},
    {29, {kAppData, kAppData, kAppData}, "ScanProfiles"},
};

std::optional<fs::path> EnvironmentFolder(const char* name, const char* homeRelative)
{
    // Only an absolute value counts; an empty or relative one falls back to the home folder.
    // Without the variable, a HOME of "/home/u" gives "/home/u/.local/share" for user data.
    if (const char* value = std::getenv(name); value && *value == '/') return fs::path(value);
    const char* home = std::getenv("HOME");
    if (!home || !*home || !homeRelative) return std::nullopt;
    return fs::path(home) / homeRelative;
}

// $XDG_DATA_DIRS's first entry, /usr/local/share by default.
fs::path CommonDataFolder()
{
    const char* dirs = std::getenv("XDG_DATA_DIRS");
    const std::string list = dirs && *dirs == '/' ? dirs : "/usr/local/share";
    // "/opt/share:/usr/share" gives "/opt/share"; without a colon the whole text is taken.
    return fs::path(list.substr(0, list.find(':')));
}

std::optional<fs::path> UserDataFolder()
{
    return EnvironmentFolder("XDG_DATA_HOME", ".local/share");
}

std::optional<fs::path> TempFolder()
{
    std::string folder;
    if (!QzPrivateTempFolder(folder)) return std::nullopt;
    return fs::path(folder).parent_path();
}

std::optional<fs::path> SystemFolder(BaseFolder base, ASInt32 category)
{
    switch (base) {
    case kAppData:
        return category == kAVCategoryAllUsers ? std::optional(CommonDataFolder()) : UserDataFolder();
    // The desktop's documents folder, in the user's language where the desktop names it so.
    case kDocuments: return vx::NativePath::ToPath(QzDocumentsFolder());
    case kProgram: return fs::path(CoreLibrary::ProgramFolder());
    case kCommonFiles: return CommonDataFolder();
    case kTemp: return TempFolder();
    case kNone: break;
    }
    return std::nullopt;
}

// userData matters only for the previous-version category, and there only in the first call, whose
// answer is kept.
int MajorOfCategory(ASInt32 category, const fs::path& userData)
{
    const int running = CVxAVKnownFolders::RunningMajor();
    if (category != kAVCategoryUserPrevious) return running;
    // Found once per run: the folders of older versions do not appear while the program runs.
    static const int previous = CVxAVKnownFolders::PreviousMajor(vx::NativePath::FromPath(userData), running);
    return previous;
}

}  // namespace

fs::path CVxAVKnownFolders::UserDataBase()
{
    return UserDataFolder().value_or(fs::path());
}

int CVxAVKnownFolders::RunningMajor()
{
    return VX_VERSION_MAJOR;
}

std::wstring CVxAVKnownFolders::ProgramFolder(ASInt32 category, int major)
{
    const bool oldNaming = category == kAVCategoryUserPrevious && major <= kOldestMajor;
    return (oldNaming ? L"Velox PDF/Zenithal/" : L"Velox/Zenit/") + std::to_wstring(major) + L".0";
}

int CVxAVKnownFolders::PreviousMajor(const std::wstring& userData, int major)
{
    std::error_code error;
    // From major 10 this tries 9, 8 and 7 and stops at the first folder found. If only 8 exists
    // the result is 8, if none does it is 9.
    for (int older = major - 1; older >= kOldestMajor; --older)
        if (fs::is_directory(vx::NativePath::ToPath(userData + L"/" + ProgramFolder(kAVCategoryUserPrevious, older)), error))
            return older;
    return major - 1;
}

ASInt32 CVxAVKnownFolders::FolderPath(ASInt32 category, ASInt32 folder, bool create, std::wstring& path)
{
    // This test also keeps the index into row->base within its three elements.
    if (category < kAVCategoryUser || category > kAVCategoryUserPrevious) return 1;
    const FolderRow* row = nullptr;
    for (const FolderRow& r : kFolders)
        if (r.folder == folder) row = &r;
    const BaseFolder base = row ? row->base[category] : kNone;
    // An unknown folder number ends here too, so row is not null in the code below.
    if (base == kNone) return 1;

    const std::optional<fs::path> system = SystemFolder(base, category);
    if (!system) return 4;
    std::error_code error;
    // Only the base is made. The version folder and the part below it are left to the caller, and
    // a failure here is not reported.
    if (create) fs::create_directories(*system, error);
    fs::path result = *system;
    // Folder 6 for the user becomes "Velox/Zenit/<major>.0/Stamps" below the user data, while
    // folder 10 is just "Help" below the program folder, without a version part.
    if (base == kAppData) result /= vx::NativePath::ToPath(ProgramFolder(category, MajorOfCategory(category, *system)));
    if (*row->below) result /= row->below;
    path = vx::NativePath::FromPath(result);
    // The path is filled in even when it is too long, so callers have to go by the result.
    return path.size() > kMaxPath ? 4 : 0;
}

std::wstring CVxAVKnownFolders::UserFile(const std::wstring& name)
{
    std::wstring folder;
    if (FolderPath(kAVCategoryUser, 0, true, folder) != 0) return {};
    std::error_code error;
    // Makes the version folder and its parents, which FolderPath leaves out. A folder that already
    // exists is not an error.
    fs::create_directories(vx::NativePath::ToPath(folder), error);
    return error ? std::wstring() : folder + L"/" + name;
}
