// The program from a program folder of the test's own: it starts with or without plug-ins, runs
// a plug-in's init and idle procedure, and on exit tells it, unloads it and frees it in order;
// what the plug-in records for analytics until its unload reaches the analytics library.
// A user's first start of this version takes the previous version's files over.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "FileBytes.h"
#include "ProgramProcess.h"
#include "ProgramWindows.h"
#include "PluginTestFolder.h"
#include "RegistryStore.h"
#include "ScratchHome.h"

namespace fs = std::filesystem;

namespace {

const std::string kTitle = VX_MAIN_WINDOW_TITLE;
constexpr const wchar_t* kPreferencesKey = L"Software\\Velox\\Zenit\\9.0\\Settings\\Preferences\\kPreferences";

class ProgramLifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs a display (xvfb-run)"; }

    static void CopyProgram(const PluginTestFolder& folder)
    {
        const fs::path bin = std::getenv("VX_BIN_DIR");
        for (const char* file : {"VeloxPDF", "libvpdf.so", "libVelox_KissMetrics.so"})
            fs::copy_file(bin / file, fs::path(folder.Path()) / file);
    }

    // The events the analytics library of the folder's program got.
    static std::vector<std::string> AnalyticsEvents(const PluginTestFolder& folder)
    {
        std::vector<std::string> events;
        const std::string prefix = "RecordEvent\t";
        std::ifstream log(folder.Path() + "/xdg-state/velox/KissMetrics.log");
        for (std::string line; std::getline(log, line);)
            if (line.starts_with(prefix)) events.push_back(line.substr(prefix.size()));
        return events;
    }

    // Starts the folder's program, waits for its window, and when `readyToExit` holds, asks it to
    // exit; the wait status, or -1.
    static int RunAndExit(const PluginTestFolder& folder, const std::function<bool()>& readyToExit)
    {
        ProgramProcess program(folder.Path() + "/VeloxPDF", {}, folder.Path() + "/stderr.txt");
        const std::string window = ProgramWindows::WaitFor(program, 1, kTitle);
        EXPECT_FALSE(window.empty()) << program.ErrorOutput();
        EXPECT_TRUE(ProgramWindows::WaitUntil(readyToExit));
        return window.empty() ? -1 : ProgramWindows::Exit(program, window);
    }

    static void ExpectSuccess(int status)
    {
        ASSERT_TRUE(WIFEXITED(status)) << "crashed or hung, status " << status;
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
};

TEST_F(ProgramLifecycleTest, StartsWithAMissingOrEmptyPlugInFolderAndStoresThePreferencesAtExit)
{
    PluginTestFolder folder;
    CopyProgram(folder);
    const vx::RegistryStore registry(vx::RegistryRoot::CurrentUser);
    // The first start marks itself in "kFirstRun"; the next one clears the mark.
    for (const wchar_t* firstRun : {L"int:1", L"int:0"}) {
        SCOPED_TRACE(fs::exists(folder.Path() + "/plug_ins") ? "empty plug_ins" : "no plug_ins");
        ExpectSuccess(RunAndExit(folder, [] { return true; }));
        EXPECT_EQ(registry.GetString(kPreferencesKey, L"kFirstRun"), firstRun);
        folder.Install({});
    }
}

TEST_F(ProgramLifecycleTest, APlugInRunsFromInitToFreeInTheProgramsOrder)
{
    PluginTestFolder folder;
    folder.Install({"TestLifecycle"});
    CopyProgram(folder);
    // Start-up hands the core this page-view preference.
    const vx::RegistryStore registry(vx::RegistryRoot::CurrentUser);
    ASSERT_TRUE(registry.SetValue(kPreferencesKey, L"kPrefPageViewIgnoreLineWeights",
                                  vx::RegistryValue::FromString(L"bool:1")));
    const auto idleRanAndAnalyticsStarted = [&] {
        const std::vector<std::string> calls = folder.Calls();
        return std::find(calls.begin(), calls.end(), "Life idle") != calls.end() && !AnalyticsEvents(folder).empty();
    };
    ExpectSuccess(RunAndExit(folder, idleRanAndAnalyticsStarted));

    const std::vector<std::string> expected = {
        "Life handshake", "Life export", "Life import", "Life init", "Life ignores line weights 1",
        "Life initialized", "Life idle",
        "Life quit starting", "Life shutting down", "Life unload (host tables present)",
        "Life freed (core terminated)"};
    EXPECT_EQ(folder.Calls(), expected);
    // The start's event, then the plug-in's from threads of their own, in any order.
    std::vector<std::string> events = AnalyticsEvents(folder);
    if (!events.empty()) std::sort(events.begin() + 1, events.end());
    EXPECT_EQ(events, (std::vector<std::string>{"ZenitFirstRun", "Life quit starting", "Life shutting down", "Life unload"}));
}

TEST_F(ProgramLifecycleTest, AUsersFirstStartTakesOverThePreviousVersionsFilesButItsOwnRecords)
{
    ScratchHome home;
    const fs::path previous = home.UserData() / "Velox/Zenit/8.0";
    const fs::path current = home.UserData() / "Velox/Zenit/9.0";
    fs::create_directories(previous / "Stamps");
    fs::create_directories(previous / "Content");
    const auto write = [](const fs::path& file) { std::ofstream(file) << file.filename().string(); };
    for (const char* file : {"Stamps/mine.pdf", "notes.txt", "veloxpdf.dat", "Content/cache.bin"}) write(previous / file);

    const std::string bin = std::getenv("VX_BIN_DIR");
    for (int start = 0; start < 2; ++start) {
        ProgramProcess program(bin + "/VeloxPDF", {}, (home.Path() / "stderr.txt").string());
        const std::string window = ProgramWindows::WaitFor(program, 1, kTitle);
        ASSERT_FALSE(window.empty()) << program.ErrorOutput();
        ExpectSuccess(ProgramWindows::Exit(program, window));
        if (start == 1) break;
        EXPECT_EQ(vxtest::FileBytes(current / "Stamps/mine.pdf"), "mine.pdf");
        EXPECT_EQ(vxtest::FileBytes(current / "notes.txt"), "notes.txt");
        EXPECT_FALSE(fs::exists(current / "veloxpdf.dat"));
        EXPECT_FALSE(fs::exists(current / "Content"));
        // What the user removes afterwards stays removed.
        fs::remove(current / "notes.txt");
    }
    EXPECT_FALSE(fs::exists(current / "notes.txt"));
}

}  // namespace
