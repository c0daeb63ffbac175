/*
 * Makes a note by running an external program as a child process and then adds a row with the
 * outcome to the host's output pane. SendToEvernoteTool goes on to the second run only when the
 * first exits with 0. RunEvernoteTool blocks until the child ends, so the calling thread waits
 * through both runs. The shared path is read at each run and must be set before the first.
 */
#include "EvernoteTool.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>

#include "EvernoteStringIds.h"
#include "EvernoteStrings.h"
#include "NativePath.h"
#include "Converters/CCT2ASText.h"
#include "VxTableCells.h"
#include "tables/ZevaDoriEntries.h"

extern char** environ;

namespace {

constexpr ASInt32 kOutputRowKind = 1;

// Both slots must be filled: the first yields the bar that the second takes as its argument.
bool HostHasOutputPane()
{
    const HFT host = gZevaDoriHFT.table;
    return host && host[AVAppGetOutputBar_Internal_Slot] && host[AVOutputBarAddRowWithASText_Internal_Slot];
}

}  // namespace

void ReportToOutputPane(int messageId)
{
    if (!HostHasOutputPane()) return;
    const CCT2ASText text(EvernoteLoadString(messageId).c_str());
    VX_ENTRY(gZevaDoriHFT, AVOutputBarAddRowWithASText_Internal)
    (VX_ENTRY(gZevaDoriHFT, AVAppGetOutputBar_Internal)(), text.Get(), kOutputRowKind);
}

std::wstring& EvernoteScriptPath()
{
    static std::wstring path;
    return path;
}

int RunEvernoteTool(const std::vector<std::wstring>& arguments)
{
    std::vector<std::string> bytes;
    bytes.reserve(arguments.size() + 1);
    bytes.push_back(vx::NativePath::ToBytes(EvernoteScriptPath()));
    for (const std::wstring& argument : arguments) bytes.push_back(vx::NativePath::ToBytes(argument));
    std::vector<char*> argv;
    // argv points into these strings, so bytes must be complete before this loop.
    for (std::string& b : bytes) argv.push_back(b.data());
    argv.push_back(nullptr);

    pid_t child = 0;
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    // A signal may interrupt the wait; only that case is retried, so the child is still reaped.
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void SendToEvernoteTool(const std::wstring& file, const wchar_t* title)
{
    std::vector<std::wstring> arguments{L"createNote", L"/s", file};
    if (title) arguments.insert(arguments.end(), {L"/i", title});
    if (RunEvernoteTool(arguments) != 0) {
        ReportToOutputPane(EvernoteStringIds::kContentNotSent);
        return;
    }
    RunEvernoteTool({L"showNotes", L"/q", L"any:"});
    ReportToOutputPane(EvernoteStringIds::kContentSent);
}
