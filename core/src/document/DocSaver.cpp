#include "DocSaver.h"

#include <climits>
#include <cstdlib>
#include <mutex>

#include "errors/CoreErrors.h"
#include "files/CoreFile.h"
#include "runtime/CoreRuntime.h"
#include "files/DefaultFileSys.h"
#include "files/FileSysRegistry.h"
#include "document/DocWriter.h"
#include "errors/ExceptionLog.h"
#include "files/FileStamp.h"
#include "errors/ForeignCall.h"
#include "document/PdDocument.h"
#include "document/ProgressReport.h"
#include "files/ScratchFile.h"
#include "tables/AVExtraTable.h"
#include "tables/PDModelTable.h"

namespace vx::core {

namespace {
constexpr ASInt32 kClearedBySave =
    kPDDocNeedsSave | kPDDocRequiresFullSave | kPDDocIsTemporary | kPDDocChangedSinceRecoveryCopy;

// A path name of the document's own file (if any), given back to its file system at the end.
struct OwnPath {
    ASFileSysRec* fileSys;
    ASPathName path;
    ~OwnPath()
    {
        if (path && fileSys->disposePathName) fileSys->disposePathName(path);
    }
};

// The steps a save reports: written, then read again.
constexpr ASInt32 kSaveSteps = 2;

// The path the file system's entry leads to, so that a link is saved through, not replaced.
std::string Resolved(const std::string& path)
{
    char resolved[PATH_MAX];
    return realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

void Check(ASErrorCode code)
{
    if (code) CoreErrors::Raise(code);
}
}  // namespace

void DocSaver::Save(PdDocument& doc, ASInt32 flags, ASPathName path, ASFileSys fileSys, ProgressReport::Monitor monitor)
{
    CoreFile* own = doc.File();
    if (!path && !own) CoreErrors::Raise(kVxErrBadParameter);
    ASFileSysRec& target = path ? CoreRuntime::Get().FileSystems().Resolve(fileSys) : OwnFileSys(*own);
    std::vector<int> dropped;
    Announced(doc, flags, monitor, [&](ProgressReport& progress) {
        OwnPath ownPath{own ? &OwnFileSys(*own) : nullptr, own ? own->AcquirePathName() : nullptr};
        bool inPlace = !path || IsOwnFile(target, path, own, ownPath.path);
        bool copy = (flags & kPDSaveCopy) != 0;
        bool incremental = inPlace && !copy && !(flags & kPDSaveFull) && CanAddSection(doc);
        DefaultFileSys& local = CoreRuntime::Get().FileSys();
        ASPathName written = inPlace ? ownPath.path : path;
        // Another file system gets the new bytes through the document's own file, which stays open:
        // opening its path again may make a new working copy under the open one.
        bool overOwnFile = inPlace && !local.IsThis(&target);
        if (local.IsThis(&target))
            dropped = WriteBeside(doc, incremental, inPlace, Resolved(local.NativePath(written)));
        else if (overOwnFile)
            dropped = WriteInto(doc, incremental, *own);
        else
            dropped = WriteThrough(doc, target, written);
        progress.Reached(1);
        if (copy) return;
        if (overOwnFile)
            doc.Reopen(*own);
        else
            Reopen(doc, target, written);
        progress.Reached(kSaveSteps);
    });
    Report(doc, dropped);
}

// When MuPDF can no longer add a section, the whole document replaces the file's bytes.
void DocSaver::SaveToFile(PdDocument& doc, ASInt32 flags, CoreFile& file, ProgressReport::Monitor monitor)
{
    std::vector<int> dropped;
    Announced(doc, flags, monitor, [&](ProgressReport& progress) {
        dropped = WriteInto(doc, CanAddSection(doc), file);
        doc.Flags().NoMoreSections();
        if (&file == doc.File()) doc.Restamp();
        progress.Reached(kSaveSteps);
    });
    Report(doc, dropped);
}

void DocSaver::ReadFrom(PdDocument& doc, ASPathName path, ASFileSys fileSys)
{
    if (!path) CoreErrors::Raise(kVxErrBadParameter);
    Reopen(doc, CoreRuntime::Get().FileSystems().Resolve(fileSys), path);
}

template <class Body>
void DocSaver::Announced(PdDocument& doc, ASInt32 flags, ProgressReport::Monitor monitor, Body&& body)
{
    PDDocSaveRecord record;
    record.flags = flags;
    auto& notifications = CoreRuntime::Get().Notifications();
    notifications.Broadcast<PDDocWillSaveProc>(kPDDocWillSave, doc.Handle(), static_cast<void*>(&record));
    try {
        std::lock_guard lock(doc.Mutex());
        DocBusy::Scope busy(doc.Busy());
        ProgressReport progress(monitor, kSaveSteps);
        body(progress);
        if (!(flags & kPDSaveCopy)) doc.Flags().Clear(kClearedBySave);
    } catch (CVxException* e) {
        notifications.Broadcast<PDDocDidSaveProc>(kPDDocDidSave, doc.Handle(), e->GetErrorCode());
        throw;
    }
    notifications.Broadcast<PDDocDidSaveProc>(kPDDocDidSave, doc.Handle(), ASErrorCode{0});
}

// A section goes after the bytes the document was read from: a new document has none, and MuPDF
// adds none to bytes it repaired (a repair may come late, when an object first fails to read).
bool DocSaver::CanAddSection(PdDocument& doc)
{
    if (doc.WasRepaired()) doc.Flags().Set(kPDDocRequiresFullSave);
    return doc.File() && !(doc.Flags().Get() & kPDDocRequiresFullSave) && doc.Flags().CanAddSection();
}

// MuPDF reads the document's file while it writes, and a save in place would go over whatever
// another program put there: both need the file the document read, as it was. In place and local,
// the path must still name that file too.
void DocSaver::CheckUnchanged(PdDocument& doc, const std::string& ownLocalPath)
{
    CoreFile* own = doc.File();
    if (!own) return;
    bool same = ownLocalPath.empty() ? FileStamp::Of(*own) == doc.Stamp() : FileStamp::OfPath(ownLocalPath) == doc.Stamp();
    if (!same) CoreErrors::Raise(kVxErrFileChanged);
}

std::vector<int> DocSaver::WriteBeside(PdDocument& doc, bool incremental, bool inPlace, const std::string& target)
{
    std::string ownLocalPath = inPlace ? target : std::string();
    CheckUnchanged(doc, ownLocalPath);
    ScratchFile scratch = ScratchFile::Beside(target);
    std::vector<int> dropped = DocWriter::Write(doc, incremental, scratch);
    CheckUnchanged(doc, ownLocalPath);
    scratch.Replace(target);
    return dropped;
}

// The file holds the bytes the document was read from (its own file, or a copy of it): an added
// section is written after them, else the whole document replaces them. A failure while adding
// takes the file back to its old length.
std::vector<int> DocSaver::WriteInto(PdDocument& doc, bool incremental, CoreFile& file)
{
    CheckUnchanged(doc, std::string());
    ScratchFile scratch = ScratchFile::Unnamed();
    std::vector<int> dropped = DocWriter::Write(doc, incremental, scratch);
    int64_t length = file.GetEof();
    int64_t kept = incremental && length == doc.Stamp().size ? length : 0;
    ASErrorCode code = ForeignCall::Run([&] {
        scratch.CopyInto(file, kept);
        file.SetEof(scratch.Size());
        Check(file.Flush());
    });
    if (code) Unwind(doc, file, kept, code);
    Check(code);
    return dropped;
}

// After a failed write into the document's own file: an added section is cut off again, and
// MuPDF, which counts it as written, adds no further one; a whole document that went in (its
// file system failed only to pass it on) is what the document reads from now on, as it holds
// the document's bytes and MuPDF's offsets into the old ones are gone. When it cannot be read again,
// the caller learns that the document's file no longer holds what it read: every later save is
// then refused as for a file changed underneath, rather than writing from offsets that are gone.
void DocSaver::Unwind(PdDocument& doc, CoreFile& file, int64_t kept, ASErrorCode cause)
{
    doc.Flags().NoMoreSections();
    if (kept) {
        ForeignCall::Run([&] { file.SetEof(kept); });
        return;
    }
    // Another file (a recovery copy) was not read from: the document stays with its own.
    if (&file != doc.File()) return;
    ASErrorCode reread = ForeignCall::Run([&] { doc.Reopen(file); });
    if (!reread) return;
    ExceptionLog::Write(("==============================\nSave failed with " + std::to_string(cause) +
                         ", the document could not be read again from its file: " + std::to_string(reread) + "\n")
                            .c_str());
    doc.ForgetStamp();
    CoreErrors::Raise(kVxErrSaveLeftFileUnread);
}

// Another file system's file is opened (and emptied) only once the new bytes are known good.
std::vector<int> DocSaver::WriteThrough(PdDocument& doc, ASFileSysRec& fileSys, ASPathName path)
{
    CheckUnchanged(doc, std::string());
    ScratchFile scratch = ScratchFile::Unnamed();
    std::vector<int> dropped = DocWriter::Write(doc, false, scratch);
    CoreFile* file = nullptr;
    Check(CoreFile::Open(fileSys, path, kASFileWrite | kASFileCreate, file));
    ASErrorCode code = ForeignCall::Run([&] {
        scratch.CopyInto(*file, 0);
        Check(file->Flush());
    });
    ASErrorCode closed = file->Close();
    Check(code ? code : closed);
    return dropped;
}

void DocSaver::Reopen(PdDocument& doc, ASFileSysRec& fileSys, ASPathName path)
{
    CoreFile* file = nullptr;
    Check(CoreFile::Open(fileSys, path, kASFileRead, file));
    doc.Reopen(*file);
}

// The same file under another name (a link, "./") is the document's own file, as its file
// system tells.
bool DocSaver::IsOwnFile(ASFileSysRec& fileSys, ASPathName path, CoreFile* own, ASPathName ownPath)
{
    return ownPath && &fileSys == &OwnFileSys(*own) && fileSys.isSameFile && fileSys.isSameFile(0, path, ownPath);
}

ASFileSysRec& DocSaver::OwnFileSys(CoreFile& own) { return *static_cast<ASFileSysRec*>(own.FileSys()); }

// Objects a save left out are named in the exception log, and the document tells of a file error
// it repaired, after its did-save notice (which clears such news).
void DocSaver::Report(PdDocument& doc, const std::vector<int>& dropped)
{
    if (dropped.empty()) return;
    std::string block = "==============================\nSaved without damaged objects:";
    for (int number : dropped) block += " " + std::to_string(number);
    ExceptionLog::Write((block + "\n").c_str());
    CoreRuntime::Get().Notifications().Broadcast<CosDocDidRepairProc>(kCosDocDidRepair, doc.CosHandle(),
                                                                      kCosDocFileError, ASBool{0});
}

}  // namespace vx::core
