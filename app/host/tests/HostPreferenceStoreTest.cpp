// The preference store over the core's cabinets in a scratch registry: migration from older
// versions' keys, sub-cabinets, and the single-preference entries.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "host/CVxAVAppPreference.h"
#include "host/CVxAVIdleProcs.h"
#include "FakeTimerSource.h"
#include "host/HostApplication.h"
#include "HostCore.h"
#include "host/PreferenceStoreSchedule.h"
#include "ReplacedEntry.h"
#include "ScratchHome.h"
#include "Registry/CQzRegKey.h"
#include "Utf8.h"
#include "VxRaise.h"
#include "VxTableCells.h"
#include "tables/ASExtraTable.h"
#include "tables/ZevaDoriEntries.h"

namespace {

// The core's cabinet entries.
#define CAB(name) VX_ENTRY(gASExtraHFT, ASExtra_##name)

bool KeyExists(const std::string& path)
{
    CQzRegKey key;
    return key.Open(HKEY_CURRENT_USER, vx::Utf8::ToWide(path, vx::Utf8Policy::Replace).c_str(), kQzKeyRead);
}

// Writes a tree with one preference under the key of a version.
void SeedVersion(int major, ASInt32 zoom)
{
    Cab root = CAB(CabNew)();
    Cab prefs = CAB(CabNew)();
    CAB(CabPutInt)(prefs, "kPrefGeneralDefaultZoom", zoom);
    CAB(CabPutCab)(root, "kPreferences", prefs);
    ASSERT_TRUE(CAB(CabStoreToRegistry)(root, CVxAVAppPreference::KeyPath(major).c_str()));
    CAB(CabDestroy)(root);
}

ASInt32 StoredZoom(int major)
{
    Cab root = CAB(CabLoadFromRegistry)(CVxAVAppPreference::KeyPath(major).c_str(), nullptr);
    Cab prefs = CAB(CabGetCab)(root, "kPreferences");
    const ASInt32 zoom = prefs ? CAB(CabGetInt)(prefs, "kPrefGeneralDefaultZoom", -1) : -1;
    CAB(CabDestroy)(root);
    return zoom;
}

class PreferenceStore : public ::testing::Test {
protected:
    void SetUp() override { core.Reset(); }

    HostCore& core = HostCore::Started();
    ScratchHome scratch;
};

TEST_F(PreferenceStore, KeyPathsOfTheCurrentAndTheOldNaming)
{
    EXPECT_EQ(CVxAVAppPreference::KeyPath(9), "Software\\Velox\\Zenit\\9.0\\Settings\\Preferences");
    EXPECT_EQ(CVxAVAppPreference::KeyPath(7), "Software\\Velox PDF\\Zenithal\\7.0\\Settings\\Preferences");
    EXPECT_EQ(CVxAVAppPreference::OlderKeyPath(9), CVxAVAppPreference::KeyPath(7));
    EXPECT_EQ(CVxAVAppPreference::OlderKeyPath(7), "");
}

TEST_F(PreferenceStore, TheVersion8KeyIsMigratedAndLeftAsItWas)
{
    SeedVersion(7, 50);
    SeedVersion(8, 125);
    EXPECT_EQ(CVxAVAppPreference::OlderKeyPath(9), CVxAVAppPreference::KeyPath(8));
    CVxAVAppPreference store;
    store.Initialize(9);
    EXPECT_EQ(CAB(CabGetInt)(store.GetCab("kPreferences"), "kPrefGeneralDefaultZoom", 0), 125);

    CAB(CabPutInt)(store.GetCab("kPreferences"), "kPrefGeneralDefaultZoom", 200);
    ASSERT_FALSE(KeyExists(CVxAVAppPreference::KeyPath(9)));
    EXPECT_TRUE(store.Store(9));
    EXPECT_EQ(StoredZoom(9), 200);
    EXPECT_EQ(StoredZoom(8), 125);
    EXPECT_TRUE(store.Destroy());
    EXPECT_FALSE(store.Destroy());
}

// Stored while the program runs, a setting is on disk; the dialogs' last-used page stays in
// memory only.
TEST_F(PreferenceStore, StoringWhileRunningLeavesTheSessionOnlyEntryOut)
{
    CVxAVAppPreference store;
    store.Initialize(9);
    CAB(CabPutInt)(store.Main(), "kPrefGeneralDefaultZoom", 150);
    CAB(CabPutInt)(store.Main(), CVxAVAppPreference::kSessionOnlyKey, 22);
    EXPECT_TRUE(store.StoreWhileRunning(9));
    EXPECT_EQ(StoredZoom(9), 150);
    Cab root = CAB(CabLoadFromRegistry)(CVxAVAppPreference::KeyPath(9).c_str(), nullptr);
    EXPECT_FALSE(CAB(CabKnown)(CAB(CabGetCab)(root, "kPreferences"), CVxAVAppPreference::kSessionOnlyKey));
    CAB(CabDestroy)(root);
    EXPECT_EQ(CAB(CabGetInt)(store.Main(), CVxAVAppPreference::kSessionOnlyKey, 0), 22);
}

// A program at rest has no store waiting: one runs within its period after the idle time that
// follows a change, once, and its own handling of the session-only entry is no change.
TEST_F(PreferenceStore, AStoreWaitsOnlyAfterAChange)
{
    CVxAVAppPreference store;
    store.Initialize(9);
    FakeTimerSource timers;
    CVxAVIdleProcs procs;
    procs.SetTimerSource(&timers);
    PreferenceStoreSchedule schedule(procs, store, 9, 1000);
    const auto idleAfterEvents = [&] {
        procs.OnIdle();
        schedule.OnIdle();
    };
    const auto period = [&] {
        if (const std::uintptr_t id = timers.IdWithPeriod(1000)) procs.OnTimer(id);
        idleAfterEvents();
    };
    // What start-up loaded is stored once.
    idleAfterEvents();
    ASSERT_EQ(timers.periods.size(), 1u);
    period();
    EXPECT_TRUE(KeyExists(CVxAVAppPreference::KeyPath(9)));
    EXPECT_TRUE(timers.periods.empty());

    const std::vector<std::pair<const char*, ASInt32>> changes = {{"kPrefGeneralDefaultZoom", 175},
                                                                  {CVxAVAppPreference::kSessionOnlyKey, 3}};
    for (const auto& [key, value] : changes) {
        idleAfterEvents();
        EXPECT_TRUE(timers.periods.empty()) << key << ": nothing changed";
        CAB(CabPutInt)(store.Main(), key, value);
        idleAfterEvents();
        EXPECT_EQ(timers.periods.size(), 1u) << key;
        period();
        EXPECT_TRUE(timers.periods.empty()) << key;
    }
    EXPECT_EQ(StoredZoom(9), 175);
    idleAfterEvents();
    EXPECT_TRUE(timers.periods.empty());
}

TEST_F(PreferenceStore, TheOldNamingOfVersion7IsAMigrationSource)
{
    SeedVersion(7, 75);
    CVxAVAppPreference store;
    store.Initialize(9);
    EXPECT_EQ(CAB(CabGetInt)(store.GetCab("kPreferences"), "kPrefGeneralDefaultZoom", 0), 75);
}

TEST_F(PreferenceStore, SubCabinetsAreMadeOnceAndKeptByTheRoot)
{
    CVxAVAppPreference store;
    store.Initialize(9);
    Cab first = store.GetCab("kLearningCenter");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(store.GetCab("kLearningCenter"), first);
    EXPECT_TRUE(core.log.empty());
}

TEST_F(PreferenceStore, AFailedLoadLeavesAnEmptyRootAndALoggedBlock)
{
    const ReplacedEntry failing(gASExtraHFT, vx::SlotCountOf(kASExtraTableSlots), ASExtra_CabLoadFromRegistry_Slot,
                                reinterpret_cast<HFTEntry>(+[](const char*, const char*) -> Cab {
                                    vx::RaiseThroughCore(0x40000001, __FILE__, __LINE__, __func__);
                                }));
    CVxAVAppPreference store;
    EXPECT_FALSE(store.Load("Software\\Velox\\Zenit\\9.0\\Settings\\Preferences", nullptr));
    EXPECT_NE(store.Root(), nullptr);
    ASSERT_EQ(core.log.size(), 1u);
    EXPECT_NE(core.log[0].find("CVxAVAppPreference::Load"), std::string::npos);
}

// The single-preference entries, reached through the table.
std::vector<std::string> gChanged;

void OnPreferenceChanged(const char* cabinet, const char* key, void*)
{
    gChanged.push_back(std::string(cabinet) + "/" + key);
}

TEST_F(PreferenceStore, ReadingOnePreferenceGivesOneWordByType)
{
    HostApplication& app = TheHostApplication();
    app.preferences.Initialize(9);
    Cab prefs = app.preferences.GetCab("kPreferences");
    CAB(CabPutBool)(prefs, "bool", 1);
    CAB(CabPutInt)(prefs, "int", -7);
    CAB(CabPutDouble)(prefs, "up", 2.9);
    CAB(CabPutDouble)(prefs, "down", -2.9);
    Cab sub = CAB(CabNew)();
    CAB(CabPutCab)(prefs, "cab", sub);

    auto get = VX_ENTRY(gZevaDoriHFT, AVAppGetPreference_Internal);
    EXPECT_EQ(get("bool"), 1);
    EXPECT_EQ(get("int"), -7);
    EXPECT_EQ(get("up"), 2);
    EXPECT_EQ(get("down"), -2);
    EXPECT_EQ(get("cab"), reinterpret_cast<intptr_t>(sub));
    EXPECT_EQ(get("missing"), 0);
    app.preferences.Destroy();
}

TEST_F(PreferenceStore, SettingStoresOnlyTheTwoFormsKeysAndAlwaysBroadcasts)
{
    HostApplication& app = TheHostApplication();
    app.preferences.Initialize(9);
    gChanged.clear();
    auto proc = reinterpret_cast<AVNotificationProc>(&OnPreferenceChanged);
    app.notifications.CreateNotification(AVAppPreferenceChanged_Selector, &gChanged, proc, nullptr);

    auto set = VX_ENTRY(gZevaDoriHFT, AVAppSetPreference_Internal);
    set("kPrefFormsHighlightFormFields", 5);
    set("kPrefGeneralDefaultZoom", 5);
    Cab prefs = app.preferences.GetCab("kPreferences");
    EXPECT_EQ(CAB(CabGetType)(prefs, "kPrefFormsHighlightFormFields"), 0);
    EXPECT_EQ(CAB(CabGetBool)(prefs, "kPrefFormsHighlightFormFields", 0), 1);
    EXPECT_FALSE(CAB(CabKnown)(prefs, "kPrefGeneralDefaultZoom"));
    EXPECT_EQ(gChanged, (std::vector<std::string>{"kPreferences/kPrefFormsHighlightFormFields",
                                                  "kPreferences/kPrefGeneralDefaultZoom"}));
    app.notifications.DestroyNotification(AVAppPreferenceChanged_Selector, &gChanged, proc, nullptr);
    app.preferences.Destroy();
}

}  // namespace
