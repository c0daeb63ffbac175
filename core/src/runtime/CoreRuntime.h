#pragma once

#include <optional>

#include "runtime/CoreAtoms.h"
#include "runtime/HFTServerRegistry.h"
#include "runtime/MuPdfContext.h"
#include "runtime/NotificationRegistry.h"
#include "tables/AVExtraTable.h"

namespace vx::core {

class DefaultFileSys;
class FileSysRegistry;

// The services of the running core, which every area reaches through Get(). CoreLifetime, at the
// top, makes them between InitializeApp and TerminateApp together with what they cannot be made
// without (the file systems, the tables).
class CoreRuntime {
public:
    CoreRuntime(const CoreRuntime&) = delete;
    CoreRuntime& operator=(const CoreRuntime&) = delete;

    // Null while the core is not started.
    static CoreRuntime* Instance();
    // For table entries, which exist only while the core runs.
    static CoreRuntime& Get() { return *Instance(); }

    CoreAtoms& Atoms() { return m_atoms; }
    HFTServerRegistry& Servers() { return m_servers; }
    NotificationRegistry& Notifications() { return m_notifications; }
    MuPdfContext& MuPdf() { return m_mupdf; }
    virtual DefaultFileSys& FileSys() = 0;
    virtual FileSysRegistry& FileSystems() = 0;

    void SetViewerRecord(const AVExtraInitRecord& record) { m_viewerRecord = record; }

protected:
    CoreRuntime() = default;
    virtual ~CoreRuntime() = default;
    static void SetInstance(CoreRuntime* runtime);

private:
    CoreAtoms m_atoms;
    MuPdfContext m_mupdf;
    NotificationRegistry m_notifications;
    HFTServerRegistry m_servers;
    std::optional<AVExtraInitRecord> m_viewerRecord;
};

}  // namespace vx::core
