// The main window's fonts that the Windows program gives by cell height in pixels (the File
// pages, the output pane). Its ordinary text, 17, is the desktop font of that system, for which
// the desktop's own font stands here: every other height keeps its ratio to it.
#pragma once

#include <wx/font.h>
#include <wx/window.h>

class PixelHeightFont {
public:
    static constexpr int kTitle = 54;
    static constexpr int kPageTitle = 30;
    static constexpr int kHeading = 25;
    static constexpr int kPanelHeading = 22;
    static constexpr int kSubtitle = 21;
    static constexpr int kOutput = 14;

    // The window's font at that height; light as "Segoe UI Light" is.
    static wxFont OfHeight(const wxWindow& window, int height, bool light = false);
};
