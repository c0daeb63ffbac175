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

    bool IsOneRow() const { return oneRow_; }
    void SetOneRow(bool on) { oneRow_ = on; }
    // Copies the bar's elements with these ids; 0 stands for a separator, unknown ids are skipped.
    void SetCommands(RibbonBar& bar, const std::vector<std::uint32_t>& ids);
    const std::vector<std::unique_ptr<RibbonElement>>& GetElements() const { return elements_; }
    RibbonElement* HitTest(RibbonPoint point) const;
    // Lays the copies out from the origin; answers the size the floaty needs.
    RibbonSize Layout(RibbonCanvas& canvas);

    unsigned char GetAlpha() const { return alpha_; }
    void SetAlpha(unsigned char alpha) { alpha_ = alpha; }
    bool IsActive() const { return active_; }
    // Showing again starts afresh: opaque, not closing.
    void SetActive(bool on);
    bool IsCloseRequested() const { return closeRequested_; }
    void RequestClose() { closeRequested_ = true; }
    // Called while the floaty is shown with its screen rectangle and the cursor; answers whether
    // the opacity changed. Asking to close goes through RequestClose.
    virtual bool OnUpdateTransparency(const RibbonRect& window, RibbonPoint cursor);

protected:
    bool AnyElementActive() const;

private:
    bool oneRow_ = true;
    std::vector<std::unique_ptr<RibbonElement>> elements_;
    unsigned char alpha_ = 255;
    bool active_ = false;
    bool closeRequested_ = false;
};

}  // namespace vx::ribbon
