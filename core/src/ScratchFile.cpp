/*
 * Holds a temporary file that either takes a target's place or disappears. The constructor creates
 * it and closes it, leaving a path to be written by name; Replace renames it over the target, and
 * the destructor deletes it unless that succeeded. Read and Append work on whichever path they are
 * given.
 */
#include "ScratchFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "CoreErrors.h"
#include "OsErrorMap.h"

namespace {
// An errno of 0 would name no failure, so EIO stands in for it.
[[noreturn]] void RaiseErrno(int error) { CoreErrors::Raise(OsErrorMap::FromErrno(error ? error : EIO)); }

// Read, not set: setting the mask to learn it would change it for other threads meanwhile.
mode_t ProcessUmask()
{
    std::ifstream status("/proc/self/status");
    // The value is octal: "0022" is read as 022.
    for (std::string line; std::getline(status, line);)
        if (line.rfind("Umask:", 0) == 0) return static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
    return 022;
}

void SyncFile(const std::string& path)
{
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || fsync(fd) != 0) {
        int error = errno;
        if (fd >= 0) close(fd);
        RaiseErrno(error);
    }
    close(fd);
}
}  // namespace

ScratchFile::ScratchFile(std::string pattern) : m_path(std::move(pattern))
{
    // Fills in the pattern's ending within m_path and creates the file for its owner alone.
    int fd = mkostemp(m_path.data(), O_CLOEXEC);
    if (fd < 0) RaiseErrno(errno);
    close(fd);
}

ScratchFile::~ScratchFile()
{
    if (!m_kept) unlink(m_path.c_str());
}

std::string ScratchFile::Read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) RaiseErrno(errno);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void ScratchFile::Append(const std::string& path, const std::string& bytes)
{
    int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0) RaiseErrno(errno);
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        // A write may be interrupted or take only part of the bytes; the loop goes on from what
        // was done.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            int error = errno;
            close(fd);
            RaiseErrno(error);
        }
        done += static_cast<size_t>(n);
    }
    if (close(fd) != 0) RaiseErrno(errno);
}

void ScratchFile::Replace(const std::string& target)
{
    struct stat existing;
    // An existing target's permissions are kept; a new one gets, with umask 022, mode 0644.
    mode_t mode = stat(target.c_str(), &existing) == 0 ? existing.st_mode & 07777 : 0666 & ~ProcessUmask();
    if (chmod(m_path.c_str(), mode) != 0) RaiseErrno(errno);
    // Flushed before the rename, so that after a crash the target's name does not lead to
    // unwritten contents.
    SyncFile(m_path);
    if (rename(m_path.c_str(), target.c_str()) != 0) RaiseErrno(errno);
    m_kept = true;
}
