#include "DocSaver.h"

#include <climits>
#include <cstdlib>
#include <mutex>

#include "CoreErrors.h"
#include "CoreFile.h"
#include "CoreRuntime.h"
#include "DefaultFileSys.h"
#include "MuPdfCall.h"
#include "ScratchFile.h"
#include "ScratchFolder.h"
#include "PdDocument.h"
#include "ProgressReport.h"
#include "tables/AVExtraTable.h"
#include "tables/PDModelTable.h"

namespace {
// What PDDocWillSave handlers get: the save flags in the second word.
struct SaveRecord {
    ASUns32 size = sizeof(SaveRecord);
    ASInt32 flags = 0;
};

constexpr ASInt32 kClearedBySave = kPDDocNeedsSave | kPDDocRequiresFullSave | kPDDocIsTemporary;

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
}  // namespace

void DocSaver::Save(PdDocument& doc, ASInt32 flags, ASPathName path, ASFileSys fileSys, ProgressReport::Monitor monitor)
{
    CoreFile* own = doc.File();
    if (!path && !own) CoreErrors::Raise(kVxErrBadParameter);
    ASFileSysRec& target = path ? CoreRuntime::Get().FileSystems().Resolve(fileSys) : OwnFileSys(*own);
    Announced(doc, flags, monitor, [&](ProgressReport& progress) {
        OwnPath ownPath{own ? &OwnFileSys(*own) : nullptr, own ? own->AcquirePathName() : nullptr};
        bool inPlace = !path || IsOwnFile(target, path, own, ownPath.path);
        bool copy = (flags & kPDSaveCopy) != 0;
        bool incremental = inPlace && !copy && !(flags & kPDSaveFull) &&
                           !(doc.Flags().Get() & kPDDocRequiresFullSave) && doc.Flags().CanAddSection();
        // Another file system gets the new bytes through the document's own file, which stays open:
        // opening its path again may make a new working copy under the open one.
        bool overOwnFile = inPlace && !CoreRuntime::Get().FileSys().IsThis(&target);
        ASPathName written = inPlace ? ownPath.path : path;
        if (overOwnFile)
            WriteInto(doc, incremental, *own);
        else
            Write(doc, incremental, target, written);
        progress.Reached(1);
        if (copy) return;
        if (overOwnFile)
            doc.Reopen(*own);
        else
            Reopen(doc, target, written);
        progress.Reached(kSaveSteps);
    });
}

void DocSaver::Reopen(PdDocument& doc, ASFileSysRec& fileSys, ASPathName path)
{
    CoreFile* file = nullptr;
    if (ASErrorCode code = CoreFile::Open(fileSys, path, kASFileRead, file)) CoreErrors::Raise(code);
    doc.Reopen(*file);
}

// The same file under another name (a link, "./") is the document's own file, as its file
// system tells.
bool DocSaver::IsOwnFile(ASFileSysRec& fileSys, ASPathName path, CoreFile* own, ASPathName ownPath)
{
    return ownPath && &fileSys == &OwnFileSys(*own) && fileSys.isSameFile && fileSys.isSameFile(0, path, ownPath);
}

ASFileSysRec& DocSaver::OwnFileSys(CoreFile& own) { return *static_cast<ASFileSysRec*>(own.FileSys()); }

// When MuPDF can no longer add a section, the whole document replaces the file's bytes.
void DocSaver::SaveToFile(PdDocument& doc, ASInt32 flags, CoreFile& file, ProgressReport::Monitor monitor)
{
    Announced(doc, flags, monitor, [&](ProgressReport& progress) {
        WriteInto(doc, doc.Flags().CanAddSection(), file);
        doc.Flags().NoMoreSections();
        progress.Reached(kSaveSteps);
    });
}

// The file holds the bytes the document was read from: a section goes at their end, else the
// whole document replaces them. The bytes are made first, as MuPDF reads the document's file
// while it writes.
void DocSaver::WriteInto(PdDocument& doc, bool incremental, CoreFile& file)
{
    std::string base = incremental ? ReadAll(file) : std::string();
    ScratchFolder folder;
    ScratchFile scratch(folder.Path() + "/document.XXXXXX");
    ScratchFile::Append(scratch.Path(), base);
    Produce(doc, incremental, scratch.Path());
    std::string added = scratch.Bytes().substr(base.size());
    file.SetPos(static_cast<int64_t>(base.size()));
    if (file.Write(added.data(), added.size()) != added.size()) CoreErrors::Raise(kVxErrGeneral);
    file.SetEof(static_cast<int64_t>(base.size() + added.size()));
    if (ASErrorCode code = file.Flush()) CoreErrors::Raise(code);
}

template <class Body>
void DocSaver::Announced(PdDocument& doc, ASInt32 flags, ProgressReport::Monitor monitor, Body&& body)
{
    SaveRecord record;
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

// Incremental only in place: another file gets the whole document.
void DocSaver::Write(PdDocument& doc, bool incremental, ASFileSysRec& fileSys, ASPathName path)
{
    DefaultFileSys& local = CoreRuntime::Get().FileSys();
    if (local.IsThis(&fileSys)) {
        std::string target = Resolved(local.NativePath(path));
        ScratchFile scratch(target + ".XXXXXX");
        if (incremental) ScratchFile::Append(scratch.Path(), ScratchFile::Read(target));
        Produce(doc, incremental, scratch.Path());
        scratch.Replace(target);
        return;
    }
    ScratchFolder folder;
    ScratchFile scratch(folder.Path() + "/document.XXXXXX");
    Produce(doc, false, scratch.Path());
    WriteThrough(fileSys, path, scratch.Bytes());
}

// MuPDF reads back what it wrote when it adds a section, so it writes into a file that already
// holds the bytes the section goes after.
void DocSaver::Produce(PdDocument& doc, bool incremental, const std::string& path)
{
    fz_context* ctx = doc.Context();
    fz_output* out = nullptr;
    ASErrorCode code = MuPdfCall::Run(ctx, [&] {
        out = fz_new_output_with_path(ctx, path.c_str(), 1);
        pdf_write_options options = pdf_default_write_options;
        options.do_incremental = incremental;
        options.do_encrypt = PDF_ENCRYPT_KEEP;
        pdf_write_document(ctx, doc.Pdf(), out, &options);
        fz_close_output(ctx, out);
    });
    fz_drop_output(ctx, out);
    if (code) CoreErrors::Raise(code);
}

std::string DocSaver::ReadAll(CoreFile& file)
{
    int64_t position = file.GetPos();
    std::string bytes(static_cast<size_t>(file.GetEof()), '\0');
    file.SetPos(0);
    size_t read = file.Read(bytes.data(), bytes.size());
    file.SetPos(position);
    if (read != bytes.size()) CoreErrors::Raise(kVxErrDamagedFile);
    return bytes;
}

void DocSaver::WriteThrough(ASFileSysRec& fileSys, ASPathName path, const std::string& bytes)
{
    CoreFile* file = nullptr;
    if (ASErrorCode code = CoreFile::Open(fileSys, path, kASFileWrite | kASFileCreate, file)) CoreErrors::Raise(code);
    size_t written = file->Write(bytes.data(), bytes.size());
    ASErrorCode flushed = file->Flush();
    ASErrorCode closed = file->Close();
    if (written != bytes.size()) CoreErrors::Raise(kVxErrGeneral);
    if (flushed || closed) CoreErrors::Raise(flushed ? flushed : closed);
}
