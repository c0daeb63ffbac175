#include "OsErrorMap.h"

#include <cerrno>

namespace vx::core {

ASErrorCode OsErrorMap::FromErrno(int error)
{
    switch (error) {
    case ENOENT: return kVxErrFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return kVxErrPathNotFound;
    // A folder opened as a file is refused as access denied, as the Windows callers expect.
    case EISDIR:
    case EACCES:
    case EPERM:
    case EROFS: return kVxErrAccessDenied;
    // EAGAIN is what a refused advisory lock gives.
    case EBUSY:
    case ETXTBSY:
    case EAGAIN: return kVxErrSharingViolation;
    case EEXIST: return kVxErrFileExists;
    // A file that may grow no larger (EFBIG) is out of space as far as the user can tell.
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return kVxErrDiskFull;
    case EMFILE:
    case ENFILE: return kVxErrTooManyFiles;
    case ENOMEM: return kVxErrNoMemory;
    default: return kVxErrGeneral;
    }
}

}  // namespace vx::core
