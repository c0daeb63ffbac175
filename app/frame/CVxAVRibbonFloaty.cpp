/*
 * Decides from the cursor's distance how opaque the toolbar is, and when it closes.
 */
#include "CVxAVRibbonFloaty.h"

namespace {

// Each step is one band: with a step of 44, a distance of 100 lies in the third and gives 100.
// From four steps on it is invisible but still open until the limit.
unsigned char AlphaAt(int distance, int step)
{
    if (distance < step) return 255;
    if (distance < 2 * step) return 200;
    if (distance < 3 * step) return 100;
    if (distance < 4 * step) return 50;
    return 0;
}

}  // namespace

bool CVxAVRibbonFloaty::OnUpdateTransparency(const vx::ribbon::RibbonRect& window, vx::ribbon::RibbonPoint cursor)
{
    const bool inside = window.Contains(cursor);
    unsigned char alpha = 255;
    if (AnyElementActive()) {
        if (inside) m_keepOpaque = 0;
    } else if (!IsActive()) {
        RequestClose();
        return false;
    } else if (inside) {
        m_cursorWasInside = 1;
        m_keepOpaque = 0;
    } else if (!m_keepOpaque) {
        const int limit = m_cursorWasInside ? 220 : 44;
        const int step = m_cursorWasInside ? 44 : 11;
        const int distance = DistanceOutside(window, cursor);
        if (distance > limit) {
            RequestClose();
            return false;
        }
        alpha = AlphaAt(distance, step);
    }
    // True is returned only for a changed alpha; closing also answers false.
    if (alpha == GetAlpha()) return false;
    SetAlpha(alpha);
    return true;
}
