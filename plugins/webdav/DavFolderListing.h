// What a web folder holds, read with a PROPFIND of depth 1: each member's address, name and
// whether it is a folder itself. The reply is the server's: only direct members of the folder on
// the same server are taken, and their names must be plain (no "/", ".", ".." or controls).
#pragma once

#include <string>
#include <vector>

class DavFolderListing {
public:
    struct Entry {
        std::wstring url;
        std::wstring name;
        bool folder = false;
    };

    // The address of a folder ends with "/". False, with Failure() saying why in the user's words,
    // when the server does not list it or the user stopped the job that lists. Folders come first, each group by name. A listing may be
    // larger than other replies. Each member's address is the folder's (DavAddress::Normal) with
    // the last part of the member's own href.
    bool List(const std::wstring& address);
    const std::vector<Entry>& Entries() const { return m_entries; }
    const std::wstring& Failure() const { return m_failure; }

    // The folder above the folder or document; empty at the server's root.
    static std::wstring ParentOf(const std::wstring& url);
    // Folders first, each group by name whatever its letter case; one entry per address.
    static void PutInListOrder(std::vector<Entry>& entries);

private:
    void Read(const std::string& reply, const std::wstring& folderUrl);
    // Whether the user stopped the job that lists: then nothing is listed, and the failure says so.
    bool Stopped();

    std::vector<Entry> m_entries;
    std::wstring m_failure;
};
