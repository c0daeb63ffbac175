/*
 * Decides which file holds a registry root and with which permissions it is created. The override
 * variable wins for both roots; otherwise the user's root goes under the configuration folder and
 * the machine's root beside the running program. When no folder can be found, the path stays
 * empty, and RegistryFile then reads an empty root and refuses updates.
 */
#include "RegistryLocation.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace vx {

namespace {

constexpr char kOverrideVariable[] = "VELOX_REGISTRY_DIR";
constexpr char kUserFileName[] = "current-user.registry";
constexpr char kMachineFileName[] = "local-machine.registry";

// A relative value counts as unset, so the result doesn't depend on the working folder.
std::filesystem::path AbsoluteFromEnvironment(const char* variable)
{
    const char* value = std::getenv(variable);
    if (!value || value[0] != '/')
        return {};
    return value;
}

// Any non-empty setting counts, so that a test can never fall through to the user's real files.
std::filesystem::path Overridden()
{
    const char* value = std::getenv(kOverrideVariable);
    if (!value || !*value)
        return {};
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::absolute(value, error);
    // If the path can't be made absolute, it is returned as given: an empty result would send For
    // to the default folders.
    return error ? std::filesystem::path(value) : folder;
}

std::filesystem::path HomeFolder()
{
    std::filesystem::path home = AbsoluteFromEnvironment("HOME");
    if (!home.empty())
        return home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // getpwuid_r can return 0 and still find no entry, hence the separate test of found. The
    // result is copied into a path before the buffer holding its characters goes away.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
        return found->pw_dir;
    return {};
}

}  // namespace

// Shared files are readable by other users but writable only by their owner; the rest are closed
// to others.
RegistryLocation::RegistryLocation(std::filesystem::path file, bool sharedWithOtherUsers)
    : m_file(std::move(file)),
      m_folderMode(sharedWithOtherUsers ? 0755 : 0700),
      m_fileMode(sharedWithOtherUsers ? 0644 : 0600)
{
}

RegistryLocation RegistryLocation::For(RegistryRoot root)
{
    const char* fileName = root == RegistryRoot::CurrentUser ? kUserFileName : kMachineFileName;
    const std::filesystem::path overridden = Overridden();
    if (!overridden.empty())
        return RegistryLocation(overridden / fileName, false);
    if (root == RegistryRoot::CurrentUser) {
        const std::filesystem::path folder = UserConfigFolder();
        // An empty folder must stay empty, since joining it with the file name would give a path
        // relative to the working folder.
        return RegistryLocation(folder.empty() ? folder : folder / fileName, false);
    }
    const std::filesystem::path folder = ProgramFolder();
    return RegistryLocation(folder.empty() ? folder : folder / "machine" / fileName, true);
}

std::filesystem::path RegistryLocation::LockFile() const
{
    std::filesystem::path lock = m_file;
    // Appends to the whole name instead of replacing the extension: current-user.registry.lock.
    lock += ".lock";
    return lock;
}

std::filesystem::path RegistryLocation::UserConfigFolder()
{
    std::filesystem::path config = AbsoluteFromEnvironment("XDG_CONFIG_HOME");
    if (config.empty()) {
        const std::filesystem::path home = HomeFolder();
        if (home.empty())
            return {};
        config = home / ".config";
    }
    return config / "velox";
}

std::filesystem::path RegistryLocation::ProgramFolder()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program.parent_path();
}

}  // namespace vx
