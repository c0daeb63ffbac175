// Whole-file reads and crash-safe whole-file writes.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vx {

class AtomicFile {
public:
    // The file's bytes; empty when it does not exist; nothing when it exists but cannot be read.
    static std::optional<std::string> Read(const std::filesystem::path& file);
    // Writes a synced temporary file beside the target and puts it in the target's place.
    static bool Replace(const std::filesystem::path& target, std::string_view bytes, mode_t mode);
    // Replace through a temporary of a known name (created with the mode), for files whose readers
    // know it; the target stays as it was when the temporary cannot be written or put in its place.
    static bool ReplaceThrough(const std::filesystem::path& target, const std::filesystem::path& temporary,
                               std::string_view bytes, mode_t mode);
    // Puts a finished temporary beside the target (open as descriptor) in the target's place in one
    // step: its bytes reach the disk first, and the folder keeps the new name through a crash. False
    // (errno set) when the file could not be synced or renamed; the temporary is then left as it is.
    // The one way the registry store, the core's saves and the program's saves replace a file.
    static bool PutInPlace(int descriptor, const std::filesystem::path& temporary,
                           const std::filesystem::path& target);
    // Writes a synced new file "<target><tag>XXXXXX" beside the target, never replacing one.
    static bool WriteUnique(const std::filesystem::path& target, std::string_view tag, std::string_view bytes,
                            mode_t mode);
    // Creates the folder and its missing parents with the mode.
    static bool CreateFolders(const std::filesystem::path& folder, mode_t mode);

private:
    // An open new file "<name><tag>XXXXXX" holding the bytes, or -1; name becomes its path.
    static int WriteTemporary(std::string& name, std::string_view tag, std::string_view bytes, mode_t mode);
    // Puts the written temporary open as fd (none when -1) in the target's place and closes it;
    // removes it when that fails.
    static bool Settle(int fd, const std::filesystem::path& temporary, const std::filesystem::path& target);
    static void SyncFolder(const std::filesystem::path& folder);
};

}  // namespace vx
