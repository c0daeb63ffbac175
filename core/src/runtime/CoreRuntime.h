#pragma once

#include <memory>
#include <optional>

#include "runtime/CoreAtoms.h"
#include "files/DefaultFileSys.h"
#include "files/FileSysRegistry.h"
#include "runtime/HFTServerRegistry.h"
#include "runtime/MuPdfContext.h"
#include "runtime/NotificationRegistry.h"
#include "VxCoreStartup.h"
#include "tables/AVExtraTable.h"

namespace vx::core {

// Everything the core makes between InitializeApp and TerminateApp.
class CoreRuntime {
public:
    // False when the record is malformed; a second start keeps the running core.
    static bool Start(const VxCoreStartupRecord* record);
    // False when the core was not started.
    static bool Stop();
    static CoreRuntime* Instance();
    // For table entries, which exist only while the core runs.
    static CoreRuntime& Get() { return *Instance(); }

    CoreAtoms& Atoms() { return m_atoms; }
    HFTServerRegistry& Servers() { return m_servers; }
    NotificationRegistry& Notifications() { return m_notifications; }
    DefaultFileSys& FileSys() { return m_fileSys; }
    FileSysRegistry& FileSystems() { return m_fileSystems; }
    MuPdfContext& MuPdf() { return m_mupdf; }

    HFT CoreTable() { return m_coreTable.get(); }
    // The block of table pointers, by VxCoreBlockIndex.
    HFT* Block();
    void SetViewerRecord(const AVExtraInitRecord& record) { m_viewerRecord = record; }

private:
    explicit CoreRuntime(const VxCoreStartupRecord& record);

    VxCoreStartupRecord m_startup;
    CoreAtoms m_atoms;
    MuPdfContext m_mupdf;
    DefaultFileSys m_fileSys;
    FileSysRegistry m_fileSystems{m_fileSys};
    NotificationRegistry m_notifications;
    HFTServerRegistry m_servers;
    std::unique_ptr<HFTEntry[]> m_coreTable;
    HFT m_block[kBlockSize] = {};
    std::optional<AVExtraInitRecord> m_viewerRecord;
};

}  // namespace vx::core
