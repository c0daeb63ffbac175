// Automatic recovery: while "kPrefGeneralUseAutoRecovery" is on, every open document with unsaved
// changes is copied aside at the set interval, and "VeloxPDFRecovery.dat" describes every open
// document and its view. After a crash the next start reopens them, changed ones from their
// copies. The user's own files are never written: copies go to the program's private recovery
// folder, and a copy that a document was reopened from stays until that document is saved
// elsewhere or closed. A copy whose document did not open again (its password not given, the
// copy unreadable, the start ended first) is never deleted: the user is told where it is, and
// every later start offers it again.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "FixedRecordFile.h"
#include "RecoveryRecord.h"

class CVxAutoRecovery {
public:
    static constexpr char kSignature[26] = "%VeloxRecoveryHistory v01";
    static constexpr const wchar_t* kFileName = L"VeloxPDFRecovery.dat";
    static constexpr size_t kCategorySize = 80;
    static constexpr size_t kMostEntries = 25;
    static constexpr ASInt32 kTextEditPeriodMs = 20000;

    static CVxAutoRecovery& Instance();
    virtual ~CVxAutoRecovery();

    bool IsRunning() const { return m_started; }
    const std::vector<std::unique_ptr<RecoveryRecord>>& Entries() const { return m_entries; }
    // Records whose document did not open again, kept in the file beside the entries.
    const std::vector<std::unique_ptr<RecoveryRecord>>& Kept() const { return m_kept; }

    // 0 when already started (or on failure), else 1.
    ASInt32 Start();
    // 0 when not started (or on failure), else 1.
    ASInt32 Stop();
    // "kPrefGeneralAutoRecoveryInterval" changed while started.
    void ChangeInterval();
    // The start-up's restore; the file then names only the copies whose documents did not open.
    void LoadAndRestoreAll();
    // The document closes: its entry and copy go.
    void RemoveDoc(AVDoc doc);
    // The document was saved: a copy it was reopened from is no longer needed unless it was saved there.
    void DocumentSaved(AVDoc doc);
    void StoreDoc(AVDoc doc);
    void SaveModifiedAVDocuments();
    void AutoSaveState();
    void Insert(AVDoc doc, ASInt32 state, const std::wstring* secondPath);
    static std::wstring GetStoragePath();
    // The first free "<name less four characters> (Recovered[ n]).pdf" in the recovery folder.
    static std::wstring GetUniqRecoveredFileName(const std::wstring& documentPath);
    // The folder of the copies, private to the user; empty when it cannot be made.
    static std::wstring RecoveryFolder();
    // 1 when the recovery file could be opened.
    ASInt32 Load();
    // The interval preference in minutes, 1 to 120.
    static ASInt32 IntervalMinutes();

    static void AutoRecoveryIdleProc(void* clientData);
    static void AutoRecoveryFrequventIdleProc(void* clientData);

private:
    void Save();
    void TrimList();
    void RemoveAll();
    void RemoveEntry(const std::wstring& path);
    void FreeEntry(std::unique_ptr<RecoveryRecord> record);
    static FixedRecordFile Storage();
    bool WriteCopy(PDDoc pdDoc, const std::wstring& copy, bool full);
    void StoreActiveCategory();
    AVDoc RestoreEntry(RecoveryRecord& record);
    void ForgetRestoredCopy(AVDoc doc, bool deleteCopy);
    bool IsRestoredCopy(const std::wstring& path) const;
    // The record leaves the list; when it names a copy that is there, it is kept for the next start.
    void KeepUnopened(std::unique_ptr<RecoveryRecord>& record, std::wstring& told);
    static void TellWhereKept(const std::wstring& told);
    // Deletes a file only inside the recovery folder: a record from elsewhere may name any file.
    static void DeleteCopy(const std::wstring& path);
    static ASBool AutoSaveEnumAVDocProc(AVDoc doc, void* clientData);

    bool m_started = false;
    // The ribbon's active category when the list was last stored.
    std::string m_activeCategory;
    std::vector<std::unique_ptr<RecoveryRecord>> m_entries;
    std::vector<std::unique_ptr<RecoveryRecord>> m_kept;
    struct RestoredFrom {
        std::wstring copy;
        // The user's file the copy stands for.
        std::wstring original;
    };
    // Documents reopened from a recovery copy.
    std::map<AVDoc, RestoredFrom> m_restoredCopies;
    // While a copy is written, its save is not the user's.
    bool m_writingCopy = false;
};
