#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "RibbonElement.h"

namespace vx::ribbon {

// A floating mini toolbar of copies of ribbon commands, shown near a point; it fades as the
// cursor moves away and closes beyond a limit.
class RibbonFloaty {
public:
    RibbonFloaty() = default;
    virtual ~RibbonFloaty() = default;

    void SetOneRow(bool on) { m_oneRow = on; }
    // Copies the bar's elements with these ids; 0 stands for a separator, unknown ids are skipped.
    void SetCommands(RibbonBar& bar, const std::vector<std::uint32_t>& ids);
    const std::vector<std::unique_ptr<RibbonElement>>& GetElements() const { return m_elements; }
    RibbonElement* HitTest(RibbonPoint point) const;
    // Lays the copies out from the origin; answers the size the floaty needs.
    RibbonSize Layout(RibbonCanvas& canvas);

    unsigned char GetAlpha() const { return m_alpha; }
    void SetAlpha(unsigned char alpha) { m_alpha = alpha; }
    // The floaty is the active popup from its showing until another popup opens or a click
    // lands elsewhere.
    bool IsActive() const { return m_active; }
    // Showing again starts afresh: opaque, not closing.
    void SetActive(bool on);
    // A window shows the floaty and owns it.
    bool IsHeld() const { return m_held; }
    void SetHeld() { m_held = true; }
    bool IsCloseRequested() const { return m_closeRequested; }
    void RequestClose() { m_closeRequested = true; }
    // Called while the floaty is shown with its screen rectangle and the cursor; answers whether
    // the opacity changed. Asking to close goes through RequestClose.
    virtual bool OnUpdateTransparency(const RibbonRect& window, RibbonPoint cursor);

protected:
    bool AnyElementActive() const;
    // The larger of the horizontal and vertical distances from the rectangle (0 inside it).
    static int DistanceOutside(const RibbonRect& rect, RibbonPoint point);

private:
    bool m_oneRow = true;
    std::vector<std::unique_ptr<RibbonElement>> m_elements;
    unsigned char m_alpha = 255;
    bool m_active = false;
    bool m_held = false;
    bool m_closeRequested = false;
};

}  // namespace vx::ribbon
