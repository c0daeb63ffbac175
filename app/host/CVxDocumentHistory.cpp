/*
 * Remembers the last view of documents by path and brings it back when they open again. Records
 * sit in memory newest first: StoreView puts a fresh one at the front, Trim drops from the back,
 * and RestoreView searches from the front. Load and Save move the list between memory and a file
 * made of a signature followed by raw records. While the preference behind IsOn is off, loading,
 * saving, trimming, storing and restoring do nothing.
 */
#include "CVxDocumentHistory.h"

#include <sys/stat.h>

#include <cstring>
#include <fstream>

#include "AtomicFile.h"
#include "CVxAVKnownFolders.h"
#include "CVxDocLog.h"
#include "HostApplication.h"
#include "Utf8.h"
#include "VxTableCells.h"
#include "tables/ASExtraTable.h"

namespace {

constexpr ASInt32 kDefaultListLength = 25;
// A file from elsewhere may be of any size: what lies beyond this many records is not read.
constexpr size_t kMostRecords = 4096;

std::string Native(const std::wstring& path)
{
    return vx::Utf8::FromWide(path, vx::Utf8Policy::Escape);
}


}  // namespace

CVxDocumentHistory& CVxDocumentHistory::Instance()
{
    // Never deleted, so it can still be used while static objects are destroyed at exit.
    static CVxDocumentHistory* history = new CVxDocumentHistory;
    return *history;
}

bool CVxDocumentHistory::IsOn()
{
    return TheHostApplication().preferences.Bool("kPrefInterfaceRestoreLastViewSettings", false);
}

std::wstring CVxDocumentHistory::StoragePath()
{
    return CVxAVKnownFolders::UserFile(kFileName);
}

std::wstring CVxDocumentHistory::GetPath(AVDoc doc)
{
    return CVxDocLog::GetPath(doc);
}

void CVxDocumentHistory::Load()
{
    if (!IsOn()) return;
    const std::wstring path = StoragePath();
    std::ifstream in(Native(path), std::ios::binary);
    if (path.empty() || !in) return;
    char signature[sizeof kSignature] = {};
    // Another signature adds no records; a last record cut short fails the read and is dropped.
    if (in.read(signature, sizeof signature) && std::strncmp(signature, kSignature, sizeof signature) == 0) {
        StoredView record;
        while (m_entries.size() < kMostRecords && in.read(reinterpret_cast<char*>(&record), sizeof record))
            m_entries.push_back(std::make_unique<StoredView>(record));
    }
    m_loaded = true;
}

void CVxDocumentHistory::Save()
{
    if (!IsOn()) return;
    const std::wstring path = StoragePath();
    if (path.empty()) return;
    std::string bytes(kSignature, sizeof kSignature);
    // The bytes of StoredView are the file format: a change to its size or field order needs a new
    // signature, or Load would misread older files.
    for (const auto& record : m_entries) bytes.append(reinterpret_cast<const char*>(record.get()), sizeof *record);
    vx::AtomicFile::Replace(Native(path), bytes, S_IRUSR | S_IWUSR);
}

void CVxDocumentHistory::Trim()
{
    if (!IsOn()) return;
    const ASInt32 length =
        TheHostApplication().preferences.Int("kPrefInterfaceHistoryListLength", kDefaultListLength);
    // Compared unsigned: a negative length keeps every record.
    while (m_entries.size() > static_cast<ASUns32>(length)) m_entries.pop_back();
}

bool CVxDocumentHistory::RemoveByPath(const std::wstring& path)
{
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
        if ((*it)->HasPath(path)) {
            // The erase invalidates the iterator, so the search ends with the first match.
            m_entries.erase(it);
            return true;
        }
    return false;
}

void CVxDocumentHistory::StoreView(AVDoc doc)
{
    if (!IsOn()) return;
    auto record = std::make_unique<StoredView>();
    // Save writes the whole struct, padding and unused fields included, so no byte may stay
    // undefined.
    std::memset(record.get(), 0, sizeof *record);
    const std::wstring path = GetPath(doc);
    RemoveByPath(path);
    // A path the record cannot hold would be found for no document.
    if (path.empty() || !record->SetPath(path)) return;
    record->TakeFrom(doc);
    m_entries.insert(m_entries.begin(), std::move(record));
    Trim();
}

bool CVxDocumentHistory::RestoreView(AVDoc doc)
{
    if (!IsOn()) return false;
    const std::wstring path = GetPath(doc);
    for (const auto& record : m_entries)
        if (record->HasPath(path)) {
            record->ShowIn(doc);
            return true;
        }
    return false;
}
