// The plug-in entry against the real core: the handshake, the procedure block and the plug-in's
// own table.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "InProcessCore.h"
#include "PIExportHFT.h"
#include "PluginDefinition.h"
#include "PluginInit.h"
#include "ReplacedEntry.h"
#include "Utilities/QzOwnerIdentity.h"
#include "VxCoreStartup.h"
#include "VxTableCells.h"
#include "tables/ASTable.h"
#include "tables/CoreTable.h"

namespace {

// The tests below compare these stubs by address and do not look at what they return.
ASInt32 Handshake() { return 1; }
ASInt32 Init() { return 2; }
ASInt32 Unload() { return 3; }
ASInt32 ExportHFTs() { return 4; }
ASInt32 ImportHFTs() { return 5; }
Atom GetName() { return 6; }
void FillInfoCab(Cab) {}
void FirstEntry() {}
void SecondEntry() {}

// PIExportHFT() is expected to put these into slots 1 and 2 of the plug-in's own table, with slot
// 0 left null.
const HFTEntry kTableEntries[] = {&FirstEntry, &SecondEntry};
constexpr const char kTableName[] = "EntryTest";

// Compared as a whole with gLookups, so a missing, repeated or reordered lookup fails the test.
// Core is not in the list because its table comes straight from the handshake record.
const std::vector<std::string> kImportedNames = {"AS",       "COS",      "PDModel", "PDFEditRead", "PDFEditWrite",
                                                 "PDSysFont", "PageContent", "ASExtra", "AVExtra", "ZevaDori",
                                                 "WIN",      "FDF",      "PDSRead", "PDSWrite"};
// The one name of the list that nobody serves here: the host's "WIN" table.
constexpr const char kUnserved[] = "WIN";

// Pairs each table name with the global cell that a handshake writes, so the tests can walk
// through the cells and name the one that fails.
const VxNamedCell kCells[] = {VX_CORE_TABLE_NAMES(VX_NAMED_CELL)};

// Only the addresses matter: three different objects make a mix-up of module, owner and window
// show.
int gModule, gOwner, gWindow;

// What the core cannot tell: the names looked up, and how often a server made its table. The
// plug-in is handed a Core table whose lookup records, and gets an "AS" table whose table
// making counts.
HFTCell gCore, gAS;
// A copy of the "AS" table with one slot replaced. After a handshake gASHFT points into this
// vector, so it must not be resized while a test runs.
std::vector<HFTEntry> gCountingAS;
std::vector<std::string> gLookups;
// Keyed by server name; a name that is not there yet reads as 0 through operator[].
std::map<std::string, int> gTablesMade;

HFT CountingHFTNew(HFTServer server, ASInt32 slotCount)
{
    // Both calls and the one below go through gAS, the unchanged table, so the counting procedure
    // does not call itself.
    ++gTablesMade[VX_ENTRY(gCore, Core_AtomToString)(VX_ENTRY(gAS, AS_HFTProviderGetName)(server))];
    return VX_ENTRY(gAS, AS_HFTNew)(server, slotCount);
}

HFT RecordingGetHFT(Atom name, ASUns32* version)
{
    // Kept as a string because the text is needed again after the lookup, to recognise "AS".
    const std::string text = VX_ENTRY(gCore, Core_AtomToString)(name);
    gLookups.push_back(text);
    HFT table = VX_ENTRY(gCore, Core_GetHFT)(name, version);
    // A failed "AS" lookup stays null, so the counting copy cannot hide a missing table.
    return text == "AS" && table ? gCountingAS.data() : table;
}

// Makes a table of four slots and fills none of them.
HFT ProvideEmpty(HFTServer server, void*) { return VX_ENTRY(gAS, AS_HFTNew)(server, 4); }

}  // namespace

// The static is built at the first call and every later call returns the same object, so a test
// can compare what the entry hands out with the procedures held here.
const PluginDefinition& ThisPlugin()
{
    static const PluginDefinition plugin{
        {&Handshake, &Init, &Unload, &ExportHFTs, &ImportHFTs, &GetName, &FillInfoCab}, kTableName, kTableEntries};
    return plugin;
}

class PluginEntryTest : public ::testing::Test {
protected:
    // The order counts: gCore and gAS must be set before PublishEmpty(), which registers its
    // server through gAS. The globals outlive the fixture, so the lookups and counts of the test
    // before are cleared here.
    void SetUp() override
    {
        gCore = m_core.Core();
        gAS = m_core.Lookup("AS");
        // Copies every slot first and then replaces only AS_HFTNew, so all other calls through the
        // copy reach the real procedures.
        gCountingAS.assign(gAS.table, gAS.table + vx::SlotCountOf(kASTableSlots));
        gCountingAS[AS_HFTNew_Slot] = reinterpret_cast<HFTEntry>(&CountingHFTNew);
        gLookups.clear();
        gTablesMade.clear();
        // With this server in place, "WIN" is the one imported name left without a table.
        PublishEmpty("ZevaDori");
        m_record.mainWindow = &gWindow;
        m_record.module = &gModule;
        m_record.ownerModule = &gOwner;
        // The plug-in gets the recording table instead of the real one; this is how its lookups
        // reach gLookups.
        m_record.coreTables = m_recordingCore.table;
        m_record.coreVersion = 0x60000;
    }

    // A server under `name` whose table has no entries.
    static void PublishEmpty(const char* name) { VX_ENTRY(gAS, AS_HFTProviderNew)(name, &ProvideEmpty, nullptr, nullptr); }
    HFT Served(const char* name) const { return m_core.Lookup(name).table; }

    // The declaration order matters: the cell below is initialised from m_core, and m_recording
    // then uses that cell, so m_core has to come first.
    InProcessCore m_core;
    HFTCell m_recordingCore = m_core.Core();
    // Puts RecordingGetHFT into the Core_GetHFT slot of the table that the record hands to the
    // plug-in.
    const ReplacedEntry m_recording{m_recordingCore, vx::SlotCountOf(kCoreTableSlots), Core_GetHFT_Slot,
                                    reinterpret_cast<HFTEntry>(&RecordingGetHFT)};
    PluginRecord m_record;
};

TEST_F(PluginEntryTest, RefusedHandshakesImportNothingAndKeepEveryVariable)
{
    // The cells are globals and may still hold what an earlier test imported, so the test compares
    // them with a snapshot and does not expect null.
    std::vector<HFTCell> before;
    for (const VxNamedCell& c : kCells) before.push_back(*c.cell);
    const ASInt32 modeBefore = PIHandshakeMode();
    void* const ownerBefore = QzGetOwnerIdentity();

    PluginRecord withoutCore = m_record;
    withoutCore.coreTables = nullptr;
    struct Case {
        ASUns32 version;
        PluginRecord* record;
    };
    // The first two cases pair a refused version with a complete record. The last two pair the
    // current version with a missing record or a record without Core tables, so each case has a
    // single reason to be refused.
    for (const Case& c : {Case{0x30000, &m_record}, Case{0, &m_record}, Case{kPIHandshakeVersion, nullptr},
                          Case{kPIHandshakeVersion, &withoutCore}})
        EXPECT_EQ(PISetupSDK(c.version, c.record), 0) << std::hex << c.version;

    EXPECT_TRUE(gLookups.empty());
    EXPECT_EQ(PIHandshakeMode(), modeBefore);
    EXPECT_EQ(QzGetOwnerIdentity(), ownerBefore);
    // Table and version are checked separately, since a refused handshake may change neither half
    // of a cell.
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(kCells[i].cell->table, before[i].table) << kCells[i].name;
        EXPECT_EQ(kCells[i].cell->version, before[i].version) << kCells[i].name;
    }
}

TEST_F(PluginEntryTest, CurrentHandshakeKeepsTheRecordAndImportsEveryTableByNameInOrder)
{
    // Nobody serves "WIN", so the loop at the end expects a null table and version 0. Without the
    // stale table and the 9, a cell that the import skipped could pass as cleared.
    gWINHFT = HFTCell{m_core.Core().table, 9};  // a stale value that the import must clear

    ASSERT_EQ(PISetupSDK(kPIHandshakeVersion, &m_record), 1);

    EXPECT_EQ(gLookups, kImportedNames);
    EXPECT_EQ(PIHandshakeMode(), kPICurrentHandshake);
    EXPECT_EQ(PIMainWindow(), &gWindow);
    EXPECT_EQ(PIModule(), &gModule);
    EXPECT_EQ(PIOwnerModule(), &gOwner);
    // The plug-in's common library registers and acquires under the plug-in's own owner.
    EXPECT_EQ(QzGetOwnerIdentity(), &gOwner);
    // The Core cell takes table and version directly from the record, here the recording table and
    // 0x60000.
    EXPECT_EQ(gCoreHFT.table, m_recordingCore.table);
    EXPECT_EQ(gCoreHFT.version, 0x60000u);
    // The counting copy can only come out of RecordingGetHFT, which shows that the import went
    // through the record's own Core_GetHFT.
    EXPECT_EQ(gASHFT.table, gCountingAS.data());
    EXPECT_EQ(gASExtraHFT.table, Served("ASExtra"));
    for (const VxNamedCell& c : kCells) {
        // False for "WIN" alone, whose cell must have neither table nor version; every other cell
        // must have both.
        const bool published = std::string(c.name) != kUnserved;
        EXPECT_EQ(c.cell->table != nullptr, published) << c.name;
        EXPECT_EQ(c.cell->version != 0, published) << c.name;
    }
}

TEST_F(PluginEntryTest, LegacyHandshakeCopiesTheBlockWithFixedVersions)
{
    // Each place in the block gets the address of its own dummy, so a table taken from the wrong
    // index shows as a different pointer. The entries themselves are null and cannot be called.
    std::array<HFTEntry, kBlockSize> dummies{};
    std::array<HFT, kBlockSize> block{};
    for (int i = 0; i < kBlockSize; ++i) block[i] = &dummies[i];
    // In this handshake coreTables points to an array of tables, not to the Core table itself.
    m_record.coreTables = block.data();
    // With 0 in the record, the 0x60000 expected for Core below cannot have come from there.
    m_record.coreVersion = 0;

    ASSERT_EQ(PISetupSDK(kPILegacyHandshakeVersion, &m_record), 1);

    EXPECT_TRUE(gLookups.empty());
    EXPECT_EQ(PIHandshakeMode(), kPILegacyHandshake);
    struct Expected {
        HFTCell* cell;
        int index;  // -1: no place in the block
        ASUns32 version;
    };
    // AS and PDModel are the two cells with version 0x70000; the others found in the block get
    // 0x60000. AVExtra and FDF have no place in it and must end with a null table and version 0.
    const Expected expected[] = {
        {&gCoreHFT, kBlockCore, 0x60000},         {&gASHFT, kBlockAS, 0x70000},
        {&gCOSHFT, kBlockCOS, 0x60000},           {&gPDModelHFT, kBlockPDModel, 0x70000},
        {&gPDFEditReadHFT, kBlockPDFEditRead, 0x60000}, {&gPDFEditWriteHFT, kBlockPDFEditWrite, 0x60000},
        {&gPDSysFontHFT, kBlockPDSysFont, 0x60000}, {&gPageContentHFT, kBlockPageContent, 0x60000},
        {&gASExtraHFT, kBlockASExtra, 0x60000},   {&gAVExtraHFT, -1, 0},
        {&gZevaDoriHFT, kBlockZevaDori, 0x60000}, {&gWINHFT, kBlockWIN, 0x60000},
        {&gFDFHFT, -1, 0},                        {&gPDSReadHFT, kBlockPDSRead, 0x60000},
        {&gPDSWriteHFT, kBlockPDSWrite, 0x60000},
    };
    for (const Expected& e : expected) {
        // For AVExtra the index is -1, so null is expected and the block is not read at -1.
        EXPECT_EQ(e.cell->table, e.index < 0 ? nullptr : block[e.index]) << e.index;
        EXPECT_EQ(e.cell->version, e.version) << e.index;
    }
}

TEST_F(PluginEntryTest, MainWritesTheSevenProceduresInOrder)
{
    PIProcedureBlock block;
    ASSERT_EQ(VeloxPlugInMain(&block), 1);
    // The expected values come from the definition itself, so the test holds whichever procedures
    // ThisPlugin() names.
    const PIProcedureBlock& mine = ThisPlugin().procedures;
    EXPECT_EQ(block.handshake, mine.handshake);
    EXPECT_EQ(block.init, mine.init);
    EXPECT_EQ(block.unload, mine.unload);
    EXPECT_EQ(block.exportHFTs, mine.exportHFTs);
    EXPECT_EQ(block.importHFTs, mine.importHFTs);
    EXPECT_EQ(block.getName, mine.getName);
    EXPECT_EQ(block.fillInfoCab, mine.fillInfoCab);
    // Without a block to fill, the entry must report failure with 0.
    EXPECT_EQ(VeloxPlugInMain(nullptr), 0);
}

TEST_F(PluginEntryTest, OwnTableIsMadeOnceWithItsEntriesAndGoesWithItsServer)
{
    // The handshake comes first because it fills the Core and "AS" cells that the calls below go
    // through.
    ASSERT_EQ(PISetupSDK(kPIHandshakeVersion, &m_record), 1);

    HFT table = PIExportHFT();
    ASSERT_NE(table, nullptr);
    // The entries start at slot 1: kTableEntries[0] is table[1] and kTableEntries[1] is table[2].
    EXPECT_EQ(table[0], nullptr);
    EXPECT_EQ(table[1], &FirstEntry);
    EXPECT_EQ(table[2], &SecondEntry);
    EXPECT_EQ(PIOwnTable().table, table);
    EXPECT_EQ(PIOwnTable().version, 0x60000u);

    ASUns32 version = 0;
    const Atom name = VX_ENTRY(gCoreHFT, Core_AtomFromString)(kTableName);
    // A lookup by name must give the very table that PIExportHFT() returned. The count of 1 below
    // then shows that the lookup did not make a second one.
    EXPECT_EQ(VX_ENTRY(gCoreHFT, Core_GetHFT)(name, &version), table);
    EXPECT_EQ(gTablesMade[kTableName], 1);

    // Must both clear the plug-in's own cell and remove the server, so that the same atom finds
    // nothing afterwards.
    PIDestroyHFTProvider();
    EXPECT_EQ(PIOwnTable().table, nullptr);
    EXPECT_EQ(VX_ENTRY(gCoreHFT, Core_GetHFT)(name, &version), nullptr) << "the server went";
}

TEST_F(PluginEntryTest, OwnTableIsNotTakenFromAnotherServerOfTheSameName)
{
    ASSERT_EQ(PISetupSDK(kPIHandshakeVersion, &m_record), 1);
    // The name is taken after the handshake but before the export, so PIExportHFT() meets a
    // foreign server and must return null rather than that server's table.
    PublishEmpty(kTableName);

    EXPECT_EQ(PIExportHFT(), nullptr);
    EXPECT_EQ(gTablesMade[kTableName], 0) << "the other server's table is not even made";
}
