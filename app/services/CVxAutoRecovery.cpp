/*
 * Keeps copies of changed documents, and a storage file of records that name them, so that the
 * next start can reopen what was open. An idle procedure visits the open documents: StoreDoc
 * writes a copy where one is due, Insert puts its record at the head of m_entries, and Save writes
 * the list. LoadAndRestoreAll reads the file and reopens the documents; records it could not open,
 * but whose copy exists, move to m_kept. m_restoredCopies remembers which open documents came from
 * a copy. Restoring must come before Start, which empties the list and writes the storage anew.
 */
#include "CVxAutoRecovery.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "AtomicFile.h"
#include "host/CVxAVKnownFolders.h"
#include "CVxDocLog.h"
#include "host/DocumentFileCopy.h"
#include "Files/CQzFilePath.h"
#include "Files/QzPathText.h"
#include "GUI/QzHostServices.h"
#include "host/HostApplication.h"
#include "host/HostFrameBars.h"
#include "ProgramStringIds.h"
#include "NativePath.h"
#include "VxGuard.h"
#include "VxTableCells.h"
#include "model/ModuleState.h"
#include "tables/ASExtraTable.h"
#include "tables/ASTable.h"
#include "tables/CoreTable.h"
#include "tables/PDModelTable.h"
#include "tables/ZevaDoriEntries.h"

namespace {

constexpr const char* kSource = "CVxAutoRecovery";
constexpr const char* kTextEditSelection = "VeloxTextEditingAnnot_TextEdit";
constexpr int kMostNumberedNames = 2000;
constexpr ASInt32 kInfoMessage = 1;
// Save flags of changes appended to a copy of the document's file.
constexpr ASInt32 kIncrementalAfterCopy = 0x42;

bool UseAutoRecovery()
{
    return TheHostApplication().preferences.Bool("kPrefGeneralUseAutoRecovery", false);
}

void LogFailure(const char* function, int line)
{
    vx::LogHandledException(kSource, function, line);
}

bool IsEditingText(AVDoc doc)
{
    // Selection types are atoms, one number for each distinct string, so comparing the numbers
    // compares the names.
    return VX_ENTRY(gZevaDoriHFT, AVDocGetSelectionType_Internal)(doc) == VX_ENTRY(gCoreHFT, Core_AtomFromString)(kTextEditSelection);
}

// The active tool's type name when it fits the record.
void StoreToolType(AVDoc doc, RecoveryRecord& record)
{
    const AVTool tool = VX_ENTRY(gZevaDoriHFT, AVDocGetActiveTool_Internal)(doc);
    if (!tool) return;
    const char* name = VX_ENTRY(gCoreHFT, Core_AtomToString)(VX_ENTRY(gZevaDoriHFT, AVToolGetType_Internal)(tool));
    // Strictly less leaves room for the ending zero. A longer name leaves the field as Insert
    // zeroed it, which RestoreTool takes as no tool.
    if (name && std::strlen(name) < sizeof record.toolType) std::strcpy(record.toolType, name);
}

void RestoreTool(AVDoc doc, const RecoveryRecord& record)
{
    // The record was read from a file, so memchr first makes sure that the name ends inside its
    // field; without that, reading it as a string could run past the record.
    if (!record.toolType[0] || !std::memchr(record.toolType, 0, sizeof record.toolType)) return;
    const Atom type = VX_ENTRY(gCoreHFT, Core_AtomFromString)(record.toolType);
    if (const AVTool tool = VX_ENTRY(gZevaDoriHFT, AVAppGetToolByType_Internal)(type))
        VX_ENTRY(gZevaDoriHFT, AVDocSetActiveTool_Internal)(doc, tool, 1);
}

}  // namespace

CVxAutoRecovery& CVxAutoRecovery::Instance()
{
    // Created at first use and not destroyed at exit, so the destructor, which deletes copies,
    // does not run for it when the program ends.
    static CVxAutoRecovery* recovery = new CVxAutoRecovery;
    return *recovery;
}

CVxAutoRecovery::~CVxAutoRecovery()
{
    RemoveAll();
}

ASInt32 CVxAutoRecovery::IntervalMinutes()
{
    const ASInt32 minutes =
        TheHostApplication().preferences.Int("kPrefGeneralAutoRecoveryInterval", 10);
    // Keeps the period usable whatever the preference holds: 0 becomes 1 minute and 500 becomes
    // 120. Times 60000 the largest is 7200000 milliseconds, well within ASInt32.
    return std::clamp<ASInt32>(minutes, 1, 120);
}

// Answers 1 when recovery was started by this call, and 0 when it was already running or the start
// failed.
ASInt32 CVxAutoRecovery::Start()
{
    if (m_started) return 0;
    try {
        RemoveAll();
        VX_ENTRY(gZevaDoriHFT, AVAppRegisterIdleProc_Internal)(&AutoRecoveryIdleProc, this, IntervalMinutes() * 60000);
        // Has to be set before StoreDoc is called below, because Insert stores nothing while it is
        // false.
        m_started = true;
        // A document reopened from its copy is named at once: a start killed before the first
        // interval would otherwise leave its changes in a copy that nothing names.
        for (const auto& restored : m_restoredCopies) StoreDoc(restored.first);
        StoreActiveCategory();
        Save();
        return 1;
    } catch (...) {
        LogFailure("CVxAutoRecovery::Start", __LINE__);
        return 0;
    }
}

ASInt32 CVxAutoRecovery::Stop()
{
    if (!m_started) return 0;
    try {
        RemoveAll();
        // The entries are gone by now, so this writes the kept records alone. The file is removed
        // further down only when there are none of those either.
        Save();
        VX_ENTRY(gZevaDoriHFT, AVAppUnregisterIdleProc_Internal)(&AutoRecoveryIdleProc, this);
        m_started = false;
        const std::wstring path = GetStoragePath();
        // The copies kept for the next start stay named.
        if (m_kept.empty() && !path.empty()) std::remove(vx::NativePath::ToBytes(path).c_str());
        return 1;
    } catch (...) {
        LogFailure("CVxAutoRecovery::Stop", __LINE__);
        return 0;
    }
}

void CVxAutoRecovery::ChangeInterval()
{
    try {
        // Read before the old registration is given up, so that a failure here leaves the old
        // interval running. The caller checks IsRunning first: called while stopped, this would
        // register the idle procedure although m_started is false.
        const ASInt32 period = IntervalMinutes() * 60000;
        VX_ENTRY(gZevaDoriHFT, AVAppUnregisterIdleProc_Internal)(&AutoRecoveryIdleProc, this);
        VX_ENTRY(gZevaDoriHFT, AVAppRegisterIdleProc_Internal)(&AutoRecoveryIdleProc, this, period);
    } catch (...) {
        LogFailure("CVxAutoRecovery::ChangeInterval", __LINE__);
    }
}

std::wstring CVxAutoRecovery::GetStoragePath()
{
    return CVxAVKnownFolders::UserFile(kFileName);
}

std::wstring CVxAutoRecovery::RecoveryFolder()
{
    // S_IRWXU gives the folder to the user alone. An empty answer means that there is no folder,
    // and callers then neither write nor delete. The slash at the end matters to DeleteCopy, which
    // compares paths with this text as a prefix.
    const std::wstring folder = CVxAVKnownFolders::UserFile(L"Recovery");
    if (folder.empty() || !vx::AtomicFile::CreateFolders(vx::NativePath::ToBytes(folder), S_IRWXU)) return {};
    return folder + L"/";
}

std::wstring CVxAutoRecovery::GetUniqRecoveredFileName(const std::wstring& documentPath)
{
    using vx::fw::ModuleState;
    try {
        const std::wstring folder = RecoveryFolder();
        if (folder.empty()) return {};
        const QzPathParts parts = QzSplitPath(documentPath);
        std::wstring base = parts.name + parts.extension;
        // Takes the last four characters as a dot and a three-letter extension: "Report.pdf"
        // becomes "Report". A name of four characters or fewer becomes empty rather than wrapping
        // the unsigned size.
        base.resize(base.size() > 4 ? base.size() - 4 : 0);
        std::wstring candidate = folder + base + ModuleState::String(ProgramStringIds::kRecoveredName);
        int i = 0;
        // The unnumbered name is tried first, then the numbers from 1, since i is raised before it
        // is formatted.
        while (i < kMostNumberedNames && CQzFilePath(candidate.c_str()).Exists())
            candidate = folder + base + ModuleState::FormatString(ProgramStringIds::kRecoveredNumberedName, ++i);
        // An empty answer makes StoreDoc skip the copy for this round.
        if (candidate.size() >= kQzMaxPath) return {};
        // The loop stops at 2000 without having tested that last name, so MakeUnique finds a free
        // one from there.
        if (i == kMostNumberedNames) {
            CQzFilePath unique(candidate.c_str());
            if (!unique.MakeUnique()) return {};
            candidate = unique.GetPath();
        }
        return candidate;
    } catch (...) {
        LogFailure("CVxAutoRecovery::GetUniqRecoveredFileName", __LINE__);
        return {};
    }
}

// The block after the signature names the ribbon's active category.
FixedRecordFile CVxAutoRecovery::Storage()
{
    // Load and Save both come through here, so the path, signature and block size they use cannot
    // differ.
    return FixedRecordFile(GetStoragePath(), std::string_view(kSignature, sizeof kSignature), kCategorySize);
}

ASInt32 CVxAutoRecovery::Load()
{
    std::string block;
    const bool opened = Storage().Read(m_entries, &block);
    // The block has a fixed size and the name ends at its first zero. Without a zero, find gives
    // npos and substr takes the whole block.
    m_activeCategory = block.substr(0, block.find('\0'));
    return opened ? 1 : 0;
}

void CVxAutoRecovery::Save()
{
    std::vector<const RecoveryRecord*> records;
    // Insert adds at the head, so walking backwards writes the earliest inserted entry first.
    // Empty slots are those whose record KeepUnopened moved to m_kept; the second loop writes
    // these.
    for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it)
        if (*it) records.push_back(it->get());
    for (const auto& kept : m_kept) records.push_back(kept.get());
    Storage().Write(records, m_activeCategory);
}

// A name that does not fit the block with its end is not stored: cut, it would name another category.
void CVxAutoRecovery::StoreActiveCategory()
{
    const HostFrameBars* bars = HostFrameBars::Get();
    m_activeCategory = bars ? bars->ActiveRibbonCategory() : std::string();
    if (m_activeCategory.size() >= kCategorySize) m_activeCategory.clear();
}

bool CVxAutoRecovery::IsRestoredCopy(const std::wstring& path) const
{
    for (const auto& [doc, from] : m_restoredCopies)
        if (from.copy == path) return true;
    return false;
}

// Moves the record to m_kept if its copy still exists, leaving an empty slot in the caller's list.
// Otherwise the record stays where it is and goes with the next RemoveAll. The restoring mark is
// cleared, so the next start tries it again.
void CVxAutoRecovery::KeepUnopened(std::unique_ptr<RecoveryRecord>& record, std::wstring& told)
{
    record->restoring = 0;
    const std::wstring copy = record->CopyPath();
    if (copy.empty() || !CQzFilePath(copy.c_str()).Exists()) return;
    // Built before the move below, after which record is null.
    told += vx::fw::ModuleState::FormatString(ProgramStringIds::kRecoveryKeptLine, record->OriginalPath().c_str(),
                                              copy.c_str());
    m_kept.push_back(std::move(record));
}

void CVxAutoRecovery::TellWhereKept(const std::wstring& told)
{
    if (!told.empty()) QzAlertNote(vx::fw::ModuleState::FormatString(ProgramStringIds::kRecoveryKept, told.c_str()));
}

void CVxAutoRecovery::DeleteCopy(const std::wstring& path)
{
    const std::wstring folder = RecoveryFolder();
    // Deletes only below the recovery folder, since a path may come from a stored record. With the
    // folder "/u/Recovery/", "/u/Recovery/a.pdf" passes, while "/u/Recovery2/a.pdf" fails the
    // prefix test and "/u/Recovery/../a.pdf" the search for "/..".
    if (folder.empty() || path.compare(0, folder.size(), folder) != 0 || path.find(L"/..") != std::wstring::npos)
        return;
    CQzFilePath file(path.c_str());
    if (file.IsFilePath()) file.Delete(false, true);
}

void CVxAutoRecovery::FreeEntry(std::unique_ptr<RecoveryRecord> record)
{
    // In this state the second path is the user's original document, not a copy (see StoreDoc), so
    // it must not be deleted. The record itself is destroyed on return in either case.
    if (!record || record->state == RecoveryRecord::kFromRecoveryCopy) return;
    const std::wstring copy = record->SecondPath();
    // A copy a document was reopened from holds that document's changes until it is saved.
    if (!copy.empty() && !IsRestoredCopy(copy)) DeleteCopy(copy);
}

void CVxAutoRecovery::RemoveAll()
{
    // FreeEntry accepts the empty slots left by KeepUnopened. Records in m_kept are not touched,
    // so their copies survive.
    while (!m_entries.empty()) {
        FreeEntry(std::move(m_entries.back()));
        m_entries.pop_back();
    }
}

void CVxAutoRecovery::RemoveEntry(const std::wstring& path)
{
    // Returns right after the erase, which invalidates the iterator. One match is enough, because
    // Insert removes a path's old entry before it adds a new one.
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
        if (*it && (*it)->view.HasPath(path)) {
            FreeEntry(std::move(*it));
            m_entries.erase(it);
            return;
        }
}

void CVxAutoRecovery::TrimList()
{
    if (!m_started) return;
    // New entries go in at the head, so the back holds the one stored longest ago. Its copy is
    // deleted with it.
    while (m_entries.size() > kMostEntries) {
        FreeEntry(std::move(m_entries.back()));
        m_entries.pop_back();
    }
}

void CVxAutoRecovery::Insert(AVDoc doc, ASInt32 state, const std::wstring* secondPath)
{
    if (!m_started) return;
    try {
        auto record = std::make_unique<RecoveryRecord>();
        // Fields that are not set below, such as the second path and the tool name, must read as
        // empty.
        std::memset(record.get(), 0, sizeof *record);
        const std::wstring path = CVxDocLog::GetPath(doc);
        // Also deletes the copy that the old entry named. StoreDoc has finished the new copy by
        // then, under another name because the old file still existed, so a complete copy is on
        // disk throughout.
        RemoveEntry(path);
        if (!record->view.SetPath(path)) return;
        record->view.TakeFrom(doc);
        const AVPageView view = VX_ENTRY(gZevaDoriHFT, AVDocGetPageView_Internal)(doc);
        record->view.rotation = static_cast<uint16_t>(VX_ENTRY(gZevaDoriHFT, AVPageViewGetViewRotation_Internal)(view));
        record->front = VX_ENTRY(gZevaDoriHFT, AVAppGetActiveDoc_Internal)() == doc ? 1 : 0;
        // The state is set only when the second path fitted, so that no record claims a copy it
        // cannot name.
        if (state != RecoveryRecord::kUnchanged && secondPath && record->SetSecondPath(*secondPath)) {
            record->state = state;
            // The tool is a minor detail: failing to read it is logged, and the record is stored
            // without it.
            try {
                StoreToolType(doc, *record);
            } catch (...) {
                LogFailure("CVxAutoRecovery::Insert", __LINE__);
            }
        }
        m_entries.insert(m_entries.begin(), std::move(record));
        TrimList();
    } catch (...) {
        LogFailure("CVxAutoRecovery::Insert", __LINE__);
    }
}

// A complete copy, or the document's own file with its changes appended: either stands on its own,
// and the document keeps its file and state.
bool CVxAutoRecovery::WriteCopy(PDDoc pdDoc, const std::wstring& copy, bool full)
{
    CQzFilePath target(copy.c_str());
    const ASPathName pathName = target;
    if (!pathName) return false;
    const ASFileSys fileSys = VX_ENTRY(gASHFT, AS_GetDefaultFileSys)();
    void* monitorData = nullptr;
    ProgressMonitorProcs* monitor = VX_ENTRY(gZevaDoriHFT, AVAppGetDocProgressMonitor_Internal)(&monitorData);
    // Stays null for a full save, which is given the path name instead of an open file; the
    // closing steps below test for that.
    ASFile file = nullptr;
    if (!full && VX_ENTRY(gASHFT, AS_FileSysOpenFile)(fileSys, pathName, kASFileWrite | kASFileCreate, &file) != 0)
        return false;
    // Makes DocumentSaved ignore a save notification raised by this write. It has to be reset on
    // failure too, or later saves by the user would be ignored.
    m_writingCopy = true;
    try {
        if (full)
            VX_ENTRY(gPDModelHFT, PDModel_DocSave)(pdDoc, kPDSaveFull | kPDSaveCopy, pathName, fileSys, monitor,
                                                   monitorData);
        else
            DocumentFileCopy::Write(pdDoc, file, kIncrementalAfterCopy, monitor, monitorData);
    } catch (...) {
        m_writingCopy = false;
        // The file is closed before it is deleted. The exception then goes on to StoreDoc, which
        // logs it and leaves the changed flag set, so the next round tries again.
        if (file) VX_ENTRY(gASHFT, AS_FileClose)(file);
        DeleteCopy(copy);
        throw;
    }
    m_writingCopy = false;
    // A failed close can mean that the last data never reached the disk, so the copy counts as not
    // written.
    if (file && VX_ENTRY(gASHFT, AS_FileClose)(file) != 0) {
        DeleteCopy(copy);
        return false;
    }
    return true;
}

void CVxAutoRecovery::StoreDoc(AVDoc doc)
{
    if (!doc) return;
    try {
        const PDDoc pdDoc = VX_ENTRY(gZevaDoriHFT, AVDocGetPDDoc_Internal)(doc);
        // A text edit in progress is not copied. A second idle procedure, registered once per
        // document, looks every kTextEditPeriodMs and calls StoreDoc again when the edit has
        // ended.
        if (IsEditingText(doc)) {
            if (!TheHostApplication().idleProcs.IsIdleProcRegistered(&AutoRecoveryFrequventIdleProc, doc))
                VX_ENTRY(gZevaDoriHFT, AVAppRegisterIdleProc_Internal)(&AutoRecoveryFrequventIdleProc, doc,
                                                                       kTextEditPeriodMs);
            return;
        }
        const ASInt32 flags = VX_ENTRY(gPDModelHFT, PDModel_DocGetFlags)(pdDoc);
        const std::wstring path = CVxDocLog::GetPath(doc);
        if (path.empty() || path.size() >= StoredView::kPathUnits) return;
        // A document with unsaved changes but none since its last copy enters neither branch, so
        // its entry and copy stay as they are.
        if (flags & kPDDocChangedSinceRecoveryCopy) {
            // Without a file of its own there is nothing to append changes to, so such a document
            // is saved in full.
            const bool full = (flags & kPDDocRequiresFullSave) || !VX_ENTRY(gPDModelHFT, PDModel_DocGetFile)(pdDoc);
            if (!full && !(flags & kPDDocNeedsSave)) return;
            const std::wstring copy = GetUniqRecoveredFileName(path);
            if (copy.empty() || !WriteCopy(pdDoc, copy, full)) return;
            // Cleared only once the copy is complete; after a failure the flag stays and the next
            // interval tries again.
            VX_ENTRY(gPDModelHFT, PDModel_DocClearFlags)(pdDoc, kPDDocChangedSinceRecoveryCopy);
            Insert(doc, full ? RecoveryRecord::kFullCopy : RecoveryRecord::kIncrementalCopy, &copy);
        } else if (!(flags & kPDDocNeedsSave)) {
            // Nothing is unsaved here, so the entry names the open file itself. If that file is a
            // recovery copy, the original's path goes along, so that a later start can still tell
            // the user which document it was.
            const auto restored = m_restoredCopies.find(doc);
            if (restored != m_restoredCopies.end() && !restored->second.original.empty())
                Insert(doc, RecoveryRecord::kFromRecoveryCopy, &restored->second.original);
            else
                Insert(doc, RecoveryRecord::kUnchanged, nullptr);
        }
    } catch (...) {
        LogFailure("CVxAutoRecovery::StoreDoc", __LINE__);
    }
}

ASBool CVxAutoRecovery::AutoSaveEnumAVDocProc(AVDoc doc, void* clientData)
{
    try {
        static_cast<CVxAutoRecovery*>(clientData)->StoreDoc(doc);
    } catch (...) {
        LogFailure("AutoSaveEnumAVDocProc", __LINE__);
    }
    // Answers 1 after a failure too, so that the enumeration goes on to the remaining documents.
    return 1;
}

void CVxAutoRecovery::SaveModifiedAVDocuments()
{
    try {
        VX_ENTRY(gZevaDoriHFT, AVAppEnumDocs_Internal)(&AutoSaveEnumAVDocProc, this);
        StoreActiveCategory();
        // Written once, after all documents were visited, so that the file names the new copies.
        Save();
    } catch (...) {
        LogFailure("CVxAutoRecovery::SaveModifiedAVDocuments", __LINE__);
    }
}

void CVxAutoRecovery::AutoSaveState()
{
    // Has its own try block, so that a failure to store the workspace or preferences does not keep
    // the documents from being copied.
    try {
        HostApplication& app = TheHostApplication();
        if (app.storeWorkspace) app.storeWorkspace();
        app.preferences.Store(CVxAVKnownFolders::RunningMajor());
    } catch (...) {
        LogFailure("CVxAutoRecovery::AutoSaveState", __LINE__);
    }
    SaveModifiedAVDocuments();
}

void CVxAutoRecovery::AutoRecoveryIdleProc(void* clientData)
{
    if (clientData) static_cast<CVxAutoRecovery*>(clientData)->AutoSaveState();
}

void CVxAutoRecovery::AutoRecoveryFrequventIdleProc(void* clientData)
{
    // The client data is the document here, not the recovery object, so RemoveDoc must unregister
    // this procedure before the document goes away.
    const auto doc = static_cast<AVDoc>(clientData);
    CVxAutoRecovery& recovery = Instance();
    try {
        if (IsEditingText(doc)) return;
        // Unregistered before StoreDoc runs, which may register it again if another edit has
        // begun.
        VX_ENTRY(gZevaDoriHFT, AVAppUnregisterIdleProc_Internal)(&AutoRecoveryFrequventIdleProc, doc);
        recovery.StoreDoc(doc);
        recovery.Save();
    } catch (...) {
        LogFailure("AutoRecoveryFrequventIdleProc", __LINE__);
    }
}

void CVxAutoRecovery::RemoveDoc(AVDoc doc)
{
    try {
        // A closed document's delayed copy has nothing left to copy.
        VX_ENTRY(gZevaDoriHFT, AVAppUnregisterIdleProc_Internal)(&AutoRecoveryFrequventIdleProc, doc);
        const std::wstring path = CVxDocLog::GetPath(doc);
        // The entry goes while m_restoredCopies still lists the copy, so FreeEntry spares it and
        // ForgetRestoredCopy deletes it. The latter also runs when recovery is stopped, since a
        // restored document may still be open then.
        if (m_started) RemoveEntry(path);
        ForgetRestoredCopy(doc, true);
        if (!m_started) return;
        StoreActiveCategory();
        Save();
    } catch (...) {
        LogFailure("CVxAutoRecovery::RemoveDoc", __LINE__);
    }
}

void CVxAutoRecovery::DocumentSaved(AVDoc doc)
{
    const auto restored = m_restoredCopies.find(doc);
    if (m_writingCopy || restored == m_restoredCopies.end()) return;
    // Taken by value, because ForgetRestoredCopy erases the element it comes from.
    const std::wstring copy = restored->second.copy;
    // Saved over its copy, the copy is the user's file now and is never deleted.
    const bool savedElsewhere = CVxDocLog::GetPath(doc) != copy;
    ForgetRestoredCopy(doc, savedElsewhere);
    // The entry that names the copy would offer, at the next start, a copy that is gone.
    if (!m_started || !savedElsewhere) return;
    RemoveEntry(copy);
    Save();
}

void CVxAutoRecovery::ForgetRestoredCopy(AVDoc doc, bool deleteCopy)
{
    const auto restored = m_restoredCopies.find(doc);
    if (restored == m_restoredCopies.end()) return;
    const std::wstring copy = restored->second.copy;
    m_restoredCopies.erase(restored);
    if (deleteCopy && !copy.empty()) DeleteCopy(copy);
}

AVDoc CVxAutoRecovery::RestoreEntry(RecoveryRecord& record)
{
    const std::wstring path = record.view.Path();
    const std::wstring second = record.SecondPath();
    std::wstring source;
    // Unchanged documents, and those already opened from a copy, are opened from their own path; a
    // record with a copy is opened from the second path.
    if (record.state == RecoveryRecord::kUnchanged || record.state == RecoveryRecord::kFromRecoveryCopy) source = path;
    if (record.HasCopy()) source = second;
    HostApplication& app = TheHostApplication();
    if (source.empty() || !CQzFilePath(source.c_str()).Exists() || !app.openFile) return nullptr;
    const AVDoc doc = app.openFile(source, record.state == RecoveryRecord::kUnchanged);
    if (!doc) return nullptr;
    if (record.state != RecoveryRecord::kUnchanged) {
        VX_ENTRY(gPDModelHFT, PDModel_DocSetFlags)(VX_ENTRY(gZevaDoriHFT, AVDocGetPDDoc_Internal)(doc),
                                                   kPDDocIsTemporary);
        // The two kinds of record hold the paths in opposite order. A record for A.pdf with the
        // copy R.pdf has path A.pdf and second R.pdf; stored again after reopening, it has path
        // R.pdf and second A.pdf. Both give the copy R.pdf and the original A.pdf, and the message
        // below names A.pdf either way.
        m_restoredCopies[doc] = record.HasCopy() ? RestoredFrom{second, path} : RestoredFrom{path, second};
    }
    record.view.ShowIn(doc);
    VX_ENTRY(gZevaDoriHFT, AVPageViewSetViewRotation_Internal)(VX_ENTRY(gZevaDoriHFT, AVDocGetPageView_Internal)(doc),
                                                               record.view.rotation);
    RestoreTool(doc, record);
    HostFrameBars* bars = HostFrameBars::Get();
    if (record.state != RecoveryRecord::kUnchanged && bars)
        bars->AddMessage(doc, kInfoMessage, vx::fw::ModuleState::String(ProgramStringIds::kRecoveredMessage),
                         record.state == RecoveryRecord::kFromRecoveryCopy ? second : path);
    return doc;
}

void CVxAutoRecovery::LoadAndRestoreAll()
{
    try {
        if (UseAutoRecovery()) {
            Load();
            AVDoc front = nullptr;
            bool handled = false;
            std::wstring told;
            // KeepUnopened empties slots but erases none, so the index stays valid throughout.
            for (size_t i = 0; i < m_entries.size(); ++i) {
                RecoveryRecord* record = m_entries[i].get();
                if (!record) continue;
                // A record whose reopening ended the program before is not tried again now (it may
                // end it again), but its changes wait for the next start.
                if (record->restoring) {
                    KeepUnopened(m_entries[i], told);
                    continue;
                }
                // Must be on disk before the document is opened: if opening it ends the program,
                // the next start finds the mark and passes over this record.
                record->restoring = 1;
                Save();
                AVDoc doc = nullptr;
                // One document that fails is logged and leaves doc null, so its record is kept and
                // the others are still tried.
                try {
                    doc = RestoreEntry(*record);
                } catch (...) {
                    LogFailure("CVxAutoRecovery::LoadAndRestoreAll", __LINE__);
                }
                if (doc && record->front) front = doc;
                record->restoring = 0;
                if (!doc) KeepUnopened(m_entries[i], told);
                handled = true;
                Save();
            }
            TellWhereKept(told);
            HostFrameBars* bars = HostFrameBars::Get();
            if (handled && bars && !m_activeCategory.empty()) bars->ActivateRibbonCategory(m_activeCategory);
            // Done after the loop, because documents opened later may have come to the front of
            // this one.
            if (front && TheHostApplication().openFile) TheHostApplication().openFile(CVxDocLog::GetPath(front), false);
        }
    } catch (...) {
        LogFailure("CVxAutoRecovery::LoadAndRestoreAll", __LINE__);
    }
    try {
        // Runs even when recovery is off or restoring failed. The storage then names only the kept
        // records; copies that documents were reopened from stay on disk, because FreeEntry checks
        // IsRestoredCopy, and Start names them again.
        RemoveAll();
        StoreActiveCategory();
        Save();
    } catch (...) {
        LogFailure("CVxAutoRecovery::LoadAndRestoreAll", __LINE__);
    }
}
