/*
 * Carries out the default file system's work on open files with POSIX calls. Open makes an object
 * around a descriptor and hands it out as an opaque MDFile; the record's procedures turn it back
 * with Of, and Close deletes it. The position is the descriptor's own, so SetPos, Read and Write
 * share it. System failures are returned as mapped errors, while Of raises for a null handle.
 */
#include "PosixFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <limits>
#include <string>

#include "FullIO.h"
#include "errors/CoreErrors.h"
#include "errors/OsErrorMap.h"

namespace vx::core {

namespace {
ASErrorCode LastError() { return OsErrorMap::FromErrno(errno); }

// 0 when the descriptor is a regular file, else the errno to refuse it with.
int RefusalOf(int fd)
{
    struct stat info;
    if (fstat(fd, &info) != 0) return errno;
    return S_ISDIR(info.st_mode) ? EISDIR : S_ISREG(info.st_mode) ? 0 : EACCES;
}

// Returns 0 or an errno and leaves closing the descriptor to the caller. The lock comes before the
// truncation, so a file that someone else holds locked is refused with its contents intact.
int Prepare(int fd, bool write, bool create)
{
    if (int refusal = RefusalOf(fd)) return refusal;
    if (flock(fd, (write ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0) return errno;
    if (create && ftruncate(fd, 0) != 0) return errno;
    // Non-blocking mode was needed only to open without waiting.
    return fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) == 0 ? 0 : errno;
}

// The whole size * count bytes, or what moved before the end of the file or an error.
template <class Transfer>
ASSize TransferAll(ASSize size, ASSize count, ASErrorCode* error, Transfer transfer)
{
    // Dividing first keeps the product from wrapping around to a small size; a size of 0 is let
    // through and moves nothing.
    if (size != 0 && count > std::numeric_limits<ASSize>::max() / size) {
        if (error) *error = kVxErrBadParameter;
        return 0;
    }
    const vx::FullIO::Moved moved = transfer(static_cast<size_t>(size * count));
    // An error does not hide the bytes moved before it. The result counts bytes, not items: with
    // 25 bytes left, size 4 and count 10 give 25 and no error.
    if (moved.error && error) *error = OsErrorMap::FromErrno(moved.error);
    return static_cast<ASSize>(moved.count);
}

ASErrorCode Fits32(int64_t value, ASUns32* out)
{
    // 4294967295 still fits; 4294967296 is refused and leaves the output untouched.
    if (value > std::numeric_limits<ASUns32>::max()) return kVxErrGeneral;
    *out = static_cast<ASUns32>(value);
    return 0;
}
}  // namespace

ASErrorCode PosixFile::Open(const std::string& path, ASUns16 mode, MDFile& file)
{
    bool create = (mode & kASFileCreate) != 0;
    bool write = create || (mode & kASFileWrite) != 0;
    if (!write && !(mode & kASFileRead)) return kVxErrBadParameter;
    // Writers can also read. O_NONBLOCK keeps the open from waiting on a FIFO, and O_TRUNC is left
    // out because emptying must wait for the lock in Prepare.
    int flags = O_CLOEXEC | O_NONBLOCK | (write ? O_RDWR : O_RDONLY) | (create ? O_CREAT : 0);
    int fd = open(path.c_str(), flags, 0666);
    if (fd < 0) return LastError();
    if (int error = Prepare(fd, write, create)) {
        // The error is already in a local, so close cannot overwrite it.
        close(fd);
        return OsErrorMap::FromErrno(error);
    }
    file = reinterpret_cast<MDFile>(new PosixFile(fd));
    return 0;
}

void PosixFile::FillProcs(ASFileSysRec& record)
{
    record.reopen = &Reopen;
    record.close = &Close;
    record.flush = &Flush;
    record.setPos = &SetPos;
    record.getPos = &GetPos;
    record.setEof = &SetEof;
    record.getEof = &GetEof;
    record.read = &Read;
    record.write = &Write;
    record.setPos64 = &SetPos64;
    record.getPos64 = &GetPos64;
    record.setEof64 = &SetEof64;
    record.getEof64 = &GetEof64;
}

PosixFile& PosixFile::Of(MDFile file)
{
    if (!file) CoreErrors::Raise(kVxErrBadParameter);
    return *reinterpret_cast<PosixFile*>(file);
}

// The same file (also when renamed meanwhile) in another mode, with that mode's lock. The old
// file lets its lock go first, as a lock of the new one would meet it; on failure it takes it back
// and stays open, else it is closed.
MDFile PosixFile::Reopen(MDFile file, ASUns16 mode, ASErrorCode* error)
{
    PosixFile& old = Of(file);
    // The lock kind follows from the access mode, since Open gives read-only files a shared lock
    // and the others an exclusive one.
    int oldLock = (fcntl(old.m_fd, F_GETFL) & O_ACCMODE) == O_RDONLY ? LOCK_SH : LOCK_EX;
    flock(old.m_fd, LOCK_UN);
    MDFile reopened = nullptr;
    if (ASErrorCode code = Open("/proc/self/fd/" + std::to_string(old.m_fd), mode, reopened)) {
        flock(old.m_fd, oldLock | LOCK_NB);
        if (error) *error = code;
        return nullptr;
    }
    // The old handle is dead from here on; the new one has its own position, starting at 0.
    Close(file);
    return reopened;
}

// The object is deleted even when close reports an error, so the handle must not be used again.
ASErrorCode PosixFile::Close(MDFile file)
{
    PosixFile* posix = &Of(file);
    int closed = close(posix->m_fd);
    delete posix;
    return closed == 0 ? 0 : LastError();
}

ASErrorCode PosixFile::Flush(MDFile file) { return fdatasync(Of(file).m_fd) == 0 ? 0 : LastError(); }

// The 32-bit procedures go through the 64-bit ones; only the getters can find a value too large.
ASErrorCode PosixFile::SetPos(MDFile file, ASUns32 position) { return SetPos64(file, position); }

ASErrorCode PosixFile::GetPos(MDFile file, ASUns32* position)
{
    int64_t wide = 0;
    ASErrorCode code = GetPos64(file, &wide);
    return code ? code : Fits32(wide, position);
}

ASErrorCode PosixFile::SetEof(MDFile file, ASUns32 length) { return SetEof64(file, length); }

ASErrorCode PosixFile::GetEof(MDFile file, ASUns32* length)
{
    int64_t wide = 0;
    ASErrorCode code = GetEof64(file, &wide);
    return code ? code : Fits32(wide, length);
}

ASErrorCode PosixFile::SetPos64(MDFile file, int64_t position)
{
    if (position < 0) return kVxErrBadParameter;
    // A position past the end is accepted; a later write there leaves a gap that reads as zeros.
    return lseek(Of(file).m_fd, position, SEEK_SET) >= 0 ? 0 : LastError();
}

ASErrorCode PosixFile::GetPos64(MDFile file, int64_t* position)
{
    if (!position) return kVxErrBadParameter;
    off_t at = lseek(Of(file).m_fd, 0, SEEK_CUR);
    if (at < 0) return LastError();
    *position = at;
    return 0;
}

ASErrorCode PosixFile::SetEof64(MDFile file, int64_t length)
{
    if (length < 0) return kVxErrBadParameter;
    // A greater length extends the file with zeros; the position does not move in either case.
    return ftruncate(Of(file).m_fd, length) == 0 ? 0 : LastError();
}

ASErrorCode PosixFile::GetEof64(MDFile file, int64_t* length)
{
    struct stat info;
    if (!length) return kVxErrBadParameter;
    if (fstat(Of(file).m_fd, &info) != 0) return LastError();
    *length = info.st_size;
    return 0;
}

ASSize PosixFile::Read(void* buffer, ASSize size, ASSize count, MDFile file, ASErrorCode* error)
{
    int fd = Of(file).m_fd;
    return TransferAll(size, count, error, [&](size_t total) { return vx::FullIO::ReadCounted(fd, buffer, total); });
}

ASSize PosixFile::Write(const void* buffer, ASSize size, ASSize count, MDFile file, ASErrorCode* error)
{
    int fd = Of(file).m_fd;
    return TransferAll(size, count, error, [&](size_t total) { return vx::FullIO::WriteCounted(fd, buffer, total); });
}

}  // namespace vx::core
