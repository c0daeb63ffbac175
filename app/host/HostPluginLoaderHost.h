// The program's side of the plug-in loader: the preference store's "kPreferences" cabinet,
// the application's notification table, idle procedures and main window.
#pragma once

#include <functional>

#include "PluginLoaderHost.h"

class HostPluginLoaderHost : public PluginLoaderHost {
public:
    // The framework's command routing lies outside the host, so the program hands it in.
    using CommandSender = std::function<void(void* window, ASInt32 command)>;
    explicit HostPluginLoaderHost(CommandSender sendCommand) : m_sendCommand(std::move(sendCommand)) {}

    void* MainWindow() override;
    std::wstring DisabledPlugins() override;
    void StoreDisabledPlugins(const std::wstring& text) override;
    void BroadcastPluginsLoaded() override;
    void RegisterIdleProc(AVIdleProc proc, void* clientData, ASInt32 period) override;
    void UnregisterIdleProc(AVIdleProc proc, void* clientData) override;
    void SendCommand(void* window, ASInt32 command) override { m_sendCommand(window, command); }

private:
    CommandSender m_sendCommand;
};
