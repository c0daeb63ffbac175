// The application object's registries and document state that the host entries serve;
// one per process, filled at start-up and by plug-ins.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "Utilities/CQzArray.h"
#include "CVxAVActionHandlerRegistry.h"
#include "CVxAVAnnotHandlerRegistry.h"
#include "CVxAVAppPreference.h"
#include "CVxAVIdleProcs.h"
#include "CVxAVMenuList.h"
#include "CVxAVNotificationManagement.h"
#include "CVxAVPageViewHooks.h"
#include "CVxAVSelectionServerRegistry.h"
#include "CVxAVToolRegistry.h"
#include "CVxShortcutElements.h"

class CVxAutoPluginLoader;
class wxWindow;

class HostApplication {
public:
    CVxNotificationManagement notifications;
    CVxAVToolRegistry tools;
    CVxAVAnnotHandlerRegistry annotHandlers;
    CVxAVSelectionServerRegistry selectionServers;
    CVxAVActionHandlerRegistry actionHandlers;
    CVxAVPageViewHooks pageViewHooks;
    CVxAVAppPreference preferences;
    CVxAVIdleProcs idleProcs;
    CVxAVMenuList menus;

    // The plug-in loader while the plug-ins are loaded; the plug-in manager asks it.
    CVxAutoPluginLoader* pluginLoader = nullptr;
    // The main frame's window while it exists.
    HWND mainWindow = nullptr;
    wxWindow* MainWindow() const { return reinterpret_cast<wxWindow*>(mainWindow); }
    // The ribbon's elements by name and command, which the main frame gives while it has a
    // ribbon; the user's stored shortcuts are kept by element name.
    const CVxShortcutElements* shortcutElements = nullptr;
    // Set by the document code when a document finishes opening or becomes the front one.
    AVDoc frontDocument = nullptr;
    // The open documents in opening order.
    CQzArray documents;
    // Opens a file as a viewer document (with remember, into the recent-file list too); null when
    // it could not. The application object sets it.
    std::function<AVDoc(const std::wstring& path, bool remember)> openFile;
    // Runs a freshly opened document's own scripts, once per document; the document code sets
    // it.
    std::function<void(AVDoc doc)> startDocumentScripts;
    // Whether a document carries JavaScript: a script action among its document actions, or
    // document-level scripts its start ran; the document code sets it.
    std::function<bool(AVDoc doc)> holdsJavaScript;
    // Stores the main window's layout and the user's shortcuts while the program runs on; the
    // application object sets it while the main window exists.
    std::function<void()> storeWorkspace;
    // Rebuilds the recent-file list with room for that many entries; the application object sets it.
    std::function<void(int length)> setRecentFileListSize;
    // The code start-up stored with the language resources; empty when none.
    std::wstring languageCode;
    // The colours behind the pages (COLORREF); black in full screen.
    COLORREF windowColors[2] = {kDefaultWindowColors[0], kDefaultWindowColors[1]};
    static constexpr COLORREF kDefaultWindowColors[2] = {0xEDEDED, 0xFCFCFC};
    // The ribbon's built-in categories, by atom, for the ribbon code: Home, Edit, Review,
    // Security, Forms, Help, QuickSign, Advanced, Cloud.
    std::array<Atom, 9> ribbonCategoryAtoms{};
    void CacheRibbonCategoryAtoms();

    // Sends a notification with the arguments its selector's shape gives; never raises:
    // a failure is logged and gives 0.
    ASInt32 BroadcastNotification(ASInt32 selector, ...);
};

HostApplication& TheHostApplication();
