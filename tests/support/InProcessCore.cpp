/*
 * Starts the core in this process, fetches its tables by name through the core table, and can copy
 * them into the program's global cells. The cells, the log sink and the list of blocks are shared
 * by the whole program, so one bound instance at a time should live.
 */
#include "InProcessCore.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "StateFolder.h"
#include "VxCoreStartup.h"
#include "VxGuard.h"
#include "VxTableCells.h"
#include "tables/CoreTable.h"

extern "C" {
ASInt32 InitializeApp(VxCoreStartupRecord* record);
HFT ProvideCoreHFT2(void);
ASInt32 TerminateApp(void* module);
}

namespace {

constexpr ASUns32 kCoreVersion = 0x60000;
const VxNamedCell kCells[] = {VX_CORE_TABLE_NAMES(VX_NAMED_CELL)};

std::vector<std::string>& Blocks()
{
    static std::vector<std::string> blocks;
    return blocks;
}

void KeepBlock(const char* text) { Blocks().emplace_back(text); }

}  // namespace

// The core's settings (its registry store) lie there too: the user's own never reach the tests.
const std::string& InProcessCore::Folder()
{
    // Statics run once and in this order, so the folder exists before the variable names a path in
    // it. The constructor calls this before the core starts.
    static const StateFolder folder("vx-core");
    static const bool registryMoved = setenv("VELOX_REGISTRY_DIR", (folder.Path() + "/registry").c_str(), 1) == 0;
    (void)registryMoved;
    return folder.Path();
}

InProcessCore::InProcessCore()
{
    Folder();
    VxCoreStartupRecord record;
    record.major = 9;
    EXPECT_EQ(InitializeApp(&record), 1) << "the core did not start";
    m_core = HFTCell{ProvideCoreHFT2(), kCoreVersion};
}

InProcessCore::~InProcessCore()
{
    // The cells and the sink are cleared before the core stops, so none still points at its
    // tables.
    if (m_bound) {
        for (const VxNamedCell& named : kCells) *named.cell = HFTCell{};
        vx::ExceptionLogSink() = nullptr;
    }
    TerminateApp(nullptr);
}

Atom InProcessCore::AtomOf(const char* text) const { return VX_ENTRY(m_core, Core_AtomFromString)(text); }

HFTCell InProcessCore::Lookup(const char* name) const
{
    HFTCell cell;
    cell.table = VX_ENTRY(m_core, Core_GetHFT)(AtomOf(name), &cell.version);
    return cell;
}

void InProcessCore::BindCells()
{
    // The core table is already held from the start-up export; the others are looked up through
    // it.
    for (const VxNamedCell& named : kCells)
        *named.cell = std::string(named.name) == "Core" ? m_core : Lookup(named.name);
    vx::ExceptionLogSink() = &KeepBlock;
    ClearGuardBlocks();
    m_bound = true;
}

const std::vector<std::string>& InProcessCore::GuardBlocks() { return Blocks(); }

void InProcessCore::ClearGuardBlocks() { Blocks().clear(); }
