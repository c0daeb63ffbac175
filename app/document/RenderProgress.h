// The progress record of one page's rendering, handed to the core as the cancel procedure's
// data. The core polls it while it draws: waiting input for the page view runs (once the first
// partial image is on screen), the drawing stops when the view moved or was told to cancel,
// and the partial image is shown 50 ms after the start and every 200 ms after that.
#pragma once

#include <chrono>

#include <wx/gdicmn.h>

#include "VxTypes.h"

class CVxAVPageView;

class RenderProgress {
public:
    // `shown`: what the window showed of the document when the paint began.
    RenderProgress(CVxAVPageView& view, const wxRect& shown) : m_view(view), m_shown(shown) {}

    // Before each page: the clock starts again and the first copy is pending.
    void Start();
    bool ViewMoved() const { return m_moved; }

    // The cancel procedure: 1 stops the drawing.
    static ASBool Poll(void* progress);

private:
    ASBool Step();

    CVxAVPageView& m_view;
    wxRect m_shown;
    std::chrono::steady_clock::time_point m_lastCopy;
    bool m_firstCopyPending = true;
    bool m_moved = false;
};
