// The front document's progress monitor as the host hands it out; every call does nothing when
// there is no front document or no host.
#pragma once

#include "tables/PDModelTable.h"

class CQzProgressMonitor {
public:
    // The monitor of the host's front document.
    CQzProgressMonitor();
    CQzProgressMonitor(ProgressMonitorProcs* procs, void* clientData) : m_procs(procs), m_clientData(clientData) {}

    void BeginOperation();
    // Begins an operation showing the text of textId, of the duration, at 0.
    void BeginOperation(int textId, int duration);
    void EndOperation();
    void SetDuration(int duration);
    void SetValue(int value);
    int GetValue() const;
    // The current value plus one.
    void Step();
    // The string table's text of textId.
    void SetText(int textId);

private:
    ProgressMonitorProcs* m_procs = nullptr;
    void* m_clientData = nullptr;
};
