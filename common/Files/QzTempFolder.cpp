#include "QzTempFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

bool QzPrivateTempFolder(std::string& folder)
{
    const char* base = std::getenv("TMPDIR");
    std::string path = base && *base ? base : "/tmp";
    if (path.back() != '/') path += '/';
    path += "velox-" + std::to_string(getuid());
    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
    struct stat info;
    if (lstat(path.c_str(), &info) != 0) return false;
    // Another user's folder, a link or a shared mode would let others plant or read files.
    if (!S_ISDIR(info.st_mode) || info.st_uid != getuid() || (info.st_mode & 077) != 0) {
        errno = EPERM;
        return false;
    }
    folder = path + "/";
    return true;
}
