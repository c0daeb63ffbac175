// The built-in tools' context menus: viewer menus in the application's menu list ("AVToolHand",
// "AVToolZoom", "AVToolSnapshot" and the Select tool's three), made once when the tools register
// and shown at a point of a page view. Items for the main window's commands are enabled and
// carried out as its command map says; the others run their own procedures.
#pragma once

#include <vector>

#include "VxTypes.h"
#include "tables/ViewerRecords.h"

class CVxAVToolMenus {
public:
    static constexpr const char* kHand = "AVToolHand";
    static constexpr const char* kZoom = "AVToolZoom";
    static constexpr const char* kSnapshot = "AVToolSnapshot";
    static constexpr const char* kTextSelect = "AVToolTextSelectMenu";
    static constexpr const char* kTextSelection = "AVToolTextSelectMenuSel";
    static constexpr const char* kImageSelection = "AVToolImageSelectMenuSel";
    // Every page view's menu, for plug-ins to fill and show.
    static constexpr const char* kPageView = "AVTool";

    // One item: a copy of a registered item (copyOf), a command of the main window, a separator
    // (title "-") or an item with its own procedures. title is a string id; text a fixed title.
    struct Item {
        const char* name;
        int title = 0;
        const char* text = nullptr;
        ASInt32 command = 0;
        AVExecuteProc execute = nullptr;
        AVComputeProc enabled = nullptr;
        void* data = nullptr;
        const char* copyOf = nullptr;
        // Only when Evernote's command-line tool is installed.
        bool evernote = false;
        // The client data of the enabled procedure when it differs from that of the execute one.
        void* enabledData = nullptr;
        // The cell of the tools' 16 x 16 icon strip shown beside the title; none when negative.
        int icon = -1;
    };

    static void CreateHandMenu();
    static void CreateZoomMenu();
    static void CreateSnapshotMenu();
    static void CreateSelectMenus();
    // Once per run, unless a plug-in made a menu of that name first.
    static void CreatePageViewMenu();
    // Makes the named menu of the items and puts it in the application's menu list.
    static void Create(const char* name, const std::vector<Item>& items);

    // Shows the named menu at the device point of the page view and runs the chosen item; false
    // when there is no such menu.
    static bool Show(AVPageView pageView, const char* name, ASInt32 x, ASInt32 y);
};
