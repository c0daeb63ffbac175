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
    // Writes a synced temporary file beside the target and renames it over the target.
    static bool Replace(const std::filesystem::path& target, std::string_view bytes, mode_t mode);
    // Writes a synced new file "<target><tag>XXXXXX" beside the target, never replacing one.
    static bool WriteUnique(const std::filesystem::path& target, std::string_view tag, std::string_view bytes,
                            mode_t mode);
    // Creates the folder and its missing parents with the mode.
    static bool CreateFolders(const std::filesystem::path& folder, mode_t mode);

private:
    static std::optional<std::filesystem::path> WriteTemporary(const std::filesystem::path& target,
                                                               std::string_view tag, std::string_view bytes,
                                                               mode_t mode);
    static bool WriteAll(int fd, std::string_view bytes);
    static void SyncFolder(const std::filesystem::path& folder);
};

}  // namespace vx
