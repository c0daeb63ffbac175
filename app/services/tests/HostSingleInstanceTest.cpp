// The single-instance guard in one or two processes of the test: the first instance keeps a
// later one waiting until its main loop, takes its command line and lets it go; a block left by
// a killed first instance, or a first instance that ends without taking the line, never keeps a
// later start from running. Each test has a session and profile of its own.
#include <gtest/gtest.h>
#include <signal.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <string>
#include <thread>

#include "ScratchHome.h"
#include "services/SingleInstanceGuard.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

constexpr const char* kName = "Velox PDF";
// Long enough never to run out in a test that works, short enough to end one that does not.
constexpr SingleInstanceGuard::Bounds kTestBounds{20000ms, 20000ms};

class SingleInstance : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(scratch.Path() / "run");
        fs::permissions(scratch.Path() / "run", fs::perms::owner_all);
        scratch.Folder().SetVariable("XDG_RUNTIME_DIR", (scratch.Path() / "run").string());
    }

    // Polls the first instance until a later one's command line waits, then takes it.
    static std::wstring TakeHandOver(SingleInstanceGuard& first)
    {
        for (auto deadline = std::chrono::steady_clock::now() + 20s; std::chrono::steady_clock::now() < deadline;) {
            if (const std::optional<std::wstring> line = first.PendingCommandLine()) {
                first.CompleteHandOver();
                return *line;
            }
            std::this_thread::sleep_for(5ms);
        }
        return L"(nothing handed over)";
    }

    ScratchHome scratch;
};

TEST_F(SingleInstance, ALaterInstanceWaitsForTheMainLoopAndHandsItsLineOver)
{
    SingleInstanceGuard first(kTestBounds);
    ASSERT_TRUE(first.Acquire(kName, L"first"));
    EXPECT_TRUE(first.IsFirstInstance());
    const std::wstring line = L"/usr/bin/VeloxPDF \"/tmp/b \\\"x\\\" y.pdf\" caf\u00e9\U0001F600";
    auto later = std::async(std::launch::async, [&line] {
        SingleInstanceGuard guard(kTestBounds);
        const bool acquired = guard.Acquire(kName, line);
        return acquired && !guard.IsFirstInstance();
    });
    // Until its main loop the first instance holds the later one off.
    EXPECT_EQ(later.wait_for(300ms), std::future_status::timeout);
    EXPECT_FALSE(first.PendingCommandLine());
    first.OpenForHandOver(42);
    EXPECT_EQ(TakeHandOver(first), line);
    EXPECT_TRUE(later.get());
    EXPECT_FALSE(first.PendingCommandLine());
    first.Release();
}

// Whether the first instance's bell rang within the wait, as its main loop would see it.
bool Rang(const SingleInstanceGuard& first, std::chrono::milliseconds wait)
{
    pollfd bell{first.HandOverBellFd(), POLLIN, 0};
    return poll(&bell, 1, static_cast<int>(wait.count())) == 1 && (bell.revents & POLLIN);
}

// The first instance need not look for a command line: it sleeps until a later instance rings.
TEST_F(SingleInstance, TheFirstInstanceSleepsUntilALaterOneRingsWithItsLine)
{
    SingleInstanceGuard first(kTestBounds);
    ASSERT_TRUE(first.Acquire(kName, L""));
    first.OpenForHandOver(1);
    ASSERT_GE(first.HandOverBellFd(), 0);
    EXPECT_FALSE(Rang(first, 0ms));
    auto later = std::async(std::launch::async, [] { return SingleInstanceGuard(kTestBounds).Acquire(kName, L"rung"); });
    ASSERT_TRUE(Rang(first, 20s));
    EXPECT_EQ(first.PendingCommandLine(), L"rung");
    first.HushBell();
    first.CompleteHandOver();
    EXPECT_TRUE(later.get());
    EXPECT_FALSE(Rang(first, 0ms));
    first.Release();
    for (const fs::directory_entry& entry : fs::directory_iterator(scratch.Path() / "run"))
        EXPECT_FALSE(entry.is_fifo()) << entry.path();
}

TEST_F(SingleInstance, ALongCommandLineArrivesCutAndTheBlockIsPrivate)
{
    SingleInstanceGuard first(kTestBounds);
    ASSERT_TRUE(first.Acquire(kName, L""));
    first.OpenForHandOver(1);
    auto later = std::async(std::launch::async, [] { return SingleInstanceGuard(kTestBounds).Acquire(kName, std::wstring(5000, L'x')); });
    EXPECT_EQ(TakeHandOver(first), std::wstring(4095, L'x'));
    EXPECT_TRUE(later.get());
    for (const fs::directory_entry& entry : fs::directory_iterator(scratch.Path() / "run"))
        EXPECT_EQ(fs::status(entry).permissions(), fs::perms::owner_read | fs::perms::owner_write) << entry.path();
    first.Release();
}

TEST_F(SingleInstance, AKilledFirstInstanceLeavesNothingThatBlocksANewStart)
{
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SingleInstanceGuard guard(kTestBounds);
        const char answer = guard.Acquire(kName, L"") && guard.IsFirstInstance() ? '1' : '0';
        if (write(ready[1], &answer, 1) != 1) _exit(1);
        pause();
        _exit(0);
    }
    char answer = 0;
    ASSERT_EQ(read(ready[0], &answer, 1), 1);
    ASSERT_EQ(answer, '1');
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    SingleInstanceGuard next(kTestBounds);
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(next.Acquire(kName, L"next"));
    EXPECT_TRUE(next.IsFirstInstance());
    EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
    next.Release();
    close(ready[0]);
    close(ready[1]);
}

TEST_F(SingleInstance, AFirstInstanceThatEndsWithoutTakingTheLineLetsTheLaterOneStart)
{
    auto first = std::make_unique<SingleInstanceGuard>(kTestBounds);
    ASSERT_TRUE(first->Acquire(kName, L""));
    first->OpenForHandOver(1);
    auto later = std::async(std::launch::async, [] {
        auto guard = std::make_unique<SingleInstanceGuard>(kTestBounds);
        const bool acquired = guard->Acquire(kName, L"mine");
        return std::make_pair(acquired && guard->IsFirstInstance(), std::move(guard));
    });
    for (int i = 0; i < 4000 && !first->PendingCommandLine(); ++i) std::this_thread::sleep_for(5ms);
    first->Release();
    auto [becameFirst, guard] = later.get();
    EXPECT_TRUE(becameFirst);
    guard->Release();
}

TEST_F(SingleInstance, AnotherProfileIsAnotherInstance)
{
    SingleInstanceGuard first(kTestBounds);
    ASSERT_TRUE(first.Acquire(kName, L""));
    scratch.Folder().SetVariable("VELOX_REGISTRY_DIR", (scratch.Path() / "other-profile").string());
    SingleInstanceGuard other(kTestBounds);
    ASSERT_TRUE(other.Acquire(kName, L""));
    EXPECT_TRUE(other.IsFirstInstance());
    other.Release();
    first.Release();
}

}  // namespace
