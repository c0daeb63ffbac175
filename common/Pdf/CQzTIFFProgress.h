// Progress of a TIFF conversion: the wait cursor and the front document's progress monitor, and
// the host's cancel request. Does nothing when there is no host.
#pragma once

#include "Utilities/CQzProgressMonitor.h"
#include "tables/ViewerRecords.h"

class CQzTIFFProgress {
public:
    void Begin(int total);
    // Records a cancel request, then shows the value.
    void Update(int current);
    bool IsCancelled() const;
    void End();
    bool WasCancelled() const { return m_cancelled; }

private:
    CQzProgressMonitor m_monitor{nullptr, nullptr};
    AVCursor m_savedCursor = nullptr;
    bool m_cancelled = false;
    bool m_begun = false;
};
