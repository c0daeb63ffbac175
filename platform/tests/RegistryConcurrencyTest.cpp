/*
 * Has several processes, each with several threads, write to one user registry at once, then
 * checks that no write was lost. Writers share one key for their values but use distinct names, so
 * a missing entry means that one writer overwrote another's update. Failures travel from threads
 * to their process as a count, and from children to the parent as an exit status.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <numeric>
#include <thread>

#include "RegistryStore.h"
#include "ScratchRegistry.h"

using vx::RegistryRoot;
using vx::RegistryStore;
using vx::RegistryValue;

namespace {

// The parent counts as process 0, so three children are forked.
constexpr int kProcesses = 4;
constexpr int kThreads = 4;
constexpr int kWritesPerThread = 15;
constexpr wchar_t kKey[] = L"SOFTWARE\\Velox\\Concurrent";

std::wstring WriterName(int process, int thread)
{
    return L"p" + std::to_wstring(process) + L"t" + std::to_wstring(thread);
}

// One writer sets values in a shared key and creates keys of its own; returns its failures.
int WriteMany(int process, int thread)
{
    // Each writer opens its own store, so no store object is shared between threads.
    const RegistryStore user(RegistryRoot::CurrentUser);
    const std::wstring writer = WriterName(process, thread);
    int failures = 0;
    for (int i = 0; i < kWritesPerThread; ++i) {
        failures += !user.SetValue(kKey, writer + L"v" + std::to_wstring(i), RegistryValue::FromDWord(i));
        failures += !user.CreateKey(std::wstring(kKey) + L"\\" + writer + L"\\k" + std::to_wstring(i));
    }
    return failures;
}

int RunThreads(int process)
{
    // One slot per thread, sized before they start: no two threads touch the same element, and the
    // vector never reallocates under them.
    std::vector<int> failures(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&failures, process, t] { failures[t] = WriteMany(process, t); });
    for (std::thread& thread : threads)
        thread.join();
    return std::accumulate(failures.begin(), failures.end(), 0);
}

TEST(RegistryConcurrencyTest, WritersInSeveralProcessesAndThreadsLoseNothing)
{
    ScratchRegistry scratch;
    std::vector<pid_t> children;
    for (int p = 1; p < kProcesses; ++p) {
        // The parent forks all children before starting threads of its own, since a fork copies
        // just the calling thread and could leave a lock held by another one locked forever.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // _exit ends the child without unwinding, so its copy of the scratch registry is not
        // destroyed while others still write.
        if (child == 0)
            _exit(RunThreads(p) == 0 ? 0 : 1);
        children.push_back(child);
    }
    EXPECT_EQ(RunThreads(0), 0);
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child " << child;
    }

    const RegistryStore user(RegistryRoot::CurrentUser);
    EXPECT_EQ(user.EnumValues(kKey).size(), size_t{kProcesses * kThreads * kWritesPerThread});
    EXPECT_EQ(user.EnumSubKeys(kKey).size(), size_t{kProcesses * kThreads});
    for (int p = 0; p < kProcesses; ++p) {
        for (int t = 0; t < kThreads; ++t) {
            const std::wstring writer = WriterName(p, t);
            // The fallback 999 lies outside the written range 0 to 14, so a missing value cannot
            // pass as a stored one.
            for (int i = 0; i < kWritesPerThread; ++i)
                EXPECT_EQ(user.GetDWord(kKey, writer + L"v" + std::to_wstring(i), 999), uint32_t(i));
            EXPECT_EQ(user.EnumSubKeys(std::wstring(kKey) + L"\\" + writer).size(), size_t{kWritesPerThread});
        }
    }
}

}  // namespace
