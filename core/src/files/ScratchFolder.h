#pragma once

#include <string>

namespace vx::core {

// A private (0700) folder with a unique name in the temporary folder, removed when it goes;
// its files must be gone by then.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

}  // namespace vx::core
