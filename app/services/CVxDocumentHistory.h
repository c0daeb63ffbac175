// The view history "VeloxPDFHistory.dat": how each recently closed document was last shown,
// newest first, restored when the document opens again. All of it is switched by the
// preference "kPrefInterfaceRestoreLastViewSettings"; "kPrefInterfaceHistoryListLength" bounds it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "FixedRecordFile.h"
#include "StoredView.h"

class CVxDocumentHistory {
public:
    static constexpr char kSignature[30] = "%VeloxDocumentHistoryFile v01";
    static constexpr const wchar_t* kFileName = L"VeloxPDFHistory.dat";

    // The switch and its one default, which the preference page shows too.
    static constexpr const char* kRestorePreference = "kPrefInterfaceRestoreLastViewSettings";
    static constexpr bool kRestoreByDefault = true;

    static CVxDocumentHistory& Instance();
    static bool IsOn();
    virtual ~CVxDocumentHistory() = default;

    bool IsLoaded() const { return m_loaded; }
    const std::vector<std::unique_ptr<StoredView>>& Entries() const { return m_entries; }

    void Load();
    void Save();
    void Trim();
    bool RemoveByPath(const std::wstring& path);
    void StoreView(AVDoc doc);
    bool RestoreView(AVDoc doc);

private:
    static FixedRecordFile Storage();

    std::vector<std::unique_ptr<StoredView>> m_entries;
    bool m_loaded = false;
};
