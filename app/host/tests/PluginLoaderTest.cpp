// The plug-in loader over the real core, with test plug-ins copied into a program folder of the
// test's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "host/CVxPluginLoader.h"
#include "FakeLoaderHost.h"
#include "host/HostApplication.h"
#include "HostCore.h"
#include "host/HostPluginLoaderHost.h"
#include "host/PlugInTableCells.h"
#include "PluginTestFolder.h"
#include "ReplacedEntry.h"
#include "VxErrors.h"
#include "VxGuard.h"
#include "VxRaise.h"
#include "VxTableCells.h"
#include "tables/ASExtraTable.h"
#include "tables/AVNotifications.h"
#include "tables/CoreTable.h"

namespace {

// Loads in this order, which the test of all kinds relies on when it compares records by index.
const std::vector<std::string> kEveryTestPlugin = {
    "TestAlpha", "TestBadInit", "TestBeta", "TestDisabled", "TestMissingExport", "TestNotALibrary",
    "TestUnwilling", "TestWrongPrefix"};

}  // namespace

class PluginLoaderTest : public ::testing::Test {
protected:
    // A core of its own for each test, since plug-ins publish table servers in it.
    void SetUp() override
    {
        m_core.Start();
        m_core.Reset();
// The cells are globals. A table pointer left by an earlier test would belong to a core that has
// since stopped, and the checks for a null cell would fail.
#define RESET_PLUGIN_CELL(name) g##name##HFT = HFTCell{};
        VX_PLUGIN_TABLE_NAMES(RESET_PLUGIN_CELL)
#undef RESET_PLUGIN_CELL
    }
    // As shutdown does: the core goes while the plug-ins' libraries are loaded, then they go.
    void TearDown() override
    {
        // Stopping the core destroys the table servers the plug-ins published, and that runs code
        // in their libraries. Freeing the loader first would unload that code too early.
        m_core.Stop();
        m_loader.reset();
    }

    // The constructor already runs the first pass, so the calls of that pass are logged when this
    // returns. On a second use the new loader is built before the old one is destroyed, and both
    // share m_host meanwhile.
    CVxAutoPluginLoader& Load(ASInt32 mode = CVxAutoPluginLoader::kModeAll)
    {
        m_loader = std::make_unique<CVxAutoPluginLoader>(m_host, m_folder.Path(), mode);
        return *m_loader;
    }
    // Alpha publishes "Annots" as the creation plug-in; Beta, a class-1 plug-in, looks it up.
    void InstallClassedPlugIns()
    {
        // The loader classes a file by its base name, so the copy's new name decides the pass:
        // VPCreatePDF is class 2 and VPWebDav class 1. The code inside stays that of Alpha and
        // Beta.
        m_folder.InstallAs("TestAlpha", "VPCreatePDF");
        m_folder.InstallAs("TestBeta", "VPWebDav");
    }
    // Ticks until the idle pass ends; the number of ticks it took.
    int RunIdlePass()
    {
        // Counts the ticks that answered true; the first false one ends the loop uncounted. The
        // cap of kMaxTicks makes a pass that keeps waiting end the loop too.
        int ticks = 0;
        while (ticks < kMaxTicks && m_host.Tick()) ++ticks;
        return ticks;
    }
    static constexpr int kMaxTicks = 50;

    void ExpectStagedLoad(ASInt32 mode, const std::vector<std::string>& firstPass,
                          const std::vector<std::string>& idlePass)
    {
        InstallClassedPlugIns();
        CVxAutoPluginLoader& loader = Load(mode);
        // The first pass runs all its phases for its own class before the loader is returned; the
        // other class has not even had its handshake.
        EXPECT_EQ(m_folder.Calls(), firstPass);
        EXPECT_EQ(m_host.idle.period, 10);
        // The broadcast announces that the plug-ins are loaded, so a staged load holds it back
        // until the idle pass is done.
        EXPECT_EQ(m_host.broadcasts, 0);

        // Two files walked, the end of the walk, three phases, the end of the pass.
        EXPECT_EQ(RunIdlePass(), 7);
        std::vector<std::string> both = firstPass;
        both.insert(both.end(), idlePass.begin(), idlePass.end());
        EXPECT_EQ(m_folder.Calls(), both);
        EXPECT_EQ(loader.Plugins().size(), 2u);
        // The idle procedure is taken off exactly once, at the end of the pass.
        EXPECT_EQ(m_host.unregistrations, 1);
        // The command's handler finds the init phase already run.
        EXPECT_FALSE(loader.RunPhases(CVxAutoPluginLoader::kStepInit));
    }
    bool LogMentions(const std::string& text) const
    {
        for (const std::string& block : m_core.log)
            if (block.find(text) != std::string::npos) return true;
        return false;
    }

    HostCore& m_core = HostCore::Started();
    FakeLoaderHost m_host;
    PluginTestFolder m_folder;
    // Declared after the host it refers to, so it is also destroyed before it.
    std::unique_ptr<CVxAutoPluginLoader> m_loader;
};

TEST_F(PluginLoaderTest, AMissingOrEmptyFolderLoadsNothingAndStillBroadcasts)
{
    for (bool folderExists : {false, true}) {
        if (folderExists) m_folder.Install({});
        CVxAutoPluginLoader& loader = Load();
        EXPECT_TRUE(loader.Plugins().empty());
        // The host's count runs on through both rounds: 1 after the missing folder and 2 after the
        // empty one.
        EXPECT_EQ(m_host.broadcasts, folderExists ? 2 : 1);
        // The load phases marked themselves done.
        EXPECT_FALSE(loader.RunPhases(CVxAutoPluginLoader::kStepAllLoadPhases));
        // True because the unload phase had not run yet, unlike the load phases asked for just
        // before.
        EXPECT_TRUE(loader.RunPhases(CVxAutoPluginLoader::kStepUnload));
    }
}

TEST_F(PluginLoaderTest, EachKindOfPlugInEndsActiveInactiveOrForgotten)
{
    m_host.disabled = L"VELOXZENIT:Disabled;";
    m_folder.Install(kEveryTestPlugin);
    CVxAutoPluginLoader& loader = Load();

    struct Expected {
        std::wstring name;
        bool active;
    };
    // Eight files give six records: TestMissingExport and TestNotALibrary leave none. The names
    // come from the plug-ins and not from the files, so TestBeta appears as WebDav. BadInit stays
    // active although its init raises.
    const std::vector<Expected> expected = {{L"VELOXZENIT:Alpha", true},     {L"VELOXZENIT:BadInit", true},
                                            {L"VELOXZENIT:WebDav", true},    {L"VELOXZENIT:Disabled", false},
                                            {L"VELOXZENIT:Unwilling", false}, {L"veloxzenit:WrongPrefix", false}};
    ASSERT_EQ(loader.Plugins().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const PluginRecord& record = *loader.Plugins()[i];
        EXPECT_EQ(record.name, expected[i].name);
        EXPECT_EQ(record.active, expected[i].active) << i;
        EXPECT_NE(record.module, nullptr);
        EXPECT_EQ(record.ownerModule, record.module);
        EXPECT_EQ(record.mainWindow, &m_host.window);
    }
    EXPECT_FALSE(m_folder.IsLoaded("TestMissingExport"));
    // A disabled plug-in keeps its library loaded, since its record still holds the module; the
    // one that lacks an export is unloaded at once.
    EXPECT_TRUE(m_folder.IsLoaded("TestDisabled"));

    // Inactive plug-ins answered the handshake and nothing after it, not even the unload.
    loader.RunPhases(CVxAutoPluginLoader::kStepUnload);
    for (const std::string& call : m_folder.Calls()) {
        // rfind with position 0 can match only at the start, so this picks calls by their prefix.
        if (call.rfind("Disabled", 0) == 0 || call.rfind("Unwilling", 0) == 0 || call.rfind("WrongPrefix", 0) == 0) {
            EXPECT_TRUE(call.ends_with(" handshake") || call.ends_with(" info")) << call;
        }
    }

    // The raise in BadInit's init was logged, and the next plug-in still ran its init.
    EXPECT_TRUE(LogMentions("CVxAutoPluginLoader::LoadPluginsProc"));
    const std::vector<std::string> calls = m_folder.Calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "Beta init"), calls.end());
}

TEST_F(PluginLoaderTest, InformationTextsAreKeptWhetherActiveOrNot)
{
    m_host.disabled = L"VELOXZENIT:Disabled;";
    m_folder.Install({"TestBeta", "TestDisabled"});
    CVxAutoPluginLoader& loader = Load();
    ASSERT_EQ(loader.Plugins().size(), 2u);

    // A plug-in that gives no information still gets a record, with its texts empty and its icon
    // id zero.
    const PluginRecord& withoutInformation = *loader.Plugins()[0];
    EXPECT_EQ(withoutInformation.displayName, L"");
    EXPECT_EQ(withoutInformation.description, L"");
    EXPECT_EQ(withoutInformation.link, L"");
    EXPECT_EQ(withoutInformation.fileVersion, L"");
    EXPECT_EQ(withoutInformation.iconId, 0);

    const PluginRecord& disabled = *loader.Plugins()[1];
    EXPECT_EQ(disabled.displayName, L"Disabled plug-in");
    EXPECT_TRUE(disabled.description.starts_with(L"Logs its calls.")) << disabled.description;
    EXPECT_EQ(disabled.link, L"https://example.org/Disabled");
    EXPECT_EQ(disabled.iconId, 7);
    // The cabinets used to carry the information are all released once the texts are copied into
    // the record.
    EXPECT_EQ(m_core.liveCabinets, 0);
}

TEST_F(PluginLoaderTest, AFailureWhileReadingInformationForgetsThePlugInAndFreesItsLibrary)
{
    m_folder.Install({"TestBeta", "TestDisabled"});
    {
        // The inner scope puts the real entry back as soon as the load is over. The plus sign
        // turns the lambda into a plain function pointer, which the cast needs.
        const ReplacedEntry failing(gASExtraHFT, vx::SlotCountOf(kASExtraTableSlots), ASExtra_CabNew_Slot,
                                    reinterpret_cast<HFTEntry>(+[]() -> Cab { vx::RaiseThroughCore(kVxErrNoMemory, __FILE__, __LINE__, __func__); }));
        Load();
    }
    CVxAutoPluginLoader& loader = *m_loader;

    // The error costs only the plug-in whose information was being read. TestBeta gives none and
    // so never gets to the failing entry.
    ASSERT_EQ(loader.Plugins().size(), 1u);
    EXPECT_EQ(loader.Plugins()[0]->name, L"VELOXZENIT:WebDav");
    EXPECT_FALSE(m_folder.IsLoaded("TestDisabled"));
    EXPECT_TRUE(LogMentions("CVxAutoPluginLoader::LoadPlugin"));
}

TEST_F(PluginLoaderTest, PhasesRunPhaseByPhaseAcrossPlugInsAndUnloadComesBeforeFreeing)
{
    m_folder.Install({"TestAlpha", "TestBeta"});
    CVxAutoPluginLoader& loader = Load();
    // False because Load has already run each of these phases, and a phase runs only once.
    EXPECT_FALSE(loader.RunPhases(CVxAutoPluginLoader::kStepAllLoadPhases));
    loader.RunPhases(CVxAutoPluginLoader::kStepUnload);
    loader.FreePlugins();

    EXPECT_TRUE(loader.Plugins().empty());
    EXPECT_FALSE(m_folder.IsLoaded("TestAlpha"));
    // Both exports come before either import, which is how Beta finds the table Alpha published.
    // Both unloads come before either library is freed.
    const std::vector<std::string> expected = {
        "Alpha handshake", "Beta handshake", "Alpha export",     "Beta export",     "Alpha import",
        "Beta import",     "Beta found Annots 42", "Alpha init", "Beta init",   "host broadcast",
        "Alpha unload",    "Beta unload",    "Alpha freed",      "Beta freed"};
    EXPECT_EQ(m_folder.Calls(), expected);
}

TEST_F(PluginLoaderTest, APlugInTableIsImportedByNameOnceAfterTheBroadcast)
{
    m_folder.Install({"TestAlpha", "TestBeta"});
    CVxAutoPluginLoader& loader = Load();
    // Recorded by the host during its broadcast: the cell is still null then, since only InitPIHFT
    // fills it.
    EXPECT_EQ(m_host.annotsCellAtBroadcast, nullptr);

    loader.InitPIHFT();
    ASSERT_NE(gAnnotsHFT.table, nullptr);
    EXPECT_EQ(gAnnotsHFT.version, 0x60000u);
    EXPECT_EQ(reinterpret_cast<ASInt32 (*)()>(gAnnotsHFT.table[1])(), 42);
    // No plug-in here publishes this table, and a failed lookup just leaves the cell null.
    EXPECT_EQ(gVeloxCloudHFT.table, nullptr);

    const size_t lookups = m_core.lookups.size();
    loader.InitPIHFT();
    // The second call looks nothing up, not even the tables that were not found the first time.
    EXPECT_EQ(m_core.lookups.size(), lookups);
}

TEST(PluginFileClasses, ByExactBaseName)
{
    struct Case {
        const char* path;
        ASInt32 fileClass;
    };
    // Class 2 is loaded by the creation pass, class 1 by the host's own, and 3 is the rest. The
    // match is exact in case and length: VPOCR is 1 but vpocr is 3.
    for (const Case& c : {Case{"/p/plug_ins/VPCreatePDF.zur", 2}, {"/p/plug_ins/VPExport.zur", 2},
                          {"/p/plug_ins/VPWebDav.zur", 1}, {"/p/plug_ins/VPOCR.zur", 1}, {"/p/plug_ins/vpocr.zur", 3},
                          {"/p/plug_ins/VPCloud.zur", 3}, {"/p/plug_ins/TestAlpha.zur", 3}})
        EXPECT_EQ(CVxAutoPluginLoader::ClassifyPluginFile(c.path), c.fileClass) << c.path;
}

TEST_F(PluginLoaderTest, ModeOneLoadsTheHostPlugInsFirstAndTheCreationPlugInsOnIdle)
{
    // Beta finds 0 here because Alpha, which publishes "Annots", is loaded only on idle. In mode
    // two Alpha comes first and Beta finds 42.
    ExpectStagedLoad(CVxAutoPluginLoader::kModeClass1First,
                     {"Beta handshake", "Beta export", "Beta import", "Beta found Annots 0", "Beta init"},
                     {"Alpha handshake", "Alpha export", "Alpha import", "Alpha init", "host command 118",
                      "host broadcast"});
}

TEST_F(PluginLoaderTest, ModeTwoLoadsTheCreationPlugInsFirstAndTheOthersOnIdle)
{
    ExpectStagedLoad(CVxAutoPluginLoader::kModeClass2First,
                     {"Alpha handshake", "Alpha export", "Alpha import", "Alpha init"},
                     {"Beta handshake", "Beta export", "Beta import", "Beta found Annots 42", "Beta init",
                      "host command 118", "host broadcast"});
}

TEST_F(PluginLoaderTest, TheIdlePassWaitsForTheMainWindowWithoutBlocking)
{
    InstallClassedPlugIns();
    m_host.windowExists = false;
    Load(CVxAutoPluginLoader::kModeClass2First);
    // Each of the 50 ticks returns true, so the pass is still pending and tries again on the next
    // tick; it never blocks waiting for the window.
    EXPECT_EQ(RunIdlePass(), kMaxTicks);
    EXPECT_EQ(m_host.broadcasts, 0);

    m_host.windowExists = true;
    // Only the end of the pass was left over, so a single tick completes it once the window
    // exists.
    EXPECT_EQ(RunIdlePass(), 1);
    EXPECT_EQ(m_host.broadcasts, 1);
    EXPECT_EQ(m_folder.Calls().back(), "host broadcast");
}

TEST_F(PluginLoaderTest, StagedTablesAreImportedFirstPassFirstAndTheRestLater)
{
    InstallClassedPlugIns();
    CVxAutoPluginLoader& loader = Load(CVxAutoPluginLoader::kModeClass2First);
    // Alpha published "Annots", but the first call imports only the creation tables.
    const size_t before = m_core.lookups.size();
    loader.InitPIHFT();
    // Still null although Alpha has published the table: during a staged load the first call looks
    // up only the two creation tables.
    EXPECT_EQ(gAnnotsHFT.table, nullptr);
    EXPECT_EQ(std::vector<std::string>(m_core.lookups.begin() + before, m_core.lookups.end()),
              (std::vector<std::string>{"CreatePDF", "ExportPDF"}));

    RunIdlePass();
    // This second call, made after the idle pass, takes the remaining tables. In a load of all
    // classes at once the second call would do nothing.
    loader.InitPIHFT();
    ASSERT_NE(gAnnotsHFT.table, nullptr);
    EXPECT_EQ(reinterpret_cast<ASInt32 (*)()>(gAnnotsHFT.table[1])(), 42);
    // The file is named VPCreatePDF but holds Alpha, which publishes "Annots" and no "CreatePDF",
    // so this cell stays null.
    EXPECT_EQ(gCreatePDFHFT.table, nullptr);
}

TEST_F(PluginLoaderTest, ALoaderGoneDuringTheIdlePassLeavesNoIdleProcedure)
{
    InstallClassedPlugIns();
    Load(CVxAutoPluginLoader::kModeClass1First);
    m_host.Tick();
    // One tick in, the pass is still under way. The destructor has to take the idle procedure off,
    // or the next tick would call into a destroyed loader.
    m_loader.reset();
    EXPECT_FALSE(m_host.Tick());
}

TEST_F(PluginLoaderTest, DisabledNamesMatchWholeEntriesOnly)
{
    CVxAutoPluginLoader& loader = Load();
    // Set after the loader was built, so PIDisabled has to read the list at each call and not keep
    // a copy from the load.
    m_host.disabled = L"VELOXZENIT:AlphaBeta;VELOXZENIT:Gamma;";
    struct Case {
        const wchar_t* name;
        ASInt32 disabled;
    };
    // Alpha is the beginning of the listed AlphaBeta, Gam that of Gamma, and Gamma alone lacks the
    // prefix; a plain substring search would wrongly find all three.
    for (const Case& c : {Case{L"VELOXZENIT:Alpha", 0}, Case{L"VELOXZENIT:AlphaBeta", 1}, Case{L"VELOXZENIT:Gamma", 1},
                          Case{L"VELOXZENIT:Gam", 0}, Case{L"Gamma", 0}, Case{L"", 0}})
        EXPECT_EQ(loader.PIDisabled(c.name), c.disabled) << std::wstring(c.name).size();

    // When the list cannot be read, a plug-in counts as enabled. The error is logged and does not
    // reach the caller.
    m_host.failReading = true;
    EXPECT_EQ(loader.PIDisabled(L"VELOXZENIT:Gamma"), 0);
    EXPECT_TRUE(LogMentions("CVxAutoPluginLoader::PIDisabled"));
}

TEST_F(PluginLoaderTest, DisablingTwiceListsTheNameOnceAndEnablingRemovesIt)
{
    CVxAutoPluginLoader& loader = Load();
    m_host.disabled = L"VELOXZENIT:AlphaBeta;";
    loader.SetPIEnabled(L"VELOXZENIT:Alpha", 0);
    loader.SetPIEnabled(L"VELOXZENIT:Alpha", 0);
    EXPECT_EQ(m_host.disabled, L"VELOXZENIT:AlphaBeta;VELOXZENIT:Alpha;");
    // The second call finds the name already listed and stores nothing. Alpha is added in spite of
    // AlphaBeta, because whole entries are compared.
    EXPECT_EQ(m_host.stores, 1);

    loader.SetPIEnabled(L"VELOXZENIT:Alpha", 1);
    EXPECT_EQ(m_host.disabled, L"VELOXZENIT:AlphaBeta;");
    loader.SetPIEnabled(L"VELOXZENIT:Alpha", 1);
    // One store for the first disabling and one for the first enabling; enabling a name that is
    // not listed writes nothing.
    EXPECT_EQ(m_host.stores, 2);
}

TEST_F(PluginLoaderTest, ExtraPlugInsAreThoseNotNamedAsTheHostsOwn)
{
    m_host.disabled = L"VELOXZENIT:Disabled;";
    m_folder.Install({"TestAlpha", "TestBeta", "TestDisabled", "TestWrongPrefix"});
    CVxAutoPluginLoader& loader = Load();
    EXPECT_TRUE(loader.IsPluginManagerAvailable());
    // Four are installed, but TestBeta names itself WebDav, one of the host's own, which leaves
    // Alpha, Disabled and WrongPrefix.
    ASSERT_EQ(loader.GetNumExtraPlugins(), 3);

    std::wstring name, displayName, description, link;
    bool enabled = true;
    void* module = nullptr;
    ASInt32 iconId = 0;
    // The index counts extra plug-ins only. Disabled is number 1 here but record 2 in Plugins(),
    // because WebDav stands between it and Alpha.
    ASSERT_EQ(loader.GetExtraPluginInfo(1, name, displayName, description, link, enabled, module, iconId), 1);
    EXPECT_EQ(name, L"VELOXZENIT:Disabled");
    EXPECT_EQ(displayName, L"Disabled plug-in");
    EXPECT_EQ(link, L"https://example.org/Disabled");
    EXPECT_FALSE(enabled);
    EXPECT_EQ(module, loader.Plugins()[2]->module);
    EXPECT_EQ(iconId, 7);
    // There are three extras, 0 to 2, so 3 is the first index past the end; it and a negative one
    // answer 0.
    for (ASInt32 index : {3, -1})
        EXPECT_EQ(loader.GetExtraPluginInfo(index, name, displayName, description, link, enabled, module, iconId), 0);

    // Its pictures lie in a folder named after its library.
    const std::string pictures = m_folder.Path() + "/plug_ins/TestDisabled";
    EXPECT_EQ(CVxAutoPluginLoader::GetPluginImagePath(module, 7), "");
    std::filesystem::create_directories(pictures);
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the next lookup.
    std::ofstream(pictures + "/7.png") << "png";
    EXPECT_EQ(CVxAutoPluginLoader::GetPluginImagePath(module, 7), pictures + "/7.png");
    EXPECT_EQ(CVxAutoPluginLoader::GetPluginImagePath(module, 0), "");
    EXPECT_EQ(CVxAutoPluginLoader::GetPluginImagePath(nullptr, 7), "");
}

TEST_F(PluginLoaderTest, ThePlugInManagerIsUnavailableWithoutExtraPlugIns)
{
    m_folder.Install({"TestBeta"});
    EXPECT_FALSE(Load().IsPluginManagerAvailable());
}

TEST_F(PluginLoaderTest, TheProgramKeepsTheListInItsPreferencesAndBroadcastsToItsHandlers)
{
    HostApplication& application = TheHostApplication();
    // The disabled list is kept in these preferences, so they have to be loaded before the loader
    // asks for it.
    ASSERT_TRUE(application.preferences.Load("Software\\Velox\\Test", nullptr));
    const AVNotifyNoneProc count = [](void* calls) { ++*static_cast<int*>(calls); };
    int calls = 0;
    const auto handler = reinterpret_cast<AVNotificationProc>(count);
    // The notification is known by selector, owner, procedure and client data together, so the
    // same four are passed again to remove it.
    application.notifications.CreateNotification(AVAppPluginsLoaded_Selector, this, handler, &calls);

    HostPluginLoaderHost host;
    {
        CVxAutoPluginLoader loader(host, m_folder.Path());
        // The constructor loads everything in the default mode and broadcasts before it returns,
        // so the handler has run once by now.
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(host.DisabledPlugins(), L"");
        loader.SetPIEnabled(L"VELOXZENIT:Alpha", 0);
        EXPECT_EQ(host.DisabledPlugins(), L"VELOXZENIT:Alpha;");
        EXPECT_EQ(loader.PIDisabled(L"VELOXZENIT:Alpha"), 1);
    }

    // The handler writes through a pointer to the local calls, so it has to be removed before this
    // test returns.
    application.notifications.DestroyNotification(AVAppPluginsLoaded_Selector, this, handler, &calls);
    // Done after the loader's scope has closed, so no loader is left that could still read the
    // list. The cabinets behind the preferences are then released, as the last check shows.
    application.preferences.Destroy();
    EXPECT_EQ(m_core.liveCabinets, 0);
}
