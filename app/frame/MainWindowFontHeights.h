// The heights in pixels the Windows program gives the main window's File pages and output pane
// (vx::fw::PixelHeightFont makes the fonts).
#pragma once

struct MainWindowFontHeights {
    static constexpr int kTitle = 54;
    static constexpr int kPageTitle = 30;
    static constexpr int kHeading = 25;
    static constexpr int kPanelHeading = 22;
    static constexpr int kSubtitle = 21;
    static constexpr int kOutput = 14;
};
