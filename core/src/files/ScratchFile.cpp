#include "ScratchFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "AtomicFile.h"
#include "FullIO.h"
#include "errors/CoreErrors.h"
#include "files/CoreFile.h"
#include "errors/OsErrorMap.h"
#include "files/ScratchFolder.h"

namespace vx::core {

namespace {
constexpr char kMark[] = ".vpdf-save-";
// A checked copy being written into a target with other links: no sweep takes it, so a save that
// dies part way leaves the new bytes beside the target.
constexpr char kCopyMark[] = ".vpdf-copy-";
// What mkostemp puts in place of its six Xs.
constexpr size_t kUniqueLength = 6;
// Leaves room for the mark and the unique part in a file name's 255 bytes.
constexpr size_t kLongestTargetName = 200;
constexpr size_t kCopyBlock = 256 * 1024;
constexpr int kMakeTries = 8;

[[noreturn]] void RaiseErrno(int error) { CoreErrors::Raise(OsErrorMap::FromErrno(error ? error : EIO)); }

// Read, not set: setting the mask to learn it would change it for other threads meanwhile.
mode_t ProcessUmask()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("Umask:", 0) == 0) return static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
    return 022;
}

bool IsNamedBy(int descriptor, const std::string& path)
{
    struct stat open, named;
    return fstat(descriptor, &open) == 0 && lstat(path.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

// A scratch file whose lock can be taken was left by a save that ended without removing it.
void RemoveIfStale(const std::string& path)
{
    int descriptor = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return;
    struct stat info;
    if (fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode) && flock(descriptor, LOCK_EX | LOCK_NB) == 0 &&
        IsNamedBy(descriptor, path))
        unlink(path.c_str());
    close(descriptor);
}

// Opening for writing asks the file system itself: mode, ownership, access lists, read-only mounts.
void CheckWritable(const std::string& target)
{
    int descriptor = open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor >= 0) {
        close(descriptor);
        return;
    }
    if (errno != ENOENT) RaiseErrno(errno);
}

// The target open for reading and writing when other names lead to it as well, else -1.
int OpenIfLinked(const std::string& target)
{
    int descriptor = open(target.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) return -1;
    struct stat info;
    if (fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode) && info.st_nlink > 1) return descriptor;
    close(descriptor);
    return -1;
}

void ReadFully(int descriptor, char* buffer, size_t count, int64_t at)
{
    const ssize_t read = vx::FullIO::Read(descriptor, buffer, count, static_cast<uint64_t>(at));
    if (read < 0) RaiseErrno(errno);
    std::fill(buffer + read, buffer + count, '\0');
}

void WriteFully(int descriptor, const char* buffer, size_t count, int64_t at)
{
    if (!vx::FullIO::Write(descriptor, buffer, count, static_cast<uint64_t>(at))) RaiseErrno(errno);
}

std::string FolderOf(const std::string& path)
{
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}
}  // namespace

ScratchFile ScratchFile::Beside(const std::string& target)
{
    CheckWritable(target);
    std::string folder = FolderOf(target);
    std::string prefix = NamePrefix(target);
    RemoveStale(folder, prefix);
    for (int tries = 0; tries < kMakeTries; ++tries) {
        std::string path = folder + "/" + prefix + std::string(kUniqueLength, 'X');
        int descriptor = mkostemp(path.data(), O_CLOEXEC);
        if (descriptor < 0) CoreErrors::Raise(errno == ENOENT ? kVxErrPathNotFound : OsErrorMap::FromErrno(errno));
        // Another save to this target may have taken the new file for a stale one before it was
        // locked; a file system without locks leaves it unlocked.
        bool locked = flock(descriptor, LOCK_EX | LOCK_NB) == 0;
        if (locked ? IsNamedBy(descriptor, path) : errno != EWOULDBLOCK) return ScratchFile(path, descriptor);
        close(descriptor);
    }
    RaiseErrno(EBUSY);
}

ScratchFile ScratchFile::Unnamed()
{
    ScratchFolder folder;
    std::string path = folder.Path() + "/document.XXXXXX";
    int descriptor = mkostemp(path.data(), O_CLOEXEC);
    if (descriptor < 0) RaiseErrno(errno);
    unlink(path.c_str());
    return ScratchFile(std::string(), descriptor);
}

ScratchFile::ScratchFile(ScratchFile&& other) noexcept
    : m_path(std::move(other.m_path)), m_descriptor(other.m_descriptor), m_kept(other.m_kept)
{
    other.m_path.clear();
    other.m_descriptor = -1;
}

// The name goes before the lock, so no other save finds it unlocked.
ScratchFile::~ScratchFile()
{
    if (!m_path.empty() && !m_kept) unlink(m_path.c_str());
    if (m_descriptor >= 0) close(m_descriptor);
}

void ScratchFile::RemoveLeftBeside(const std::string& target)
{
    char resolved[PATH_MAX];
    std::string path = realpath(target.c_str(), resolved) ? std::string(resolved) : target;
    RemoveStale(FolderOf(path), NamePrefix(path));
}

std::string ScratchFile::NamePrefix(const std::string& target)
{
    size_t slash = target.rfind('/');
    std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    return "." + name.substr(0, kLongestTargetName) + kMark;
}

void ScratchFile::RemoveStale(const std::string& folder, const std::string& prefix)
{
    DIR* entries = opendir(folder.c_str());
    if (!entries) return;
    while (const dirent* entry = readdir(entries)) {
        std::string name = entry->d_name;
        if (name.size() == prefix.size() + kUniqueLength && name.compare(0, prefix.size(), prefix) == 0)
            RemoveIfStale(folder + "/" + name);
    }
    closedir(entries);
}

int64_t ScratchFile::Size() const
{
    struct stat info;
    if (fstat(m_descriptor, &info) != 0) RaiseErrno(errno);
    return info.st_size;
}

void ScratchFile::Clear()
{
    if (ftruncate(m_descriptor, 0) != 0 || lseek(m_descriptor, 0, SEEK_SET) != 0) RaiseErrno(errno);
}

void ScratchFile::CopyInto(CoreFile& file, int64_t from) const
{
    std::vector<char> block(kCopyBlock);
    for (int64_t at = from;;) {
        const ssize_t read = vx::FullIO::Read(m_descriptor, block.data(), block.size(), static_cast<uint64_t>(at));
        if (read < 0) RaiseErrno(errno);
        if (read == 0) return;
        file.SetPos(at);
        if (file.Write(block.data(), static_cast<size_t>(read)) != static_cast<size_t>(read))
            CoreErrors::Raise(kVxErrGeneral);
        at += read;
    }
}

void ScratchFile::Replace(const std::string& target)
{
    if (int linked = OpenIfLinked(target); linked >= 0) {
        try {
            WriteOver(linked);
        } catch (...) {
            close(linked);
            throw;
        }
        close(linked);
        return;
    }
    struct stat existing;
    mode_t mode = stat(target.c_str(), &existing) == 0 ? existing.st_mode & 07777 : 0666 & ~ProcessUmask();
    if (fchmod(m_descriptor, mode) != 0 || !AtomicFile::PutInPlace(m_descriptor, m_path, target)) RaiseErrno(errno);
    m_kept = true;
}

// The space is taken first, so a full disk stops the save before any byte of the target changes;
// then only the blocks that differ are written (an added section leaves the old bytes untouched).
void ScratchFile::WriteOver(int target)
{
    if (fsync(m_descriptor) != 0) RaiseErrno(errno);
    int64_t size = Size();
    struct stat info;
    if (fstat(target, &info) != 0) RaiseErrno(errno);
    if (size > info.st_size)
        if (int error = posix_fallocate(target, 0, size)) RaiseErrno(error);
    KeepWhileCopying();
    std::vector<char> mine(kCopyBlock), theirs(kCopyBlock);
    for (int64_t at = 0; at < size; at += kCopyBlock) {
        size_t count = static_cast<size_t>(std::min<int64_t>(kCopyBlock, size - at));
        ReadFully(m_descriptor, mine.data(), count, at);
        ReadFully(target, theirs.data(), count, at);
        if (std::memcmp(mine.data(), theirs.data(), count) != 0) WriteFully(target, mine.data(), count, at);
    }
    if (ftruncate(target, size) != 0 || fsync(target) != 0) RaiseErrno(errno);
    m_kept = false;
}

// Until the target holds all the new bytes, a failure or a kill leaves them in a file no later
// save removes.
void ScratchFile::KeepWhileCopying()
{
    std::string copy = m_path;
    copy.replace(copy.rfind(kMark), sizeof kMark - 1, kCopyMark);
    if (rename(m_path.c_str(), copy.c_str()) != 0) RaiseErrno(errno);
    m_path = copy;
    m_kept = true;
}

}  // namespace vx::core
