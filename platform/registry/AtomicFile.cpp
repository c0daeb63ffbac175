/*
 * Reads whole files and replaces them so that a reader opening the target finds either the old
 * bytes or the new. The new bytes go to a temporary file, are synced, and take the target's name
 * by rename. Replace and ReplaceThrough differ in how they make the temporary and share Settle for
 * the rest; WriteUnique keeps its uniquely named file as the result.
 */
#include "AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "FullIO.h"

namespace vx {

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& file)
{
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    // A missing file reads as empty text; null is left for real failures.
    if (fd < 0)
        return errno == ENOENT ? std::optional<std::string>(std::string()) : std::nullopt;
    std::string bytes;
    const bool read = FullIO::ReadAll(fd, bytes);
    close(fd);
    return read ? std::optional<std::string>(std::move(bytes)) : std::nullopt;
}

bool AtomicFile::Replace(const std::filesystem::path& target, std::string_view bytes, mode_t mode)
{
    std::string name = target.string();
    const int fd = WriteTemporary(name, ".tmp.", bytes, mode);
    return Settle(fd, name, target);
}

bool AtomicFile::ReplaceThrough(const std::filesystem::path& target, const std::filesystem::path& temporary,
                                std::string_view bytes, mode_t mode)
{
    int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd >= 0 && !FullIO::Write(fd, bytes)) {
        close(fd);
        unlink(temporary.c_str());
        fd = -1;
    }
    return Settle(fd, temporary, target);
}

// Takes over the descriptor and closes it on either outcome. A negative one means the write step
// failed and did its own cleanup.
bool AtomicFile::Settle(int fd, const std::filesystem::path& temporary, const std::filesystem::path& target)
{
    if (fd < 0)
        return false;
    const bool replaced = PutInPlace(fd, temporary, target);
    close(fd);
    if (!replaced)
        unlink(temporary.c_str());
    return replaced;
}

bool AtomicFile::WriteUnique(const std::filesystem::path& target, std::string_view tag, std::string_view bytes,
                             mode_t mode)
{
    std::string name = target.string();
    const int fd = WriteTemporary(name, tag, bytes, mode);
    if (fd < 0)
        return false;
    const bool synced = fsync(fd) == 0;
    // close stands first in the test so that it also runs when the sync failed.
    if (close(fd) != 0 || !synced) {
        unlink(name.c_str());
        return false;
    }
    SyncFolder(target.parent_path());
    return true;
}

bool AtomicFile::PutInPlace(int descriptor, const std::filesystem::path& temporary,
                            const std::filesystem::path& target)
{
    // The sync must come before the rename, or a crash could leave the target's name on a file
    // whose bytes never reached the disk.
    if (fsync(descriptor) != 0 || rename(temporary.c_str(), target.c_str()) != 0)
        return false;
    SyncFolder(target.parent_path());
    return true;
}

int AtomicFile::WriteTemporary(std::string& name, std::string_view tag, std::string_view bytes, mode_t mode)
{
    // mkostemp overwrites the six X's in place, so the caller gets the real path back through
    // name.
    name.append(tag).append("XXXXXX");
    const int fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        return -1;
    // mkostemp creates the file with mode 0600; fchmod then sets the wanted mode whatever the
    // umask.
    if (fchmod(fd, mode) == 0 && FullIO::Write(fd, bytes))
        return fd;
    close(fd);
    unlink(name.c_str());
    return -1;
}

void AtomicFile::SyncFolder(const std::filesystem::path& folder)
{
    const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    fsync(fd);
    close(fd);
}

bool AtomicFile::CreateFolders(const std::filesystem::path& folder, mode_t mode)
{
    if (folder.empty())
        return false;
    struct stat info {};
    if (stat(folder.c_str(), &info) == 0)
        return S_ISDIR(info.st_mode);
    const std::filesystem::path parent = folder.parent_path();
    // The parent of "/" is "/" itself, so the comparison ends the recursion there.
    if (!parent.empty() && parent != folder && !CreateFolders(parent, mode))
        return false;
    // EEXIST counts as success because another process may have made the folder since the stat.
    return mkdir(folder.c_str(), mode) == 0 || errno == EEXIST;
}

}  // namespace vx
