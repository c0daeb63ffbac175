// Full-screen mode: every document's view shows whole pages in the layout asked for, on the
// colour asked for (black when none), and gets its layout, zoom and tool back afterwards; the
// main window swaps in its full-screen shortcuts.
#pragma once

#include <map>

#include "tables/ViewerRecords.h"

namespace vx::fw {
class MainFrame;
}

class CVxAVFullScreen {
public:
    explicit CVxAVFullScreen(vx::fw::MainFrame& frame) : m_frame(frame) {}

    // False without a front document or while full screen already.
    bool Begin(const AVColorValue* color, ASInt16 layoutMode);
    // Only while full screen.
    void End();
    bool IsOn() const;

private:
    struct SavedView {
        ASInt16 layoutMode;
        ASInt32 zoomType;
        double zoom;
    };

    vx::fw::MainFrame& m_frame;
    std::map<AVDoc, SavedView> m_saved;
};
