/*
 * Runs one host session over a scratch folder for the whole test program and lets tests write and
 * read what the online services look up. Preferences go through the loaded host application's
 * cabinet, while settings go straight to the registry store, under one shared key in the machine's
 * or the user's root. The functions need SetUp to have run.
 */
#include "HostOnlineEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "host/HostApplication.h"
#include "host/HostSession.h"
#include "RegistryStore.h"
#include "ScratchHome.h"
#include "services/ServiceEntryInstall.h"
#include "VxTableCells.h"
#include "Registry/QzRegistryPath.h"
#include "tables/ASExtraTable.h"

namespace online {

namespace {

constexpr int kMajor = 9;
ScratchHome* gScratch = nullptr;
HostSession* gSession = nullptr;

class Environment : public ::testing::Environment {
public:
    void SetUp() override
    {
        gScratch = new ScratchHome;
        // Moved before the session starts, so that nothing it does can use the real state folder.
        gScratch->Folder().MoveHere("XDG_STATE_HOME", "state");
        InstallServiceEntries();
        gSession = new HostSession;
        ASSERT_TRUE(gSession->Start(std::getenv("VX_BIN_DIR"))) << gSession->Error();
        TheHostApplication().preferences.Initialize(kMajor);
    }
    void TearDown() override
    {
        // The preferences go while the session still runs, and the scratch folder after both.
        TheHostApplication().preferences.Destroy();
        delete gSession;
        delete gScratch;
    }
};
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new Environment);

std::wstring SettingsKey()
{
    return QzRegistryPathOf(kQzRegSettings);
}

}  // namespace

const std::filesystem::path& Scratch()
{
    return gScratch->Path();
}

Cab Preferences()
{
    return TheHostApplication().preferences.GetCab("kPreferences");
}

void SetPreferenceInt(const char* key, ASInt32 value)
{
    VX_ENTRY(gASExtraHFT, ASExtra_CabPutInt)(Preferences(), key, value);
}

ASInt32 PreferenceInt(const char* key, ASInt32 defaultValue)
{
    return VX_ENTRY(gASExtraHFT, ASExtra_CabGetInt)(Preferences(), key, defaultValue);
}

void SetMachineSetting(const wchar_t* name, const wchar_t* value)
{
    vx::RegistryStore::ForInstaller(vx::RegistryRoot::LocalMachine)
        .SetValue(SettingsKey(), name, vx::RegistryValue::FromString(value));
}

void SetUserSetting(const wchar_t* name, const wchar_t* value)
{
    vx::RegistryStore(vx::RegistryRoot::CurrentUser).SetValue(SettingsKey(), name, vx::RegistryValue::FromString(value));
}

void ClearSettings()
{
    // Deletes the key in both roots, so no setting of an earlier test remains; preferences are
    // untouched.
    vx::RegistryStore::ForInstaller(vx::RegistryRoot::LocalMachine).DeleteTree(SettingsKey());
    vx::RegistryStore(vx::RegistryRoot::CurrentUser).DeleteTree(SettingsKey());
}

std::wstring UserSetting(const wchar_t* name)
{
    // Reads the user's root alone; a value from SetMachineSetting does not show here.
    return vx::RegistryStore(vx::RegistryRoot::CurrentUser).GetString(SettingsKey(), name);
}

}  // namespace online
