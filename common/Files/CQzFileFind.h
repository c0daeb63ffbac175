// Lists a folder's entries ("." and ".." included) as file paths.
#pragma once

#include <dirent.h>

#include <string>

#include "CQzFilePath.h"

class CQzFileFind {
public:
    CQzFileFind() = default;
    CQzFileFind(const CQzFileFind&) = delete;
    CQzFileFind& operator=(const CQzFileFind&) = delete;
    ~CQzFileFind() { Close(); }

    // False when already open or the folder cannot be listed (errno tells why).
    bool FindFirst(const CQzFilePath& folder);
    // False when nothing is pending or the next entry cannot be read (errno tells why);
    // an entry whose path does not fit a path object comes out empty.
    bool FindNext(CQzFilePath& out);
    bool Close();
    bool IsOpen() const { return m_dir != nullptr; }

private:
    bool Fetch();

    DIR* m_dir = nullptr;
    std::wstring m_folder;
    std::string m_pending;
    bool m_hasPending = false;
};
