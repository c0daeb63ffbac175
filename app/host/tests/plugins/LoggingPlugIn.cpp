// A test plug-in that writes each call it gets, as "<tag> <event>", to the file that
// VX_TEST_PLUGIN_LOG names. Compile definitions choose its name, its handshake answer, the table
// it publishes or looks up, and whether its init raises or it fills the information cabinet.
// With TEST_LIFECYCLE it also logs the program's start-up and quit notifications, one idle call,
// the rendering preferences the core was given at start-up, and at unload and when freed whether
// the host tables and the core are still there; the quit notifications and the unload are also
// recorded as analytics events through the host. With TEST_RIBBON_SHORTCUT it puts a button on
// the Help panel, gives it Ctrl+T through the host's table and logs each press, which it also
// writes to the output pane.
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "Converters/CCT2ASText.h"
#include "PIExportHFT.h"
#include "PluginDefinition.h"
#include "VxTableCells.h"
#include "tables/ASExtraTable.h"
#include "tables/CoreTable.h"
#include "tables/PDModelTable.h"
#include "tables/ZevaDoriEntries.h"

#define TEST_WIDEN_TEXT(text) L##text
#define TEST_WIDE(text) TEST_WIDEN_TEXT(text)
#define TEST_PLUGIN_WIDE_TAG TEST_WIDE(TEST_PLUGIN_TAG)

namespace {

constexpr ASInt32 kAnswer = 42;

void Log(const std::string& event)
{
    const char* path = std::getenv("VX_TEST_PLUGIN_LOG");
    if (!path) return;
    if (FILE* file = std::fopen(path, "a")) {
        std::fprintf(file, "%s %s\n", TEST_PLUGIN_TAG, event.c_str());
        std::fclose(file);
    }
}

#ifdef TEST_LIFECYCLE
// The core hands out its table only while it runs; it stays loaded until after the plug-ins go.
const char* CoreState()
{
    using ProvideProc = HFT (*)();
    auto provide = reinterpret_cast<ProvideProc>(dlsym(RTLD_DEFAULT, "ProvideCoreHFT2"));
    return !provide ? " (core unloaded)" : provide() ? " (core running)" : " (core terminated)";
}

const char* HostTablesState()
{
    ASUns32 version = 0;
    const Atom name = VX_ENTRY(gCoreHFT, Core_AtomFromString)("ZevaDori");
    return VX_ENTRY(gCoreHFT, Core_GetHFT)(name, &version) ? " (host tables present)" : " (host tables gone)";
}

// The owner the plug-in registers its handlers under.
int gOwner = 0;

struct Notification {
    ASInt32 selector;
    const char* event;
};
const Notification kNotifications[] = {
    {AVAppInitialized_Selector, "initialized"},
    {AVAppQuitStarting_Selector, "quit starting"},
    {AVAppShuttingDown_Selector, "shutting down"},
};

void RecordAnalytics(const char* event)
{
    VX_ENTRY(gZevaDoriHFT, AVAppRecordAnalyticsEvent_Internal)((std::string(TEST_PLUGIN_TAG " ") + event).c_str());
}

void Notified(void* clientData)
{
    const auto* notification = static_cast<const Notification*>(clientData);
    Log(notification->event);
    if (notification->selector != AVAppInitialized_Selector) RecordAnalytics(notification->event);
}

void IdleOnce(void* clientData)
{
    Log("idle");
    VX_ENTRY(gZevaDoriHFT, AVAppUnregisterIdleProc_Internal)(&IdleOnce, clientData);
}

void StartLifecycle()
{
    PDRenderingPrefs prefs;
    VX_ENTRY(gPDModelHFT, PDModel_GetRenderingPrefs)(&prefs);
    Log("ignores line weights " + std::to_string(prefs.ignoreLineWeights));
    for (const Notification& n : kNotifications)
        VX_ENTRY(gZevaDoriHFT, AVAppRegisterNotification_Internal)(
            n.selector, &gOwner, reinterpret_cast<AVNotificationProc>(&Notified), const_cast<Notification*>(&n));
    VX_ENTRY(gZevaDoriHFT, AVAppRegisterIdleProc_Internal)(&IdleOnce, nullptr, 20);
}
#else
const char* CoreState() { return ""; }
const char* HostTablesState() { return ""; }
void StartLifecycle() {}
void RecordAnalytics(const char*) {}
#endif

#ifdef TEST_RIBBON_SHORTCUT
void Pressed(void*)
{
    Log("pressed");
    const CCT2ASText line(L"Stamp pressed");
    VX_ENTRY(gZevaDoriHFT, AVOutputBarAddRowWithASText_Internal)(VX_ENTRY(gZevaDoriHFT, AVAppGetOutputBar_Internal)(), line.Get(), 1);
}

void AddShortcutButton()
{
    const auto atom = [](const char* name) { return VX_ENTRY(gCoreHFT, Core_AtomFromString)(name); };
    const AVRibbonElement button = VX_ENTRY(gZevaDoriHFT, AVRibbonButtonNew_Internal)("Stamp", 0, -1);
    const AVElementResource element = VX_ENTRY(gZevaDoriHFT, AVRibbonBarAddElement_Internal)(
        VX_ENTRY(gZevaDoriHFT, AVAppGetRibbonBar_Internal)(), atom("AVRibbon:Help:category"),
        atom("AVRibbon:Panel:Help"), atom("TestShortcut:Btn:Stamp"), button);
    if (!element) {
        Log("no button");
        return;
    }
    VX_ENTRY(gZevaDoriHFT, AVElementResourceSetExecuteProc_Internal)(element, &Pressed, nullptr);
    constexpr ASInt32 kControl = 0x8;
    const bool added = VX_ENTRY(gZevaDoriHFT, AVElementResourceSetShortcut_Internal)(element, 'T', kControl);
    Log(added ? "shortcut added" : "shortcut left to the user's table");
}
#else
void AddShortcutButton() {}
#endif

// Logs when the library is freed.
struct FreeWitness {
    ~FreeWitness() { Log(std::string("freed") + CoreState()); }
} gFreeWitness;

ASInt32 Answer() { return kAnswer; }
using AnswerProc = ASInt32 (*)();
const HFTEntry kTableEntries[] = {reinterpret_cast<HFTEntry>(&Answer)};

ASInt32 Handshake()
{
    Log("handshake");
    return TEST_HANDSHAKE_RESULT;
}

ASInt32 ExportHFTs()
{
    Log("export");
    PIExportHFT();
    return 1;
}

ASInt32 ImportHFTs()
{
    Log("import");
#ifdef TEST_IMPORT_TABLE
    ASUns32 version = 0;
    const Atom name = VX_ENTRY(gCoreHFT, Core_AtomFromString)(TEST_IMPORT_TABLE);
    HFT table = VX_ENTRY(gCoreHFT, Core_GetHFT)(name, &version);
    const ASInt32 answer = table ? reinterpret_cast<AnswerProc>(table[1])() : 0;
    Log(std::string("found ") + TEST_IMPORT_TABLE + " " + std::to_string(answer));
#endif
    return 1;
}

ASInt32 Init()
{
    Log("init");
    StartLifecycle();
    AddShortcutButton();
#ifdef TEST_RAISE_IN_INIT
    VX_ENTRY(gCoreHFT, Core_RaiseError)(0x40000001, __FILE__, __LINE__, __func__);
#endif
    return 1;
}

ASInt32 Unload()
{
    Log(std::string("unload") + HostTablesState());
    RecordAnalytics("unload");
    return 1;
}

Atom GetName() { return VX_ENTRY(gCoreHFT, Core_AtomFromString)(TEST_PLUGIN_NAME); }

#ifdef TEST_NO_INFO
constexpr PIFillInfoCabProc kFillInfoCab = nullptr;
#else
void PutText(Cab info, const char* key, const wchar_t* text)
{
    VX_ENTRY(gASExtraHFT, ASExtra_CabPutText)(info, key, VX_ENTRY(gASExtraHFT, ASExtra_TextFromUnicode)(text, kASTextUnicodeFormat));
}

void FillInfoCab(Cab info)
{
    Log("info");
    PutText(info, "PluginName", TEST_PLUGIN_WIDE_TAG L" plug-in");
    // As long as a real plug-in's, which tells what it needs to work.
    PutText(info, "PluginDescription",
            L"Logs its calls. A plug-in of the program's tests: it needs nothing installed on the desktop and does no "
            L"work of its own.");
    PutText(info, "PluginLink", L"https://example.org/" TEST_PLUGIN_WIDE_TAG);
    VX_ENTRY(gASExtraHFT, ASExtra_CabPutInt)(info, "PluginIconID", 7);
}
constexpr PIFillInfoCabProc kFillInfoCab = &FillInfoCab;
#endif

}  // namespace

const PluginDefinition& ThisPlugin()
{
#ifdef TEST_OWN_TABLE
    constexpr const char* table = TEST_OWN_TABLE;
#else
    constexpr const char* table = nullptr;
#endif
    static const PluginDefinition plugin{{&Handshake, &Init, &Unload, &ExportHFTs, &ImportHFTs, &GetName, kFillInfoCab},
                                         table, kTableEntries};
    return plugin;
}
