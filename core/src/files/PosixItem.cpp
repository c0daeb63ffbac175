/*
 * Answers questions about a path and creates folders, with system calls on the path and no state
 * kept between them. Failures are returned as mapped errors.
 */
#include "PosixItem.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "errors/OsErrorMap.h"

namespace vx::core {

namespace {
ASErrorCode MakeOne(const std::string& folder)
{
    // Trying mkdir before looking means that a folder another process makes at the same moment
    // still counts as success.
    if (mkdir(folder.c_str(), 0777) == 0) return 0;
    struct stat info;
    if (errno == EEXIST && stat(folder.c_str(), &info) == 0)
        return S_ISDIR(info.st_mode) ? 0 : OsErrorMap::FromErrno(ENOTDIR);
    return OsErrorMap::FromErrno(errno);
}
}  // namespace

ASErrorCode PosixItem::GetProps(const std::string& path, ASFileSysItemPropsRec& props)
{
    struct stat info;
    if (stat(path.c_str(), &info) != 0) {
        props.isThere = 0;
        // ENOTDIR means that a parent in the path is a file, so the item cannot exist either.
        return errno == ENOENT || errno == ENOTDIR ? 0 : OsErrorMap::FromErrno(errno);
    }
    props.isThere = 1;
    props.type = S_ISREG(info.st_mode) ? kASFileSysFile : S_ISDIR(info.st_mode) ? kASFileSysFolder : kASFileSysOther;
    props.isReadOnly = access(path.c_str(), W_OK) != 0;
    props.fileSize = info.st_size;
    props.modifiedSeconds = info.st_mtim.tv_sec;
    return 0;
}

ASErrorCode PosixItem::CreateFolder(const std::string& path, bool withParents)
{
    if (path.empty()) return OsErrorMap::FromErrno(ENOENT);
    // For "/a/b/c" this makes "/a" and "/a/b", and the last call makes the whole path. Starting at
    // 1 skips the root's slash.
    if (withParents)
        for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
            if (ASErrorCode code = MakeOne(path.substr(0, slash))) return code;
    return MakeOne(path);
}

}  // namespace vx::core
