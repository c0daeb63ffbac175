/*
 * Turns the result of fstat or stat into a stamp that can be compared with another. Open files and
 * paths share one conversion, so an unchanged local file gives equal stamps either way.
 */
#include "FileStamp.h"

#include <sys/stat.h>

#include <cerrno>

#include "errors/CoreErrors.h"
#include "files/CoreFile.h"
#include "runtime/CoreRuntime.h"
#include "files/DefaultFileSys.h"
#include "errors/OsErrorMap.h"
#include "files/PosixFile.h"

namespace vx::core {

namespace {
FileStamp FromStat(const struct stat& info)
{
    // Seconds are widened before the multiplication: 2 s and 5 ns give 2000000005.
    return FileStamp{static_cast<uint64_t>(info.st_dev), static_cast<uint64_t>(info.st_ino),
                     static_cast<int64_t>(info.st_size),
                     static_cast<int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}
}  // namespace

FileStamp FileStamp::Of(CoreFile& file)
{
    // Another file system's file object is no PosixFile, so no descriptor may be taken from it.
    if (!CoreRuntime::Get().FileSys().IsThis(file.FileSys())) return FileStamp{0, 0, file.GetEof(), 0};
    struct stat info;
    if (fstat(PosixFile::Descriptor(file.FileObject()), &info) != 0) CoreErrors::Raise(OsErrorMap::FromErrno(errno));
    return FromStat(info);
}

std::optional<FileStamp> FileStamp::OfPath(const std::string& path)
{
    struct stat info;
    if (stat(path.c_str(), &info) != 0) return std::nullopt;
    return FromStat(info);
}

}  // namespace vx::core
