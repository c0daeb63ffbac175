#include "OsErrorMap.h"

#include <cerrno>

namespace {
constexpr int kFileNotFound = 2;
constexpr int kPathNotFound = 3;
constexpr int kAccessDenied = 5;
constexpr int kSharingViolation = 32;
}  // namespace

ASErrorCode OsErrorMap::FromErrno(int error)
{
    switch (error) {
    case ENOENT: return VxErrorCode(kVxErrSysOS, kFileNotFound);
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return VxErrorCode(kVxErrSysOS, kPathNotFound);
    // A folder opened as a file is refused as access denied, as the Windows callers expect.
    case EISDIR:
    case EACCES:
    case EPERM:
    case EROFS: return VxErrorCode(kVxErrSysOS, kAccessDenied);
    case EBUSY:
    case ETXTBSY: return VxErrorCode(kVxErrSysOS, kSharingViolation);
    case EMFILE:
    case ENFILE: return kVxErrTooManyFiles;
    case ENOMEM: return kVxErrNoMemory;
    default: return kVxErrGeneral;
    }
}
