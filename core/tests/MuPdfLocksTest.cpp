#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "runtime/MuPdfLocks.h"

namespace {

using vx::core::MuPdfLocks;

// The thread that made the locks holds one without a mutex; another thread asking for it
// waits until it is let go, and from then on both go through the mutexes.
TEST(MuPdfLocks, AnotherThreadWaitsForWhatTheFirstHeldWithoutAMutex)
{
    MuPdfLocks locks;
    locks.Lock(FZ_LOCK_ALLOC);
    std::atomic<bool> taken{false};
    std::thread other([&] {
        locks.Lock(FZ_LOCK_ALLOC);
        taken = true;
        locks.Unlock(FZ_LOCK_ALLOC);
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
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
