// Stands in for the preference store and the notification registry in the loader's tests; marks
// its broadcast in the test plug-ins' log so that its place among their calls shows.
#pragma once

#include <string>

#include "PluginLoaderHost.h"
#include "VxHFT.h"

class FakeLoaderHost : public PluginLoaderHost {
public:
    void* MainWindow() override { return &window; }
    std::wstring DisabledPlugins() override;
    void StoreDisabledPlugins(const std::wstring& text) override;
    void BroadcastPluginsLoaded() override;

    int window = 0;
    std::wstring disabled;
    bool failReading = false;
    int stores = 0;
    int broadcasts = 0;
    HFT annotsCellAtBroadcast = nullptr;
};
