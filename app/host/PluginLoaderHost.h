// What the plug-in loader needs from the rest of the program, so that it works before and after
// the preference store and the notification registry exist.
#pragma once

#include <string>

#include "tables/ViewerRecords.h"

class PluginLoaderHost {
public:
    virtual ~PluginLoaderHost() = default;

    // The main frame's window, handed to each plug-in in its record; null while there is none.
    virtual void* MainWindow() = 0;
    // The text "kPrefDisabledPlugins" of the preference cabinet "kPreferences": plug-in names,
    // each followed by ";". Empty when absent; a core error passes to the caller.
    virtual std::wstring DisabledPlugins() = 0;
    virtual void StoreDisabledPlugins(const std::wstring& text) = 0;
    // Broadcasts AVAppPluginsLoaded to its handlers.
    virtual void BroadcastPluginsLoaded() = 0;
    // The application's idle procedures.
    virtual void RegisterIdleProc(AVIdleProc proc, void* clientData, ASInt32 period) = 0;
    virtual void UnregisterIdleProc(AVIdleProc proc, void* clientData) = 0;
    // Runs the window's command before returning.
    virtual void SendCommand(void* window, ASInt32 command) = 0;
};
