/*
 * Appends exception texts to a log file in the user's state folder. Write makes the folder, moves
 * a full log aside and then appends; a log that cannot be opened is passed over without an error.
 */
#include "ExceptionLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <mutex>

#include "AtomicFile.h"
#include "FullIO.h"

namespace vx::core {

namespace {
std::mutex gLogMutex;

std::string StateFolder()
{
    const char* state = std::getenv("XDG_STATE_HOME");
    // Only an absolute path counts; a relative or empty one falls through to HOME, then to /tmp.
    if (state && state[0] == '/') return std::string(state) + "/velox";
    const char* home = std::getenv("HOME");
    return std::string(home && home[0] ? home : "/tmp") + "/.local/state/velox";
}

void MoveAsideWhenFull(const std::string& path, size_t adding)
{
    struct stat info;
    // The new text is counted in: 1048000 bytes plus 600 pass the cap of 1048576 and move the
    // file, while landing exactly on the cap does not. An earlier ".old" is replaced.
    if (stat(path.c_str(), &info) == 0 && info.st_size + static_cast<off_t>(adding) > ExceptionLog::kMaxBytes)
        rename(path.c_str(), (path + ".old").c_str());
}
}  // namespace

std::string ExceptionLog::Path() { return StateFolder() + "/core-exceptions.log"; }

void ExceptionLog::Write(const char* text)
{
    if (!text) return;
    size_t length = std::strlen(text);
    // Covers the size check, the move and the append, so threads cannot move the file between each
    // other's steps.
    std::lock_guard lock(gLogMutex);
    vx::AtomicFile::CreateFolders(StateFolder(), 0700);
    std::string path = Path();
    MoveAsideWhenFull(path, length);
    int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return;
    vx::FullIO::Write(fd, text, length);
    close(fd);
}

}  // namespace vx::core
