#pragma once

#include <memory>

#include "files/DefaultFileSys.h"
#include "files/FileSysRegistry.h"
#include "runtime/CoreRuntime.h"
#include "VxCoreStartup.h"

namespace vx::core {

// Everything the core makes between InitializeApp and TerminateApp: the services every area
// reaches, the file systems, the tables; and at the end every document and file still open.
class CoreLifetime final : public CoreRuntime {
public:
    // False when the record is malformed; a second start keeps the running core.
    static bool Start(const VxCoreStartupRecord* record);
    // False when the core was not started.
    static bool Stop();
    static CoreLifetime* Instance() { return static_cast<CoreLifetime*>(CoreRuntime::Instance()); }

    DefaultFileSys& FileSys() override { return m_fileSys; }
    FileSysRegistry& FileSystems() override { return m_fileSystems; }
    HFT CoreTable() { return m_coreTable.get(); }
    // The block of table pointers, by VxCoreBlockIndex.
    HFT* Block();

private:
    explicit CoreLifetime(const VxCoreStartupRecord& record);

    VxCoreStartupRecord m_startup;
    DefaultFileSys m_fileSys;
    FileSysRegistry m_fileSystems{m_fileSys};
    std::unique_ptr<HFTEntry[]> m_coreTable;
    HFT m_block[kBlockSize] = {};
};

}  // namespace vx::core
