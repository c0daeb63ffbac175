/*
 * Checks which file each registry root maps to and with what permissions, as decided by
 * environment variables. Each case sets the variables through scoped objects, asks
 * RegistryLocation for the path and lets the objects restore the environment. No registry file is
 * opened.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <optional>

#include "RegistryLocation.h"

using vx::RegistryLocation;
using vx::RegistryRoot;

namespace {

// Sets or clears one variable for the length of a test and puts it back afterwards.
class EnvironmentSetting {
public:
    // A null value clears the variable. The name is kept as a pointer and must outlive the object,
    // as the string literals used here do.
    EnvironmentSetting(const char* name, const char* value) : m_name(name)
    {
        // Copied at once, since setenv may invalidate the pointer that getenv returned.
        if (const char* old = std::getenv(name))
            m_old = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~EnvironmentSetting() { m_old ? setenv(m_name, m_old->c_str(), 1) : unsetenv(m_name); }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

// A null folder means that its variable is unset for the case.
struct LocationCase {
    const char* overrideFolder;
    const char* configHome;
    const char* home;
    RegistryRoot root;
    std::string expected;
};

TEST(RegistryLocationTest, RootsLiveWhereTheDesignPutsThem)
{
    const std::string programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
    const std::string currentFolder = std::filesystem::current_path().string();
    // The override wins for both roots, then XDG_CONFIG_HOME, then .config under HOME for the
    // user's root. A relative override is resolved against the current folder, whereas a relative
    // XDG_CONFIG_HOME is ignored. The machine root looks at neither and lies beside the
    // executable.
    const LocationCase cases[] = {
        {"/scratch", "/cfg", "/home/u", RegistryRoot::CurrentUser, "/scratch/current-user.registry"},
        {"/scratch", "/cfg", "/home/u", RegistryRoot::LocalMachine, "/scratch/local-machine.registry"},
        {"relative", nullptr, "/home/u", RegistryRoot::CurrentUser, currentFolder + "/relative/current-user.registry"},
        {nullptr, "/cfg", "/home/u", RegistryRoot::CurrentUser, "/cfg/velox/current-user.registry"},
        {nullptr, "not/absolute", "/home/u", RegistryRoot::CurrentUser, "/home/u/.config/velox/current-user.registry"},
        {nullptr, nullptr, "/home/u", RegistryRoot::CurrentUser, "/home/u/.config/velox/current-user.registry"},
        {nullptr, "/cfg", "/home/u", RegistryRoot::LocalMachine, programFolder + "/machine/local-machine.registry"},
    };
    for (const LocationCase& c : cases) {
        // These live for one pass of the loop, so each case starts from the original environment.
        const EnvironmentSetting overrideFolder("VELOX_REGISTRY_DIR", c.overrideFolder);
        const EnvironmentSetting configHome("XDG_CONFIG_HOME", c.configHome);
        const EnvironmentSetting home("HOME", c.home);
        EXPECT_EQ(RegistryLocation::For(c.root).File().string(), c.expected) << c.expected;
    }
}

TEST(RegistryLocationTest, MachineFilesAreReadableByOtherUsersUnlessMoved)
{
    // The modes below hold for the default places, so an override inherited from the caller must
    // be cleared first.
    const EnvironmentSetting unmoved("VELOX_REGISTRY_DIR", nullptr);
    EXPECT_EQ(RegistryLocation::For(RegistryRoot::LocalMachine).FileMode(), 0644u);
    EXPECT_EQ(RegistryLocation::For(RegistryRoot::CurrentUser).FileMode(), 0600u);
    EXPECT_EQ(RegistryLocation::For(RegistryRoot::CurrentUser).FolderMode(), 0700u);
}

}  // namespace
