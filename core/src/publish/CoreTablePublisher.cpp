/*
 * Registers a table server for each of the core's own tables and gathers table pointers into one
 * block. Publish walks kCoreTables and gives every server the same provide procedure, with the row
 * as client data; ProvideCoreTable uses that row to size and fill the table. FillBlock goes the
 * other way, looking up tables by name through the registry, so it also reaches tables that other
 * modules have registered.
 */
#include "CoreTablePublisher.h"

#include "publish/ASExtraTableEntries.h"
#include "publish/ASTableEntries.h"
#include "publish/AVExtraTableEntries.h"
#include "cos/COSTableEntries.h"
#include "publish/CoreLifetime.h"
#include "fdf/FDFTableEntries.h"
#include "content/PDFEditTableEntries.h"
#include "publish/PDModelTableEntries.h"
#include "fonts/PDSysFontTableEntries.h"
#include "content/PageContentTableEntries.h"
#include "navigation/PDSTableEntries.h"
#include "VxCoreStartup.h"
#include "tables/ASExtraTable.h"
#include "tables/ASTable.h"
#include "tables/COSTable.h"
#include "tables/FDFTable.h"
#include "tables/PDFEditReadTable.h"
#include "tables/PDFEditWriteTable.h"
#include "tables/PDModelTable.h"
#include "tables/PDSysFontTable.h"
#include "tables/PageContentTable.h"
#include "tables/PDSWriteTable.h"

namespace vx::core {

namespace {
// One row is all that ProvideCoreTable needs to build a table. The slot count and the fill
// function must belong to the same table, or fill could write past the end.
struct CoreTable {
    const char* name;
    int slotCount;
    void (*fill)(HFT table);
    ASUns32 version;
};

constexpr ASUns32 kNewerVersion = 0x70000;

// Must stay in static storage, since the servers keep pointers to its rows as client data.
const CoreTable kCoreTables[] = {
    {"AS", vx::SlotCountOf(kASTableSlots), &ASTableEntries::Fill, kNewerVersion},
    {"ASExtra", vx::SlotCountOf(kASExtraTableSlots), &ASExtraTableEntries::Fill, HFTServerRegistry::kDefaultVersion},
    {"AVExtra", vx::SlotCountOf(kAVExtraTableSlots), &AVExtraTableEntries::Fill, HFTServerRegistry::kDefaultVersion},
    {"COS", vx::SlotCountOf(kCOSTableSlots), &COSTableEntries::Fill, HFTServerRegistry::kDefaultVersion},
    {"PDModel", vx::SlotCountOf(kPDModelTableSlots), &PDModelTableEntries::Fill, kNewerVersion},
    {"PDFEditRead", vx::SlotCountOf(kPDFEditReadTableSlots), &PDFEditTableEntries::FillRead, HFTServerRegistry::kDefaultVersion},
    {"PDFEditWrite", vx::SlotCountOf(kPDFEditWriteTableSlots), &PDFEditTableEntries::FillWrite, HFTServerRegistry::kDefaultVersion},
    {"PDSysFont", vx::SlotCountOf(kPDSysFontTableSlots), &PDSysFontTableEntries::Fill, HFTServerRegistry::kDefaultVersion},
    {"PageContent", vx::SlotCountOf(kPageContentTableSlots), &PageContentTableEntries::Fill, HFTServerRegistry::kDefaultVersion},
    {"PDSRead", vx::SlotCountOf(kPDSReadTableSlots), &PDSTableEntries::FillRead, HFTServerRegistry::kDefaultVersion},
    {"PDSWrite", vx::SlotCountOf(kPDSWriteTableSlots), &PDSTableEntries::FillWrite, HFTServerRegistry::kDefaultVersion},
    {"FDF", vx::SlotCountOf(kFDFTableSlots), &FDFTableEntries::Fill, HFTServerRegistry::kDefaultVersion},
};

// Ties a position in the block to the name its table is looked up by.
struct BlockEntry {
    int index;
    const char* name;
};

// Not the same set as kCoreTables: AVExtra and FDF are published but have no place here, while
// names such as AcroForm, WIN and Bookmarks are listed here but not published by the core. A name
// in both lists must be spelled alike, because the lookup goes by name.
const BlockEntry kBlockTables[] = {
    {kBlockAS, "AS"},
    {kBlockCOS, "COS"},
    {kBlockPDModel, "PDModel"},
    {kBlockPDFEditRead, "PDFEditRead"},
    {kBlockPDFEditWrite, "PDFEditWrite"},
    {kBlockPDSysFont, "PDSysFont"},
    {kBlockPageContent, "PageContent"},
    {kBlockZevaDori, "ZevaDori"},
    {kBlockAcroForm, "AcroForm"},
    {kBlockASExtra, "ASExtra"},
    {kBlockWIN, "WIN"},
    {kBlockBookmarks, "Bookmarks"},
    {kBlockCreatePDF, "CreatePDF"},
    {kBlockAnnots, "Annots"},
    {kBlockLinks, "Links"},
    {kBlockWatermarks, "Watermarks"},
    {kBlockPDSRead, "PDSRead"},
    {kBlockPDSWrite, "PDSWrite"},
};

// The core's own tables are freed with the registry when the core ends: no destroy procedure.
HFT ProvideCoreTable(HFTServer server, void* clientData)
{
    // Undoes the const_cast made in Publish; the row is only read.
    const auto& table = *static_cast<const CoreTable*>(clientData);
    HFT made = CoreRuntime::Get().Servers().NewTable(server, table.slotCount);
    table.fill(made);
    return made;
}
}  // namespace

void CoreTablePublisher::Publish(CoreRuntime& core)
{
    // The loop variable must stay a reference: its address is handed to the server, and the
    // address of a copy would dangle after each round.
    for (const CoreTable& table : kCoreTables)
        core.Servers().NewServer(core.Atoms().FromString(table.name), &ProvideCoreTable, nullptr,
                                 const_cast<CoreTable*>(&table), table.version);
}

void CoreTablePublisher::FillBlock(CoreLifetime& core, HFT* block)
{
    // The root table has no server, so it is taken from the core and not looked up.
    block[kBlockCore] = core.CoreTable();
    // Passes null for the version, as only the pointer is wanted. Positions that no row names are
    // left untouched, and CoreLifetime starts them as null.
    for (const BlockEntry& entry : kBlockTables)
        block[entry.index] = core.Servers().Lookup(core.Atoms().FromString(entry.name), nullptr);
}

}  // namespace vx::core
