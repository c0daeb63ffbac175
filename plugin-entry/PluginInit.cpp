#include "PluginInit.h"

#include <span>

#include "PluginDefinition.h"
#include "Utilities/QzOwnerIdentity.h"
#include "VxCoreStartup.h"
#include "VxGuard.h"
#include "VxTableCells.h"
#include "tables/CoreTable.h"

VX_DEFINE_TABLE_CELLS()

namespace {

constexpr ASUns32 kLegacyTableVersion = 0x60000;
constexpr ASUns32 kLegacyTableVersion7 = 0x70000;

struct EntryState {
    ASInt32 mode = kPINoHandshake;
    void* mainWindow = nullptr;
    void* module = nullptr;
    void* ownerModule = nullptr;
};

struct BlockCell {
    int index;
    HFTCell* cell;
    ASUns32 version;
};

EntryState gEntry;

// Core first, then the tables the current handshake imports by name, in the order it asks for them.
const VxNamedCell kCells[] = {VX_CORE_TABLE_NAMES(VX_NAMED_CELL)};

// The legacy block has no place for "AVExtra" and "FDF"; they stay empty.
const BlockCell kImportedFromBlock[] = {
    {kBlockCore, &gCoreHFT, kLegacyTableVersion},
    {kBlockAS, &gASHFT, kLegacyTableVersion7},
    {kBlockCOS, &gCOSHFT, kLegacyTableVersion},
    {kBlockPDModel, &gPDModelHFT, kLegacyTableVersion7},
    {kBlockPDFEditRead, &gPDFEditReadHFT, kLegacyTableVersion},
    {kBlockPDFEditWrite, &gPDFEditWriteHFT, kLegacyTableVersion},
    {kBlockPDSysFont, &gPDSysFontHFT, kLegacyTableVersion},
    {kBlockPageContent, &gPageContentHFT, kLegacyTableVersion},
    {kBlockZevaDori, &gZevaDoriHFT, kLegacyTableVersion},
    {kBlockASExtra, &gASExtraHFT, kLegacyTableVersion},
    {kBlockWIN, &gWINHFT, kLegacyTableVersion},
    {kBlockPDSRead, &gPDSReadHFT, kLegacyTableVersion},
    {kBlockPDSWrite, &gPDSWriteHFT, kLegacyTableVersion},
};

void ImportByName()
{
    for (const VxNamedCell& t : std::span(kCells).subspan(1)) {
        t.cell->version = 0;
        const Atom name = VX_ENTRY(gCoreHFT, Core_AtomFromString)(t.name);
        t.cell->table = VX_ENTRY(gCoreHFT, Core_GetHFT)(name, &t.cell->version);
    }
}

void ImportFromBlock(HFT* block)
{
    gAVExtraHFT = HFTCell{};
    gFDFHFT = HFTCell{};
    for (const BlockCell& b : kImportedFromBlock) *b.cell = HFTCell{block[b.index], b.version};
}

}  // namespace

extern "C" ASInt32 PISetupSDK(ASUns32 handshakeVersion, PluginRecord* record)
{
    if (handshakeVersion != kPIHandshakeVersion && handshakeVersion != kPILegacyHandshakeVersion) return 0;
    // Without the core there is nothing to import through, and the plug-in could not run.
    if (!record || !record->coreTables) return 0;
    gEntry.mainWindow = record->mainWindow;
    gEntry.module = record->module;
    gEntry.ownerModule = record->ownerModule;
    QzSetOwnerIdentity(record->ownerModule);
    if (handshakeVersion == kPIHandshakeVersion) {
        gEntry.mode = kPICurrentHandshake;
        gCoreHFT = HFTCell{static_cast<HFT>(record->coreTables), record->coreVersion};
        ImportByName();
    } else {
        gEntry.mode = kPILegacyHandshake;
        ImportFromBlock(static_cast<HFT*>(record->coreTables));
    }
    // Guard blocks of every plug-in reach the core's exception log; a plug-in clears this when it unloads.
    vx::ExceptionLogSink() = VX_ENTRY(gCoreHFT, Core_WriteExceptionLog);
    return 1;
}

extern "C" ASInt32 VeloxPlugInMain(PIProcedureBlock* block)
{
    if (!block) return 0;
    *block = ThisPlugin().procedures;
    return 1;
}

ASInt32 PIHandshakeMode() { return gEntry.mode; }
void* PIMainWindow() { return gEntry.mainWindow; }
void* PIModule() { return gEntry.module; }
void* PIOwnerModule() { return gEntry.ownerModule; }
