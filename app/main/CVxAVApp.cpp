#include "CVxAVApp.h"

#include <wx/msgdlg.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <iterator>

#include "CVxAVAppFrame.h"
#include "CVxAVAppNotificationHandlers.h"
#include "CVxAVDoc.h"
#include "CVxAVDocEntries.h"
#include "CVxAVPageView.h"
#include "CVxAVUtils.h"
#include "CVxUpdateCheck.h"
#include "HostApplication.h"
#include "Utilities/QzCancelFlag.h"
#include "Utilities/QzGuard.h"
#include "Utilities/QzOwnerIdentity.h"
#include "VxTableCells.h"
#include "model/ModuleState.h"
#include "model/RecentFileList.h"
#include "model/ResourceRegistry.h"
#include "model/StringFormat.h"
#include "tables/ASExtraTable.h"
#include "tables/PDModelTable.h"
#include "tables/AVNotifications.h"
#include "ui/DocumentManager.h"
#include "ui/MessagePump.h"

wxIMPLEMENT_APP_NO_MAIN(CVxAVApp);

namespace {

constexpr const char* kSource = "CVxAVApp";
constexpr const char* kInitInstance = "CVxAVApp::InitInstance";
constexpr const char* kRun = "CVxAVApp::Run";
constexpr const char* kExitInstance = "CVxAVApp::ExitInstance";
constexpr const wchar_t* kProductName = L"Velox Zenit";
constexpr const wchar_t* kProgramModule = L"VeloxPDF";
constexpr const char* kCannotLoadCore = "Cannot load vpdf.dll";
constexpr int kRecentFileCount = 10;
constexpr int kRecentFileDisplayLength = 30;
constexpr const wchar_t* kRecentFileSection = L"Recent File List";
constexpr const char* kPreferencesCab = "kPreferences";
// "kFirstRun": absent (-1) on a user's first start, 1 during it, 0 afterwards.
constexpr ASInt32 kFirstRunUnknown = -1;

Cab MainPreferences()
{
    return TheHostApplication().preferences.GetCab(kPreferencesCab);
}

// Clears a crash flag; true when it was set.
bool TakeFlag(const char* key)
{
    Cab cab = MainPreferences();
    if (!VX_ENTRY(gASExtraHFT, ASExtra_CabGetBool)(cab, key, false)) return false;
    VX_ENTRY(gASExtraHFT, ASExtra_CabPutBool)(cab, key, false);
    return true;
}

void RemoveLastUsedPreferences()
{
    // Dialogs' last-used values live for one run only.
    constexpr const char* kLastUsed = "kLastUsedPreferences";
    Cab cab = MainPreferences();
    if (VX_ENTRY(gASExtraHFT, ASExtra_CabKnown)(cab, kLastUsed)) VX_ENTRY(gASExtraHFT, ASExtra_CabRemove)(cab, kLastUsed);
}

// The command line's switches; every other argument names a file.
bool IsSwitch(const wxString& argument)
{
    static const char* const kSwitches[] = {"/c", "/cv", "/m", "/w", "/r", "/fdf", "/drop", "/rm", "/ins=after",
                                            "/ins=before", "/p", "/pt", "/o", "/temp", "/h"};
    const wxString lower = argument.Lower();
    return std::any_of(std::begin(kSwitches), std::end(kSwitches), [&lower](const char* s) { return lower == s; });
}

}  // namespace

CVxAVApp::CVxAVApp() : m_settings(vx::fw::StringFormat::Format(L"Software\\Velox\\Zenit\\%d.0", VX_VERSION_MAJOR))
{
    SetIdleHook([] { TheHostApplication().idleProcs.OnIdle(); });
}

bool CVxAVApp::InitInstance()
{
    // The application object lives for the whole run, so it names the program as the owner of
    // what it registers.
    QzSetOwnerIdentity(this);
    // Long work in the common library looks for Escape through the framework's pump.
    QzSetEscapePump(&vx::fw::MessagePump::PumpEscape);
    SetAppDisplayName(kProductName);
    vx::fw::ModuleState::SetCurrent(&vx::fw::ResourceRegistry::Module(kProgramModule));
    SetSettings(&m_settings);
    LoadRecentFiles();
    // A core that cannot start is unwound by the session; nothing else is taken before it.
    if (!StartCore()) return false;
    InitializeHostState();
    TheHostApplication().analytics.Init(CoreLibrary::ProgramFolder());
    AddPdfTemplate();
    CreateMainFrame();
    TheHostApplication().analytics.StartDailyTimer();
    LoadPlugins();
    QZ_GUARDED(kSource, kInitInstance, [] {
        CVxAVUtils::ProcessFolderLevelJavaScripts(1);
        CVxAVUtils::ProcessFolderLevelJavaScripts(0);
    });
    RegisterNotificationHandlers();
    OpenCommandLineFiles();
    FinishStartup();
    return true;
}

int CVxAVApp::Run()
{
    QZ_GUARDED(kSource, kRun, [] { TakeFlag("kWasCrash"); });
    m_mainFrame->Raise();
    CVxUpdateCheck::CheckOnSchedule(m_mainFrame, std::time(nullptr));
    return Application::OnRun();
}

int CVxAVApp::ExitInstance()
{
    CVxUpdateCheck::Stop();
    TheHostApplication().analytics.Shutdown();
    if (m_initialized) {
        m_initialized = false;
        NotifyQuitAndUnloadPlugins();
        ReleaseHostAndCore();
    }
    if (vx::fw::RecentFileList* recent = Documents().RecentFiles()) recent->WriteList(m_settings);
    return Application::OnExit();
}

bool CVxAVApp::StartCore()
{
    InstallDocumentEntries();
    if (m_host.Start(CoreLibrary::ProgramFolder())) return true;
    std::fprintf(stderr, "%s (%s)\n", kCannotLoadCore, m_host.Error().c_str());
    wxMessageBox(kCannotLoadCore, kProductName, wxOK | wxICON_ERROR);
    return false;
}

void CVxAVApp::InitializeHostState()
{
    QZ_GUARDED(kSource, kInitInstance, [this] {
        HostApplication& app = TheHostApplication();
        app.CacheRibbonCategoryAtoms();
        app.preferences.Initialize(VX_VERSION_MAJOR);
        UpdateFirstRunFlag();
    });
    InitializeRenderingPrefs();
}

void CVxAVApp::InitializeRenderingPrefs()
{
    QZ_GUARDED(kSource, "CVxAVApp::InitializeRenderingPrefs", [] {
        PDRenderingPrefs prefs;
        prefs.ignoreLineWeights =
            VX_ENTRY(gASExtraHFT, ASExtra_CabGetBool)(MainPreferences(), "kPrefPageViewIgnoreLineWeights", false) ? 1 : 0;
        VX_ENTRY(gPDModelHFT, PDModel_SetRenderingPrefs)(&prefs);
    });
}

void CVxAVApp::UpdateFirstRunFlag()
{
    constexpr const char* kFirstRun = "kFirstRun";
    Cab cab = MainPreferences();
    const ASInt32 firstRun = VX_ENTRY(gASExtraHFT, ASExtra_CabGetInt)(cab, kFirstRun, kFirstRunUnknown);
    if (firstRun != 0) VX_ENTRY(gASExtraHFT, ASExtra_CabPutInt)(cab, kFirstRun, firstRun == kFirstRunUnknown ? 1 : 0);
}

void CVxAVApp::AddPdfTemplate()
{
    Documents().AddTemplate(CVxAVDoc::NewDocumentTemplate());
}

void CVxAVApp::LoadRecentFiles()
{
    auto recent = std::make_unique<vx::fw::RecentFileList>(0, kRecentFileSection, L"File%d", kRecentFileCount,
                                                           kRecentFileDisplayLength);
    recent->ReadList(m_settings);
    Documents().SetRecentFiles(std::move(recent));
}

void CVxAVApp::CreateMainFrame()
{
    m_mainFrame = new CVxAVAppFrame(kProductName);
    m_mainFrame->Show();
    TheHostApplication().idleProcs.ClearPending();
}

void CVxAVApp::LoadPlugins()
{
    m_loaderHost = std::make_unique<HostPluginLoaderHost>();
    Commands().On(CVxAutoPluginLoader::kPluginsLoadedCommand, [this](const vx::fw::CommandEvent&) { OnPluginsLoaded(); });
    QZ_GUARDED(kSource, kInitInstance, [this] {
        m_pluginLoader = std::make_unique<CVxAutoPluginLoader>(*m_loaderHost, CoreLibrary::ProgramFolder());
        m_pluginLoader->InitPIHFT();
    });
}

void CVxAVApp::OnPluginsLoaded()
{
    if (!m_pluginLoader) return;
    m_pluginLoader->RunPhases(CVxAutoPluginLoader::kStepInit);
    m_mainFrame->Layout();
    m_pluginLoader->InitPIHFT();
}

void CVxAVApp::RegisterNotificationHandlers()
{
    QZ_GUARDED(kSource, kInitInstance, [] {
        RegisterHostNotificationHandlers();
        CVxAVPageView::RegisterModuleNotifications();
    });
}

void CVxAVApp::OpenCommandLineFiles()
{
    for (int i = 1; i < argc; ++i)
        if (!IsSwitch(argv[i])) Documents().OpenDocument(argv[i].ToStdWstring());
}

void CVxAVApp::FinishStartup()
{
    m_initialized = true;
    HostApplication& app = TheHostApplication();
    app.BroadcastNotification(AVAppInitialized_Selector);
    QZ_GUARDED(kSource, kInitInstance, [&app] {
        if (TakeFlag("kWasCrashKM")) app.preferences.Store(VX_VERSION_MAJOR);
    });
    app.analytics.RecordStartup();
}

void CVxAVApp::NotifyQuitAndUnloadPlugins()
{
    QZ_GUARDED(kSource, kExitInstance, [this] {
        HostApplication& app = TheHostApplication();
        app.BroadcastNotification(AVAppQuitStarting_Selector);
        app.BroadcastNotification(AVAppShuttingDown_Selector);
        app.tools.CallExitProcedures();
        RemoveLastUsedPreferences();
        CVxAVPageView::UnregisterModuleNotifications();
        UnregisterHostNotificationHandlers();
        if (m_pluginLoader) m_pluginLoader->RunPhases(CVxAutoPluginLoader::kStepUnload);
    });
}

void CVxAVApp::ReleaseHostAndCore()
{
    QZ_GUARDED(kSource, kExitInstance, [this] {
        HostApplication& app = TheHostApplication();
        app.tools.RemoveAll();
        app.annotHandlers.RemoveAll();
        app.idleProcs.FreeAll();
        app.actionHandlers.RemoveAll();
        app.pageViewHooks.FreeDrawingList();
        app.preferences.Store(VX_VERSION_MAJOR);
        app.preferences.Destroy();
        // Plug-ins' table servers die with the core, so their libraries go only after it.
        m_host.Terminate();
        if (m_pluginLoader) m_pluginLoader->FreePlugins();
        m_pluginLoader.reset();
        m_host.UnloadCore();
        CVxAVUtils::DeleteUntitledTempFiles();
    });
}
