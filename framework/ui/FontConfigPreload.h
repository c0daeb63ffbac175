// The machine's font configuration read on a thread of its own while the program starts: the
// toolkit reads it at the first text it measures, and the first window would wait for it there.
#pragma once

namespace vx::fw {

class FontConfigPreload {
public:
    // Once the toolkit no longer changes the environment: the reading looks at it, and a change
    // made meanwhile on another thread would pull it away under the reader. The reading is waited
    // for at the program's end.
    static void Start();
};

}  // namespace vx::fw
