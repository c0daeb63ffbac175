#pragma once

#include <string>

#include "RibbonColour.h"
#include "RibbonImage.h"
#include "RibbonRect.h"

namespace vx::ribbon {

// One document tab of the frame, as its tab strip hands it to the visual manager.
struct RibbonDocumentTab {
    RibbonRect rect;
    std::wstring text;
    RibbonImage icon;
    bool active = false;
    bool hot = false;
    // Tabs below the documents grow and keep their colour bar the other way.
    bool atBottom = false;
    // The strip's own colours for the tab; None for the manager's.
    RibbonColour colour = RibbonColour::None();
    RibbonColour textColour = RibbonColour::None();
};

}  // namespace vx::ribbon
