// A private (0700) folder in the temporary directory for one test or one test program, removed
// with everything in it when it goes. Environment variables moved into it get their old values
// back then.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class ScratchFolder {
public:
    // prefix: the start of the folder's name.
    explicit ScratchFolder(const std::string& prefix = "vx-test");
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    // A path inside the folder (an absolute path stays as it is), as text.
    std::string File(const std::filesystem::path& relative) const { return Inside(relative).string(); }
    std::wstring Wide(const std::filesystem::path& relative = {}) const;
    // Writes the bytes, making the folders on the way.
    void Write(const std::filesystem::path& relative, const std::string& bytes) const;
    // The whole content of a file; empty when it cannot be read.
    std::string Read(const std::filesystem::path& relative) const;
    // Points the variable at a place inside until this folder goes; what it names is left to be
    // made by whoever uses it.
    std::filesystem::path MoveHere(const char* variable, const std::filesystem::path& relative = {});
    // Gives the variable the value until this folder goes.
    void SetVariable(const char* variable, const std::string& value);
    // Takes the variable away until this folder goes.
    void UnsetVariable(const char* variable);

private:
    std::filesystem::path Inside(const std::filesystem::path& relative) const;
    // The variable's value now, given back when this folder goes.
    void KeepVariable(const char* variable);

    std::filesystem::path m_path;
    std::vector<std::pair<std::string, std::optional<std::string>>> m_moved;
};
