// Keeps the program to one instance per user, session and profile: the first instance owns a shared
// block and a lock for its whole run; a later instance writes its command line into the
// block, raises the pending flag and waits until the first instance has taken it. The
// instance lock dies with its process, so a block left by a killed instance never blocks a
// start. Every wait is bounded.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "FileLock.h"
#include "HandOverBell.h"
#include "SharedMemoryBlock.h"

class SingleInstanceGuard {
public:
    // The shared block: the handed-over command line (UTF-16, NUL-terminated), the pending flag
    // and the first instance's window (its process id: a window of another process cannot be
    // raised from here, the first instance comes to the front itself).
    struct View {
        static constexpr size_t kCommandLineUnits = 4096;
        char16_t commandLine[kCommandLineUnits];
        std::int32_t pending;
        std::uint32_t firstInstanceWindow;
    };

    // How long a later instance waits for the first one to open for hand-over, and then for it
    // to take the command line.
    struct Bounds {
        std::chrono::milliseconds startup;
        std::chrono::milliseconds handOver;
    };
    static constexpr Bounds kBounds{std::chrono::milliseconds(60000), std::chrono::milliseconds(30000)};

    explicit SingleInstanceGuard(Bounds bounds = kBounds) : m_bounds(bounds) {}

    // True when start-up may go on as the first instance, or when the command line was handed
    // over (IsFirstInstance() false: this process ends); false when the hand-over failed.
    bool Acquire(const std::string& name, const std::wstring& commandLine);
    bool IsFirstInstance() const { return m_first; }

    // The first instance can take command lines (its main window stands): later instances may
    // hand over from now on, and ring after writing their command line.
    void OpenForHandOver(std::uint32_t window);
    // Readable once a later instance rang, until HushBell; -1 when no later instance can ring.
    int HandOverBellFd() const { return m_bell.Fd(); }
    void HushBell() const { m_bell.Hush(); }
    // A command line that waits, taken out of the block; the later instance goes on once
    // CompleteHandOver clears the flag.
    std::optional<std::wstring> PendingCommandLine() const;
    void CompleteHandOver();

    // Lets go of everything; the block goes with the first instance.
    void Release();

    // The per-user folder of the locks: $XDG_RUNTIME_DIR when it is a private folder of this
    // user, else the private temporary folder; empty when neither can be had.
    static std::filesystem::path RuntimeFolder();

private:
    enum class Wait { Cleared, FirstEnded, TimedOut };

    bool BecomeFirst();
    bool HandOver(const std::wstring& commandLine);
    Wait WaitWhilePending();
    void WriteCommandLine(const std::wstring& commandLine);
    View* Block() const { return static_cast<View*>(m_block.Data()); }

    Bounds m_bounds;
    bool m_first = false;
    std::string m_blockName;
    std::filesystem::path m_instanceLockFile;
    std::filesystem::path m_mutexFile;
    std::filesystem::path m_bellFile;
    vx::FileLock m_instance;
    vx::FileLock m_mutex;
    vx::SharedMemoryBlock m_block;
    HandOverBell m_bell;
};

static_assert(sizeof(SingleInstanceGuard::View) == 8200);
