/*
 * Sets up two named table servers in the core and builds their tables on demand. PublishHostTables
 * creates both servers with the same pair of callbacks, then looks each table up by name and keeps
 * the result in a global cell. The callbacks tell the servers apart by name alone, through
 * ServedBy, and share those cells. DestroyHostTables ends the servers and empties the cells.
 */
#include "HostTables.h"

#include "CoreBinding.h"
#include "tables/ASTable.h"
#include "tables/CoreTable.h"
#include "tables/WinSlots.h"
#include "tables/ZevaDoriSlots.h"

namespace {

HFTServer gZevaDoriServer = nullptr;
HFTServer gWinServer = nullptr;

struct HostTableSlot {
    HostEntryTable* entries;
    HFTCell* cell;
};

// The table and cell a server serves, by the server's name; nulls for any other name.
HostTableSlot ServedBy(HFTServer server)
{
    const Atom name = VX_ENTRY(gASHFT, AS_HFTProviderGetName)(server);
    auto atomOf = VX_ENTRY(gCoreHFT, Core_AtomFromString);
    if (name == atomOf("ZevaDori")) return {&ZevaDoriEntries(), &gZevaDoriHFT};
    if (name == atomOf("WIN")) return {&WinEntries(), &gWINHFT};
    return {nullptr, nullptr};
}

HFTServer NewServer(const char* name)
{
    return VX_ENTRY(gASHFT, AS_HFTProviderNew)(name, &ProvideHostTable, &DestroyHostTable, nullptr);
}

void CacheAVExtraEntries()
{
    gCoreBinding.registerNotification = VX_ENTRY(gAVExtraHFT, AVExtra_RegisterNotification);
    gCoreBinding.unregisterNotification = VX_ENTRY(gAVExtraHFT, AVExtra_UnregisterNotification);
    gCoreBinding.initialize = VX_ENTRY(gAVExtraHFT, AVExtra_Initialize);
}

}  // namespace

HostEntryTable& ZevaDoriEntries()
{
    static HostEntryTable entries("ZevaDori", kZevaDoriSlotCount, kZevaDoriSlotNames);
    return entries;
}

HostEntryTable& WinEntries()
{
    static HostEntryTable entries("WIN", kWinSlotCount, kWinSlotNames);
    return entries;
}

void PublishHostTables()
{
    CacheAVExtraEntries();
    gZevaDoriServer = NewServer("ZevaDori");
    gWinServer = NewServer("WIN");
    gZevaDoriHFT.table = LookUpTableByName("ZevaDori", &gZevaDoriHFT.version);
    gWINHFT.table = LookUpTableByName("WIN", &gWINHFT.version);
}

// The cell acts as a cache: once it holds a table, that table is returned and the entries are not
// read again. An unknown server or a failed allocation gives null.
HFT ProvideHostTable(HFTServer server, void*)
{
    const HostTableSlot served = ServedBy(server);
    if (!served.entries) return nullptr;
    if (served.cell->table) return served.cell->table;
    HFT table = VX_ENTRY(gASHFT, AS_HFTNew)(server, served.entries->SlotCount());
    if (!table) return nullptr;
    served.entries->FillTable(table);
    // Stored only after filling, so a reader of the cell never meets a table whose slots are still
    // unset.
    served.cell->table = table;
    return table;
}

void DestroyHostTable(HFTServer server, void*)
{
    const HostTableSlot served = ServedBy(server);
    if (served.cell && served.cell->table) VX_ENTRY(gASHFT, AS_HFTDestroy)(served.cell->table);
}

void DestroyHostTables()
{
    for (HFTServer server : {gZevaDoriServer, gWinServer})
        if (server) VX_ENTRY(gASHFT, AS_HFTProviderDestroy)(server);
    // Cleared after the servers are destroyed, because DestroyHostTable finds the table to free
    // through its cell.
    gZevaDoriServer = gWinServer = nullptr;
    gZevaDoriHFT = HFTCell{};
    gWINHFT = HFTCell{};
}
