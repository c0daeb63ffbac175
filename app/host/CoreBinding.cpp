/*
 * Finds the core's exports with dlsym and fills the process-wide table cells from them.
 * CoreProvideTables settles which of two forms the core offers: a root Core table through which
 * the others are looked up by name, or a block of tables picked by index. CoreLookUpTables then
 * fills the cells in that form, and MissingRequiredCoreTable tells whether the required ones are
 * there. CoreTerminateApp empties the cells again.
 */
#include "CoreBinding.h"

#include <dlfcn.h>

#include "PlugInTableCells.h"
#include "tables/CoreTable.h"

VX_DEFINE_TABLE_CELLS()
CoreBindingState gCoreBinding;

namespace {

constexpr ASUns32 kVersion6 = 0x60000;
constexpr ASUns32 kVersion7 = 0x70000;

struct NamedCell {
    const char* name;
    HFTCell* cell;
};

struct BlockCell {
    int index;
    HFTCell* cell;
};

struct CellVersion {
    HFTCell* cell;
    ASUns32 version;
};

// Without any of these the program cannot work through the core: start-up ends as for a missing core.
const NamedCell kRequiredTables[] = {
    {"Core", &gCoreHFT}, {"AS", &gASHFT},           {"COS", &gCOSHFT},
    {"PDModel", &gPDModelHFT}, {"ASExtra", &gASExtraHFT}, {"AVExtra", &gAVExtraHFT}};

// The Core table is not listed, because these lookups go through it and it must be bound
// beforehand.
const NamedCell kRootFormLookups[] = {
    {"AS", &gASHFT},           {"COS", &gCOSHFT},           {"PDModel", &gPDModelHFT},
    {"PDFEditRead", &gPDFEditReadHFT}, {"PDFEditWrite", &gPDFEditWriteHFT}, {"PDSysFont", &gPDSysFontHFT},
    {"PageContent", &gPageContentHFT}, {"ASExtra", &gASExtraHFT}, {"AVExtra", &gAVExtraHFT},
    {"ZevaDori", &gZevaDoriHFT}, {"WIN", &gWINHFT},         {"FDF", &gFDFHFT},
    {"PDSRead", &gPDSReadHFT}, {"PDSWrite", &gPDSWriteHFT},
};

const BlockCell kBlockCells[] = {
    {kBlockCore, &gCoreHFT},           {kBlockAS, &gASHFT},
    {kBlockCOS, &gCOSHFT},             {kBlockPDModel, &gPDModelHFT},
    {kBlockPDFEditRead, &gPDFEditReadHFT}, {kBlockPDFEditWrite, &gPDFEditWriteHFT},
    {kBlockPDSysFont, &gPDSysFontHFT}, {kBlockPageContent, &gPageContentHFT},
    {kBlockZevaDori, &gZevaDoriHFT},   {kBlockAcroForm, &gAcroFormHFT},
    {kBlockASExtra, &gASExtraHFT},     {kBlockWIN, &gWINHFT},
    {kBlockBookmarks, &gBookmarksHFT}, {kBlockCreatePDF, &gCreatePDFHFT},
    {kBlockAnnots, &gAnnotsHFT},       {kBlockLinks, &gLinksHFT},
    {kBlockWatermarks, &gWatermarksHFT}, {kBlockPDSRead, &gPDSReadHFT},
    {kBlockPDSWrite, &gPDSWriteHFT},
};

// The block carries no versions, so they are set from this list. It also names cells that have no
// block index, such as gPrintHFT; those get a version here but no table.
const CellVersion kBlockVersions[] = {
    {&gASHFT, kVersion7},          {&gPDModelHFT, kVersion7},      {&gCoreHFT, kVersion6},
    {&gCOSHFT, kVersion6},         {&gPDFEditReadHFT, kVersion6},  {&gPDFEditWriteHFT, kVersion6},
    {&gPDSysFontHFT, kVersion6},   {&gPageContentHFT, kVersion6},  {&gZevaDoriHFT, kVersion6},
    {&gAcroFormHFT, kVersion6},    {&gASExtraHFT, kVersion6},      {&gWINHFT, kVersion6},
    {&gBookmarksHFT, kVersion6},   {&gCreatePDFHFT, kVersion6},    {&gAnnotsHFT, kVersion6},
    {&gLinksHFT, kVersion6},       {&gWatermarksHFT, kVersion6},   {&gPrintHFT, kVersion6},
    {&gDigSigHFT, kVersion6},      {&gSetSecurityHFT, kVersion6},  {&gScan2PDFHFT, kVersion6},
    {&gExportPDFHFT, kVersion6},   {&gPDSReadHFT, kVersion6},      {&gPDSWriteHFT, kVersion6},
};

template <typename Proc>
Proc FindExport(void* core, const char* name)
{
    return reinterpret_cast<Proc>(dlsym(core, name));
}

void LookUpRootFormTables()
{
    for (const NamedCell& t : kRootFormLookups) t.cell->table = LookUpTableByName(t.name, &t.cell->version);
    gAVExtraHFT.table = LookUpTableByName("AVExtra", nullptr);
}

void CopyBlockTables()
{
    for (const BlockCell& b : kBlockCells) b.cell->table = gCoreBinding.block[b.index];
    // Versions are set whether or not the table is null, so a version alone does not show that a
    // table is bound.
    for (const CellVersion& v : kBlockVersions) v.cell->version = v.version;
}

// A terminated core has freed its tables: entries that still check for a table (freeing names
// while the host application is destroyed) must find none.
void ForgetTables()
{
    for (const NamedCell& t : kRootFormLookups) t.cell->table = nullptr;
    for (const BlockCell& b : kBlockCells) b.cell->table = nullptr;
    gAVExtraHFT.table = nullptr;
    gCoreHFT.table = nullptr;
    gCoreBinding.block = nullptr;
}

}  // namespace

ASInt32 CoreInitializeApp(void* core, VxCoreStartupRecord* record)
{
    auto initialize = core ? FindExport<InitializeAppProc>(core, "InitializeApp") : nullptr;
    return initialize ? initialize(record) : 0;
}

ASInt32 CoreTerminateApp(void* core)
{
    auto terminate = core ? FindExport<TerminateAppProc>(core, "TerminateApp") : nullptr;
    const ASInt32 result = terminate ? terminate(core) : 0;
    // Must follow the terminate call, and runs even when the core lacks that export. With the Core
    // table and the block both null, a later CoreLookUpTables does nothing.
    ForgetTables();
    return result;
}

ASInt32 CoreProvideTables(void* core)
{
    if (!core) return 0;
    auto provideRoot = FindExport<ProvideCoreHFT2Proc>(core, "ProvideCoreHFT2");
    auto provideBlock = FindExport<ProvideCoreHFTProc>(core, "ProvideCoreHFT");
    // A core that exports both functions is used in the root-table form. With neither, the form
    // keeps its value and the checks below return 0.
    if (provideRoot)
        gCoreBinding.form = kRootTableForm;
    else if (provideBlock)
        gCoreBinding.form = kBlockForm;

    if (gCoreBinding.form == kRootTableForm) {
        if (!provideRoot || !(gCoreHFT.table = provideRoot())) return 0;
        gCoreHFT.version = kVersion6;
    } else if (!provideBlock || !(gCoreBinding.block = provideBlock())) {
        return 0;
    }
    // The result does not depend on what these lookups find: 1 can be returned while single cells
    // are still null, which is what MissingRequiredCoreTable checks.
    CoreLookUpTables();
    return 1;
}

void CoreLookUpTables()
{
    // Can be called again to refresh the cells, since the Core table and the block pointer are
    // kept. The block form leaves gAVExtraHFT as it was, because that cell is not in kBlockCells.
    if (gCoreBinding.form == kRootTableForm && gCoreHFT.table)
        LookUpRootFormTables();
    else if (gCoreBinding.block)
        CopyBlockTables();
}

HFT LookUpTableByName(const char* name, ASUns32* version)
{
    // The name is first turned into an atom by the Core table, so gCoreHFT must be bound before
    // this is called.
    const Atom atom = VX_ENTRY(gCoreHFT, Core_AtomFromString)(name);
    return VX_ENTRY(gCoreHFT, Core_GetHFT)(atom, version);
}

const char* MissingRequiredCoreTable()
{
    // The order of kRequiredTables decides which name is reported when several tables are missing.
    for (const NamedCell& t : kRequiredTables)
        if (!t.cell->table) return t.name;
    return nullptr;
}
