#include "QzEvernote.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cwchar>
#include <optional>
#include <string>

#include "Registry/CQzRegKey.h"
#include "NativePath.h"

namespace {

constexpr const wchar_t kAppPathsKey[] = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\evernote.exe";
constexpr const wchar_t kUninstallKey[] =
    L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\{F761359C-9CED-45AE-9A51-9D6605CD55C4}";
constexpr const wchar_t kUninstallKey32[] =
    L"SOFTWARE\\Wow6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\{F761359C-9CED-45AE-9A51-9D6605CD55C4}";
constexpr const wchar_t kToolName[] = L"ENScript.exe";
constexpr unsigned kAccess = kQzKeyRead | kQzKeyWow64_64Key;

// The kept answer: no value yet, an empty path (absent) or the tool's path.
std::optional<std::wstring>& KeptAnswer()
{
    static std::optional<std::wstring> answer;
    return answer;
}

bool EntryExists(const std::wstring& path)
{
    const std::string utf8 = vx::NativePath::ToBytes(path);
    return !utf8.empty() && access(utf8.c_str(), F_OK) == 0;
}

bool IsExecutableFile(const std::wstring& path)
{
    const std::string utf8 = vx::NativePath::ToBytes(path);
    struct stat info;
    return !utf8.empty() && stat(utf8.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(utf8.c_str(), X_OK) == 0;
}

std::wstring ToolIn(std::wstring folder)
{
    if (!folder.empty() && (folder.back() == L'/' || folder.back() == L'\\')) folder.pop_back();
    return folder + L"/" + kToolName;
}

// The tool beside the client program, whatever the program's own name; the client's entry stands
// for the installation, so the tool itself is not looked for.
std::wstring ProbeAppPaths(const CQzRegKey& key)
{
    std::wstring client;
    if (!key.GetString(L"", client) || !EntryExists(client)) return {};
    const size_t slash = client.rfind(L'/');
    return ToolIn(slash == std::wstring::npos ? L"." : client.substr(0, slash));
}

std::wstring ProbeInstallLocation(const CQzRegKey& key)
{
    std::wstring folder;
    if (!key.GetString(L"InstallLocation", folder) || !EntryExists(folder)) return {};
    const std::wstring tool = ToolIn(folder);
    return IsExecutableFile(tool) ? tool : std::wstring();
}

std::wstring Probe()
{
    CQzRegKey key;
    // A client entry that leads nowhere settles the answer; the uninstall entries are not asked.
    if (key.Open(HKEY_LOCAL_MACHINE, kAppPathsKey, kAccess)) return ProbeAppPaths(key);
    if (!key.Open(HKEY_LOCAL_MACHINE, kUninstallKey, kAccess) && !key.Open(HKEY_LOCAL_MACHINE, kUninstallKey32, kAccess))
        return {};
    return ProbeInstallLocation(key);
}

}  // namespace

bool FindEvernoteScriptTool(wchar_t* path)
{
    auto& answer = KeptAnswer();
    if (!answer) answer = Probe();
    const bool found = !answer->empty() && answer->size() < kQzEvernotePathSize;
    if (path) {
        const std::wstring& text = found ? *answer : std::wstring();
        std::wmemcpy(path, text.c_str(), text.size() + 1);
    }
    return found;
}

void QzResetEvernoteProbe() { KeptAnswer().reset(); }
