/*
 * Decides by two file locks whether this process runs as the first instance or passes its command
 * line to one that already does. The mutex lets one process at a time through Acquire, and the
 * first instance keeps it until OpenForHandOver, so a later one waits there until command lines
 * can be taken. The instance lock then tells the two cases apart. The pending flag guards the text
 * in the shared block: the writer sets it after the text, and CompleteHandOver clears it.
 */
#include "SingleInstanceGuard.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "Files/QzTempFolder.h"
#include "RegistryStore.h"
#include "Converters/QzText.h"

namespace {

constexpr mode_t kLockMode = 0600;
constexpr std::chrono::milliseconds kPoll(100);
constexpr const char kMutexName[] = " Zenithal single instance mutex";

bool IsPrivateFolderOfThisUser(const char* path)
{
    // lstat does not follow a symbolic link, so a link to a folder is refused; mode 0700 passes,
    // 0750 does not.
    struct stat status {};
    return path && path[0] == '/' && lstat(path, &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == getuid() && (status.st_mode & 0077) == 0;
}

// The session (the lock folder) and the profile (the user's registry folder) in 16 hex digits:
// another session or profile is another instance.
std::string NamespaceTag(const std::filesystem::path& runtimeFolder)
{
    const std::string key = runtimeFolder.string() + '\n' +
                            vx::RegistryStore(vx::RegistryRoot::CurrentUser).FilePath().parent_path().string();
    // 64-bit FNV-1a over both paths, which the newline keeps apart in the key.
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : key) hash = (hash ^ c) * 1099511628211ull;
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

std::atomic_ref<std::int32_t> PendingOf(SingleInstanceGuard::View& view)
{
    return std::atomic_ref<std::int32_t>(view.pending);
}

// UTF-16 units to wide text; a lone surrogate (an undecodable byte of a path) stays as it is.
std::wstring WideOf(const char16_t* units)
{
    constexpr size_t kUnits = SingleInstanceGuard::View::kCommandLineUnits;
    std::wstring text;
    for (size_t i = 0; i < kUnits && units[i]; ++i) {
        const char32_t unit = units[i], next = i + 1 < kUnits ? units[i + 1] : 0;
        // For example 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600, and both units
        // are consumed.
        if (unit >= 0xD800 && unit <= 0xDBFF && next >= 0xDC00 && next <= 0xDFFF) {
            text.push_back(static_cast<wchar_t>(0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00)));
            ++i;
        } else {
            text.push_back(static_cast<wchar_t>(unit));
        }
    }
    return text;
}

}  // namespace

std::filesystem::path SingleInstanceGuard::RuntimeFolder()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (IsPrivateFolderOfThisUser(runtime)) return runtime;
    std::string folder;
    return QzPrivateTempFolder(folder) ? std::filesystem::path(folder) : std::filesystem::path();
}

bool SingleInstanceGuard::Acquire(const std::string& name, const std::wstring& commandLine)
{
    const std::filesystem::path folder = RuntimeFolder();
    if (folder.empty()) return false;
    const std::string tag = NamespaceTag(folder);
    m_blockName = "/" + name + "." + std::to_string(geteuid()) + "." + tag;
    m_instanceLockFile = folder / (name + "." + tag + ".lock");
    m_mutexFile = folder / (name + kMutexName + "." + tag + ".lock");
    m_bellFile = folder / (name + "." + tag + ".bell");
    m_mutex = vx::FileLock::TryExclusive(m_mutexFile, kLockMode, m_bounds.startup);
    if (!m_mutex.Held()) return false;
    m_instance = vx::FileLock::TryExclusive(m_instanceLockFile, kLockMode, {});
    if (m_instance.Held()) return BecomeFirst();
    const bool handedOver = HandOver(commandLine);
    // HandOver can itself end in BecomeFirst; the locks and the block must then stay.
    if (!m_first) Release();
    return handedOver;
}

bool SingleInstanceGuard::BecomeFirst()
{
    m_block = vx::SharedMemoryBlock::Create(m_blockName, sizeof(View));
    m_first = m_block.Valid();
    // Without the block no later instance could hand anything over, so the start fails and the
    // locks are dropped.
    if (!m_first) Release();
    return m_first;
}

bool SingleInstanceGuard::HandOver(const std::wstring& commandLine)
{
    m_block = vx::SharedMemoryBlock::Open(m_blockName, sizeof(View));
    if (!m_block.Valid()) return false;
    // An earlier command line may still wait in the block; it must be taken before its text is
    // overwritten.
    Wait wait = WaitWhilePending();
    if (wait == Wait::Cleared) {
        WriteCommandLine(commandLine);
        // The release store comes after the text, so whoever loads 1 with acquire also sees the
        // whole command line.
        PendingOf(*Block()).store(1, std::memory_order_release);
        HandOverBell::Ring(m_bellFile);
        wait = WaitWhilePending();
    }
    // The first instance ended without taking it: this one starts in its place.
    if (wait == Wait::FirstEnded) return BecomeFirst();
    return wait == Wait::Cleared;
}

SingleInstanceGuard::Wait SingleInstanceGuard::WaitWhilePending()
{
    // The deadline is set anew on each call, so HandOver may wait up to twice the hand-over bound.
    const auto deadline = std::chrono::steady_clock::now() + m_bounds.handOver;
    while (PendingOf(*Block()).load(std::memory_order_acquire) != 0) {
        // The first instance holds this lock for its whole run, so getting it means that instance
        // has ended; it stays held for BecomeFirst.
        m_instance = vx::FileLock::TryExclusive(m_instanceLockFile, kLockMode, {});
        if (m_instance.Held()) return Wait::FirstEnded;
        if (std::chrono::steady_clock::now() >= deadline) return Wait::TimedOut;
        std::this_thread::sleep_for(kPoll);
    }
    return Wait::Cleared;
}

void SingleInstanceGuard::WriteCommandLine(const std::wstring& commandLine)
{
    const std::string bytes = QzWideToUtf16LE(commandLine);
    // At most 4095 units are copied, which leaves room for the terminator; a longer command line
    // is cut.
    const size_t units = std::min(bytes.size() / 2, View::kCommandLineUnits - 1);
    View& view = *Block();
    for (size_t i = 0; i < units; ++i)
        view.commandLine[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                                    static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
    view.commandLine[units] = 0;
}

void SingleInstanceGuard::OpenForHandOver(std::uint32_t window)
{
    if (!m_first) return;
    Block()->firstInstanceWindow = window;
    m_bell = HandOverBell::Listen(m_bellFile);
    // The mutex goes last, so that a later instance that gets past it finds the window and the
    // bell already set up.
    m_mutex = {};
}

std::optional<std::wstring> SingleInstanceGuard::PendingCommandLine() const
{
    if (!m_first || PendingOf(*Block()).load(std::memory_order_acquire) != 1) return std::nullopt;
    // The flag stays 1 while the text is copied, which keeps a later writer waiting until
    // CompleteHandOver.
    return WideOf(Block()->commandLine);
}

void SingleInstanceGuard::CompleteHandOver()
{
    if (m_first) PendingOf(*Block()).store(0, std::memory_order_release);
}

void SingleInstanceGuard::Release()
{
    // Only a guard that listens removes the FIFO; a later instance must leave the first one's bell
    // in place.
    if (m_bell.Fd() >= 0) {
        std::error_code ignored;
        std::filesystem::remove(m_bellFile, ignored);
    }
    m_bell = {};
    if (m_first) vx::SharedMemoryBlock::Remove(m_blockName);
    m_block = {};
    m_mutex = {};
    // The instance lock goes after the block's name is removed; otherwise a new first instance
    // could create its block and lose it to this removal.
    m_instance = {};
    m_first = false;
}
