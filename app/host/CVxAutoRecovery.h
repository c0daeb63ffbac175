// Automatic recovery: open documents saved aside at the set interval and offered back after a
// crash. Its copies and file come with saving; until then these are the points where the
// handlers and the preferences reach it, and nothing is saved aside.
#pragma once

#include "tables/ViewerRecords.h"

class CVxAutoRecovery {
public:
    static CVxAutoRecovery& Instance()
    {
        static CVxAutoRecovery recovery;
        return recovery;
    }

    bool IsRunning() const { return false; }
    void Start() {}
    void Stop() {}
    // "kPrefGeneralAutoRecoveryInterval" changed while running.
    void RestartTimer() {}
    // The document closes: its recovered copy is no longer needed.
    void RemoveDoc(AVDoc) {}
};
