// What a folder on this computer holds, for the Open and Save dialog: its folders and its files,
// hidden ones left out as a desktop dialog leaves them, in the order of a web folder's listing.
// Paths are wide text that keeps every byte of a file name (vx::NativePath).
#pragma once

#include <string>
#include <vector>

#include "DavFolderListing.h"

class LocalFolderListing {
public:
    // False, with Failure() saying why, when the folder cannot be read.
    bool List(const std::wstring& folder);
    const std::vector<DavFolderListing::Entry>& Entries() const { return m_entries; }
    const std::wstring& Failure() const { return m_failure; }

    // The path made plain: "." and ".." taken out, no "/" at its end but for the root.
    static std::wstring Normal(const std::wstring& path);
    // The folder above; empty at the root.
    static std::wstring ParentOf(const std::wstring& folder);
    static std::wstring Join(const std::wstring& folder, const std::wstring& name);
    static bool IsFolder(const std::wstring& path);
    static bool IsFile(const std::wstring& path);

private:
    std::vector<DavFolderListing::Entry> m_entries;
    std::wstring m_failure;
};
