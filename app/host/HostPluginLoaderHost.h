// The program's side of the plug-in loader: the preference store's "kPreferences" cabinet,
// the application's notification table, idle procedures and main window.
#pragma once

#include "PluginLoaderHost.h"

class HostPluginLoaderHost : public PluginLoaderHost {
public:
    void* MainWindow() override;
    std::wstring DisabledPlugins() override;
    void StoreDisabledPlugins(const std::wstring& text) override;
    void BroadcastPluginsLoaded() override;
    void RegisterIdleProc(AVIdleProc proc, void* clientData, ASInt32 period) override;
    void UnregisterIdleProc(AVIdleProc proc, void* clientData) override;
    // A main frame runs the command along its route, which ends with the application.
    void SendCommand(void* window, ASInt32 command) override;
};
