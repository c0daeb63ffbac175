// The registry of open WebDAV documents: one record per URL key, each with its working copy,
// what the server offers and the lock the plug-in holds. User-interface thread only.
#pragma once

#include <memory>
#include <vector>

#include "ASMDFileRegRec.h"

class CDavManager {
public:
    CDavManager() = default;
    CDavManager(const CDavManager&) = delete;
    CDavManager& operator=(const CDavManager&) = delete;

    // The index of the record with exactly this key, or -1.
    int FindIndex(const wchar_t* key) const;
    _t_ASMDFileRegRec* Lookup(const DavPathName& path) const;
    // Puts the record in the place of the one with the same key; nothing when there is none.
    void SetAt(std::unique_ptr<_t_ASMDFileRegRec> record);
    // Gives the path name its key and the working copy of its record, making both when new.
    void Register(DavPathName& path);
    // Deletes the path name's working copy (unless it is to be kept: changes that did not reach
    // the server) and forgets its record; a lock it holds stays on the server.
    void Remove(const DavPathName& path, bool keepWorkingCopy = false);
    // Releases every lock still held (a failure is logged and skipped) and forgets every record;
    // working copies stay on disk. Runs while the core is still there, before the library goes.
    void ReleaseAll();

    // A record a first save handed over that no open took yet; null when none is.
    _t_ASMDFileRegRec* FindHandedOver() const;

    int GetSize() const { return static_cast<int>(m_records.size()); }

private:
    std::vector<std::unique_ptr<_t_ASMDFileRegRec>> m_records;
};
