// The program at rest, with its plug-ins loaded, with and without a document, and while its first
// question waits for an answer: its main thread sleeps until something asks for it. A wake-up is counted as the kernel counts the thread's
// voluntary context switches (each wait that ends: in the main loop's poll, or for an answer of
// the display), so a busy machine does not change the count.
#include <gtest/gtest.h>

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "MappedLibraries.h"
#include "ProgramProcess.h"
#include "ProgramWindows.h"
#include "ScratchFolder.h"
#include "VxTestPdf.h"

namespace fs = std::filesystem;

namespace {

const std::string kMainTitle = VX_MAIN_WINDOW_TITLE;
constexpr std::uint64_t kMostPerSecond = 5;
constexpr int kCountedSeconds = 3;
// Start-up work (the plug-ins' idle passes, the first renders) ends within it.
constexpr int kSettleBoundSeconds = 40;

std::uint64_t MainThreadWakeUps(pid_t pid)
{
    const std::string task = std::to_string(pid);
    std::ifstream status("/proc/" + task + "/task/" + task + "/status");
    const std::string field = "voluntary_ctxt_switches:";
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field, 0) == 0) return std::stoull(line.substr(field.size()));
    return 0;
}

std::uint64_t WakeUpsOver(pid_t pid, int seconds)
{
    const std::uint64_t before = MainThreadWakeUps(pid);
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    return MainThreadWakeUps(pid) - before;
}

// The first second at or under the limit ends start-up (or the bound does); the seconds after it
// are counted.
std::uint64_t WakeUpsAtRest(pid_t pid)
{
    for (int second = 0; second < kSettleBoundSeconds && WakeUpsOver(pid, 1) > kMostPerSecond; ++second) {}
    return WakeUpsOver(pid, kCountedSeconds);
}

struct RestCase {
    const char* name;
    bool withDocument;
    std::string title;
    bool asDefaultViewer = true;
};

class ProgramIdleTest : public ::testing::TestWithParam<RestCase> {
protected:
    void SetUp() override
    {
        ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs a display (xvfb-run)";
        fs::create_directories(m_scratch.Path() / "registry");
        m_scratch.MoveHere("VELOX_REGISTRY_DIR", "registry");
    }

    std::vector<std::string> Arguments(bool withDocument) const
    {
        if (!withDocument) return {};
        const std::string pdf = m_scratch.File("rest.pdf");
        EXPECT_TRUE(vxtest::WriteTextPdf(pdf, {"At rest", "Second page", "Third page"}));
        return {pdf};
    }

    ScratchFolder m_scratch{"vx-idle"};
};

TEST_P(ProgramIdleTest, TheMainThreadWakesAtMostFiveTimesASecondAtRest)
{
    const RestCase& rest = GetParam();
    // Not the default viewer: the program asks at start, in the test's own desktop folders.
    if (!rest.asDefaultViewer) m_scratch.MoveHere("XDG_CONFIG_HOME", "config");
    ProgramProcess program(std::string(std::getenv("VX_BIN_DIR")) + "/VeloxPDF", Arguments(rest.withDocument),
                           m_scratch.File("stderr.txt"), rest.asDefaultViewer);
    std::string window = ProgramWindows::WaitFor(program, 1, rest.title);
    ASSERT_FALSE(window.empty()) << program.ErrorOutput();
    ASSERT_TRUE(ProgramWindows::WaitUntil([&] {
        return vxtest::MappedLibraries(program.Pid()).Naming({"vpwebdav.zur", "vpveloxcloud.zur"}).size() == 2;
    })) << "the plug-ins did not load";

    const std::uint64_t wakeUps = WakeUpsAtRest(program.Pid());
    EXPECT_LE(wakeUps, kMostPerSecond * kCountedSeconds) << wakeUps << " wake-ups in " << kCountedSeconds << " s";
    if (!rest.asDefaultViewer) {
        ProgramWindows::PressKeys(window, "Escape");
        window = ProgramWindows::WaitFor(program, 1, kMainTitle);
    }
    ProgramWindows::Exit(program, window);
}

INSTANTIATE_TEST_SUITE_P(Rest, ProgramIdleTest,
                         ::testing::Values(RestCase{"WithoutADocument", false, kMainTitle},
                                           RestCase{"WithADocument", true, "rest - " + kMainTitle},
                                           RestCase{"AskingToBeTheDefaultViewer", false, "Default PDF Viewer", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
