// The host's filled slots reached through "ZevaDori" as the real core publishes it give what a
// direct call gives; slots that the host alone leaves to the rest of the program raise the general error.
#include <gtest/gtest.h>

#include <filesystem>

#include "host/CVxAVCommandIds.h"
#include "CVxException.h"
#include "host/CVxAVGeneral.h"
#include "host/HostApplication.h"
#include "HostCore.h"
#include "ScratchHome.h"
#include "VxErrors.h"
#include "VxTableCells.h"
#include "tables/CoreTable.h"
#include "tables/ZevaDoriEntries.h"

namespace fs = std::filesystem;

namespace {

class PublishedEntries : public ::testing::Test {
protected:
    // Before any call reaches the host's table through its cell.
    static void SetUpTestSuite() { HostCore::Started(); }
    static Atom AtomOf(const char* name) { return HostCore::Started().AtomOf(name); }
};

TEST_F(PublishedEntries, CommandIdsAndHitTestsAgreeWithDirectCalls)
{
    for (const char* name : {"Toogle", "Toggle", "Hand", "Selection:Copy"})
        EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVAppGetCommandIDByName_Internal)(AtomOf(name)),
                  CVxAVCommandIds::ByName(AtomOf(name)))
            << name;
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVAppGetCommandIDByName_Internal)(AtomOf("Toogle")), 111);
    const AVDevRect rect{10, 10, 50, 40};
    for (ASInt32 x : {8, 30, 52, 60})
        EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVRectHandleHitTest_Internal)(&rect, 1, x, 25),
                  AVRectHandleHitTest_Internal(&rect, 1, x, 25));
}

Atom gZoomType = 0;

Atom ZoomType(AVTool)
{
    return gZoomType;
}

TEST_F(PublishedEntries, ToolsRegisteredThroughTheTableAreTheRegistrysTools)
{
    gZoomType = AtomOf("Zoom");
    static AVToolRecord zoom;
    zoom.GetType = &ZoomType;
    VX_ENTRY(gZevaDoriHFT, AVAppRegisterTool_Internal)(&zoom);
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVAppGetToolByType_Internal)(gZoomType), &zoom);
    EXPECT_EQ(TheHostApplication().tools.GetToolByType(gZoomType), &zoom);
}

TEST_F(PublishedEntries, KnownFoldersAreCorePathNames)
{
    ScratchHome scratch;
    ASFileSys fileSys = nullptr;
    ASPathName pathName = nullptr;
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVAcquireSpecialFolderPathName_Internal)(0, 2, 1, &fileSys, &pathName), 0);
    ASSERT_NE(pathName, nullptr);
    EXPECT_EQ(fileSys, VX_ENTRY(gASHFT, AS_GetDefaultFileSys)());
    EXPECT_TRUE(fs::is_directory(scratch.UserData() / "Velox/Zenit/9.0/Preferences"));
    VX_ENTRY(gASHFT, AS_FileSysReleasePathName)(fileSys, pathName);
}

TEST_F(PublishedEntries, PreferencesLiveInTheCoresCabinetsAndTheRegistryStore)
{
    ScratchHome scratch;
    CVxAVAppPreference& store = TheHostApplication().preferences;
    store.Initialize(9);
    Cab prefs = VX_ENTRY(gZevaDoriHFT, AVAppGetPreferenceCab_Internal)("kPreferences");
    ASSERT_NE(prefs, nullptr);
    EXPECT_EQ(prefs, store.GetCab("kPreferences"));
    VX_ENTRY(gZevaDoriHFT, AVAppSetPreference_Internal)("kPrefFormsDoubleClickFormFieldOpens", 3);
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVAppGetPreference_Internal)("kPrefFormsDoubleClickFormFieldOpens"), 1);
    EXPECT_TRUE(store.Store(9));
    EXPECT_TRUE(store.Destroy());

    store.Initialize(9);
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVAppGetPreference_Internal)("kPrefFormsDoubleClickFormFieldOpens"), 1);
    store.Destroy();
}

TEST_F(PublishedEntries, EntriesWithoutTheirNeighboursStillRaiseTheGeneralError)
{
    // The preferences dialog's slot waits for its dialog.
    constexpr int kShowPreferencesSlot = vx::SlotOfEntry(kZevaDoriSlotIndex, "AVAppShowPreferences_Internal");
    try {
        reinterpret_cast<void (*)(ASInt32)>(gZevaDoriHFT.table[kShowPreferencesSlot])(0);
        ADD_FAILURE() << "slot 649 returned";
    } catch (CVxException* e) {
        EXPECT_EQ(e->GetErrorCode(), kVxErrGeneral);
    }
}

}  // namespace
