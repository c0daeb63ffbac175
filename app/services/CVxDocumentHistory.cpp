/*
 * Remembers document views in a list that Load fills from disk and Save writes back. StoreView
 * puts a fresh record at the front and trims the end; RestoreView looks a document up by the path
 * text from CVxDocLog::GetPath and applies the record found. Changes stay in memory until Save is
 * called, and with the preference off these steps do nothing.
 */
#include "CVxDocumentHistory.h"

#include <cstring>

#include "host/CVxAVKnownFolders.h"
#include "CVxDocLog.h"
#include "host/HostApplication.h"

namespace {

constexpr ASInt32 kDefaultListLength = 25;

}  // namespace

CVxDocumentHistory& CVxDocumentHistory::Instance()
{
    static CVxDocumentHistory* history = new CVxDocumentHistory;
    return *history;
}

bool CVxDocumentHistory::IsOn()
{
    return TheHostApplication().preferences.Bool(kRestorePreference, kRestoreByDefault);
}

FixedRecordFile CVxDocumentHistory::Storage()
{
    // The length is given explicitly, so the signature's closing null byte counts too: 29
    // characters and the null make 30.
    return FixedRecordFile(CVxAVKnownFolders::UserFile(kFileName), std::string_view(kSignature, sizeof kSignature));
}

void CVxDocumentHistory::Load()
{
    if (IsOn() && Storage().Read(m_entries)) m_loaded = true;
}

void CVxDocumentHistory::Save()
{
    if (!IsOn()) return;
    std::vector<const StoredView*> records;
    for (const auto& record : m_entries) records.push_back(record.get());
    Storage().Write(records);
}

void CVxDocumentHistory::Trim()
{
    if (!IsOn()) return;
    // Records go from the back, the oldest first; a length of 0 empties the list.
    const ASInt32 length =
        TheHostApplication().preferences.Int("kPrefInterfaceHistoryListLength", kDefaultListLength);
    // Compared unsigned: a negative length keeps every record.
    while (m_entries.size() > static_cast<ASUns32>(length)) m_entries.pop_back();
}

bool CVxDocumentHistory::RemoveByPath(const std::wstring& path)
{
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
        if ((*it)->HasPath(path)) {
            m_entries.erase(it);
            return true;
        }
    return false;
}

void CVxDocumentHistory::StoreView(AVDoc doc)
{
    if (!IsOn()) return;
    auto record = std::make_unique<StoredView>();
    std::memset(record.get(), 0, sizeof *record);
    const std::wstring path = CVxDocLog::GetPath(doc);
    // The old record goes before the new path is checked, so a document stored again moves to the
    // front instead of appearing twice.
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
    const std::wstring path = CVxDocLog::GetPath(doc);
    // The record stays in the list after use; true means that one matched the path.
    for (const auto& record : m_entries)
        if (record->HasPath(path)) {
            record->ShowIn(doc);
            return true;
        }
    return false;
}
