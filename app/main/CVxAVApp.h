// The program's application object. Start-up binds the core, publishes the host tables, shows
// the main window, loads the plug-ins and opens the files named on the command line; the main
// loop serves the idle procedures; shutdown takes everything down in an order that keeps each
// part alive while anything may still call it.
#pragma once

#include <memory>

#include "CVxPluginLoader.h"
#include "HostPluginLoaderHost.h"
#include "HostSession.h"
#include "RegistrySettingsStore.h"
#include "ui/Application.h"
#include "ui/MainFrame.h"

class CVxAVApp : public vx::fw::Application {
public:
    CVxAVApp();

    bool OnInit() override { return InitInstance(); }
    int OnRun() override { return Run(); }
    int OnExit() override { return ExitInstance(); }

    bool InitInstance();
    int Run();
    int ExitInstance();

private:
    bool StartCore();
    void InitializeHostState();
    // Hands the core the page-view preferences that change how pages draw.
    void InitializeRenderingPrefs();
    void UpdateFirstRunFlag();
    void AddPdfTemplate();
    void LoadRecentFiles();
    void CreateMainFrame();
    void LoadPlugins();
    // The host's and the page views' handlers of document notifications.
    void RegisterNotificationHandlers();
    // The idle pass of the plug-in loader has loaded the remaining plug-ins.
    void OnPluginsLoaded();
    void OpenCommandLineFiles();
    void FinishStartup();
    void NotifyQuitAndUnloadPlugins();
    void ReleaseHostAndCore();

    HostSession m_host;
    RegistrySettingsStore m_settings;
    vx::fw::MainFrame* m_mainFrame = nullptr;
    // Must outlive the loader.
    std::unique_ptr<HostPluginLoaderHost> m_loaderHost;
    std::unique_ptr<CVxAutoPluginLoader> m_pluginLoader;
    bool m_initialized = false;
};

wxDECLARE_APP(CVxAVApp);
