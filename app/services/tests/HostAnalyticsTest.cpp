// Usage analytics over the analytics library's stand-in, which writes every call it gets to a
// file: the machine's switch, the identity handed over, events from threads, the plug-in entry
// and the ribbon commands of the campaign window.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "services/CKMHandler.h"
#include "Utf8.h"
#include "HostOnlineEnvironment.h"
#include "Pump.h"
#include "Hashing/QzMachineIdentity.h"
#include "Converters/QzText.h"
#include "VxTableCells.h"
#include "tables/CoreTable.h"
#include "tables/ZevaDoriEntries.h"
#include "ProgramCommandIds.h"

namespace fs = std::filesystem;

namespace {

// "YYYY-MM-DD hh:mm:ss" in local time.
std::time_t LocalTime(const char* text)
{
    // The fields that the text does not set start at zero.
    std::tm time{};
    strptime(text, "%Y-%m-%d %H:%M:%S", &time);
    // Lets mktime work out whether daylight saving time applies on that date; a zero would claim
    // that it does not.
    time.tm_isdst = -1;
    return std::mktime(&time);
}

// Starts each test without settings, with kFirstRun at 0 and with no log file. Tests drive a
// CKMHandler and then read the library's log back: Calls waits for the handler's threads and
// returns every line, and Events narrows that down to the recorded events.
class Analytics : public ::testing::Test {
protected:
    void SetUp() override
    {
        online::ClearSettings();
        online::SetPreferenceInt("kFirstRun", 0);
        fs::remove(Log());
    }

    static fs::path Log() { return online::Scratch() / "state/velox/KissMetrics.log"; }
    static const char* ProgramFolder() { return std::getenv("VX_BIN_DIR"); }
    static Atom AtomOf(const char* name) { return VX_ENTRY(gCoreHFT, Core_AtomFromString)(name); }
    static std::string MachineUserId()
    {
        std::wstring id;
        GetMachineUserId(id);
        return vx::Utf8::FromWide(id, vx::Utf8Policy::Replace);
    }

    // What the library got, after every event thread ended.
    static std::vector<std::string> Calls(const CKMHandler& handler)
    {
        // Events are recorded on threads of their own, so reading the log before the count is 0
        // could miss some.
        EXPECT_TRUE(vxtest::PumpUntil([&] { return handler.RunningThreads() == 0; },
                                      [] { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }));
        // A log that was never written reads as no lines, which lets tests compare with an empty
        // list.
        std::ifstream in(Log());
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    // The events only, in a fixed order (threads finish in any order).
    static std::vector<std::string> Events(const CKMHandler& handler)
    {
        std::vector<std::string> events;
        // The prefix with its tab is 12 characters long, so "RecordEvent\tOne\tk1=v1" becomes
        // "One\tk1=v1".
        for (const std::string& line : Calls(handler))
            if (line.starts_with("RecordEvent\t")) events.push_back(line.substr(12));
        std::sort(events.begin(), events.end());
        return events;
    }
};

// Tries the direct event, the startup event and the daily timer. The log must not even exist
// afterwards, which shows that Init handed over no identity either.
TEST_F(Analytics, NothingAtAllReachesTheLibraryWhileTheMachineSwitchesItOff)
{
    online::SetMachineSetting(L"AnalyticsDisabled", L"1");
    CKMHandler handler;
    handler.Init(ProgramFolder());
    EXPECT_FALSE(handler.IsEnabled());
    EXPECT_FALSE(handler.RecordEvent(L"ZenitRunning"));
    handler.RecordStartup();
    handler.OnTimer(CKMHandler::kDailyTimerId);
    EXPECT_TRUE(Calls(handler).empty());
    EXPECT_FALSE(fs::exists(Log()));
}

TEST_F(Analytics, OnlyExactlyOneInTheMachinesKeySwitchesItOff)
{
    // Each case misses the switch in one way: the right value in the user's key, a different word,
    // a zero, and a one followed by a space.
    const struct {
        bool machine;
        const wchar_t* value;
    } cases[] = {{false, L"1"}, {true, L"true"}, {true, L"0"}, {true, L"1 "}};
    for (const auto& test : cases) {
        online::ClearSettings();
        fs::remove(Log());
        (test.machine ? online::SetMachineSetting : online::SetUserSetting)(L"AnalyticsDisabled", test.value);
        CKMHandler handler;
        handler.Init(ProgramFolder());
        EXPECT_TRUE(handler.IsEnabled());
        handler.RecordStartup();
        // SetUp left kFirstRun at 0, so startup is recorded as ZenitStarted and not as
        // ZenitFirstRun.
        EXPECT_EQ(Events(handler), std::vector<std::string>{"ZenitStarted"});
    }
}

// Compares the complete list of calls unsorted, so their order is tested too: user ID, alias if
// there is one, version, install source, language.
TEST_F(Analytics, TheIdentityIsHandedOverFirstWithTheStoredIdOrTheMachines)
{
    const std::string machine = MachineUserId();
    struct Case {
        const wchar_t* machineId;  // null: the machine has no settings key
        const wchar_t* userId;
        bool firstRun;
        std::string expectedId, expectedAlias;
    };
    // An alias is expected only on a first run with a stored ID: "km-42" then gets the machine's
    // own ID as its alias. Without a stored ID the machine's ID is the user ID itself and needs no
    // alias.
    const Case cases[] = {
        {nullptr, nullptr, true, machine, ""},
        {L"km-42", nullptr, false, "km-42", ""},
        {L"km-42", nullptr, true, "km-42", machine},
        {nullptr, L"user-7", true, "user-7", machine},
        // A machine key without the value does not send the search to the user's key.
        {L"", L"user-7", false, machine, ""},
    };
    for (const Case& test : cases) {
        online::ClearSettings();
        fs::remove(Log());
        // Creates the machine's key for every case; the next line takes it away again where
        // machineId is null. An empty machineId therefore leaves a key that has an install source
        // but no KMID. The user's ID is set after the clearing, which would otherwise be able to
        // remove it.
        online::SetMachineSetting(L"installsource", L"web & <mail>");
        if (!test.machineId) online::ClearSettings();
        if (test.machineId && *test.machineId) online::SetMachineSetting(L"KMID", test.machineId);
        if (test.userId) online::SetUserSetting(L"KMID", test.userId);
        online::SetPreferenceInt("kFirstRun", test.firstRun ? 1 : 0);
        CKMHandler handler;
        handler.Init(ProgramFolder());
        std::vector<std::string> expected{"SetUserID\t" + test.expectedId};
        if (!test.expectedAlias.empty()) expected.push_back("SetAlias\t" + test.expectedAlias);
        expected.push_back("SetVersion\t9.0.0.0");
        // Without a machine key there is no install source to find, and the call is still
        // expected, with an empty value.
        expected.push_back(std::string("SetInstallSource\t") + (test.machineId ? "web & <mail>" : ""));
        expected.push_back("SetLanguage\tEN");
        EXPECT_EQ(Calls(handler), expected);
    }
}

TEST_F(Analytics, EventsGoOverThreadsWithTheirPropertiesSecondPairFirst)
{
    CKMHandler handler;
    handler.Init(ProgramFolder());
    // Init has already logged the identity, so the file is removed to leave only what follows.
    fs::remove(Log());
    EXPECT_TRUE(handler.RecordEvent(L"NoProperty"));
    EXPECT_TRUE(handler.RecordEvent(L"One", {{L"k1", L"v1"}}));
    EXPECT_TRUE(handler.RecordEvent(L"Two", {{L"k1", L"v1"}, {L"k2", L"v2"}}));
    // Neither this event, with three properties, nor the one with an empty name below appears in
    // the expected list.
    handler.RecordEvent(L"Three", {{L"k1", L"v1"}, {L"k2", L"v2"}, {L"k3", L"v3"}});
    handler.RecordEvent(L"");
    // The daily timer's ID records ZenitRunning; the next number up is not the handler's timer and
    // must add nothing.
    handler.OnTimer(CKMHandler::kDailyTimerId);
    handler.OnTimer(CKMHandler::kDailyTimerId + 1);
    // Makes the startup event ZenitFirstRun.
    online::SetPreferenceInt("kFirstRun", 1);
    handler.RecordStartup();
    constexpr int kMany = 40;
    // Starts many events in quick succession to show that none gets lost: with the five others, 45
    // lines are expected.
    for (int i = 0; i < kMany; ++i) handler.RecordEvent(L"Many");
    std::vector<std::string> expected{"NoProperty", "One\tk1=v1", "Two\tk2=v2\tk1=v1", "ZenitFirstRun", "ZenitRunning"};
    expected.insert(expected.end(), kMany, "Many");
    // Events returns its lines sorted, so the expected ones need the same order.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Events(handler), expected);
}

TEST_F(Analytics, PlugInsRecordThroughTheHostEntry)
{
    // The plug-in entry takes just an event name and no handler, so the test sets up the shared
    // instance in place of a local one.
    CKMHandler& handler = CKMHandler::Instance();
    handler.Init(ProgramFolder());
    VX_ENTRY(gZevaDoriHFT, AVAppRecordAnalyticsEvent_Internal)("CloudSaved");
    EXPECT_EQ(Events(handler), std::vector<std::string>{"CloudSaved"});
    // The shared instance outlives this test, so it is shut down here, and no event thread may
    // remain after that.
    handler.Shutdown();
    EXPECT_EQ(handler.RunningThreads(), 0);
}

// Gives the handler a clock of the test's choosing and presses one ribbon element per case. The
// dated cases pin the window's edges: midnight at the start of 8 October 2013 is inside, the
// second before it is outside, and so is the last second of 7 December.
TEST_F(Analytics, RibbonCommandsAreRecordedInsideTheCampaignWindowOnly)
{
    struct Case {
        std::time_t now;
        const char* element;
        ASInt32 lastZoomCommand;
        const char* event;  // null: nothing recorded
    };
    const std::time_t inside = LocalTime("2013-11-01 12:00:00");
    // The zoom tool's button depends on the last zoom command: 0 gives ZenitViewZoomIn and
    // kZoomOut gives ZenitViewZoomOut, while the separate zoom-out button needs no such hint.
    // Other cases cover longer element names, such as a scanner profile, and a name that has no
    // event. The last one runs at the real present time, long after the window.
    const Case cases[] = {
        {inside, "AVRibbon:ZoomTool:Btn", 0, "ZenitViewZoomIn"},
        {inside, "AVRibbon:ZoomTool:Btn", ProgramCommandIds::kZoomOut, "ZenitViewZoomOut"},
        {inside, "AVRibbon:ZoomOut:Btn", 0, "ZenitViewZoomOut"},
        {inside, "AVRibbon:Watermarks:Menu:Add", 0, "ZenitEditWMark"},
        {inside, "AVRibbon:FromScanner:Profile2", 0, "ZenitHomePDFScanner"},
        {inside, "AVRibbon:Btn:CheckForUpdates", 0, "ZenitHelpCheckUpdates"},
        {inside, "AVRibbonMain:Btn:Close:CloseAllTabs", 0, "ZenitFileMenuClose3"},
        {inside, "AVRibbon:NotInTheTables:Btn", 0, nullptr},
        {LocalTime("2013-10-08 00:00:00"), "AVRibbon:Btn:About", 0, "ZenitAboutZenit"},
        {LocalTime("2013-10-07 23:59:59"), "AVRibbon:Btn:About", 0, nullptr},
        {LocalTime("2013-12-07 23:59:59"), "AVRibbon:Btn:About", 0, nullptr},
        {std::time(nullptr), "AVRibbon:Btn:About", 0, nullptr},
    };
    for (const Case& test : cases) {
        CKMHandler handler;
        // The clock refers to the loop's case, which outlives the handler made in the same pass.
        handler.SetClock([&test] { return test.now; });
        handler.Init(ProgramFolder());
        // Removes the identity calls that Init logged, so the log holds just what the button press
        // causes.
        fs::remove(Log());
        handler.RecordButtonEvent(AtomOf(test.element), test.lastZoomCommand);
        // A null event stands for an empty list, so the cases outside the window fail if anything
        // at all is recorded.
        const std::vector<std::string> expected = test.event ? std::vector<std::string>{test.event} : std::vector<std::string>{};
        EXPECT_EQ(Events(handler), expected) << test.element;
    }
}

}  // namespace
