// Stands in for the preference store, the notification registry, the idle procedures and the
// main frame in the loader's tests; marks its broadcast and the commands it is sent in the test
// plug-ins' log so that their place among the plug-ins' calls shows.
#pragma once

#include <string>

#include "host/PluginLoaderHost.h"
#include "VxHFT.h"

class FakeLoaderHost : public PluginLoaderHost {
public:
    void* MainWindow() override { return windowExists ? &window : nullptr; }
    std::wstring DisabledPlugins() override;
    void StoreDisabledPlugins(const std::wstring& text) override;
    void BroadcastPluginsLoaded() override;
    void RegisterIdleProc(AVIdleProc proc, void* clientData, ASInt32 period) override;
    void UnregisterIdleProc(AVIdleProc proc, void* clientData) override;
    void SendCommand(void* window, ASInt32 command) override;

    // Runs the registered idle procedure once; false when none is registered.
    bool Tick();

    struct IdleProc {
        AVIdleProc proc = nullptr;
        void* clientData = nullptr;
        ASInt32 period = 0;
    };

    int window = 0;
    bool windowExists = true;
    IdleProc idle;
    int unregistrations = 0;
    std::wstring disabled;
    bool failReading = false;
    int stores = 0;
    int broadcasts = 0;
    HFT annotsCellAtBroadcast = nullptr;
};
