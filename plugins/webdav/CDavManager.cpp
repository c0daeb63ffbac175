/*
 * Keeps one record for each open WebDAV document, found by a linear, case-sensitive match on its
 * key. Register must come first: it makes the key and picks the working copy's path, and the other
 * calls rely on both. The registry owns the records, so a pointer from a lookup dies once SetAt,
 * Remove or ReleaseAll drops that record.
 */
#include "CDavManager.h"

#include <unistd.h>

#include <cwchar>

#include "CWebDav.h"
#include "Utilities/QzGuard.h"

namespace {

// Unlock failures at unload are logged as the registry's teardown, the place support reports
// name for them.
constexpr const char kTeardownSource[] = "CDavManager.cpp";
constexpr const char kTeardownFunction[] = "CDavManager::~CDavManager";
constexpr int kTeardownLine = 214;

}  // namespace

int CDavManager::FindIndex(const wchar_t* key) const
{
    for (size_t i = 0; i < m_records.size(); ++i)
        if (std::wcscmp(m_records[i]->key.GetPath(), key) == 0) return static_cast<int>(i);
    return -1;
}

_t_ASMDFileRegRec* CDavManager::Lookup(const DavPathName& path) const
{
    const int index = FindIndex(path.key.GetPath());
    return index < 0 ? nullptr : m_records[static_cast<size_t>(index)].get();
}

_t_ASMDFileRegRec* CDavManager::FindHandedOver() const
{
    for (const auto& record : m_records)
        if (record->handedOver) return record.get();
    return nullptr;
}

// Only replaces: a null record, or one whose key isn't registered, is destroyed on return and the
// list stays as it was.
void CDavManager::SetAt(std::unique_ptr<_t_ASMDFileRegRec> record)
{
    const int index = record ? FindIndex(record->key.GetPath()) : -1;
    if (index >= 0) m_records[static_cast<size_t>(index)] = std::move(record);
}

void CDavManager::Register(DavPathName& path)
{
    MakeDavKey(path);
    if (const _t_ASMDFileRegRec* record = Lookup(path)) {
        path.tempDest = record->tempDest;
        return;
    }
    // Set before the record is built from path, so that a later Register of the same key gets this
    // same copy.
    path.tempDest.MakeTempPath(1);
    m_records.push_back(std::make_unique<_t_ASMDFileRegRec>(path));
}

void CDavManager::Remove(const DavPathName& path, bool keepWorkingCopy)
{
    const int index = FindIndex(path.key.GetPath());
    if (index < 0) return;
    // The copy comes from the caller's path, not the record, so tempDest must be filled in.
    CQzFilePath copy = path.tempDest;
    if (!keepWorkingCopy && !copy.IsEmpty()) unlink(copy.GetAnsiPath());
    m_records.erase(m_records.begin() + index);
}

void CDavManager::ReleaseAll()
{
    for (const auto& record : m_records) {
        if (!record->lockToken) continue;
        // Each unlock has its own guard, so one failure doesn't keep the remaining locks from
        // being released.
        QzLogAndGoOn(kTeardownSource, kTeardownFunction, kTeardownLine, [&] {
            CWebDav client;
            client.Init(*record, false);
            client.UnLock(*record->lockToken);
        });
    }
    m_records.clear();
}
