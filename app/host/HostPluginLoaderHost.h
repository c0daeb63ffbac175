// The program's side of the plug-in loader: the preference store's "kPreferences" cabinet and
// the application's notification table.
#pragma once

#include "PluginLoaderHost.h"

class HostPluginLoaderHost : public PluginLoaderHost {
public:
    explicit HostPluginLoaderHost(void* mainWindow) : m_mainWindow(mainWindow) {}

    void* MainWindow() override { return m_mainWindow; }
    std::wstring DisabledPlugins() override;
    void StoreDisabledPlugins(const std::wstring& text) override;
    void BroadcastPluginsLoaded() override;

private:
    void* m_mainWindow;
};
