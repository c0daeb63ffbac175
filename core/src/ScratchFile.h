#pragma once

#include <string>

// A new file with a unique name, made from a mkstemp pattern; removed when it goes unless it
// replaced another. Failures raise the operating system's code.
class ScratchFile {
public:
    explicit ScratchFile(std::string pattern);
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
    ~ScratchFile();

    const std::string& Path() const { return m_path; }
    std::string Bytes() const { return Read(m_path); }
    static std::string Read(const std::string& path);
    static void Append(const std::string& path, const std::string& bytes);
    // Puts the finished file in target's place in one step, with target's permissions (or the
    // usual ones for a new file), after it reached the disk.
    void Replace(const std::string& target);

private:
    std::string m_path;
    bool m_kept = false;
};
