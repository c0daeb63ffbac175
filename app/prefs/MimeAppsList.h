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
    // Makes the desktop id the default of each type, keeping every other line; the file is written
    // once, beside itself, and renamed over it.
    bool SetDefaults(const std::vector<std::string>& mimeTypes, const std::string& desktopId);
    // Drops the types' default entries in one write; a missing file or entry is left alone.
    bool RemoveDefaults(const std::vector<std::string>& mimeTypes);

private:
    static constexpr const char* kSection = "[Default Applications]";

    // A type's new line in the section; an empty line removes the type's entry.
    struct Entry {
        std::string mimeType;
        std::string line;
        bool placed = false;
    };

    // Replaces each type's entry in the section by its line; lines of types the section lacks go
    // at its end.
    bool Edit(std::vector<Entry> entries);
    std::vector<std::string> Lines() const;

    std::filesystem::path m_file;
};
