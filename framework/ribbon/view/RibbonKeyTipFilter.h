#pragma once

#include <wx/eventfilter.h>

namespace vx::ribbon {

class RibbonBarWindow;

// Watches the keys of the ribbon's frame: Alt pressed and released alone shows the key tips,
// and while they show, keys go to them.
class RibbonKeyTipFilter : public wxEventFilter {
public:
    explicit RibbonKeyTipFilter(RibbonBarWindow& window);
    ~RibbonKeyTipFilter() override;

    int FilterEvent(wxEvent& event) override;

private:
    bool InRibbonFrame(const wxEvent& event) const;

    RibbonBarWindow& window_;
    bool armed_ = false;
};

}  // namespace vx::ribbon
