/*
 * Publishes the plug-in's table through a server registered with the core. PIExportHFT registers
 * the two callbacks and then looks the name up, and the table itself is built when the server is
 * asked for it. All share gOwn, and the AS and Core tables must be imported beforehand.
 */
#include "PIExportHFT.h"

#include "PluginDefinition.h"
#include "VxTableCells.h"
#include "tables/ASTable.h"
#include "tables/CoreTable.h"

namespace {

struct OwnTable {
    HFTServer provider = nullptr;
    HFTCell cell;
};

OwnTable gOwn;

HFT ProvideOwnTable(HFTServer server, void*)
{
    if (gOwn.cell.table) return gOwn.cell.table;
    const PluginDefinition& plugin = ThisPlugin();
    // Slot 0 is counted but not filled: three entries ask for four slots and go into 1 to 3.
    const auto slotCount = static_cast<ASInt32>(plugin.tableEntries.size() + 1);
    HFT table = VX_ENTRY(gASHFT, AS_HFTNew)(server, slotCount);
    if (!table) return nullptr;
    for (ASInt32 slot = 1; slot < slotCount; ++slot) table[slot] = plugin.tableEntries[slot - 1];
    gOwn.cell.table = table;
    return table;
}

void DestroyOwnTable(HFTServer, void*)
{
    if (!gOwn.cell.table) return;
    VX_ENTRY(gASHFT, AS_HFTDestroy)(gOwn.cell.table);
    gOwn.cell.table = nullptr;
}

}  // namespace

HFT PIExportHFT()
{
    const char* name = ThisPlugin().tableName;
    if (!name || !gASHFT.table || !gCoreHFT.table) return nullptr;
    gOwn.provider = VX_ENTRY(gASHFT, AS_HFTProviderNew)(name, &ProvideOwnTable, &DestroyOwnTable, nullptr);
    // Another server owns the name: its table is not ours to hand out.
    if (!gOwn.provider) return nullptr;
    const Atom atom = VX_ENTRY(gCoreHFT, Core_AtomFromString)(name);
    gOwn.cell.table = VX_ENTRY(gCoreHFT, Core_GetHFT)(atom, &gOwn.cell.version);
    return gOwn.cell.table;
}

void PIDestroyHFTProvider()
{
    if (!gOwn.provider) return;
    HFTServer provider = gOwn.provider;
    // Cleared before the call, so a second call does nothing.
    gOwn.provider = nullptr;
    VX_ENTRY(gASHFT, AS_HFTProviderDestroy)(provider);
}

const HFTCell& PIOwnTable() { return gOwn.cell; }
