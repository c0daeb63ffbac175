// The framework's own drawing of document tabs and chosen list items, done by the ribbon's
// visual manager, so the tabs and lists take the look of the rest of the window.
#pragma once

#include "ui/VisualTheme.h"

namespace vx::ribbon {

class RibbonVisualTheme : public vx::fw::VisualTheme {
public:
    bool DrawDocumentTab(wxDC& dc, const wxRect& rect, const vx::fw::DocumentTabLook& tab) override;
    std::optional<wxColour> FillListItem(wxDC& dc, const wxRect& rect, bool highlighted, bool selected) override;
};

}  // namespace vx::ribbon
