/*
 * Checks the life of the core from its exports: start, refusal, second start, the tables it
 * publishes, and restart. A CoreSession starts the core and ends it when it leaves scope, so each
 * test that needs a running core holds one for its whole length. The tests without a session rely
 * on no core running at that moment. Tables are reached both by name and through the block of
 * tables, and the two ways must give the same pointers.
 */
#include <gtest/gtest.h>

#include "CVxException.h"
#include "CoreSession.h"
#include "VxErrors.h"
#include "tables/ASExtraTable.h"
#include "tables/ASTable.h"
#include "tables/AVExtraTable.h"
#include "tables/CoreTable.h"
#include "tables/PDModelTable.h"

TEST(CoreStartup, WithoutInitializeAppNothingIsProvidedAndTerminateIsHarmless)
{
    EXPECT_EQ(ProvideCoreHFT2(), nullptr);
    EXPECT_EQ(ProvideCoreHFT(), nullptr);
    EXPECT_EQ(TerminateApp(nullptr), 0);
}

TEST(CoreStartup, RefusesARecordOfAnotherSize)
{
    VxCoreStartupRecord record;
    record.size = 20;
    // InitializeApp answers 0 for a refusal and 1 for success, and raises nothing here. The check
    // that follows shows that the refused call left no core behind.
    EXPECT_EQ(InitializeApp(&record), 0);
    EXPECT_EQ(ProvideCoreHFT2(), nullptr);
}

TEST(CoreStartup, SecondInitializeKeepsTheRunningCore)
{
    CoreSession session;
    VxCoreStartupRecord record;
    EXPECT_EQ(InitializeApp(&record), 1);
    // The second call reports success yet leaves the table pointer as it was, so cells bound
    // earlier stay valid.
    EXPECT_EQ(ProvideCoreHFT2(), session.core.table);
}

TEST(CoreStartup, PublishesItsTablesWithTheirVersionsAndFilledSlots)
{
    CoreSession session;
    ASSERT_NE(session.core.table, nullptr);
    // Slot 0 holds no entry in these tables; the entries start after it.
    EXPECT_EQ(session.core.table[0], nullptr);
    for (int slot : kCoreTableSlots) EXPECT_NE(session.core.table[slot], nullptr) << "Core slot " << slot;

    struct Expected {
        const char* name;
        ASUns32 version;
    };
    // The lookup gives the version along with the table, and both are compared, for example
    // 0x70000 for "AS" and 0x60000 for "AVExtra".
    for (Expected e : {Expected{"AS", 0x70000}, {"PDModel", 0x70000}, {"AVExtra", 0x60000}, {"ASExtra", 0x60000}}) {
        HFTCell cell = session.Lookup(e.name);
        ASSERT_NE(cell.table, nullptr) << e.name;
        EXPECT_EQ(cell.version, e.version) << e.name;
        EXPECT_EQ(cell.table[0], nullptr) << e.name;
    }
    for (int slot : kASTableSlots) EXPECT_NE(session.as.table[slot], nullptr) << "AS slot " << slot;
    HFTCell asExtra = session.Lookup("ASExtra");
    for (int slot : kASExtraTableSlots) EXPECT_NE(asExtra.table[slot], nullptr) << "ASExtra slot " << slot;
    for (int slot : kAVExtraTableSlots) EXPECT_NE(session.avExtra.table[slot], nullptr);
    // For this table two slots stand as a sample, while the tables above are checked over their
    // whole slot lists.
    for (int slot : {PDModel_DocOpen_Slot, PDModel_PageDrawWithParams_Slot})
        EXPECT_NE(session.pdModel.table[slot], nullptr);
}

TEST(CoreStartup, TextEntriesOfTheTextLibraryServeThroughASExtraAndRaiseCoreErrors)
{
    CoreSession session;
    HFTCell asExtra = session.Lookup("ASExtra");
    ASText text = VX_ENTRY(asExtra, ASExtra_TextFromUnicode)(L"Zenit", 1);
    // The text is made from wide characters and read back as bytes, so this passes through the
    // conversion in both directions.
    EXPECT_STREQ(VX_ENTRY(asExtra, ASExtra_TextGetString)(text, 0), "Zenit");
    VX_ENTRY(asExtra, ASExtra_TextDestroy)(text);
    // A null string has to raise the core's code, and the next line finds that code in the core's
    // own state.
    EXPECT_EQ(RaisedCode([&] { VX_ENTRY(asExtra, ASExtra_TextFromUnicode)(nullptr, 1); }), kVxErrBadParameter);
    EXPECT_EQ(VX_ENTRY(session.core, Core_GetCurrentErrorCode)(), kVxErrBadParameter);
}

TEST(CoreStartup, AVExtraLooksUpWithoutAVersionWord)
{
    CoreSession session;
    // The version pointer is optional: null is accepted and the table is still returned.
    HFT table = VX_ENTRY(session.core, Core_GetHFT)(session.AtomOf("AVExtra"), nullptr);
    EXPECT_EQ(table, session.avExtra.table);
}

TEST(CoreStartup, BlockCarriesTheCoreTablesAtTheirIndexes)
{
    CoreSession session;
    HFT* block = ProvideCoreHFT();
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block[kBlockCore], session.core.table);
    EXPECT_EQ(block[kBlockAS], session.as.table);
    EXPECT_EQ(block[kBlockPDModel], session.pdModel.table);
    EXPECT_EQ(block[kBlockASExtra], session.Lookup("ASExtra").table);
    EXPECT_EQ(block[kBlockCOS], session.Lookup("COS").table);
    // An index with no table behind it holds null, so a reader of the block must test the pointer
    // first.
    EXPECT_EQ(block[kBlockZevaDori], nullptr);
}

TEST(CoreStartup, RestartsAfterTerminate)
{
    { CoreSession first; }
    // The first session has ended with its block by now, so this one has to start a new core and
    // publish the tables again.
    CoreSession second;
    EXPECT_NE(second.as.table, nullptr);
    EXPECT_NE(second.pdModel.table, nullptr);
}
