// A scratch folder that is also the XDG state home, so what the core writes there (its
// exception log) stays with this program's run.
#pragma once

#include <string>

#include "ScratchFolder.h"

class StateFolder {
public:
    // prefix: the start of the folder's name in the temporary directory.
    explicit StateFolder(const std::string& prefix);

    const std::string& Path() const { return m_path; }

private:
    ScratchFolder m_folder;
    std::string m_path;
};
