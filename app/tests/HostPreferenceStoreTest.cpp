// The preference store over the core's cabinets in a scratch registry: migration from older
// versions' keys, sub-cabinets, and the single-preference entries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CVxAVAppPreference.h"
#include "HostApplication.h"
#include "HostFakeCore.h"
#include "ScratchFolder.h"
#include "Utilities/CQzRegKey.h"
#include "Utf8.h"
#include "VxTableCells.h"
#include "cabinet/CabinetEntries.h"
#include "tables/ASExtraTable.h"
#include "tables/ZevaDoriEntries.h"

namespace {

template <typename Proc>
HFTEntry Entry(Proc proc)
{
    return reinterpret_cast<HFTEntry>(proc);
}

// Serves the core's own cabinets through the fake "ASExtra" table.
void ServeCabinets(HostFakeCore& core)
{
    using namespace vx::core;
    // The slots take the real cabinet functions, so a handle made by calling them directly also
    // works in code that goes through the table. The fake's text entries stay in place beside
    // them.
    HFTEntry* t = core.asExtra;
    t[ASExtra_CabNew_Slot] = Entry(&ASExtra_CabNew);
    t[ASExtra_CabDestroy_Slot] = Entry(&ASExtra_CabDestroy);
    t[ASExtra_CabKnown_Slot] = Entry(&ASExtra_CabKnown);
    t[ASExtra_CabGetType_Slot] = Entry(&ASExtra_CabGetType);
    t[ASExtra_CabGetBool_Slot] = Entry(&ASExtra_CabGetBool);
    t[ASExtra_CabPutBool_Slot] = Entry(&ASExtra_CabPutBool);
    t[ASExtra_CabGetInt_Slot] = Entry(&ASExtra_CabGetInt);
    t[ASExtra_CabPutInt_Slot] = Entry(&ASExtra_CabPutInt);
    t[ASExtra_CabGetDouble_Slot] = Entry(&ASExtra_CabGetDouble);
    t[ASExtra_CabGetAtom_Slot] = Entry(&ASExtra_CabGetAtom);
    t[ASExtra_CabGetText_Slot] = Entry(&ASExtra_CabGetText);
    t[ASExtra_CabGetCab_Slot] = Entry(&ASExtra_CabGetCab);
    t[ASExtra_CabPutCab_Slot] = Entry(&ASExtra_CabPutCab);
    t[ASExtra_CabGetKind4Value_Slot] = Entry(&ASExtra_CabGetKind4Value);
    t[ASExtra_CabGetKind10Value_Slot] = Entry(&ASExtra_CabGetKind10Value);
    t[ASExtra_CabLoadFromRegistry_Slot] = Entry(&ASExtra_CabLoadFromRegistry);
    t[ASExtra_CabStoreToRegistry_Slot] = Entry(&ASExtra_CabStoreToRegistry);
}

bool KeyExists(const std::string& path)
{
    CQzRegKey key;
    return key.Open(HKEY_CURRENT_USER, vx::Utf8::ToWide(path, vx::Utf8Policy::Replace).c_str(), kQzKeyRead);
}

// Writes a tree with one preference under the key of a version.
void SeedVersion(int major, ASInt32 zoom)
{
    using namespace vx::core;
    // Only the root is destroyed at the end, because prefs belongs to it once CabPutCab has put it
    // in.
    Cab root = ASExtra_CabNew();
    Cab prefs = ASExtra_CabNew();
    ASExtra_CabPutInt(prefs, "kPrefGeneralDefaultZoom", zoom);
    ASExtra_CabPutCab(root, "kPreferences", prefs);
    ASSERT_TRUE(ASExtra_CabStoreToRegistry(root, CVxAVAppPreference::KeyPath(major).c_str()));
    ASExtra_CabDestroy(root);
}

// Loads the key afresh, so it sees what was written, not what a store holds in memory; -1 stands
// for a missing cabinet as well as a missing preference.
ASInt32 StoredZoom(int major)
{
    using namespace vx::core;
    Cab root = ASExtra_CabLoadFromRegistry(CVxAVAppPreference::KeyPath(major).c_str(), nullptr);
    Cab prefs = ASExtra_CabGetCab(root, "kPreferences");
    const ASInt32 zoom = prefs ? ASExtra_CabGetInt(prefs, "kPrefGeneralDefaultZoom", -1) : -1;
    ASExtra_CabDestroy(root);
    return zoom;
}

// Members are built before SetUp runs, so the table cell already points at core.asExtra when the
// cabinet slots are added. In reverse, core is destroyed before scratch.
class PreferenceStore : public ::testing::Test {
protected:
    void SetUp() override { ServeCabinets(core); }

    ScratchFolder scratch;
    HostFakeCore core;
};

TEST_F(PreferenceStore, KeyPathsOfTheCurrentAndTheOldNaming)
{
    EXPECT_EQ(CVxAVAppPreference::KeyPath(9), "Software\\Velox\\Zenit\\9.0\\Settings\\Preferences");
    EXPECT_EQ(CVxAVAppPreference::KeyPath(7), "Software\\Velox PDF\\Zenithal\\7.0\\Settings\\Preferences");
    // With no version 8 key present the answer for 9 is version 7's path; the next test seeds 8
    // and gets that instead, so the result depends on which keys exist.
    EXPECT_EQ(CVxAVAppPreference::OlderKeyPath(9), CVxAVAppPreference::KeyPath(7));
    EXPECT_EQ(CVxAVAppPreference::OlderKeyPath(7), "");
}

TEST_F(PreferenceStore, TheVersion8KeyIsMigratedAndLeftAsItWas)
{
    // Different values show the source: 125 can only come from version 8, so the newer of the two
    // old keys wins over version 7's 50.
    SeedVersion(7, 50);
    SeedVersion(8, 125);
    EXPECT_EQ(CVxAVAppPreference::OlderKeyPath(9), CVxAVAppPreference::KeyPath(8));
    CVxAVAppPreference store;
    store.Initialize(9);
    EXPECT_EQ(vx::core::ASExtra_CabGetInt(store.GetCab("kPreferences"), "kPrefGeneralDefaultZoom", 0), 125);

    vx::core::ASExtra_CabPutInt(store.GetCab("kPreferences"), "kPrefGeneralDefaultZoom", 200);
    // Initialize has migrated in memory only: key 9 appears with Store, which writes the changed
    // 200 and leaves 125 under version 8.
    ASSERT_FALSE(KeyExists(CVxAVAppPreference::KeyPath(9)));
    EXPECT_TRUE(store.Store(9));
    EXPECT_EQ(StoredZoom(9), 200);
    EXPECT_EQ(StoredZoom(8), 125);
    EXPECT_TRUE(store.Destroy());
    EXPECT_FALSE(store.Destroy());
}

TEST_F(PreferenceStore, TheOldNamingOfVersion7IsAMigrationSource)
{
    SeedVersion(7, 75);
    CVxAVAppPreference store;
    store.Initialize(9);
    EXPECT_EQ(vx::core::ASExtra_CabGetInt(store.GetCab("kPreferences"), "kPrefGeneralDefaultZoom", 0), 75);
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
    // The plus turns the lambda into a plain function pointer, which Entry's cast needs; the
    // return type is spelled out because the body never returns a Cab.
    core.asExtra[ASExtra_CabLoadFromRegistry_Slot] = Entry(+[](const char*, const char*) -> Cab {
        CVxException::Throw(0x40000001);
    });
    CVxAVAppPreference store;
    EXPECT_FALSE(store.Load("Software\\Velox\\Zenit\\9.0\\Settings\\Preferences", nullptr));
    EXPECT_NE(store.Root(), nullptr);
    ASSERT_EQ(core.log.size(), 1u);
    EXPECT_NE(core.log[0].find("CVxAVAppPreference::Load"), std::string::npos);
}

// The single-preference entries, reached through the table.
std::vector<std::string> gChanged;

// The reinterpret_cast below hides this signature from the compiler, so its parameters must match
// what a preference broadcast passes.
void OnPreferenceChanged(const char* cabinet, const char* key, void*)
{
    gChanged.push_back(std::string(cabinet) + "/" + key);
}

TEST_F(PreferenceStore, ReadingOnePreferenceGivesOneWordByType)
{
    // Must come before VX_ENTRY, which looks the entries up in the gZevaDoriHFT cell.
    core.PublishHostEntries();
    HostApplication& app = TheHostApplication();
    app.preferences.Initialize(9);
    Cab prefs = app.preferences.GetCab("kPreferences");
    using namespace vx::core;
    ASExtra_CabPutBool(prefs, "bool", 1);
    ASExtra_CabPutInt(prefs, "int", -7);
    ASExtra_CabPutDouble(prefs, "up", 2.9);
    ASExtra_CabPutDouble(prefs, "down", -2.9);
    Cab sub = ASExtra_CabNew();
    ASExtra_CabPutCab(prefs, "cab", sub);

    auto get = VX_ENTRY(gZevaDoriHFT, AVAppGetPreference_Internal);
    EXPECT_EQ(get("bool"), 1);
    EXPECT_EQ(get("int"), -7);
    // Doubles are cut toward zero: 2.9 gives 2 and -2.9 gives -2, where rounding would give 3 and
    // -3. A missing key gives 0, so the word alone cannot tell it from a stored 0.
    EXPECT_EQ(get("up"), 2);
    EXPECT_EQ(get("down"), -2);
    EXPECT_EQ(get("cab"), reinterpret_cast<intptr_t>(sub));
    EXPECT_EQ(get("missing"), 0);
    // The application is no member of the fixture, so its preferences are released here and not by
    // the fixture's teardown.
    app.preferences.Destroy();
}

TEST_F(PreferenceStore, SettingStoresOnlyTheTwoFormsKeysAndAlwaysBroadcasts)
{
    core.PublishHostEntries();
    HostApplication& app = TheHostApplication();
    app.preferences.Initialize(9);
    gChanged.clear();
    auto proc = reinterpret_cast<AVNotificationProc>(&OnPreferenceChanged);
    // The address of gChanged serves as an identifying pointer; the same four arguments go to
    // DestroyNotification at the end, so that the callback does not stay registered for later
    // tests.
    app.notifications.CreateNotification(AVAppPreferenceChanged_Selector, &gChanged, proc, nullptr);

    auto set = VX_ENTRY(gZevaDoriHFT, AVAppSetPreference_Internal);
    set("kPrefFormsHighlightFormFields", 5);
    set("kPrefGeneralDefaultZoom", 5);
    Cab prefs = app.preferences.GetCab("kPreferences");
    // The 5 is stored as a boolean: its type reads 0 and its value 1. The zoom key is not stored
    // at all, yet both calls appear in gChanged, in the order they were made.
    EXPECT_EQ(vx::core::ASExtra_CabGetType(prefs, "kPrefFormsHighlightFormFields"), 0);
    EXPECT_EQ(vx::core::ASExtra_CabGetBool(prefs, "kPrefFormsHighlightFormFields", 0), 1);
    EXPECT_FALSE(vx::core::ASExtra_CabKnown(prefs, "kPrefGeneralDefaultZoom"));
    EXPECT_EQ(gChanged, (std::vector<std::string>{"kPreferences/kPrefFormsHighlightFormFields",
                                                  "kPreferences/kPrefGeneralDefaultZoom"}));
    app.notifications.DestroyNotification(AVAppPreferenceChanged_Selector, &gChanged, proc, nullptr);
    app.preferences.Destroy();
}

}  // namespace
