/*
 * Loads fake core libraries with dlopen and checks how the host fills its global table cells from
 * them. The fixture clears the cells and the binding state first; the tests of the two table forms
 * then call initialize, provide and terminate on the library in that order. What the library saw
 * comes back through a report it exports, which lives in the library's own memory and can be read
 * only while it is loaded. The last test goes through HostSession instead and checks the error
 * text it leaves.
 */
#include <gtest/gtest.h>
#include <dlfcn.h>

#include <filesystem>

#include "host/CoreBinding.h"
#include "FakeCoreReport.h"
#include "host/HostSession.h"
#include "host/PlugInTableCells.h"
#include "ScratchFolder.h"
#include "TestPaths.h"

namespace {

class CoreBindingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
// The cells are globals of the whole test program, so a table bound by an earlier test would
// otherwise still be there and hide a cell that this test's binding failed to set.
#define VX_RESET_CELL(name) g##name##HFT = HFTCell{};
        VX_CORE_TABLE_NAMES(VX_RESET_CELL)
        VX_PLUGIN_TABLE_NAMES(VX_RESET_CELL)
#undef VX_RESET_CELL
        gCoreBinding = CoreBindingState{};
    }
    void TearDown() override
    {
        // A test that does not call Load leaves the handle null.
        if (m_library) dlclose(m_library);
    }

    void* Load(const std::string& path)
    {
        // RTLD_LOCAL keeps the library's exports out of the global scope, since the fakes export
        // the same names. RTLD_NOW makes an unresolved symbol fail here and not at a later call.
        m_library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        EXPECT_NE(m_library, nullptr) << dlerror();
        return m_library;
    }
    FakeCoreReport& Report()
    {
        // Needs a fake core loaded by Load. The reference is to the library's live report, so it
        // shows calls made after it was taken.
        auto get = reinterpret_cast<FakeCoreReportProc>(dlsym(m_library, "FakeCoreGetReport"));
        return *get();
    }

    void* m_library = nullptr;
};

struct NamedCell {
    const char* name;
    HFTCell* cell;
};

TEST_F(CoreBindingTest, BothProvidersBindInRootTableFormAndLookEveryTableUpByName)
{
    void* core = Load(vxtest::BuildPath(FAKE_CORE_ROOT_PATH));
    VxCoreStartupRecord record;
    record.module = core;
    record.major = 9;
    EXPECT_EQ(CoreInitializeApp(core, &record), 7);
    // The test sets only the module and the major version; the size and the structure version have
    // to be there without the caller's help.
    EXPECT_EQ(Report().startupRecord.size, sizeof(VxCoreStartupRecord));
    EXPECT_EQ(Report().startupRecord.version, 1u);
    EXPECT_EQ(Report().startupRecord.module, core);
    EXPECT_EQ(Report().startupRecord.major, 9u);
    EXPECT_EQ(Report().startupRecord.minor, 0u);

    ASSERT_EQ(CoreProvideTables(core), 1);
    // This library exports both providers, so the form shows that the root table is preferred to
    // the block.
    EXPECT_EQ(gCoreBinding.form, kRootTableForm);
    EXPECT_EQ(gCoreHFT.table, Report().coreTable);
    // The core table is not looked up by name, so its version is not the 0x12345 that the fake's
    // lookup hands out.
    EXPECT_EQ(gCoreHFT.version, 0x60000u);

    std::vector<std::string> order;
    for (const FakeLookup& l : Report().lookups) order.push_back(l.name + (l.versionGiven ? "" : " (no version)"));
    // PDSWrite is asked for although the fake lacks it, and AVExtra is asked for twice, the second
    // time with a null version pointer.
    EXPECT_EQ(order, (std::vector<std::string>{"AS", "COS", "PDModel", "PDFEditRead", "PDFEditWrite", "PDSysFont",
                                               "PageContent", "ASExtra", "AVExtra", "ZevaDori", "WIN", "FDF",
                                               "PDSRead", "PDSWrite", "AVExtra (no version)"}));
    const NamedCell found[] = {{"AS", &gASHFT}, {"PDModel", &gPDModelHFT}, {"ZevaDori", &gZevaDoriHFT},
                               {"FDF", &gFDFHFT}, {"PDSRead", &gPDSReadHFT}};
    for (const NamedCell& c : found) {
        EXPECT_EQ(c.cell->table, Report().tables.at(c.name)) << c.name;
        EXPECT_EQ(c.cell->version, 0x12345u) << c.name;
    }
    EXPECT_EQ(gAVExtraHFT.table, Report().tables.at("AVExtra"));
    // A failed lookup leaves a null table and version 0 but does not fail the binding: PDSWrite is
    // not among the required tables.
    EXPECT_EQ(gPDSWriteHFT.table, nullptr);
    EXPECT_EQ(gPDSWriteHFT.version, 0u);
    EXPECT_EQ(gCoreBinding.block, nullptr);
    EXPECT_EQ(MissingRequiredCoreTable(), nullptr);

    EXPECT_EQ(CoreTerminateApp(core), 5);
    EXPECT_EQ(Report().terminatedModule, core);
    for (const NamedCell& c : found) EXPECT_EQ(c.cell->table, nullptr) << c.name << ": the core freed it";
    EXPECT_EQ(gAVExtraHFT.table, nullptr);
}

TEST_F(CoreBindingTest, OnlyTheBlockProviderBindsInBlockFormWithoutLookups)
{
    void* core = Load(vxtest::BuildPath(FAKE_CORE_BLOCK_PATH));
    VxCoreStartupRecord record;
    // This fake exports no InitializeApp, and the missing function gives 0, as the missing
    // TerminateApp does below.
    EXPECT_EQ(CoreInitializeApp(core, &record), 0);

    ASSERT_EQ(CoreProvideTables(core), 1);
    EXPECT_EQ(gCoreBinding.form, kBlockForm);
    EXPECT_EQ(gCoreBinding.block, Report().block);
    EXPECT_TRUE(Report().lookups.empty());

    struct BlockCase {
        int index;
        HFTCell* cell;
        ASUns32 version;
    };
    // The block holds table pointers and no versions, so the versions come from the binding code:
    // 0x70000 for AS and PDModel, 0x60000 for the others.
    const BlockCase cases[] = {
        {kBlockCore, &gCoreHFT, 0x60000},         {kBlockAS, &gASHFT, 0x70000},
        {kBlockCOS, &gCOSHFT, 0x60000},           {kBlockPDModel, &gPDModelHFT, 0x70000},
        {kBlockPDFEditRead, &gPDFEditReadHFT, 0x60000}, {kBlockPDFEditWrite, &gPDFEditWriteHFT, 0x60000},
        {kBlockPDSysFont, &gPDSysFontHFT, 0x60000}, {kBlockPageContent, &gPageContentHFT, 0x60000},
        {kBlockZevaDori, &gZevaDoriHFT, 0x60000}, {kBlockAcroForm, &gAcroFormHFT, 0x60000},
        {kBlockASExtra, &gASExtraHFT, 0x60000},   {kBlockWIN, &gWINHFT, 0x60000},
        {kBlockBookmarks, &gBookmarksHFT, 0x60000}, {kBlockCreatePDF, &gCreatePDFHFT, 0x60000},
        {kBlockAnnots, &gAnnotsHFT, 0x60000},     {kBlockLinks, &gLinksHFT, 0x60000},
        {kBlockWatermarks, &gWatermarksHFT, 0x60000}, {kBlockPDSRead, &gPDSReadHFT, 0x60000},
        {kBlockPDSWrite, &gPDSWriteHFT, 0x60000},
    };
    for (const BlockCase& c : cases) {
        EXPECT_EQ(c.cell->table, Report().block[c.index]) << "index " << c.index;
        EXPECT_EQ(c.cell->version, c.version) << "index " << c.index;
    }
    // Tables the block does not carry: version words only, or nothing at all.
    for (HFTCell* cell : {&gPrintHFT, &gDigSigHFT, &gSetSecurityHFT, &gScan2PDFHFT, &gExportPDFHFT}) {
        EXPECT_EQ(cell->table, nullptr);
        EXPECT_EQ(cell->version, 0x60000u);
    }
    for (HFTCell* cell : {&gAVExtraHFT, &gFDFHFT}) {
        EXPECT_EQ(cell->table, nullptr);
        EXPECT_EQ(cell->version, 0u);
    }
    EXPECT_STREQ(MissingRequiredCoreTable(), "AVExtra");
    EXPECT_EQ(CoreTerminateApp(core), 0);
}

TEST_F(CoreBindingTest, NoModuleOrNoProviderBindsNothing)
{
    EXPECT_EQ(CoreProvideTables(nullptr), 0);
    EXPECT_EQ(CoreInitializeApp(nullptr, nullptr), 0);
    EXPECT_EQ(CoreTerminateApp(nullptr), 0);
    EXPECT_EQ(gCoreBinding.form, kBlockForm);

    void* library = Load(vxtest::BuildPath(RAISING_PLUGIN_PATH));
    // Set to the form a fresh state does not have, so that the check below shows the failed call
    // left it alone.
    gCoreBinding.form = kRootTableForm;
    EXPECT_EQ(CoreProvideTables(library), 0);
    EXPECT_EQ(gCoreBinding.form, kRootTableForm);
    EXPECT_EQ(gCoreHFT.table, nullptr);
    EXPECT_EQ(gCoreHFT.version, 0u);
    EXPECT_STREQ(MissingRequiredCoreTable(), "Core");
}

TEST_F(CoreBindingTest, ASessionRefusesACoreThatIsMissingOrLacksANeededTable)
{
    const ScratchFolder scratch("vx-binding");
    const std::filesystem::path& folder = scratch.Path();
    HostSession session;
    EXPECT_FALSE(session.Start(folder.string()));
    EXPECT_NE(session.Error().find("libvpdf.so"), std::string::npos) << session.Error();

    // The block fake takes the core's file name, so the same session now finds a library but no
    // AVExtra table.
    std::filesystem::copy_file(vxtest::BuildPath(FAKE_CORE_BLOCK_PATH), folder / CoreLibrary::kFileName);
    EXPECT_FALSE(session.Start(folder.string()));
    EXPECT_FALSE(session.IsRunning());
    EXPECT_NE(session.Error().find("\"AVExtra\""), std::string::npos) << session.Error();
}

}  // namespace
