// The built-in tools' context menus, shown at a point of a page view. Their items are the main
// window's commands, each enabled and carried out as the main window's command map says.
#pragma once

#include <vector>

#include "VxTypes.h"

class CVxAVPageView;

class CVxAVToolMenus {
public:
    // An item: a command id with its title (a string id, 0 for the preset text), or a
    // separator (command 0).
    struct Item {
        int command;
        int title;
        const wchar_t* text = nullptr;
    };

    static const std::vector<Item>& HandMenu();
    static const std::vector<Item>& ZoomMenu();
    static const std::vector<Item>& SnapshotMenu();
    static const std::vector<Item>& TextMenu();
    static const std::vector<Item>& TextSelectionMenu();
    static const std::vector<Item>& ImageSelectionMenu();

    // Shows the menu at the device point and carries out the chosen command; false without a
    // main window to route it.
    static bool Show(CVxAVPageView& view, const std::vector<Item>& items, ASInt32 x, ASInt32 y);
    static bool ShowZoomMenu(CVxAVPageView& view, ASInt32 x, ASInt32 y) { return Show(view, ZoomMenu(), x, y); }
};
