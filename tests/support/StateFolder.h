#pragma once

#include <string>

// A private (0700) temporary folder that is also the XDG state home, so what the core writes
// there (its exception log) stays with this program's run; removed when it goes.
class StateFolder {
public:
    // prefix: the start of the folder's name in the temporary directory.
    explicit StateFolder(const std::string& prefix);
    ~StateFolder();
    StateFolder(const StateFolder&) = delete;
    StateFolder& operator=(const StateFolder&) = delete;

    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};
