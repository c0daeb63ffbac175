#include "CVxAVDocSaver.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "AtomicFile.h"
#include "CVxAVDoc.h"
#include "CVxAVDocActions.h"
#include "host/CVxAVPathName.h"
#include "host/CVxAVUtils.h"
#include "host/CVxDocManager.h"
#include "host/DocumentFileCopy.h"
#include "Files/QzTempFolder.h"
#include "host/HostErrorText.h"
#include "host/HostErrors.h"
#include "host/PlugInTableCells.h"
#include "ProgramStringIds.h"
#include "NativePath.h"
#include "Converters/CCT2ASText.h"
#include "Optimizers/CQzOptimizer.h"
#include "Utilities/CQzUtils.h"
#include "Utilities/QzGuard.h"
#include "Utilities/QzHostEntries.h"
#include "VxErrors.h"
#include "VxForeignErrors.h"
#include "VxTableCells.h"
#include "model/ModuleState.h"
#include "tables/ASTable.h"
#include "tables/CoreTable.h"
#include "tables/PDModelTable.h"
#include "tables/ZevaDoriEntries.h"

namespace {

constexpr const char* kSource = "CVxAVDoc";
constexpr const char* kFunction = "CVxAVDoc::OnSaveDocument";

// "DigSig" slot 1: 1 when the document is signed (its saves may only append).
constexpr int kDigSigIsSignedSlot = 1;
using DigSigIsSignedProc = ASInt32 (*)(PDDoc doc);

int WriteFailureStringOf(ASErrorCode code)
{
    const int detail = VxErrorNumber(code);
    switch (VxErrorSystem(code)) {
    case kVxErrSysOS:
        if (detail == 5) return ProgramStringIds::kSaveNoPermission;
        if (detail == 32) return ProgramStringIds::kSaveInUse;
        if (detail == 112) return ProgramStringIds::kDiskFull;
        if (detail == 2 || detail == 3) return ProgramStringIds::kFolderGone;
        return ProgramStringIds::kSaveContactSupport;
    case kVxErrSysPDDoc:
        if (code == kVxErrSaveRestricted) return ProgramStringIds::kSignedRestricted;
        if (code == kVxErrFileChanged) return ProgramStringIds::kFileChangedElsewhere;
        if (code == kVxErrSaveNotReadable) return ProgramStringIds::kNotReadBack;
        return ProgramStringIds::kSaveContactSupport;
    // A file system's own words: the WebDAV plug-in names why the server did not take the file.
    case kVxErrSysRegistered: return ProgramStringIds::kSaveFailedWithReason;
    default: return code == kVxErrUrlBlocked ? ProgramStringIds::kSaveSiteBlocked : ProgramStringIds::kSaveContactSupport;
    }
}

std::wstring FailureMessage(int id, ASErrorCode code, const std::wstring& path)
{
    if (id == ProgramStringIds::kSaveContactSupport) return vx::fw::ModuleState::FormatString(id, path.c_str(), static_cast<unsigned>(code));
    if (id == ProgramStringIds::kSaveFailedWithReason) return vx::fw::ModuleState::FormatString(id, path.c_str(), HostErrorText(code).c_str());
    return vx::fw::ModuleState::FormatString(id, path.c_str());
}

[[noreturn]] void Raise(ASErrorCode code, int line)
{
    HostRaise(code, kSource, line, kFunction);
}

[[noreturn]] void RaiseErrno(int line)
{
    switch (errno) {
    case ENOENT:
    case ENOTDIR: Raise(kVxErrPathNotFound, line);
    case ENOSPC:
    case EDQUOT:
    case EFBIG: Raise(kVxErrDiskFull, line);
    default: Raise(kVxErrAccessDenied, line);
    }
}

// The same file under two names (a link, "./", another spelling).
bool IsSameFile(const std::wstring& a, const std::wstring& b)
{
    struct stat first, second;
    return a == b || (stat(vx::NativePath::ToBytes(a).c_str(), &first) == 0 && stat(vx::NativePath::ToBytes(b).c_str(), &second) == 0 &&
                      first.st_dev == second.st_dev && first.st_ino == second.st_ino);
}

// A new file beside the target that only this save knows, removed unless it took the target's place.
class ScratchBeside {
public:
    explicit ScratchBeside(const std::string& target)
    {
        const std::filesystem::path path(target);
        m_path = (path.parent_path() / ("." + path.filename().string() + ".XXXXXX")).string();
        const int descriptor = mkstemp(m_path.data());
        if (descriptor < 0) RaiseErrno(__LINE__);
        close(descriptor);
        struct stat existing;
        chmod(m_path.c_str(), stat(target.c_str(), &existing) == 0 ? existing.st_mode & 07777 : 0644);
    }
    ~ScratchBeside()
    {
        if (!m_path.empty()) unlink(m_path.c_str());
    }
    ScratchBeside(const ScratchBeside&) = delete;
    ScratchBeside& operator=(const ScratchBeside&) = delete;

    const std::string& Path() const { return m_path; }
    void Replace(const std::string& target)
    {
        // Opened for writing, as the save just did: the scratch file carries the target's mode.
        const int descriptor = open(m_path.c_str(), O_WRONLY | O_CLOEXEC);
        if (descriptor < 0) RaiseErrno(__LINE__);
        const bool replaced = vx::AtomicFile::PutInPlace(descriptor, m_path, target);
        const int error = errno;
        close(descriptor);
        errno = error;
        if (!replaced) RaiseErrno(__LINE__);
        m_path.clear();
    }

private:
    std::string m_path;
};

// A core file opened for one step, closed when the step ends however it ends.
class OpenFile {
public:
    OpenFile(ASFileSys fileSys, ASPathName name, ASInt32 mode)
    {
        if (ASErrorCode code = VX_ENTRY(gASHFT, AS_FileSysOpenFile)(fileSys, name, mode, &m_file))
            Raise(code, __LINE__);
    }
    ~OpenFile()
    {
        if (m_file) VX_ENTRY(gASHFT, AS_FileClose)(m_file);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    ASFile Get() const { return m_file; }
    void Close()
    {
        const ASErrorCode code = VX_ENTRY(gASHFT, AS_FileClose)(std::exchange(m_file, nullptr));
        if (code) Raise(code, __LINE__);
    }

private:
    ASFile m_file = nullptr;
};

// The file system and path name this save writes to: the document manager's pending ones (a
// web address goes through the WebDAV plug-in), handed back when the save ends, as failed unless
// it succeeded, also when taking them failed. Without the program's manager, a path name of the
// default file system.
class PendingSave {
public:
    PendingSave() : m_documents(CVxDocManager::Current()) {}
    void Take(const std::wstring& path)
    {
        if (m_documents) {
            m_documents->GetOpenSaveParams(0, path, &m_fileSys, &m_pathName);
            return;
        }
        m_own.emplace(path);
        m_fileSys = m_own->FileSys();
        m_pathName = m_own->Get();
    }
    ~PendingSave()
    {
        if (m_documents) QZ_LOG_AND_GO_ON(kSource, kFunction, [this] { m_documents->EndOpenSave(!m_succeeded); });
    }
    PendingSave(const PendingSave&) = delete;
    PendingSave& operator=(const PendingSave&) = delete;

    ASFileSys FileSys() const { return m_fileSys; }
    ASPathName Get() const { return m_pathName; }
    void Succeeded() { m_succeeded = true; }

private:
    CVxDocManager* m_documents;
    std::optional<CVxAVPathName> m_own;
    ASFileSys m_fileSys = nullptr;
    ASPathName m_pathName = nullptr;
    bool m_succeeded = false;
};

// The document's changed state as the save found it, given back unless the save went through:
// what the steps before the write changed (the optimiser, the will-save actions) is no edit of
// the user's, and a document nobody edited must not ask to be saved after a failed save.
class ChangedStateKeeper {
public:
    explicit ChangedStateKeeper(PDDoc doc)
        : m_doc(doc), m_changed((VX_ENTRY(gPDModelHFT, PDModel_DocGetFlags)(doc) & kPDDocNeedsSave) != 0)
    {
    }
    ~ChangedStateKeeper()
    {
        if (m_saved || m_changed) return;
        QZ_LOG_AND_GO_ON(kSource, kFunction, [this] { VX_ENTRY(gPDModelHFT, PDModel_DocClearFlags)(m_doc, kPDDocNeedsSave); });
    }
    ChangedStateKeeper(const ChangedStateKeeper&) = delete;
    ChangedStateKeeper& operator=(const ChangedStateKeeper&) = delete;

    void Saved() { m_saved = true; }

private:
    PDDoc m_doc;
    bool m_changed;
    bool m_saved = false;
};

}  // namespace

// Flattening changes the document in memory; when the flattened document cannot be saved, the
// document is read back from the copy taken before, with the flags it had.
class CVxAVDocSaver::Snapshot {
public:
    Snapshot(PDDoc doc, const std::wstring& name) : m_doc(doc), m_flags(VX_ENTRY(gPDModelHFT, PDModel_DocGetFlags)(doc))
    {
        std::string folder;
        if (!QzPrivateTempFolder(folder)) Raise(kVxErrAccessDenied, __LINE__);
        m_path = CVxAVUtils::CreateNamedFile(folder, name);
        if (m_path.empty()) Raise(kVxErrAccessDenied, __LINE__);
        const CVxAVPathName copy(m_path);
        VX_ENTRY(gPDModelHFT, PDModel_DocSave)(doc, kPDSaveFull | kPDSaveCopy, copy.Get(), copy.FileSys(), nullptr,
                                               nullptr);
    }

    // The document reads its pages from the copy from now on.
    void Restore()
    {
        QZ_LOG_AND_GO_ON(kSource, kFunction, [this] {
            const CVxAVPathName copy(m_path);
            VX_ENTRY(gPDModelHFT, PDModel_DocReadFrom)(m_doc, copy.Get(), copy.FileSys());
            VX_ENTRY(gPDModelHFT, PDModel_DocClearFlags)(m_doc, ~0);
            VX_ENTRY(gPDModelHFT, PDModel_DocSetFlags)(m_doc, m_flags);
            m_inUse = true;
        });
    }

    ~Snapshot()
    {
        if (!m_inUse) unlink(vx::NativePath::ToBytes(m_path).c_str());
    }

private:
    PDDoc m_doc;
    ASInt32 m_flags;
    std::wstring m_path;
    bool m_inUse = false;
};

std::wstring CVxAVDocSaver::WriteFailureMessage(ASErrorCode code, const std::wstring& path)
{
    return FailureMessage(WriteFailureStringOf(code), code, path);
}

bool CVxAVDocSaver::Save(const std::wstring& path)
{
    ClearFocusAndSelection();
    const PDDoc pdDoc = m_doc.GetPDDoc();
    ChangedStateKeeper changedState(pdDoc);
    std::optional<Snapshot> snapshot;
    // Ended after any message, so whoever hears the save end hears it after the user was told.
    std::optional<PendingSave> pending;
    try {
        PendingSave& target = pending.emplace();
        target.Take(path);
        const bool isSigned = IsSigned();
        const bool full = !isSigned && (m_saveAs || (VX_ENTRY(gPDModelHFT, PDModel_DocGetFlags)(pdDoc) & kPDDocRequiresFullSave));
        QZ_LOG_AND_GO_ON(kSource, kFunction, [this] {
            m_monitor = VX_ENTRY(gZevaDoriHFT, qzhost::AVAppGetDocProgressMonitor_Internal)(&m_monitorData);
        });
        if (m_flatten) {
            snapshot.emplace(pdDoc, vx::NativePath::FromPath(vx::NativePath::ToPath(path).filename()));
            if (!CQzUtils::PDDocFlatten(pdDoc, m_monitor, m_monitorData)) {
                snapshot->Restore();
                Alert(vx::fw::ModuleState::String(ProgramStringIds::kFlatteningFailed));
                return false;
            }
        }
        if (full) CQzOptimizer(pdDoc).Optimize();
        const ASInt32 flags = (full ? kPDSaveFull : 0) | kSaveAlways;
        CVxAVDocActions::ProcessDocumentAction(m_doc, CVxAVDocActions::kWillSave);
        try {
            Write(flags, target.FileSys(), target.Get(), path, isSigned);
        } catch (...) {
            const ASErrorCode code = vx::LogHandledException(kSource, kFunction, __LINE__);
            if (snapshot) snapshot->Restore();
            Alert(WriteFailureMessage(code, path));
            return false;
        }
        CVxAVDocActions::ProcessDocumentAction(m_doc, CVxAVDocActions::kDidSave);
        m_doc.SetTemporary(0);
        target.Succeeded();
        changedState.Saved();
        return true;
    } catch (...) {
        const ASErrorCode code = vx::LogHandledException(kSource, kFunction, __LINE__);
        if (snapshot) snapshot->Restore();
        Alert(FailureMessage(ProgramStringIds::kSaveContactSupport, code, path));
        return false;
    }
}

void CVxAVDocSaver::ClearFocusAndSelection()
{
    if (const AVPageView view = m_doc.GetAVPageView())
        QZ_LOG_AND_GO_ON(kSource, kFunction, [view] { VX_ENTRY(gZevaDoriHFT, AVPageViewClearFocusAnnot_Internal)(view); });
    m_doc.ClearSelection(1);
}

// A plug-in that cannot tell fails the save: a full save would break the signatures of a signed document.
bool CVxAVDocSaver::IsSigned() const
{
    if (!gDigSigHFT.table) return false;
    return reinterpret_cast<DigSigIsSignedProc>(gDigSigHFT.table[kDigSigIsSignedSlot])(m_doc.GetPDDoc()) == 1;
}

void CVxAVDocSaver::Write(ASInt32 flags, ASFileSys fileSys, ASPathName target, const std::wstring& path, bool isSigned)
{
    if (!isSigned || IsSameFile(path, m_doc.PathName()))
        VX_ENTRY(gPDModelHFT, PDModel_DocSave)(m_doc.GetPDDoc(), flags, target, fileSys, m_monitor, m_monitorData);
    else if (fileSys == VX_ENTRY(gASHFT, AS_GetDefaultFileSys)())
        AppendToLocalCopy(flags | kSaveAppendToCopy, path);
    else
        AppendToCopy(flags | kSaveAppendToCopy, fileSys, target);
}

// The copy goes through the save's file system, a web folder's too.
void CVxAVDocSaver::AppendToCopy(ASInt32 flags, ASFileSys fileSys, ASPathName target)
{
    OpenFile copy(fileSys, target, kASFileWrite | kASFileCreate);
    DocumentFileCopy::Write(m_doc.GetPDDoc(), copy.Get(), flags, m_monitor, m_monitorData);
    copy.Close();
}

// A file on this computer takes the target's place only once it is whole.
void CVxAVDocSaver::AppendToLocalCopy(ASInt32 flags, const std::wstring& path)
{
    const std::string local = vx::NativePath::ToBytes(path);
    ScratchBeside scratch(local);
    {
        const CVxAVPathName scratchName(vx::NativePath::FromBytes(scratch.Path()));
        AppendToCopy(flags, scratchName.FileSys(), scratchName.Get());
    }
    scratch.Replace(local);
}

void CVxAVDocSaver::Alert(const std::wstring& message) const
{
    QZ_LOG_AND_GO_ON(kSource, kFunction, [&] {
        const CCT2ASText text(message.c_str());
        VX_ENTRY(gZevaDoriHFT, AVAlertNoteW_Internal)(text.Get());
    });
}
