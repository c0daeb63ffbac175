// What the preference pages change in the main window at once: its colour scheme and its
// tooltips.
#pragma once

class PrefMainWindow {
public:
    // The scheme the main window keeps (0 white, 1 grey, 2 dark grey).
    static int ColorSchemeIndex();
    // Restyles the main window with the scheme (its command does the work and keeps the
    // choice) and repaints it.
    static void ApplyColorScheme(int index);
    // Extended tooltips carry a description under the title; plain ones only the title.
    static void ShowExtendedToolTips(bool extended);
};
