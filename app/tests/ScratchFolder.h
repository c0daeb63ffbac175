// A private folder for one test, with the registry store and the XDG places moved into it.
#pragma once

#include <filesystem>

class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path UserData() const { return m_path / "data"; }
    std::filesystem::path CommonData() const { return m_path / "common"; }
    std::filesystem::path Documents() const { return m_path / "documents"; }
    std::filesystem::path Temp() const { return m_path / "tmp"; }

private:
    std::filesystem::path m_path;
};
