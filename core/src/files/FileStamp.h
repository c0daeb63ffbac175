#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vx::core {

class CoreFile;

// One state of a document's file, to tell whether another program changed it since the document
// read it: where the file lives, its size and its modification time for a local file; its size
// alone in another file system, which tells no more.
struct FileStamp {
    uint64_t device = 0;
    uint64_t inode = 0;
    int64_t size = -1;
    int64_t modifiedNs = 0;

    bool operator==(const FileStamp&) const = default;

    // Of the open file; raises the code of a failure.
    static FileStamp Of(CoreFile& file);
    // Of the local file a path names now; nothing when there is none.
    static std::optional<FileStamp> OfPath(const std::string& path);
};

}  // namespace vx::core
