/*
 * Saves a small crash report from inside a signal handler, where allocating memory or taking locks
 * is not allowed. Install therefore works out the paths while the program is healthy and stores
 * them in fixed buffers in one Prepared object, which OnFatalSignal later reads. SetFrontDocument
 * and PrepareFontList keep updating that object while the program runs, and hand over their data
 * through atomics so the handler does not meet a half-written value. Uninstall puts back the
 * signal actions that Install saved.
 */
#include "CrashReporter.h"

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <ctime>

#include "CPIPLog.h"
#include "host/CVxAVKnownFolders.h"
#include "CVxFontLogger.h"
#include "FullIO.h"
#include "NativePath.h"

namespace {

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr size_t kSignalCount = sizeof kFatalSignals / sizeof kFatalSignals[0];
constexpr size_t kAltStackBytes = 1 << 16;

// A path kept for the handler: a fixed buffer, always terminated.
struct PathBuffer {
    char text[PATH_MAX] = {};

    // A value that does not fit with its terminator is refused and leaves the buffer empty, so a
    // path is not cut short: PATH_MAX - 1 bytes are the longest accepted.
    bool Set(const std::string& value)
    {
        if (value.size() >= sizeof text) {
            text[0] = 0;
            return false;
        }
        std::memcpy(text, value.c_str(), value.size() + 1);
        return true;
    }
    bool IsEmpty() const { return text[0] == 0; }
};

// The front document and where its copy goes; two of them, so the handler always reads a
// whole one while the other is being filled.
struct FrontDocument {
    PathBuffer source;
    PathBuffer copy;
};

struct Prepared {
    bool installed = false;
    PathBuffer fontLog;
    PathBuffer usageLog;
    PathBuffer reportsFolder;
    PathBuffer crashFolder;
    PathBuffer fontLogCopy;
    PathBuffer usageLogCopy;
    PathBuffer report;
    // Made once, on the first idle pass, and never freed; until then a crash leaves empty font
    // lists.
    std::atomic<const std::string*> fontList{nullptr};
    // The handler reads the slot frontIndex names; SetFrontDocument writes the other one.
    FrontDocument front[2];
    std::atomic<int> frontIndex{0};
    // The front document as last given, for the copy's path once the crash folder is known.
    std::wstring frontPath;
    struct sigaction previous[kSignalCount];
    // Kept here because the handler's own stack is 64 KiB, the same size as this buffer.
    char copyBuffer[1 << 16];
};

// Made before any handler can run and never freed: the handler may run during exit.
Prepared& State()
{
    static Prepared* state = new Prepared;
    return *state;
}

std::string BaseName(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// "20240131-235959-<pid>": one folder per crashed run.
std::string CrashFolderName()
{
    // Formatting the time and building strings are not async-signal-safe, so the name is made by
    // Install and the stamp gives that time, not the time of the crash.
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return std::string(stamp) + "-" + std::to_string(getpid());
}

// What follows runs inside the signal handler: system calls and plain loops only.

void WriteText(int file, const char* text)
{
    vx::FullIO::Write(file, text, std::strlen(text));
}

void WriteNumber(int file, int value)
{
    // Digits are filled in from the end: for 11 the position goes from 16 to 14 and the last two
    // bytes are written. The do loop gives 0 its digit, the unsigned magnitude copes with the
    // smallest int, and one place stays free for the minus sign.
    char digits[16];
    size_t at = sizeof digits;
    unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    do {
        digits[--at] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude && at > 1);
    if (value < 0) digits[--at] = '-';
    vx::FullIO::Write(file, digits + at, sizeof digits - at);
}

int CreateFile(const char* path)
{
    // Mode 0600 keeps the copies readable by the user alone, as they may hold document contents.
    return open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
}

void WriteFile(const char* path, const char* data, size_t size)
{
    const int file = CreateFile(path);
    if (file < 0) return;
    vx::FullIO::Write(file, data, size);
    close(file);
}

void CopyFile(const char* from, const char* to, char* buffer, size_t bufferSize)
{
    // The source is opened first, so a missing file or an empty path leaves no empty copy behind.
    const int source = open(from, O_RDONLY | O_CLOEXEC);
    if (source < 0) return;
    const int target = CreateFile(to);
    if (target >= 0) {
        vx::FullIO::Copy(source, target, buffer, bufferSize);
        close(target);
    }
    close(source);
}

void WriteReport(const Prepared& state, const FrontDocument& front, int signal)
{
    const int file = CreateFile(state.report.text);
    if (file < 0) return;
    WriteText(file, "Signal: ");
    WriteNumber(file, signal);
    WriteText(file, "\nDocument: ");
    WriteText(file, front.source.IsEmpty() ? "none" : front.source.text);
    WriteText(file, "\nUsage log: ");
    WriteText(file, state.usageLog.IsEmpty() ? "none" : state.usageLog.text);
    WriteText(file, "\nFont list: ");
    WriteText(file, state.fontLog.IsEmpty() ? "none" : state.fontLog.text);
    WriteText(file, "\n");
    close(file);
}

void OnFatalSignal(int signal)
{
    Prepared& state = State();
    // The acquire load pairs with the release store in SetFrontDocument, so both paths of the slot
    // are complete when it is read.
    const FrontDocument& front = state.front[state.frontIndex.load(std::memory_order_acquire)];
    const std::string* fonts = state.fontList.load(std::memory_order_acquire);
    const char* fontText = fonts ? fonts->data() : "";
    const size_t fontBytes = fonts ? fonts->size() : 0;
    // Written before the crash folder is made, so this list does not depend on that folder.
    if (!state.fontLog.IsEmpty()) WriteFile(state.fontLog.text, fontText, fontBytes);
    // The result is ignored, since the folder usually exists from an earlier crash; the next mkdir
    // shows whether it can be used.
    mkdir(state.reportsFolder.text, 0700);
    // Goes on only when this call made the folder. A second fatal signal of another kind finds it
    // there and does not overwrite the first report.
    if (mkdir(state.crashFolder.text, 0700) == 0) {
        if (!front.source.IsEmpty())
            CopyFile(front.source.text, front.copy.text, state.copyBuffer, sizeof state.copyBuffer);
        CopyFile(state.usageLog.text, state.usageLogCopy.text, state.copyBuffer, sizeof state.copyBuffer);
        WriteFile(state.fontLogCopy.text, fontText, fontBytes);
        WriteReport(state, front, signal);
    }
    // The handler was reset on entry: the signal, pending until it returns, ends the process.
    raise(signal);
}

void InstallAltStack()
{
    // After a stack overflow the normal stack has no room for the handler, so it needs one of its
    // own. It is allocated once and not freed, because the system keeps the pointer; sigaltstack
    // sets it for the calling thread.
    static char* stack = new char[kAltStackBytes];
    stack_t alternate{};
    alternate.ss_sp = stack;
    alternate.ss_size = kAltStackBytes;
    sigaltstack(&alternate, nullptr);
}

}  // namespace

bool CrashReporter::Install()
{
    Prepared& state = State();
    const std::string reports = vx::NativePath::ToBytes(CVxAVKnownFolders::UserFile(L"CrashReports"));
    if (reports.empty()) return false;
    const std::string crash = reports + "/" + CrashFolderName();
    // Any path that is empty in a needed place or too long has to be caught now, since the handler
    // cannot report it.
    if (!state.reportsFolder.Set(reports) || !state.crashFolder.Set(crash) ||
        !state.fontLog.Set(vx::NativePath::ToBytes(CVxFontLogger::GetPathToFontLog())) ||
        !state.usageLog.Set(vx::NativePath::ToBytes(CPIPLog::GetPathToPIPLogTxt())) || !state.fontLogCopy.Set(crash + "/FontLog.txt") ||
        !state.usageLogCopy.Set(crash + "/PIPLog.txt") || !state.report.Set(crash + "/CrashReport.txt"))
        return false;
    // The copy's path contains the crash folder, so a document given before Install gets its path
    // built again here.
    SetFrontDocument(state.frontPath);
    // A repeated call refreshes the paths and stops here; going on would save our own handler as
    // the previous one, and Uninstall would then restore it.
    if (state.installed) return true;
    InstallAltStack();
    struct sigaction action {};
    action.sa_handler = &OnFatalSignal;
    action.sa_flags = SA_RESETHAND | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (size_t i = 0; i < kSignalCount; ++i) sigaction(kFatalSignals[i], &action, &state.previous[i]);
    state.installed = true;
    return true;
}

void CrashReporter::Uninstall()
{
    Prepared& state = State();
    // Without an Install the saved actions hold nothing worth restoring.
    if (!state.installed) return;
    for (size_t i = 0; i < kSignalCount; ++i) sigaction(kFatalSignals[i], &state.previous[i], nullptr);
    state.installed = false;
}

void CrashReporter::SetFrontDocument(const std::wstring& path)
{
    Prepared& state = State();
    state.frontPath = path;
    // With index 0 in use, slot 1 is filled and then published. Calls must not overlap, as two of
    // them would fill the same slot.
    const int next = 1 - state.frontIndex.load(std::memory_order_relaxed);
    FrontDocument& front = state.front[next];
    const std::string source = vx::NativePath::ToBytes(path);
    if (path.empty() || !front.source.Set(source) ||
        !front.copy.Set(std::string(state.crashFolder.text) + "/Document-" + BaseName(source))) {
        // Both paths are cleared together, so the handler does not see a source without a target.
        front.source.Set({});
        front.copy.Set({});
    }
    state.frontIndex.store(next, std::memory_order_release);
}

void CrashReporter::PrepareFontList()
{
    Prepared& state = State();
    if (state.fontList.load(std::memory_order_relaxed)) return;
    // Published only once complete; the string is not changed afterwards, so the handler can read
    // its bytes without a lock.
    state.fontList.store(new std::string(CVxFontLogger::FontList()), std::memory_order_release);
}
