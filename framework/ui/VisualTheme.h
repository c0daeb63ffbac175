// The look of the framework's own drawing: the empty document area, document tabs, list
// items and tooltips. The defaults are the plain look; a program puts its theme in place with
// SetCurrent and overrides only what it draws differently.
#pragma once

#include <memory>
#include <optional>

#include <wx/colour.h>
#include <wx/dc.h>

#include "ui/DocumentTabLook.h"

namespace vx::fw {

class VisualTheme {
public:
    virtual ~VisualTheme() = default;

    static VisualTheme& Current();
    // Null restores the plain look; every window is redrawn.
    static void SetCurrent(std::unique_ptr<VisualTheme> theme);

    // Behind the documents, where no document is open.
    virtual void FillEmptyArea(wxDC& dc, const wxRect& rect);
    // Added to the height of the document tabs.
    virtual int DocumentTabExtraHeight() const { return 0; }
    // Draws the tab (background and text) and answers true, or answers false for the plain tab.
    virtual bool DrawDocumentTab(wxDC& dc, const wxRect& rect, const DocumentTabLook& tab) { return false; }
    // Fills a chosen or hot list item; answers its text colour, none for the default.
    virtual std::optional<wxColour> FillListItem(wxDC& dc, const wxRect& rect, bool highlighted, bool selected);
    virtual void FillToolTip(wxDC& dc, const wxRect& rect);
};

}  // namespace vx::fw
