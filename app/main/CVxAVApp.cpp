#include "CVxAVApp.h"

#include <wx/dialog.h>
#include <wx/msgdlg.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <cwchar>
#include <iterator>
#include <optional>

#include <unistd.h>

#include <filesystem>

#include "host/AppLanguage.h"
#include "services/CKMHandler.h"
#include "frame/CVxAVBackstagePages.h"
#include "frame/CVxLearningCenterDlg.h"
#include "services/CPIPLog.h"
#include "frame/CVxAVAppFrame.h"
#include "services/CVxAVAppNotificationHandlers.h"
#include "host/CVxAVCommandLine.h"
#include "document/CVxAVDoc.h"
#include "document/CVxAVBuiltInTools.h"
#include "host/CVxAVGlobalMenu.h"
#include "host/CVxAVHelp.h"
#include "host/CVxAVKnownFolders.h"
#include "document/CVxAVPageView.h"
#include "frame/CVxAVQuickAccessToolbar.h"
#include "host/CVxAVUtils.h"
#include "host/CorePreload.h"
#include "services/CVxAutoRecovery.h"
#include "prefs/CVxDefaultViewerDlg.h"
#include "services/CVxDocLog.h"
#include "services/CVxDocumentHistory.h"
#include "services/CVxRestartManager.h"
#include "host/CVxDocManager.h"
#include "host/CVxRecentFileList.h"
#include "services/CVxUpdateCheck.h"
#include "frame/CVxVisualManagerVelox2013.h"
#include "host/CommandLineText.h"
#include "Converters/CCT2ASText.h"
#include "Cos/CQzCosObj.h"
#include "Files/CQzFilePath.h"
#include "services/CrashReporter.h"
#include "host/HostApplication.h"
#include "host/PlugInTableCells.h"
#include "host/ParsedCommandLine.h"
#include "prefs/PrefMainWindow.h"
#include "NativePath.h"
#include "ProgramArguments.h"
#include "ProgramStringIds.h"
#include "frame/ProgramEntryInstall.h"
#include "host/ProgramModuleScope.h"
#include "RegistryStore.h"
#include "Utf8.h"
#include "ribbon/view/RibbonVisualTheme.h"
#include "ribbon/model/RibbonLayoutBatch.h"
#include "Utilities/QzCancelFlag.h"
#include "Utilities/QzGuard.h"
#include "Utilities/QzOwnerIdentity.h"
#include "VxTableCells.h"
#include "model/ModuleState.h"
#include "model/ResourceRegistry.h"
#include "model/StandardIds.h"
#include "model/StringFormat.h"
#include "tables/ASExtraTable.h"
#include "tables/PDModelTable.h"
#include "tables/AVNotifications.h"
#include "tables/CoreTable.h"
#include "tables/ZevaDoriEntries.h"
#include "ui/DocumentManager.h"
#include "ui/FontConfigPreload.h"
#include "ui/MessagePump.h"
#include "ui/SessionClient.h"
#include "ui/ToolkitLog.h"

wxIMPLEMENT_APP_NO_MAIN(CVxAVApp);

namespace {

constexpr const char* kSource = "CVxAVApp";
constexpr const char* kInitInstance = "CVxAVApp::InitInstance";
constexpr const char* kRun = "CVxAVApp::Run";
constexpr const char* kExitInstance = "CVxAVApp::ExitInstance";
constexpr const wchar_t* kProductName = L"Velox Zenit";
constexpr const char* kCannotLoadCore = "Cannot load vpdf.dll";
constexpr const char* kInstanceName = "Velox PDF";
constexpr int kRecentFileCount = 10;
// The hand-over's poll and the longest command line it carries.
constexpr ASInt32 kHandOverPeriodMs = 100;
constexpr size_t kHandOverLength = SingleInstanceGuard::View::kCommandLineUnits - 1;
// F1 (VK_F1) on the ribbon's user-guide button.
constexpr char kHelpKey = 112;
// "kFirstRun": absent (-1) on a user's first start, 1 during it, 0 afterwards.
constexpr ASInt32 kFirstRunUnknown = -1;

// Clears a crash flag; true when it was set.
bool TakeFlag(const char* key)
{
    Cab cab = TheHostApplication().preferences.Main();
    if (!VX_ENTRY(gASExtraHFT, ASExtra_CabGetBool)(cab, key, false)) return false;
    VX_ENTRY(gASExtraHFT, ASExtra_CabPutBool)(cab, key, false);
    return true;
}

// A setting the user made is on disk within this period, whatever ends the program.
constexpr ASInt32 kPreferenceStorePeriodMs = 1000;

Atom AtomOf(const char* name)
{
    return VX_ENTRY(gCoreHFT, Core_AtomFromString)(name);
}

// Several copies may run side by side when the user's settings hold a non-zero REG_DWORD
// "allowMultipleInstances".
bool AllowsMultipleInstances()
{
    const std::optional<vx::RegistryValue> value = vx::RegistryStore(vx::RegistryRoot::CurrentUser).GetValue(
        vx::fw::StringFormat::Format(L"Software\\Velox\\Zenit\\%d.0\\Settings", VX_VERSION_MAJOR),
        L"allowMultipleInstances");
    return value && value->AsDWord() && *value->AsDWord() != 0;
}

// The command line a later instance hands over: its files made absolute against its own folder.
std::wstring HandedOverCommandLine()
{
    std::error_code error;
    const std::wstring folder = vx::NativePath::FromPath(std::filesystem::current_path(error));
    return CommandLineText::Join(ParsedCommandLine::WithAbsoluteFiles(ProgramArguments::Get(), folder),
                                 kHandOverLength);
}

void GiveUserGuideF1()
{
    QZ_LOG_AND_GO_ON(kSource, kInitInstance, [] {
        AVElementResource element = VX_ENTRY(gZevaDoriHFT, AVRibbonBarGetElementResource_Internal)(
            VX_ENTRY(gZevaDoriHFT, AVAppGetRibbonBar_Internal)(), AtomOf("AVRibbon:Help:category"),
            AtomOf("AVRibbon:Panel:Help"), AtomOf("AVRibbon:Btn:UserGuide"));
        if (element) VX_ENTRY(gZevaDoriHFT, AVElementResourceSetShortcut_Internal)(element, kHelpKey, 0);
    });
}

// Settings read from a damaged file are partly back at their defaults. Said once: this run's
// first write makes the file whole again.
void TellOfDamagedSettings()
{
    if (!vx::RegistryStore(vx::RegistryRoot::CurrentUser).FoundDamaged()) return;
    const CCT2ASText message(vx::fw::ModuleState::String(ProgramStringIds::kSettingsFileDamaged).c_str());
    VX_ENTRY(gZevaDoriHFT, AVAlertNoteW_Internal)(message.Get());
}

// A Labs panel, where the ribbon has one, gets a button that stores the recovery state at once.
void AddSaveStateButton()
{
    constexpr const char* kText = "保存当前状态";
    const AVRibbonBar bar = VX_ENTRY(gZevaDoriHFT, AVAppGetRibbonBar_Internal)();
    const Atom category = AtomOf("AVRibbon:Labs");
    const Atom panel = AtomOf("AVRibbon:Labs:CrashPanel");
    if (!bar || !VX_ENTRY(gZevaDoriHFT, AVRibbonBarGetPanel_Internal)(bar, category, panel)) return;
    const AVRibbonElement button = VX_ENTRY(gZevaDoriHFT, AVRibbonButtonNew_Internal)(kText, 0, -1);
    const AVElementResource element = VX_ENTRY(gZevaDoriHFT, AVRibbonBarAddElement_Internal)(
        bar, category, panel, AtomOf("AVRibbon:Labs:CrashPanel:SaveStateAndCrashButton"), button);
    VX_ENTRY(gZevaDoriHFT, AVRibbonButtonSetToolTipText_Internal)(button, kText);
    VX_ENTRY(gZevaDoriHFT, AVRibbonButtonSetDescription_Internal)(button, kText);
    if (!element) return;
    VX_ENTRY(gZevaDoriHFT, AVElementResourceSetExecuteProc_Internal)(
        element, [](void*) { CVxAutoRecovery::AutoRecoveryIdleProc(&CVxAutoRecovery::Instance()); }, nullptr);
    VX_ENTRY(gZevaDoriHFT, AVElementResourceSetComputeEnabledProc_Internal)(
        element, [](void*) -> ASBool { return 1; }, nullptr);
}

// The framework's print-preview page count among its settings; 0 when none is stored.
int PreviewPages(vx::fw::SettingsStore& settings)
{
    const std::optional<std::wstring> text = settings.ReadString(L"Settings", L"PreviewPages");
    return text ? static_cast<int>(std::clamp(std::wcstol(text->c_str(), nullptr, 10), 0L, 32767L)) : 0;
}

}  // namespace

CVxAVApp::CVxAVApp() : m_settings(vx::fw::StringFormat::Format(L"Software\\Velox\\Zenit\\%d.0", VX_VERSION_MAJOR))
{
    // Documents open and save through the program's own manager.
    SetDocumentManager(std::make_unique<CVxDocManager>());
    SetIdleHook([this] {
        TheHostApplication().idleProcs.OnIdle();
        if (m_preferenceStore) m_preferenceStore->OnIdle();
    });
    // A modal dialog, which disables the main window, refuses the end of the session.
    Bind(wxEVT_QUERY_END_SESSION, [](wxCloseEvent& event) {
        const CVxAVAppFrame* frame = CVxAVAppFrame::Main();
        if (event.CanVeto() && frame && !frame->IsEnabled()) event.Veto();
    });
    // Where the desktop tells of its session's end, the open documents are recorded for "/rm", and
    // stored at once: the session may end the program before anything else runs.
    Bind(wxEVT_END_SESSION, [](wxCloseEvent& event) {
        CVxRestartManager::SaveRestartState();
        QZ_LOG_AND_GO_ON(kSource, "CVxAVApp::OnEndSession",
                         [] { TheHostApplication().preferences.Store(VX_VERSION_MAJOR); });
        event.Skip();
    });
}

// Plug-ins record events until their unload: the analytics library goes with the application.
CVxAVApp::~CVxAVApp()
{
    CKMHandler::Instance().Shutdown();
}

bool CVxAVApp::InitInstance()
{
    vx::fw::ToolkitLog::Install();
    // The application object lives for the whole run, so it names the program as the owner of
    // what it registers.
    QzSetOwnerIdentity(this);
    // Long work in the common library looks for Escape through the framework's pump.
    QzSetEscapePump(&vx::fw::MessagePump::PumpEscape);
    SetAppDisplayName(kProductName);
    // A later copy hands its command line over before it starts anything of its own.
    if (!AcquireSingleInstance()) return false;
    // While the core starts: the main window's first text would otherwise wait for it.
    vx::fw::FontConfigPreload::Start();
    // Before anything writes into the user's folder, which it finds new only once.
    CreateUserSpecificFiles();
    CPIPLog::Connect(false);
    TheHostApplication().languageCode = LoadProgramLanguage(kProgramModuleName);
    vx::fw::ModuleState::SetCurrent(&vx::fw::ResourceRegistry::Module(kProgramModuleName));
    SetSettings(&m_settings);
    // A core that cannot start is unwound by the session; nothing else is taken before it.
    if (!StartCore()) {
        ReleaseSingleInstance();
        return false;
    }
    InitializeHostState();
    LoadRecentFiles();
    CrashReporter::Install();
    AddPdfTemplate();
    CreateMainFrame();
    if (!InitializeFrameUI()) return false;
    QZ_LOG_AND_GO_ON(kSource, kInitInstance, [] { CVxAVGlobalMenu::Create(); });
    QZ_LOG_AND_GO_ON(kSource, kInitInstance, [] { CVxAVBuiltInTools::Register(); });
    StartUsageLog();
    LoadPlugins();
    QZ_LOG_AND_GO_ON(kSource, kInitInstance, [] { CVxDocumentHistory::Instance().Load(); });
    // The folder-level scripts may open documents: the program's own handlers hear of them.
    RegisterNotificationHandlers();
    QZ_LOG_AND_GO_ON(kSource, kInitInstance, [] {
        CVxAVUtils::ProcessFolderLevelJavaScripts(1);
        CVxAVUtils::ProcessFolderLevelJavaScripts(0);
    });
    CVxDocLog::Instance().Initialize();
    LoadAccelerators();
    // A later start hands its files over at once, also while this one's own files ask something.
    if (m_instanceGuard) ListenForHandOver();
    QZ_LOG_AND_GO_ON(kSource, kInitInstance, [this] { ProcessCommandLine(ProgramArguments::Get()); });
    FinishStartup();
    CPIPLog::StoreAction(PIPLogRecord::kStartupFinished, nullptr);
    return true;
}

int CVxAVApp::Run()
{
    bool crashed = false;
    QZ_LOG_AND_GO_ON(kSource, kRun, [&crashed] { crashed = TakeFlag("kWasCrash"); });
    m_mainFrame->Raise();
    // After a crash the program starts without asking anything. A due update check runs beside the
    // questions: it never takes the program over (a download is offered, never run).
    if (!crashed) CVxUpdateCheck::CheckOnSchedule(m_mainFrame, std::time(nullptr));
    m_preferenceStore = std::make_unique<PreferenceStoreSchedule>(
        TheHostApplication().idleProcs, TheHostApplication().preferences, VX_VERSION_MAJOR, kPreferenceStorePeriodMs);
    CallAfter([] { QZ_LOG_AND_GO_ON(kSource, kRun, [] { TellOfDamagedSettings(); }); });
    CallAfter([] { CrashReporter::PrepareFontList(); });
    // Nothing the user sees waits for it: it loads its library and hashes the identity.
    CallAfter([] { StartAnalytics(); });
    CallAfter([this] { JoinSession(); });
    // Asked once the main loop runs, over the shown main window; the documents of the last run
    // come back after the questions.
    CallAfter([this, crashed] {
        if (!crashed) {
            CVxDefaultViewerDlg::CheckDefaultViewer(m_mainFrame);
            ShowLearningCenterAtStartup();
        }
        StartRecovery();
    });
    return Application::OnRun();
}

void CVxAVApp::JoinSession()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return;
    m_session = std::make_unique<vx::fw::SessionClient>(std::vector<std::string>{
        program.string(), vx::Utf8::FromWide(CVxRestartManager::kRestartSwitch, vx::Utf8Policy::Strict)});
}

void CVxAVApp::StartRecovery()
{
    if (!TheHostApplication().preferences.Bool("kPrefGeneralUseAutoRecovery", false)) return;
    QZ_LOG_AND_GO_ON(kSource, kRun, [] {
        CVxAutoRecovery& recovery = CVxAutoRecovery::Instance();
        recovery.LoadAndRestoreAll();
        recovery.Start();
    });
    QZ_LOG_AND_GO_ON(kSource, kRun, [] { AddSaveStateButton(); });
}

int CVxAVApp::ExitInstance()
{
    m_session.reset();
    m_preferenceStore.reset();
    ReleaseSingleInstance();
    CVxAVHelp::Shutdown();
    CVxUpdateCheck::Stop();
    CKMHandler::Instance().StopDailyTimer();
    if (m_initialized) {
        m_initialized = false;
        NotifyQuitAndUnloadPlugins();
        ReleaseHostAndCore();
    }
    StoreRecentFiles();
    CrashReporter::Uninstall();
    return Application::OnExit();
}

bool CVxAVApp::AcquireSingleInstance()
{
    if (AllowsMultipleInstances()) return true;
    m_instanceGuard = std::make_unique<SingleInstanceGuard>();
    const bool acquired = m_instanceGuard->Acquire(kInstanceName, HandedOverCommandLine());
    if (acquired && m_instanceGuard->IsFirstInstance()) return true;
    s_handedOver = acquired;
    m_instanceGuard.reset();
    return false;
}

void CVxAVApp::ReleaseSingleInstance()
{
    m_handOverBell.reset();
    if (m_instanceGuard) m_instanceGuard->Release();
    m_instanceGuard.reset();
}

void CVxAVApp::HandOverIdleProc(void* application)
{
    auto* app = static_cast<CVxAVApp*>(application);
    if (!app->m_instanceGuard) return;
    app->TakeWaitingCommandLine();
    if (app->m_waitingCommandLines.empty()) {
        // The next later instance rings: nothing needs looking for until then.
        if (app->m_handOverBell && app->m_handOverBell->IsWatching()) app->StopHandOverPoll();
        return;
    }
    const std::wstring commandLine = std::move(app->m_waitingCommandLines.front());
    app->m_waitingCommandLines.pop_front();
    QZ_LOG_AND_GO_ON(kSource, "HandOverIdleProc", [&] { app->TakeHandedOverCommandLine(commandLine); });
}

void CVxAVApp::TakeWaitingCommandLine()
{
    std::optional<std::wstring> commandLine = m_instanceGuard->PendingCommandLine();
    if (!commandLine) return;
    m_waitingCommandLines.push_back(std::move(*commandLine));
    m_instanceGuard->CompleteHandOver();
}

void CVxAVApp::ListenForHandOver()
{
    StartHandOverPoll();
    m_instanceGuard->OpenForHandOver(static_cast<std::uint32_t>(getpid()));
    if (m_instanceGuard->HandOverBellFd() < 0) return;
    m_handOverBell = std::make_unique<vx::fw::ReadableWatch>(m_instanceGuard->HandOverBellFd(), [this] {
        m_instanceGuard->HushBell();
        TakeWaitingCommandLine();
        StartHandOverPoll();
    });
}

void CVxAVApp::StartHandOverPoll()
{
    if (m_handOverPolling) return;
    m_handOverPolling = true;
    TheHostApplication().idleProcs.Register(&HandOverIdleProc, this, kHandOverPeriodMs);
}

void CVxAVApp::StopHandOverPoll()
{
    m_handOverPolling = false;
    TheHostApplication().idleProcs.Unregister(&HandOverIdleProc, this);
}

void CVxAVApp::TakeHandedOverCommandLine(const std::wstring& text)
{
    m_mainFrame->BringForward();
    ProcessCommandLine(CommandLineText::Split(text));
    m_mainFrame->BringForward();
}

ASInt32 CVxAVApp::ProcessCommandLine(const std::vector<std::wstring>& arguments)
{
    CVxDocManager* documents = CVxDocManager::Current();
    // The restore logs its own failures, under its own name.
    return documents ? CVxAVCommandLine(*documents, &CVxRestartManager::RestoreAppStateBeforeRestart).Process(arguments)
                     : 0;
}

bool CVxAVApp::StartCore()
{
    InstallProgramEntries();
    const bool started = m_host.Start(CoreLibrary::ProgramFolder());
    CorePreload::Finish();
    if (started) return true;
    std::fprintf(stderr, "%s (%s)\n", kCannotLoadCore, m_host.Error().c_str());
    wxMessageBox(kCannotLoadCore, kProductName, wxOK | wxICON_ERROR);
    return false;
}

void CVxAVApp::InitializeHostState()
{
    QZ_LOG_AND_GO_ON(kSource, kInitInstance, [this] {
        HostApplication& app = TheHostApplication();
        app.CacheRibbonCategoryAtoms();
        app.preferences.Initialize(VX_VERSION_MAJOR);
        UpdateFirstRunFlag();
    });
    InitializeExtendedToolTips();
    InitializeRenderingPrefs();
}

void CVxAVApp::InitializeExtendedToolTips()
{
    bool extended = true;
    QZ_LOG_AND_GO_ON(kSource, kInitInstance, [&extended] {
        extended = TheHostApplication().preferences.Bool("kPrefInterfaceExtendedTooltips", true);
    });
    PrefMainWindow::ShowExtendedToolTips(extended);
}

void CVxAVApp::InitializeRenderingPrefs()
{
    QZ_LOG_AND_GO_ON(kSource, "CVxAVApp::InitializeRenderingPrefs", [] {
        PDRenderingPrefs prefs;
        prefs.ignoreLineWeights =
            TheHostApplication().preferences.Bool("kPrefPageViewIgnoreLineWeights", false) ? 1 : 0;
        VX_ENTRY(gPDModelHFT, PDModel_SetRenderingPrefs)(&prefs);
    });
}

void CVxAVApp::UpdateFirstRunFlag()
{
    constexpr const char* kFirstRun = "kFirstRun";
    Cab cab = TheHostApplication().preferences.Main();
    const ASInt32 firstRun = VX_ENTRY(gASExtraHFT, ASExtra_CabGetInt)(cab, kFirstRun, kFirstRunUnknown);
    if (firstRun != 0) VX_ENTRY(gASExtraHFT, ASExtra_CabPutInt)(cab, kFirstRun, firstRun == kFirstRunUnknown ? 1 : 0);
}

bool CVxAVApp::CreateUserSpecificFiles()
{
    bool done = false;
    QZ_LOG_AND_GO_ON(kSource, "CVxAVApp::CreateUserSpecificFiles", ([&done] {
        namespace fs = std::filesystem;
        std::wstring user, previous, content;
        if (CVxAVKnownFolders::FolderPath(kAVCategoryUser, 0, false, user) != 0) return;
        std::error_code error;
        done = fs::exists(vx::NativePath::ToPath(user), error) ||
               CVxAVKnownFolders::FolderPath(kAVCategoryUserPrevious, 0, false, previous) != 0 ||
               !fs::is_directory(vx::NativePath::ToPath(previous), error);
        if (done) return;
        if (!fs::create_directories(vx::NativePath::ToPath(user), error)) return;
        CVxAVKnownFolders::FolderPath(kAVCategoryUserPrevious, 26, false, content);
        // Files and folders alike are copied into the user's folder under their own names.
        const CQzFilePath target(user.c_str());
        for (const fs::directory_entry& entry : fs::directory_iterator(vx::NativePath::ToPath(previous), error)) {
            const bool skipped = entry.path() == vx::NativePath::ToPath(content) ||
                                 (entry.path().filename() == "veloxpdf.dat" && !entry.is_directory(error));
            if (!skipped && !entry.is_symlink(error))
                CQzFilePath(vx::NativePath::FromPath(entry.path()).c_str()).CopyTo(target, true, true, true);
        }
        done = true;
    }));
    return done;
}

void CVxAVApp::LoadRecentFiles()
{
    int length = kRecentFileCount;
    QZ_LOG_AND_GO_ON(kSource, kInitInstance, [&length] {
        length = TheHostApplication().preferences.Int("kPrefInterfaceRecentlyUsedListLength", kRecentFileCount);
    });
    SetRecentFileListSize(length);
    m_previewPages = PreviewPages(m_settings);
    TheHostApplication().setRecentFileListSize = [this](int size) { SetRecentFileListSize(size); };
}

// The entries pass through the settings, as at start-up.
void CVxAVApp::SetRecentFileListSize(int length)
{
    StoreRecentFiles();
    auto recent = std::make_unique<CVxRecentFileList>(length);
    recent->ReadList(m_settings);
    // On disk as it changes: a program that is killed keeps it.
    recent->SetChangeHandler([this] { StoreRecentFiles(); });
    Documents().SetRecentFiles(std::move(recent));
    // Entries past the length go from the disk at once too (nothing is written when none are there).
    StoreRecentFiles();
}

void CVxAVApp::StoreRecentFiles()
{
    if (const vx::fw::RecentFileList* recent = Documents().RecentFiles())
        m_settings.WriteTogether([recent](vx::fw::SettingsStore& settings) { recent->WriteList(settings); });
}

void CVxAVApp::AddPdfTemplate()
{
    Documents().AddTemplate(CVxAVDoc::NewDocumentTemplate());
    Commands().On(vx::fw::StandardIds::FileOpen, [](const vx::fw::CommandEvent&) {
        if (CVxDocManager* documents = CVxDocManager::Current()) documents->OnFileOpen();
    });
    TheHostApplication().openFile = [this](const std::wstring& path, bool remember) -> AVDoc {
        auto* doc = dynamic_cast<CVxAVDoc*>(Documents().OpenDocument(path, remember));
        return doc ? doc->Handle() : nullptr;
    };
}

void CVxAVApp::CreateMainFrame()
{
    vx::ribbon::RibbonVisualManager::SetDefault(std::make_unique<CVxVisualManagerVelox2013>());
    vx::fw::VisualTheme::SetCurrent(std::make_unique<vx::ribbon::RibbonVisualTheme>());
    m_mainFrame = new CVxAVAppFrame(kProductName);
    // The user's shortcuts are stored before the frame and its ribbon go.
    m_mainFrame->Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
        event.Skip();
        SaveAccelerators();
    });
    TheHostApplication().storeWorkspace = [this] {
        if (CVxAVAppFrame* frame = CVxAVAppFrame::Main()) frame->StoreLayout();
        SaveAccelerators();
    };
    TheHostApplication().idleProcs.ClearPending();
}

void CVxAVApp::SaveAccelerators()
{
    // The table is the main frame's.
    if (m_accelerators && CVxAVAppFrame::Main()) QZ_LOG_AND_GO_ON(kSource, "CVxAVApp::SaveAccelerators", [this] { m_accelerators->SaveAccelerators(); });
}

void CVxAVApp::StartUsageLog()
{
    QZ_LOG_AND_GO_ON(kSource, kInitInstance, [this] {
        CPIPLog::Start(reinterpret_cast<HWND>(static_cast<wxWindow*>(m_mainFrame)));
        CPIPLog::StoreAction(PIPLogRecord::kProgramStarted, nullptr);
    });
}

void CVxAVApp::ShowLearningCenterAtStartup()
{
    QZ_LOG_AND_GO_ON(kSource, "CVxAVApp::ShowLearningCenterDlg", [this] {
        if (CVxLearningCenterDlg::ShowsAtStartup()) CVxLearningCenterDlg::Show(m_mainFrame);
    });
}

bool CVxAVApp::InitializeFrameUI()
{
    auto* frame = dynamic_cast<CVxAVAppFrame*>(m_mainFrame);
    if (!frame || !frame->CreateBars()) return false;
    // Shown when the main loop first runs, with the document in place, and painted at once, before
    // any other waiting work: the first picture on the screen is the finished one. A window shown
    // earlier would be drawn empty (black where nothing paints it) until then.
    frame->CallAfter([frame] { ShowPainted(*frame); });
    GiveUserGuideF1();
    QZ_LOG_AND_GO_ON(kSource, "CVxAVApp::InitializeFrameUI", [this] { CVxAVBackstagePages::Create(*m_mainFrame); });
    return true;
}

void CVxAVApp::ShowPainted(wxFrame& frame)
{
    frame.Show();
    frame.Update();
    // A question asked while the program started stays above the window shown after it.
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal()) dialog->Raise();
}

void CVxAVApp::LoadAccelerators()
{
    m_accelerators = std::make_unique<CVxAVAccelerators>(
        m_mainFrame->Accelerators().Table(vx::fw::AcceleratorManager::DefaultTable),
        TheHostApplication().shortcutElements);
    QZ_LOG_AND_GO_ON(kSource, "CVxAVApp::LoadAccelerators", [this] { m_accelerators->LoadAccelerators(); });
}

void CVxAVApp::LoadPlugins()
{
    // Plug-ins add their ribbon elements one by one: the ribbon is laid out once, after them.
    std::optional<vx::ribbon::RibbonLayoutBatch> batch;
    if (auto* frame = dynamic_cast<CVxAVAppFrame*>(m_mainFrame)) batch.emplace(frame->GetRibbon());
    m_loaderHost = std::make_unique<HostPluginLoaderHost>();
    Commands().On(CVxAutoPluginLoader::kPluginsLoadedCommand, [this](const vx::fw::CommandEvent&) { OnPluginsLoaded(); });
    QZ_LOG_AND_GO_ON(kSource, kInitInstance, [this] {
        m_pluginLoader = std::make_unique<CVxAutoPluginLoader>(*m_loaderHost, CoreLibrary::ProgramFolder());
        m_pluginLoader->InitPIHFT();
        TheHostApplication().pluginLoader = m_pluginLoader.get();
    });
    // The panes the plug-ins made are there now.
    QZ_LOG_AND_GO_ON(kSource, kInitInstance, [this] {
        if (auto* frame = dynamic_cast<CVxAVAppFrame*>(m_mainFrame)) frame->LoadDockState();
    });
    // The loader runs every phase before it returns: every table is imported by now.
    RemoveCloudCategoryIfAbsent();
    LoadQuickAccessToolbar();
}

void CVxAVApp::LoadQuickAccessToolbar()
{
    // The user's buttons may name elements that plug-ins added.
    QZ_LOG_AND_GO_ON(kSource, kInitInstance, [this] {
        if (auto* frame = dynamic_cast<CVxAVAppFrame*>(m_mainFrame)) {
            CVxAVQuickAccessToolbar::Load(frame->GetRibbon());
            frame->GetRibbon().ForceRecalcLayout();
        }
    });
}

void CVxAVApp::OnPluginsLoaded()
{
    if (!m_pluginLoader) return;
    m_pluginLoader->RunPhases(CVxAutoPluginLoader::kStepInit);
    m_mainFrame->Layout();
    LoadQuickAccessToolbar();
    m_pluginLoader->InitPIHFT();
    RemoveCloudCategoryIfAbsent();
}

void CVxAVApp::RemoveCloudCategoryIfAbsent()
{
    QZ_LOG_AND_GO_ON(kSource, "CVxAVApp::RemoveCloudCategoryIfAbsent", [this] {
        auto* frame = dynamic_cast<CVxAVAppFrame*>(m_mainFrame);
        if (gVeloxCloudHFT.table || !frame) return;
        frame->GetRibbon().DeleteCategory(QzAtom("AVRibbon:Cloud:Category"));
        frame->GetRibbon().ForceRecalcLayout();
    });
}

void CVxAVApp::RegisterNotificationHandlers()
{
    QZ_LOG_AND_GO_ON(kSource, kInitInstance, [] {
        RegisterHostNotificationHandlers();
        CVxAVPageView::RegisterModuleNotifications();
    });
}

void CVxAVApp::FinishStartup()
{
    m_initialized = true;
    HostApplication& app = TheHostApplication();
    app.BroadcastNotification(AVAppInitialized_Selector);
    QZ_LOG_AND_GO_ON(kSource, kInitInstance, [&app] {
        if (TakeFlag("kWasCrashKM")) app.preferences.Store(VX_VERSION_MAJOR);
    });
}

void CVxAVApp::StartAnalytics()
{
    CKMHandler& analytics = CKMHandler::Instance();
    analytics.Init(CoreLibrary::ProgramFolder());
    analytics.StartDailyTimer();
    analytics.RecordStartup();
}

void CVxAVApp::NotifyQuitAndUnloadPlugins()
{
    QZ_LOG_AND_GO_ON(kSource, kExitInstance, [this] {
        HostApplication& app = TheHostApplication();
        CVxDocumentHistory::Instance().Save();
        app.BroadcastNotification(AVAppQuitStarting_Selector);
        app.BroadcastNotification(AVAppShuttingDown_Selector);
        app.tools.CallExitProcedures();
        app.preferences.RemoveSessionOnlyEntries();
        CVxAVPageView::UnregisterModuleNotifications();
        CPIPLog::Stop();
        UnregisterHostNotificationHandlers();
        if (m_pluginLoader) m_pluginLoader->RunPhases(CVxAutoPluginLoader::kStepUnload);
    });
}

void CVxAVApp::ReleaseHostAndCore()
{
    QZ_LOG_AND_GO_ON(kSource, kExitInstance, [this] {
        HostApplication& app = TheHostApplication();
        while (app.menus.GetCount() > 0) app.menus.RemoveMenu(app.menus.GetMenuAt(0));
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
        app.pluginLoader = nullptr;
        m_pluginLoader.reset();
        m_host.UnloadCore();
        CVxAVUtils::DeleteUntitledTempFiles();
    });
}
