/*
 * Decides at each poll whether drawing goes on, and spaces out the partial copies by a steady
 * clock that Start resets.
 */
#include "RenderProgress.h"

#include "CVxAVPageView.h"

namespace {

constexpr std::chrono::milliseconds kFirstCopy{50};
constexpr std::chrono::milliseconds kLaterCopies{200};

}  // namespace

void RenderProgress::Start()
{
    m_lastCopy = std::chrono::steady_clock::now();
    m_firstCopyPending = true;
    m_moved = false;
}

ASBool RenderProgress::Poll(void* progress)
{
    return static_cast<RenderProgress*>(progress)->Step();
}

ASBool RenderProgress::Step()
{
    // Input runs before the two checks, so a cancel or scroll it causes stops the drawing in this
    // same poll.
    if (!m_firstCopyPending) m_view.PumpInput();
    if (m_view.IsDrawingCancelled()) return 1;
    if (m_view.ShownArea() != m_shown) {
        m_moved = true;
        return 1;
    }
    const auto now = std::chrono::steady_clock::now();
    if (now - m_lastCopy > (m_firstCopyPending ? kFirstCopy : kLaterCopies)) {
        m_view.ShowPartialImage();
        m_lastCopy = now;
        m_firstCopyPending = false;
    }
    return 0;
}
