// The host over the real core: host tables and errors across modules.
#include <gtest/gtest.h>
#include <dlfcn.h>

#include <cstdlib>
#include <set>
#include <stdexcept>

#include "CVxException.h"
#include "host/CoreBinding.h"
#include "host/HostSession.h"
#include "host/HostStubEntries.h"
#include "host/HostTables.h"
#include "RaisedCoreCode.h"
#include "TestPaths.h"
#include "VxErrors.h"
#include "VxGuard.h"
#include "tables/ASTable.h"
#include "tables/CoreTable.h"
#include "tables/WinSlots.h"
#include "tables/ZevaDoriSlots.h"

namespace {

// One session serves the whole run, so a test that changes the host tables or their entries has to
// put them back for the tests after it.
HostSession* gSession = nullptr;

// Only its address is used, as a value that no real entry can have.
void HostSessionMarker() {}
// Carries the name of a listed entry because VX_SET_HOST_ENTRY is given that one name for both the
// entry and the function to put there.
void AVRibbonElementDestroy_Internal(void*) {}

class RealCoreEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        gSession = new HostSession;
        // A fatal failure in an environment's SetUp keeps googletest from running the tests, so
        // none of them meets null tables.
        ASSERT_TRUE(gSession->Start(std::getenv("VX_BIN_DIR"))) << gSession->Error();
    }
    void TearDown() override { delete gSession; }
};
// Initialised before main runs, so the environment is known by the time the tests start.
// Googletest owns the object; do not delete it.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new RealCoreEnvironment);

std::set<int> FilledSlots(std::span<const VxSlotName> names)
{
    std::set<int> slots;
    for (const VxSlotName& s : names) slots.insert(s.slot);
    return slots;
}

TEST(HostTables, EveryListedSlotHasAnEntryAndEveryOtherSlotIsNull)
{
    struct TableCase {
        HFTCell* cell;
        int slotCount;
        std::set<int> filled;
    };
    const TableCase cases[] = {{&gZevaDoriHFT, kZevaDoriSlotCount, FilledSlots(kZevaDoriSlotNames)},
                               {&gWINHFT, kWinSlotCount, FilledSlots(kWinSlotNames)}};
    for (const TableCase& t : cases) {
        ASSERT_NE(t.cell->table, nullptr);
        EXPECT_NE(t.cell->version, 0u);
        // Walks all the slots and not just the listed ones, so an entry that landed in an unlisted
        // slot fails as well.
        for (int slot = 0; slot < t.slotCount; ++slot)
            EXPECT_EQ(t.cell->table[slot] != nullptr, t.filled.count(slot) == 1) << "slot " << slot;
    }
}

TEST(HostTables, LookingATableUpAgainGivesTheTableBuiltFirst)
{
    const HFT first = gZevaDoriHFT.table;
    const HFTEntry before = ZevaDoriEntries().EntryAt(9);
    auto marker = reinterpret_cast<HFTEntry>(&HostSessionMarker);
    // Changes the entry after the table was built. A lookup that built the table anew would show
    // the marker in slot 9.
    ZevaDoriEntries().SetEntry("AVAppGetName_Internal", marker);
    ASUns32 version = 0;
    const HFT again = LookUpTableByName("ZevaDori", &version);
    // Put back before anything is checked, since a later test builds the tables from these entries
    // again.
    ZevaDoriEntries().SetEntry("AVAppGetName_Internal", before);
    EXPECT_EQ(again, first);
    EXPECT_EQ(version, gZevaDoriHFT.version);
    EXPECT_NE(again[9], marker) << "the table was built again";
}

TEST(HostTables, StubsAnswerAsListed)
{
    const HFT table = gZevaDoriHFT.table;
    EXPECT_EQ(reinterpret_cast<intptr_t (*)()>(table[37])(), 0);
    // RaisedCode answers 0 when the call raised nothing, so slots 38 and 723 must return quietly.
    EXPECT_EQ(RaisedCode(table[38]), 0);
    EXPECT_EQ(RaisedCode(table[723]), 0);
    // The stand-in of an entry that a program leaves out raises rather than being a null call.
    EXPECT_EQ(RaisedCode(reinterpret_cast<HFTEntry>(&HostEntryNotBuilt)), kVxErrGeneral);
}

TEST(HostTables, AnEntryInSeveralSlotsIsTheSameInEach)
{
    // One listed name stands in all eleven of these slots, so setting that entry once has to fill
    // each of them.
    const int slots[] = {580, 587, 591, 593, 595, 599, 605, 667, 696, 787, 867};
    // A table of the test's own, so the marker never gets into the one the session published.
    HostEntryTable entries("ZevaDori", kZevaDoriSlotCount, kZevaDoriSlotNames);
    VX_SET_HOST_ENTRY(entries, AVRibbonElementDestroy_Internal);
    const auto marker = reinterpret_cast<HFTEntry>(&AVRibbonElementDestroy_Internal);
    std::vector<HFTEntry> built(kZevaDoriSlotCount);
    entries.FillTable(built.data());
    for (int slot : slots) {
        EXPECT_EQ(built[slot], marker) << "slot " << slot;
        EXPECT_EQ(gZevaDoriHFT.table[slot], gZevaDoriHFT.table[slots[0]]) << "slot " << slot;
    }
    EXPECT_NE(built[581], marker);
    // An unknown name throws and is not ignored, so a misspelt entry cannot quietly leave its slot
    // unfilled.
    EXPECT_THROW(entries.SetEntry("AVNoSuchEntry_Internal", marker), std::invalid_argument);
}

TEST(HostTables, AServerOfAnotherNameGetsNoTableAndFreesNothing)
{
    // Uses the host's own provide and destroy procedures under a name they do not know: providing
    // must give null, and destroying this server must leave the two real tables alone.
    HFTServer other = VX_ENTRY(gASHFT, AS_HFTProviderNew)("NotAHostTable", &ProvideHostTable, &DestroyHostTable, nullptr);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(LookUpTableByName("NotAHostTable", nullptr), nullptr);
    VX_ENTRY(gASHFT, AS_HFTProviderDestroy)(other);
    EXPECT_EQ(LookUpTableByName("ZevaDori", nullptr), gZevaDoriHFT.table);
    EXPECT_EQ(LookUpTableByName("WIN", nullptr), gWINHFT.table);
}

TEST(HostTables, DestroyingClearsCellsAndServersAndPublishingBuildsAgain)
{
    DestroyHostTables();
    for (HFTCell* cell : {&gZevaDoriHFT, &gWINHFT}) {
        EXPECT_EQ(cell->table, nullptr);
        EXPECT_EQ(cell->version, 0u);
    }
    ASUns32 version = 1;
    EXPECT_EQ(LookUpTableByName("ZevaDori", &version), nullptr);
    EXPECT_EQ(LookUpTableByName("WIN", nullptr), nullptr);

    // The tests that follow need the tables, so this also undoes the destruction above.
    PublishHostTables();
    ASSERT_NE(gZevaDoriHFT.table, nullptr);
    ASSERT_NE(gWINHFT.table, nullptr);
    EXPECT_EQ(gZevaDoriHFT.table[0], nullptr);
    EXPECT_NE(gZevaDoriHFT.table[1], nullptr);
}

TEST(CoreSession, BindingFeedsTheGuardLogAndTheCachedEntries)
{
    EXPECT_EQ(gCoreBinding.form, kRootTableForm);
    EXPECT_EQ(gCoreHFT.version, 0x60000u);
    EXPECT_EQ(MissingRequiredCoreTable(), nullptr);
    // The guard's sink is the core's own entry, so what the guard logs goes to the core's
    // exception log.
    EXPECT_EQ(vx::ExceptionLogSink(), VX_ENTRY(gCoreHFT, Core_WriteExceptionLog));
    EXPECT_EQ(gCoreBinding.registerNotification, VX_ENTRY(gAVExtraHFT, AVExtra_RegisterNotification));
    EXPECT_EQ(gCoreBinding.unregisterNotification, VX_ENTRY(gAVExtraHFT, AVExtra_UnregisterNotification));
    EXPECT_EQ(gCoreBinding.initialize, VX_ENTRY(gAVExtraHFT, AVExtra_Initialize));
}

TEST(CoreSession, ACoreErrorIsCaughtInTheProgramAndInAPlugIn)
{
    try {
        // The core raises by throwing a pointer, so the handler catches CVxException* and not a
        // reference. The line after this call is reached only if the raise returned.
        VX_ENTRY(gCoreHFT, Core_RaiseError)(kVxErrBadParameter, __FILE__, __LINE__, __func__);
        ADD_FAILURE() << "Core_RaiseError returned";
    } catch (CVxException* e) {
        EXPECT_EQ(e->GetErrorCode(), kVxErrBadParameter);
        EXPECT_EQ(VX_ENTRY(gCoreHFT, Core_GetCurrentErrorCode)(), kVxErrBadParameter);
    }

    // RTLD_LOCAL keeps the library's symbols to itself, so the exception is raised and caught
    // there in a module with a scope of its own.
    void* plugIn = dlopen(vxtest::BuildPath(RAISING_PLUGIN_PATH).c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(plugIn, nullptr) << dlerror();
    auto raiseAndCatch = reinterpret_cast<ASErrorCode (*)(HFT, ASErrorCode)>(dlsym(plugIn, "RaiseAndCatch"));
    ASSERT_NE(raiseAndCatch, nullptr);
    // The library gets the core's table as an argument and answers with the code it caught. A
    // different code is used from the one above, so a leftover error cannot pass for it.
    EXPECT_EQ(raiseAndCatch(gCoreHFT.table, kVxErrBadRecord), kVxErrBadRecord);
    dlclose(plugIn);
}

}  // namespace
