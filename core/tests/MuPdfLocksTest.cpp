#include <gtest/gtest.h>

#include <sys/types.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "Pump.h"
#include "runtime/MuPdfLocks.h"

namespace {

using vx::core::MuPdfLocks;

// Whether the thread waits: asleep, or spinning for a few ticks of processor time.
bool ThreadWaits(pid_t thread, long& firstTicks)
{
    std::ifstream file("/proc/self/task/" + std::to_string(thread) + "/stat");
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // After the name: state, then eleven fields up to utime and stime.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    char state = 0;
    std::string skipped;
    long user = 0;
    long system = 0;
    fields >> state;
    for (int i = 0; i < 10; ++i) fields >> skipped;
    fields >> user >> system;
    if (firstTicks < 0) firstTicks = user + system;
    return state == 'S' || user + system - firstTicks >= 3;
}

// The thread that made the locks holds one without a mutex; another thread asking for it
// waits until it is let go, and from then on both go through the mutexes.
TEST(MuPdfLocks, AnotherThreadWaitsForWhatTheFirstHeldWithoutAMutex)
{
    MuPdfLocks locks;
    locks.Lock(FZ_LOCK_ALLOC);
    std::atomic<pid_t> asking{0};
    std::atomic<bool> taken{false};
    std::thread other([&] {
        asking = gettid();
        locks.Lock(FZ_LOCK_ALLOC);
        taken = true;
        locks.Unlock(FZ_LOCK_ALLOC);
    });
    long firstTicks = -1;
    EXPECT_TRUE(vxtest::PumpUntil([&] { return taken || (asking && ThreadWaits(asking, firstTicks)); },
                                  [] { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }));
    EXPECT_FALSE(taken);
    locks.Unlock(FZ_LOCK_ALLOC);
    other.join();
    EXPECT_TRUE(taken);
}

// Counting under a lock loses nothing, also while the first thread is switching to mutexes.
TEST(MuPdfLocks, KeepThreadsApartBeforeAndAfterTheSwitch)
{
    constexpr int kRounds = 200000;
    MuPdfLocks locks;
    long counted = 0;
    auto count = [&] {
        for (int i = 0; i < kRounds; ++i) {
            locks.Lock(FZ_LOCK_GLYPHCACHE);
            ++counted;
            locks.Unlock(FZ_LOCK_GLYPHCACHE);
        }
    };
    std::thread others[] = {std::thread(count), std::thread(count)};
    count();
    for (std::thread& other : others) other.join();
    EXPECT_EQ(counted, 3L * kRounds);
}

}  // namespace
