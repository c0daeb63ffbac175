#pragma once

#include "tables/PDModelTable.h"

namespace vx::core {

// A caller's progress monitor (either may be null) over one operation: begun when made, ended
// when it goes. Its procedures are foreign code called through the bridge; one that fails is
// passed over, since it only reports. Made while the document is busy, so a monitor that pumps
// messages cannot re-enter the document.
class ProgressReport {
public:
    // What a caller passes: the procedures and their client data.
    struct Monitor {
        ProgressMonitorProcs* procs = nullptr;
        void* clientData = nullptr;
    };

    ProgressReport(Monitor monitor, ASInt32 duration);
    ~ProgressReport();
    ProgressReport(const ProgressReport&) = delete;
    ProgressReport& operator=(const ProgressReport&) = delete;

    void Reached(ASInt32 value);

private:
    template <class Proc, class... Args>
    void Call(Proc proc, Args... args);

    ProgressMonitorProcs* m_procs;
    void* m_clientData;
};

}  // namespace vx::core
