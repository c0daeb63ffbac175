// A private folder that holds both registry roots for the length of one test.
#pragma once

#include <filesystem>
#include <string>

class ScratchRegistry {
public:
    ScratchRegistry();
    ~ScratchRegistry();
    ScratchRegistry(const ScratchRegistry&) = delete;
    ScratchRegistry& operator=(const ScratchRegistry&) = delete;

    const std::filesystem::path& Folder() const { return m_folder; }
    std::string ReadFile(const std::filesystem::path& file) const;
    void WriteFile(const std::filesystem::path& file, const std::string& bytes) const;

private:
    std::filesystem::path m_folder;
};
