// One mimeapps.list file of the freedesktop MIME-applications association: the default
// applications of a MIME type (its [Default Applications] entry), read and changed.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

class MimeAppsList {
public:
    explicit MimeAppsList(std::filesystem::path file) : m_file(std::move(file)) {}

    // The desktop ids listed for the type, in order; empty when the file or entry is missing.
    std::vector<std::string> Defaults(const std::string& mimeType) const;
    // Makes the desktop id the type's default, keeping every other line; the file is written
    // beside itself and renamed over it.
    bool SetDefault(const std::string& mimeType, const std::string& desktopId);
    // Drops the type's default entry; a missing file or entry is left alone.
    bool RemoveDefault(const std::string& mimeType);

private:
    static constexpr const char* kSection = "[Default Applications]";

    // Replaces the type's entry in the section by `entry`, or removes it when `entry` is empty.
    bool Edit(const std::string& mimeType, const std::string& entry);
    std::vector<std::string> Lines() const;

    std::filesystem::path m_file;
};
