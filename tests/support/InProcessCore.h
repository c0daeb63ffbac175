// The core library started in this test program the way the program starts it: its start-up
// export, then its tables by name. BindCells puts every table it publishes into this program's
// table cells (which the program defines) and keeps the guard blocks the program's code logs.
// The core stops, and the cells are cleared, when this goes.
#pragma once

#include <string>
#include <vector>

#include "VxHFT.h"

class InProcessCore {
public:
    InProcessCore();
    ~InProcessCore();
    InProcessCore(const InProcessCore&) = delete;
    InProcessCore& operator=(const InProcessCore&) = delete;

    // A private folder of this test program, removed at exit; it is the core's state folder, so
    // the core's exception log lies there, and holds the core's settings (the registry store).
    static const std::string& Folder();
    static std::string LogPath() { return Folder() + "/velox/core-exceptions.log"; }

    const HFTCell& Core() const { return m_core; }
    Atom AtomOf(const char* text) const;
    // The table published under the name; an empty cell when there is none.
    HFTCell Lookup(const char* name) const;

    void BindCells();
    // The guard blocks written since BindCells, oldest first.
    static const std::vector<std::string>& GuardBlocks();
    static void ClearGuardBlocks();

private:
    HFTCell m_core;
    bool m_bound = false;
};
