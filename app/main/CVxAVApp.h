// The program's application object. Start-up keeps the program to one instance (or hands the
// command line to the running one), binds the core, publishes the host tables, shows the main
// window, loads the plug-ins and processes the command line; the main loop serves the idle
// procedures; shutdown takes everything down in an order that keeps each part alive while
// anything may still call it.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "host/CVxAVAccelerators.h"
#include "host/CVxPluginLoader.h"
#include "host/HostPluginLoaderHost.h"
#include "host/HostSession.h"
#include "host/PreferenceStoreSchedule.h"
#include "RegistrySettingsStore.h"
#include "services/SingleInstanceGuard.h"
#include "ui/Application.h"
#include "ui/MainFrame.h"
#include "ui/ReadableWatch.h"
#include "ui/SessionClient.h"

class CVxAVApp : public vx::fw::Application {
public:
    CVxAVApp();
    ~CVxAVApp() override;

    bool OnInit() override { return InitInstance(); }
    int OnRun() override { return Run(); }
    int OnExit() override { return ExitInstance(); }

    bool InitInstance();
    int Run();
    int ExitInstance();

    // -1, 0 or 1 as the command line's files were PDF and FDF files, others, or a mix.
    ASInt32 ProcessCommandLine(const std::vector<std::wstring>& arguments);
    // A later instance's command line: the window comes to the front and the line is processed.
    void TakeHandedOverCommandLine(const std::wstring& text);

    // This process gave its command line to the running program and ends without error.
    static bool HandedOver() { return s_handedOver; }

private:
    bool AcquireSingleInstance();
    void ReleaseSingleInstance();
    static void HandOverIdleProc(void* application);
    // A waiting command line is taken out of the shared block as soon as a later instance rings,
    // from any loop, so that the later instance ends at once; the main loop processes it when
    // it is free, one line per idle pass.
    void TakeWaitingCommandLine();
    // The hand-over's idle procedure looks for a command line from the start and after each ring
    // of a later instance, until it finds none waiting.
    void ListenForHandOver();
    void StartHandOverPoll();
    void StopHandOverPoll();
    bool StartCore();
    void InitializeHostState();
    // Extended tooltips (with descriptions) or plain ones, as the preference says.
    void InitializeExtendedToolTips();
    // Hands the core the page-view preferences that change how pages draw.
    void InitializeRenderingPrefs();
    void UpdateFirstRunFlag();
    // A user's first start of this version takes over the user's files of the previous one.
    static bool CreateUserSpecificFiles();
    // The recent-file list at the length the preferences give, and the framework's print-preview
    // page count.
    void LoadRecentFiles();
    void SetRecentFileListSize(int length);
    void StoreRecentFiles();
    void AddPdfTemplate();
    void CreateMainFrame();
    // Reports to the usage log from here on, starting with the program's start.
    void StartUsageLog();
    void SaveAccelerators();
    // The frame's bars, the user guide's F1 and the backstage pages.
    bool InitializeFrameUI();
    // Shows the main window and paints it at once.
    static void ShowPainted(wxFrame& frame);
    void ShowLearningCenterAtStartup();
    // The desktop's session manager starts the program again with "/rm" at the next login, and
    // tells it when the session ends. Joined after the first picture, off the toolkit's thread.
    void JoinSession();
    // Restores the documents automatic recovery kept and starts it, when the user has it on.
    static void StartRecovery();
    void LoadPlugins();
    // The host's and the page views' handlers of document notifications.
    void RegisterNotificationHandlers();
    void LoadQuickAccessToolbar();
    // The idle pass of the plug-in loader has loaded the remaining plug-ins.
    void OnPluginsLoaded();
    // Once the plug-ins' tables are imported: no Cloud tab without the cloud plug-in's.
    void RemoveCloudCategoryIfAbsent();
    void LoadAccelerators();
    void FinishStartup();
    // The analytics start once the main loop runs.
    static void StartAnalytics();
    void NotifyQuitAndUnloadPlugins();
    void ReleaseHostAndCore();

    HostSession m_host;
    RegistrySettingsStore m_settings;
    vx::fw::MainFrame* m_mainFrame = nullptr;
    std::unique_ptr<SingleInstanceGuard> m_instanceGuard;
    std::unique_ptr<PreferenceStoreSchedule> m_preferenceStore;
    std::unique_ptr<vx::fw::ReadableWatch> m_handOverBell;
    std::unique_ptr<vx::fw::SessionClient> m_session;
    bool m_handOverPolling = false;
    std::deque<std::wstring> m_waitingCommandLines;
    std::unique_ptr<CVxAVAccelerators> m_accelerators;
    // Must outlive the loader.
    std::unique_ptr<HostPluginLoaderHost> m_loaderHost;
    std::unique_ptr<CVxAutoPluginLoader> m_pluginLoader;
    bool m_initialized = false;
    int m_previewPages = 0;
    static inline bool s_handedOver = false;
};

wxDECLARE_APP(CVxAVApp);
