/*
 * Starts the core, binds its own table first and then the tables asked for by name, and ends the
 * core with the object if it had started.
 */
#include "RealCore.h"

#include "VxCoreStartup.h"
#include "tables/CoreTable.h"

// This program's cells, filled with the core's own tables.
VX_DEFINE_TABLE_CELLS()

extern "C" {
ASInt32 InitializeApp(VxCoreStartupRecord* record);
HFT ProvideCoreHFT2(void);
ASInt32 TerminateApp(void* module);
}

RealCore::RealCore(std::initializer_list<Binding> tables)
{
    VxCoreStartupRecord record;
    record.major = 9;
    m_started = InitializeApp(&record) == 1;
    if (!m_started) return;
    gCoreHFT = HFTCell{ProvideCoreHFT2(), 0x60000};
    // AtomOf and Core_GetHFT both go through gCoreHFT, so that cell must be filled before this
    // loop.
    for (auto [name, cell] : tables) cell->table = VX_ENTRY(gCoreHFT, Core_GetHFT)(AtomOf(name), &cell->version);
}

RealCore::~RealCore()
{
    if (m_started) TerminateApp(nullptr);
}

Atom RealCore::AtomOf(const char* name) { return VX_ENTRY(gCoreHFT, Core_AtomFromString)(name); }
