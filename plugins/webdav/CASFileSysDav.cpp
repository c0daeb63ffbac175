/*
 * Implements a host file system in which an open WebDAV document is a local working copy: opening
 * downloads it, reads, writes and seeks touch only the copy, and a flush uploads it. A path name
 * holds the URL and the copy's path, while the registry behind WebDavDocuments keeps the
 * document's lock, server version and state. Server work runs as jobs under a progress dialog;
 * they exchange values through WebDavJobData, which the callers copy back into the record.
 * FillDavFileSysRecord hands the procedures to the host.
 */
#include "CASFileSysDav.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <filesystem>
#include <string>
#include <utility>

#include <wx/app.h>

#include "CQzProgressBarCtrl.h"
#include "DavFile.h"
#include "DavSignIn.h"
#include "DavAddress.h"
#include "FullIO.h"
#include "NativePath.h"
#include "Registry/QzPreferenceText.h"
#include "Utf8.h"
#include "Converters/CCT2ASText.h"
#include "Utilities/QzGuard.h"
#include "VxErrors.h"
#include "WebDavErrors.h"
#include "WebDavJobData.h"
#include "WebDavModuleScope.h"
#include "WebDavStringIds.h"
#include "WebDavStrings.h"
#include "WebDavSupport.h"
#include "WebDavTable.h"
#include "tables/ASExtraTable.h"
#include "tables/ASTable.h"
#include "tables/ZevaDoriEntries.h"

namespace {

constexpr const char kSource[] = "CASFileSysDav.cpp";
constexpr ASErrorCode kUrlBlocked = 10;
// FileErrorCode puts errno into the low 16 bits, so the base codes leave them zero.
constexpr ASErrorCode kFileError = 0x400D0000;
constexpr ASErrorCode kFlushError = 0x40000000;

// Reads errno at the moment of the call, so nothing that may change errno should come between the
// failing call and this one. ENOENT is 2 on Linux, which makes kFileError 0x400D0002.
ASErrorCode FileErrorCode(ASErrorCode base) { return base | static_cast<ASErrorCode>(errno & 0xFFFF); }

// This file's reports and raises, under its source name.
ASErrorCode Report(const char* message, ASErrorCode code, int line)
{
    // Gives the code back, so a caller can report and return it in one statement.
    return ReportWebDavMessage(message, code, 0, kSource, line);
}

[[noreturn]] void Raise(const char* message, ASErrorCode code, int line, const char* function)
{
    // Does not return, and callers rely on that: CheckedFile, for one, dereferences the file right
    // after its checks.
    RaiseWebDavMessage(message, code, 0, kSource, line, function);
}

Atom AtomOf(const char* name) { return QZ_CALL(gCoreHFT, Core_AtomFromString)(name); }

// The host's opaque handle is the address of the object itself, so these casts hold only for
// handles made by this file system.
DavPathName* PathOf(ASPathName pathName) { return reinterpret_cast<DavPathName*>(pathName); }
ASPathName HandleOf(DavPathName* path) { return reinterpret_cast<ASPathName>(path); }
DavFile* FileOf(MDFile file) { return reinterpret_cast<DavFile*>(file); }

// The argument and handle checks every procedure on an open file begins with.
DavFile& CheckedFile(MDFile file, bool argumentsGiven, const char* argumentMessage, const char* handleMessage,
                     const char* function, int line = __builtin_LINE())
{
    // The default argument __builtin_LINE() is evaluated where the function is called, so an error
    // names the procedure's line and not this helper's. A handle of -1 marks a file whose close
    // has begun.
    if (!file || !argumentsGiven) Raise(argumentMessage, kVxErrBadParameter, line, function);
    if (FileOf(file)->handle == -1) Raise(handleMessage, kVxErrBadParameter, line, function);
    return *FileOf(file);
}

// The document's file name: the last part of its URL, its escapes read ("q%3Fx.pdf" is "q?x.pdf")
// unless that would make a name that is no plain file name.
std::wstring FileNameOf(const DavPathName& path)
{
    const std::wstring url = path.urlSrc.GetPath();
    // Either separator ends the folder part; without one the whole URL path text counts as the
    // name.
    const size_t cut = url.find_last_of(L"/\\");
    const std::wstring part = cut == std::wstring::npos ? url : url.substr(cut + 1);
    const std::wstring name = DavAddress::Unescaped(part);
    // Tested after the escapes are read: "a%2Fb.pdf" would become "a/b.pdf", which is no single
    // name, so the escaped form is kept. U+FFFD is the character that replaces undecodable bytes,
    // so a name holding it is refused too.
    const bool plain = std::none_of(name.begin(), name.end(), [](wchar_t c) {
        return c == L'/' || c == L'\\' || std::iswcntrl(static_cast<wint_t>(c)) || c == 0xFFFD;
    });
    return plain ? name : part;
}

// Runs the job under a progress dialog of that title; the main window is disabled meanwhile.
void RunJob(CQzProgressBarCtrl& progress, const wchar_t* title, CQzProgressBarCtrl::JobProc job, WebDavJobData& data)
{
    // One progress object may run several jobs in turn: the first creates the dialog, and later
    // ones only change its title.
    if (!progress.Dialog()) progress.Create(title, kProgressModeAnimation, L"", nullptr);
    else progress.Dialog()->SetTitle(title);
    progress.SetJob(job, &data);
    progress.Run();
}

// A job on the document's record: its lock, capabilities and state.
WebDavJobData RecordJobData(const _t_ASMDFileRegRec& record)
{
    // The job works on copies of the record's values, and its changes reach the record only when
    // the caller writes them back. The pathname is a pointer to the record itself, so this data
    // must not be used once the record is gone.
    WebDavJobData data;
    data.pathname = &record;
    data.fileHandle = record.fileHandle;
    data.capabilities = record.capabilities;
    data.locktoken = record.lockToken;
    data.lockOwner = record.lockOwner;
    data.readOnly = record.readOnly;
    data.state = record.infoBarState;
    data.version = record.version;
    return data;
}

// Releases the lock the job data holds; the unlock job has no working copy.
ASErrorCode Unlock(CQzProgressBarCtrl& progress, WebDavJobData unlock)
{
    // The data was passed by value, so the caller's file handle is untouched.
    unlock.fileHandle = -1;
    RunJob(progress, L"Unlock file ...", &WebDavUnlockFile, unlock);
    return unlock.result;
}

// --- path names ---

ASPathName CreatePathNameProc(Atom pathType, const void* pathSpec, const void*)
{
    const bool wide = pathType == AtomOf("Wstring");
    if (!pathSpec || (!wide && pathType != AtomOf("Cstring")))
        Raise("ASFileSysDavCreatePathNameProc: Type of path is another that Cstring/Wstring or pathSpec is NULL.",
              kVxErrBadParameter, __LINE__, __func__);
    auto* path = new (std::nothrow) DavPathName;
    if (!path) Raise("ASFileSysDavCreatePathNameProc: Cannot create new ASPathName.", kVxErrNoMemory, __LINE__, __func__);
    const std::wstring url = wide ? std::wstring(static_cast<const wchar_t*>(pathSpec))
                                  : vx::Utf8::ToWide(static_cast<const char*>(pathSpec), vx::Utf8Policy::Replace);
    try {
        // What DavSignIn leaves of the address, not the text as given, is normalised and stored as
        // the document's URL.
        path->urlSrc.Assign(DavAddress::Normal(DavSignIn::TakeFromAddress(url)).c_str());
        // Later procedures find the document's record by this path name, so it is registered
        // before the host receives it.
        WebDavDocuments().Register(*path);
    } catch (...) {
        // Until it is returned the path name belongs to nobody else, so an error on the way must
        // free it here.
        delete path;
        throw;
    }
    return HandleOf(path);
}

ASPathName CopyPathNameProc(ASPathName pathName)
{
    if (!pathName) Raise("ASFileSysDavCopyPathNameProc: pathName is NULL.", kVxErrBadParameter, __LINE__, __func__);
    // Only the object is copied and nothing is registered: the copy depends on the record made for
    // the first path name.
    auto* copy = new (std::nothrow) DavPathName(*PathOf(pathName));
    if (!copy) Raise("ASFileSysDavCopyPathNameProc: Cannot create new ASPathName.", kVxErrNoMemory, __LINE__, __func__);
    return HandleOf(copy);
}

void DisposePathNameProc(ASPathName pathName)
{
    if (!pathName) Raise("ASFileSysDavDisposePathNameProc: pathName is NULL.", kVxErrBadParameter, __LINE__, __func__);
    // Frees the path name alone. The document's record has its own life and goes when a close
    // removes it.
    delete PathOf(pathName);
}

Atom GetFileSysNameProc() { return AtomOf("ASFileSysDav"); }

ASPathName AcquireFileSysPathProc(ASPathName pathName, ASFileSys target)
{
    if (!pathName)
        Raise("ASFileSysDavAcquireFileSysPathProc: pathName is NULL.", kVxErrBadParameter, __LINE__, __func__);
    // Without a target the host's default file system is used. The target builds a path name of
    // its own from the URL, to be disposed of by that file system.
    ASFileSys fileSys = target ? target : QZ_CALL(gASHFT, AS_GetDefaultFileSys)();
    if (!fileSys || !fileSys->createPathName)
        Raise("ASFileSysDavAcquireFileSysPathProc: createPathName proc is NULL.", kVxErrNoFileSysProc, __LINE__,
              __func__);
    return fileSys->createPathName(AtomOf("Wstring"), PathOf(pathName)->urlSrc.GetPath(), nullptr);
}

// The working copy's path as UTF-8 ("Cstring") or wide text ("Wstring").
ASErrorCode AcquirePlatformPathProc(ASPathName pathName, Atom platformType, ASPlatformPath* platformPath)
{
    const bool wide = platformType == AtomOf("Wstring");
    if (!pathName || !platformPath || (!wide && platformType != AtomOf("Cstring")))
        Raise("ASFileSysDavAcquirePlatformPathProc: Type of platform path is another that Cstring, path is NULL or "
              "platformPath is NULL.",
              kVxErrBadParameter, __LINE__, __func__);
    const std::wstring copy = PathOf(pathName)->tempDest.GetPath();
    const std::string utf8 = vx::Utf8::FromWide(copy, vx::Utf8Policy::Replace);
    // Both forms are measured whichever one was asked for: a path can fit as wide characters and
    // be too long as UTF-8, where "é" takes two bytes.
    if (copy.empty() || copy.size() >= kQzMaxPath || utf8.size() >= kQzMaxPath)
        Raise("ASFileSysDavAcquirePlatformPathProc: Cannot get platform path from path.", kVxErrGeneral, __LINE__,
              __func__);
    // The terminator is counted: "a.pdf" needs 6 bytes as UTF-8 and 24 as wide text where wchar_t
    // has 4 bytes.
    const size_t bytes = wide ? (copy.size() + 1) * sizeof(wchar_t) : utf8.size() + 1;
    // Comes from calloc because ReleasePlatformPathProc gives it back with free.
    void* block = std::calloc(1, bytes);
    if (!block)
        Raise("ASFileSysDavAcquirePlatformPathProc: Cannot create new ASPlatformPath.", kVxErrNoMemory, __LINE__,
              __func__);
    std::memcpy(block, wide ? static_cast<const void*>(copy.c_str()) : utf8.c_str(), bytes);
    *platformPath = static_cast<ASPlatformPath>(block);
    return 0;
}

void ReleasePlatformPathProc(ASPlatformPath platformPath)
{
    if (!platformPath)
        Raise("ASFileSysDavReleasePlatformPathProc: platformPath is NULL.", kVxErrBadParameter, __LINE__, __func__);
    std::free(platformPath);
}

const _t_ASMDFileRegRec& RegisteredRecord(ASPathName pathName, const char* message, const char* function,
                                          int line = __builtin_LINE())
{
    // The reference returned points into the registry, so it should not be held across a call that
    // adds or removes records.
    const _t_ASMDFileRegRec* record = WebDavDocuments().Lookup(*PathOf(pathName));
    if (!record) Raise(message, kVxErrBadParameter, line, function);
    return *record;
}

char* DisplayStringFromPathProc(ASPathName pathName)
{
    if (!pathName)
        Raise("ASFileSysDavDisplayStringFromPathProc: pathName is NULL.", kVxErrBadParameter, __LINE__, __func__);
    const _t_ASMDFileRegRec& record =
        RegisteredRecord(pathName, "ASFileSysDavDisplayStringFromPathProc: registered file handle is invalid.", __func__);
    std::string url;
    // Strict encoding fails where Replace would substitute a character, so the address shown is
    // exact or the call raises.
    if (record.urlSrc.IsEmpty() || !vx::Utf8::Encode(record.urlSrc.GetPath(), vx::Utf8Policy::Strict, url))
        Raise("ASFileSysDavDisplayStringFromPathProc: Cannot get path as Cstring.", kVxErrGeneral, __LINE__, __func__);
    // The string passes to the caller, so it comes from the host's allocator and not from this
    // module's own.
    auto* text = static_cast<char*>(QZ_CALL(gASHFT, AS_MemAlloc)(url.size() + 1));
    if (!text) Raise("ASFileSysDavDisplayStringFromPathProc: Cannot get path as Cstring.", kVxErrNoMemory, __LINE__, __func__);
    std::memcpy(text, url.c_str(), url.size() + 1);
    return text;
}

ASErrorCode DisplayASTextFromPathProc(ASPathName pathName, ASText text)
{
    if (!pathName || !text)
        Raise("ASFileSysDavDisplayASTextFromPathProc: path or displayText is NULL.", kVxErrBadParameter, __LINE__,
              __func__);
    const _t_ASMDFileRegRec& record =
        RegisteredRecord(pathName, "ASFileSysDavDisplayASTextFromPathProc: registered file handle is invalid.", __func__);
    if (record.urlSrc.IsEmpty())
        Raise("ASFileSysDavDisplayASTextFromPathProc: Cannot get path as Wstring.", kVxErrGeneral, __LINE__, __func__);
    QZ_CALL(gASExtraHFT, ASExtra_TextSetUnicode)(text, record.urlSrc.GetPath());
    return 0;
}

ASErrorCode GetNameProc(ASPathName pathName, char* name, ASInt32 maxLength)
{
    if (!pathName || !name || maxLength < 0)
        Raise("ASFileSysDavGetNameProc: pathName or name is NULL or maxLength is negative.", kVxErrBadParameter,
              __LINE__, __func__);
    const std::string file = vx::Utf8::FromWide(FileNameOf(*PathOf(pathName)), vx::Utf8Policy::Replace);
    if (file.empty()) Raise("ASFileSysDavGetNameProc: Cannot get file name.", kVxErrGeneral, __LINE__, __func__);
    // Cut to maxLength bytes, always terminated inside the buffer.
    if (maxLength == 0) return 0;
    // One byte is left for the terminator: with maxLength 5, "name.pdf" is cut to "name".
    const size_t kept = std::min(file.size(), static_cast<size_t>(maxLength) - 1);
    std::memcpy(name, file.c_str(), kept);
    name[kept] = 0;
    return 0;
}

ASErrorCode GetNameAsASTextProc(ASPathName pathName, ASText name)
{
    if (!pathName || !name)
        Raise("ASFileSysDavGetNameAsASTextProc: pathName or name is NULL.", kVxErrBadParameter, __LINE__, __func__);
    const std::wstring file = FileNameOf(*PathOf(pathName));
    if (file.empty()) Raise("ASFileSysDavGetNameAsASTextProc: Cannot get file name.", kVxErrGeneral, __LINE__, __func__);
    QZ_CALL(gASExtraHFT, ASExtra_TextSetUnicode)(name, file.c_str());
    return 0;
}

// Where a key's path starts: after the scheme and the host, which name the same place in any case.
size_t PathStart(const std::wstring& key)
{
    const size_t host = key.find(L"//");
    if (host == std::wstring::npos) return 0;
    const size_t path = key.find(L'/', host + 2);
    return path == std::wstring::npos ? key.size() : path;
}

bool SameWithoutCase(const std::wstring& a, const std::wstring& b)
{
    // With both ends given, std::equal also compares the lengths, so a prefix does not match the
    // longer text.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](wchar_t x, wchar_t y) { return std::towlower(x) == std::towlower(y); });
}

// The same document: the same key. A server may tell paths apart by case, so the path keeps it.
ASBool IsSameFileProc(ASInt32, ASPathName pathName, ASPathName other)
{
    if (!pathName || !other)
        Raise("ASFileSysDavIsSameFileProc: pathName or newPathName is NULL.", kVxErrBadParameter, __LINE__, __func__);
    const std::wstring first = PathOf(pathName)->key.GetPath(), second = PathOf(other)->key.GetPath();
    const size_t firstPath = PathStart(first), secondPath = PathStart(second);
    return SameWithoutCase(first.substr(0, firstPath), second.substr(0, secondPath)) &&
           first.compare(firstPath, std::wstring::npos, second, secondPath) == 0;
}

// Whether the open document can be saved where it is: the host offers another place when not.
ASErrorCode GetItemPropsProc(ASPathName pathName, ASFileSysItemPropsRec* props)
{
    // The size has to match before any field is written, since a caller with another layout of
    // this record would get values in the wrong places.
    if (!pathName || !props || props->size != sizeof(ASFileSysItemPropsRec))
        Raise("ASFileSysDavGetItemPropsProc: pathName or props is NULL.", kVxErrBadParameter, __LINE__, __func__);
    const _t_ASMDFileRegRec* record = WebDavDocuments().Lookup(*PathOf(pathName));
    // Lock and access are known only after an open, so for a document that is not open the answer
    // is an error code and props stays untouched.
    if (!record || record->fileHandle == -1)
        return Report("ASFileSysDavGetItemPropsProc: registered file handle is invalid.", kVxErrBadParameter, __LINE__);
    props->isThere = 1;
    props->type = kASFileSysFile;
    // The record holds a reason; for the host only its being non-zero counts.
    props->isReadOnly = record->readOnly != 0;
    return 0;
}

// --- open and close ---

// The record of the path name; one that a close forgot (the write of a first save to the URL)
// is made again, with a new working copy.
_t_ASMDFileRegRec* OpenRecord(DavPathName& path)
{
    if (_t_ASMDFileRegRec* record = WebDavDocuments().Lookup(path)) return record;
    WebDavDocuments().Register(path);
    // Looked up a second time because Register's outcome is not passed on; null remains possible
    // and OpenProc checks for it.
    return WebDavDocuments().Lookup(path);
}

// Runs the open's jobs; on failure the lock they took goes again. A document a first save just
// wrote is only fetched: the server was checked and the user asked for it.
ASErrorCode RunOpenJobs(ASUns16 mode, bool handedOver, WebDavJobData& data)
{
    CQzProgressBarCtrl progress;
    // A create only prepares the server side and downloads nothing, so the working copy stays
    // empty for the host to write.
    if (mode & kASFileCreate) {
        RunJob(progress, L"Prepare for Save As ...", &WebDavInitForSaveAs, data);
    } else {
        if (!handedOver) RunJob(progress, L"Prepare for Open ...", &WebDavInitForOpen, data);
        // Downloads only after a preparation that succeeded, or after none when the document was
        // handed over.
        if (data.result == 0) RunJob(progress, L"Download file ...", &WebDavGetFile, data);
    }
    // A failed open leaves no file whose close could release the lock later, so it is released
    // now. This covers a lock that came with a handed-over document too. The token is dropped so
    // that nobody takes it for a lock still held.
    if (data.result != 0 && data.locktoken) {
        Unlock(progress, data);
        data.locktoken.reset();
    }
    return data.result;
}

// A document already open: emptied and fetched again, its copy would change under it and its lock
// be lost. A second reader reads that copy as it is; a writer is refused.
ASErrorCode OpenSharedCopy(const _t_ASMDFileRegRec& record, ASUns16 mode, MDFile* file)
{
    // Refused before any descriptor is made or the copy is touched.
    if (mode & (kASFileWrite | kASFileCreate))
        return Report("ASFileSysDavOpenProc: Cannot open file.", kVxErrSharingViolation, __LINE__);
    CQzFilePath copy = record.tempDest;
    // A descriptor of its own has its own position, so the two readers do not move each other
    // about.
    const int handle = open(copy.GetAnsiPath(), O_RDONLY | O_CLOEXEC);
    if (handle == -1) return Report("ASFileSysDavOpenProc: Cannot open file.", FileErrorCode(kFileError), __LINE__);
    *file = reinterpret_cast<MDFile>(new DavFile{handle, record, false, true});
    return 0;
}

ASErrorCode OpenProc(ASPathName pathName, ASUns16 mode, MDFile* file)
{
    if (!pathName || !file) Raise("ASFileSysDavOpenProc: pathName or fP is NULL.", kVxErrBadParameter, __LINE__, __func__);
    DavPathName& path = *PathOf(pathName);
    _t_ASMDFileRegRec* record = OpenRecord(path);
    if (!record) Raise("ASFileSysDavOpenProc: registered file handle is invalid.", kVxErrBadParameter, __LINE__, __func__);
    // Has to come before the open below, whose O_TRUNC would empty the copy in use.
    if (record->fileHandle != -1) return OpenSharedCopy(*record, mode, file);
    // The exchange clears the mark in every case, so a handover serves one open at most and the
    // idle clean-up no longer finds it. A create does not make use of it.
    const bool handedOver = std::exchange(record->handedOver, false) && !(mode & kASFileCreate);
    if (!handedOver && !WebDavUrlAllowed(record->urlSrc.GetPath())) return Report("ASFileSysDavOpenProc: URL Blocked.", kUrlBlocked, __LINE__);
    // Mode 0600 keeps the copy to its owner. O_TRUNC removes what an earlier use left, so the
    // download starts from an empty file.
    const int handle = open(path.tempDest.GetAnsiPath(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (handle == -1) return Report("ASFileSysDavOpenProc: Cannot open file.", FileErrorCode(kFileError), __LINE__);
    // A handed-over document brings its lock, capabilities and state along; otherwise the jobs
    // fill in data that starts empty.
    WebDavJobData data = handedOver ? RecordJobData(*record) : WebDavJobData{};
    // Set to the host's path name in both cases, since the record may move during the jobs and a
    // pointer to it would go stale.
    data.pathname = &path;
    data.fileHandle = handle;
    // The record has not been touched yet: its handle is still -1, so after a failure the document
    // simply counts as not open.
    if (const ASErrorCode failed = RunOpenJobs(mode, handedOver, data)) {
        close(handle);
        return failed;
    }
    // The record may have moved while the jobs ran: it is found again.
    record = WebDavDocuments().Lookup(path);
    if (!record) {
        close(handle);
        // With the record gone, this data holds the last knowledge of the lock; not released here,
        // it would stay on the server.
        if (data.locktoken) {
            CQzProgressBarCtrl progress;
            Unlock(progress, data);
        }
        return Report("ASFileSysDavOpenProc: registered file handle is invalid.", kVxErrBadParameter, __LINE__);
    }
    // From here on the document counts as open: a second open of it goes to OpenSharedCopy.
    record->fileHandle = handle;
    record->capabilities = data.capabilities;
    record->lockToken = data.locktoken;
    record->lockOwner = data.lockOwner;
    record->readOnly = data.readOnly;
    record->infoBarState = data.state;
    record->version = data.version;
    auto* opened = new DavFile{handle, path, false};
    // CloseProc looks at this to decide whether the document is handed over to a following open.
    opened->created = (mode & kASFileCreate) != 0;
    *file = reinterpret_cast<MDFile>(opened);
    return 0;
}

_t_ASMDFileRegRec& FileRecord(const DavFile& file, const char* message, const char* function,
                              int line = __builtin_LINE())
{
    _t_ASMDFileRegRec* record = WebDavDocuments().Lookup(file.path);
    if (!record) Raise(message, kVxErrBadParameter, line, function);
    return *record;
}

// After a failed upload: the working copy as it was sent, kept aside (the core may cut it back).
void KeepUnsentBytes(DavFile& file)
{
    // The file aside is made at the first failed upload and used again by later ones, so it holds
    // the bytes of the latest attempt.
    if (file.unsentCopy.empty()) {
        CQzFilePath aside;
        if (!aside.MakeTempPath(1)) return;
        file.unsentCopy = aside.GetAnsiPath();
    }
    CQzFilePath copy = file.path.tempDest;
    const int source = open(copy.GetAnsiPath(), O_RDONLY | O_CLOEXEC);
    // No O_CREAT: the file must already stand at this name. O_TRUNC drops the previous attempt,
    // which may have been longer.
    const int target = source == -1 ? -1 : open(file.unsentCopy.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    char buffer[64 * 1024];
    // Counts as kept only after fsync, so write errors that show up late are noticed as well.
    const bool kept = target != -1 && vx::FullIO::Copy(source, target, buffer, sizeof buffer) && fsync(target) == 0;
    if (target != -1) close(target);
    if (source != -1) close(source);
    if (kept) return;
    Report("ASFileSysDavFlushProc: Cannot keep the bytes not sent.", FileErrorCode(kFileError), __LINE__);
    // A partial copy is worse than none: it is removed, and the empty name tells
    // PutBackUnsentBytes that there is nothing to restore.
    unlink(file.unsentCopy.c_str());
    file.unsentCopy.clear();
}

// At close: the working copy holds what the user last saved, whatever the core cut off it since.
void PutBackUnsentBytes(DavFile& file)
{
    if (file.unsentCopy.empty()) return;
    CQzFilePath copy = file.path.tempDest;
    // When all was uploaded the test stops at its first part and the file aside is just deleted.
    // With changes unsent, the rename puts it in the working copy's place in one step.
    if (!file.notUploaded || rename(file.unsentCopy.c_str(), copy.GetAnsiPath()) != 0) unlink(file.unsentCopy.c_str());
    file.unsentCopy.clear();
}

void AlertNote(const std::wstring& text)
{
    // A failing alert must not end the close half way: after TellLockKept, CloseProc still has a
    // record to remove and a file object to free.
    QZ_LOG_AND_GO_ON(kSource, "ASFileSysDavCloseProc", [&] {
        const CCT2ASText message(text.c_str());
        QZ_CALL(gZevaDoriHFT, AVAlertNoteW_Internal)(message.Get());
    });
}

// Where the user keeps files: the Documents folder, else the home folder; empty without either.
std::filesystem::path UsersFolder()
{
    std::error_code error;
    const char* home = std::getenv("HOME");
    // A missing HOME becomes an empty text, which the loop skips. The overload with an error code
    // reports a folder that cannot be examined as no folder instead of throwing.
    for (const std::wstring& folder : {QzDocumentsFolder(), vx::NativePath::FromBytes(home ? home : "")})
        if (!folder.empty() && std::filesystem::is_directory(vx::NativePath::ToPath(folder), error))
            return vx::NativePath::ToPath(folder);
    return {};
}

// A new file of the document's name in the folder, never one that is there: "name.pdf", else
// "name (2).pdf" and on. Its descriptor, or -1.
int CreateNamedFile(const std::filesystem::path& folder, const DavPathName& path, std::filesystem::path& made)
{
    constexpr int kMaxTries = 100;
    std::wstring stem = FileNameOf(path);
    // The ending is taken off in any case so that the number goes before it: "Plan.PDF" gives
    // "Plan.pdf" and then "Plan (2).pdf".
    if (stem.size() >= 4 && SameWithoutCase(stem.substr(stem.size() - 4), L".pdf")) stem.resize(stem.size() - 4);
    // A leading dot would hide the file from the user, and an empty stem would leave only the
    // ending: ".pdf" becomes "Document.pdf" and ".notes.pdf" becomes "Document.notes.pdf".
    if (stem.empty() || stem.starts_with(L".")) stem = L"Document" + stem;
    for (int number = 1; number <= kMaxTries; ++number) {
        const std::wstring name = number == 1 ? stem + L".pdf" : stem + L" (" + std::to_wstring(number) + L").pdf";
        made = folder / vx::NativePath::ToPath(name);
        // O_EXCL makes the check and the creation one step and does not follow a link at that
        // name.
        const int fd = open(made.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        // Only a taken name leads to the next number; any other error, such as a folder without
        // write permission, would be the same for every name.
        if (fd != -1 || errno != EEXIST) return fd;
    }
    return -1;
}

// The changes that did not reach the server go where the user keeps files, under the document's
// name; the file that holds them, or empty when they stay in the working copy.
std::wstring KeepWithTheUsersFiles(const DavFile& file)
{
    const std::filesystem::path folder = UsersFolder();
    if (folder.empty()) return {};
    std::filesystem::path made;
    const int target = CreateNamedFile(folder, file.path, made);
    if (target == -1) return {};
    CQzFilePath copy = file.path.tempDest;
    const int source = open(copy.GetAnsiPath(), O_RDONLY | O_CLOEXEC);
    char buffer[64 * 1024];
    const bool kept = source != -1 && vx::FullIO::Copy(source, target, buffer, sizeof buffer) && fsync(target) == 0;
    if (source != -1) close(source);
    // The close comes first in the test, so the descriptor is freed even after a failed copy; its
    // own failure counts because a write error may surface only there.
    if (close(target) == 0 && kept) return vx::NativePath::FromPath(made);
    // The user must not be pointed to an incomplete document, so the new file goes again.
    unlink(made.c_str());
    return {};
}

// The changes that did not reach the server are kept; the user learns in which file.
void KeepUnsentChanges(const DavFile& file)
{
    const std::wstring kept = KeepWithTheUsersFiles(file);
    // The second argument is true when no other file holds the changes; the message then names the
    // working copy as their place.
    WebDavDocuments().Remove(file.path, kept.empty());
    // file.path is the file object's own path name, so it can still be read after the record was
    // removed.
    AlertNote(WebDavFormatString(WebDavStringIds::kChangesKept, kept.empty() ? file.path.tempDest.GetPath() : kept));
}

// The server may keep the document locked: the user learns so, and why the lock was not released.
void TellLockKept(ASErrorCode cause)
{
    // Starts all zero, so when no text can be fetched the message goes out without a reason.
    char reason[1024] = {};
    QZ_LOG_AND_GO_ON(kSource, "ASFileSysDavCloseProc",
                     [&] { QZ_CALL(gASHFT, AS_GetErrorString)(cause, reason, sizeof reason); });
    std::wstring text = WebDavLoadString(WebDavStringIds::kLockNotReleased);
    if (*reason) text += L"\n" + vx::Utf8::ToWide(reason, vx::Utf8Policy::Replace);
    AlertNote(text);
}

// A document a first save wrote but no open took over (a copy was written) gives its lock back
// and is forgotten.
void ReleaseUnclaimedDocuments()
{
    // The event loop may call this directly, not through InModule, so it makes the plug-in's
    // resources current itself.
    WebDavModuleScope scope;
    // The search starts anew each time because Remove changes the registry. Each pass removes the
    // record it found, whether or not its lock could be released, so the loop ends.
    for (_t_ASMDFileRegRec* record; (record = WebDavDocuments().FindHandedOver());) {
        if (record->lockToken) {
            CQzProgressBarCtrl progress;
            if (const ASErrorCode unlocked = Unlock(progress, RecordJobData(*record))) TellLockKept(unlocked);
        }
        WebDavDocuments().Remove(*record);
    }
}

// The lock and the user's answers wait for the open for reading that follows in the same save;
// when the program is idle again, what none took goes.
void HandOver(_t_ASMDFileRegRec& record)
{
    record.handedOver = true;
    if (wxTheApp)
        wxTheApp->CallAfter(&ReleaseUnclaimedDocuments);
    else
        ReleaseUnclaimedDocuments();
}

ASErrorCode CloseProc(MDFile file)
{
    DavFile& open = CheckedFile(file, true, "ASFileSysDavCloseProc: f is NULL.",
                                "ASFileSysDavCloseProc: file handle is invalid.", __func__);
    const int handle = open.handle;
    // Set before the close: should a later step raise, another close of this file stops at the
    // check and cannot hit a descriptor number that has been given out again.
    open.handle = -1;
    const ASErrorCode closed = close(handle) == 0 ? 0 : FileErrorCode(kFlushError);
    // A second reader owns neither the lock nor any changes; the record belongs to the first
    // opener and stays as it is.
    if (open.sharesCopy) {
        delete &open;
        return closed ? Report("ASFileSysDavCloseProc: Cannot close file.", closed, __LINE__) : 0;
    }
    _t_ASMDFileRegRec& record = FileRecord(open, "ASFileSysDavCloseProc: registered file handle is invalid.", __func__);
    record.fileHandle = -1;
    ASErrorCode result = closed ? Report("ASFileSysDavCloseProc: Cannot close file.", closed, __LINE__) : 0;
    // A new document that reached the server keeps its record, lock and working copy for the open
    // that follows. One whose changes were not sent takes the ordinary way below.
    if (open.created && !open.notUploaded) {
        delete &open;
        HandOver(record);
        return result;
    }
    // The unlock has to come before the record is removed, because the job data points at the
    // record.
    if (record.lockToken) {
        CQzProgressBarCtrl progress;
        const ASErrorCode unlocked = Unlock(progress, RecordJobData(record));
        if (unlocked) TellLockKept(unlocked);
        // The first failure is the one returned: a close error is not replaced by an unlock error.
        if (!result) result = unlocked;
    }
    // Must come before KeepUnsentChanges, which copies from the working copy.
    PutBackUnsentBytes(open);
    if (open.notUploaded)
        KeepUnsentChanges(open);
    else
        WebDavDocuments().Remove(open.path);
    delete &open;
    return result;
}

ASErrorCode FlushProc(MDFile file)
{
    DavFile& open = CheckedFile(file, true, "ASFileSysDavFlushProc: f is NULL.",
                                "ASFileSysDavFlushProc: file handle is invalid.", __func__);
    _t_ASMDFileRegRec& record = FileRecord(open, "ASFileSysDavFlushProc: registered file handle is invalid.", __func__);
    // A failure here returns before any upload, leaving notUploaded as it was, so a later close
    // still keeps the changes.
    if (fsync(open.handle) != 0)
        return Report("ASFileSysDavFlushProc: Cannot flush data to file.", FileErrorCode(kFlushError), __LINE__);
    WebDavJobData data = RecordJobData(record);
    CQzProgressBarCtrl progress;
    RunJob(progress, L"Upload file ...", &WebDavPutFile, data);
    // Looked up again because the registry may have changed while the job ran; the earlier
    // reference is not used after it.
    _t_ASMDFileRegRec* after = WebDavDocuments().Lookup(open.path);
    if (after) {
        after->infoBarState = data.state;
        after->version = data.version;
        // A server found not to lock is not asked for a lock again.
        after->capabilities = data.capabilities;
    }
    if (data.result == 0) {
        // Cleared before PutBackUnsentBytes, which then deletes the copy aside; with the mark
        // still set it would rename older bytes over the ones just sent.
        open.notUploaded = false;
        PutBackUnsentBytes(open);
    } else {
        KeepUnsentBytes(open);
    }
    return data.result;
}

MDFile ReopenProc(MDFile file, ASUns16, ASErrorCode*)
{
    // The checks are the whole work: mode and error pointer are ignored, and the same file is
    // returned with its position unchanged.
    CheckedFile(file, true, "ASFileSysDavReopenProc: f is NULL.", "ASFileSysDavReopenProc: file handle is invalid.",
                __func__);
    return file;
}

// --- bytes of the working copy ---

ASSize ReadProc(void* buffer, ASSize size, ASSize count, MDFile file, ASErrorCode* error)
{
    DavFile& open = CheckedFile(file, buffer && error && size && count,
                                "ASFileSysDavReadProc: f is NULL or ptr or pError is NULL or size or count isn't positive.",
                                "ASFileSysDavReadProc: file handle is invalid.", __func__);
    // The result counts bytes, not items: size 4 and count 10 ask for 40 bytes and return 40 when
    // all are there. Fewer bytes are no error.
    const ssize_t done = vx::FullIO::Read(open.handle, buffer, size * count);
    if (done < 0) {
        *error = Report("ASFileSysDavReadProc: Cannot read data from file.", FileErrorCode(kFileError), __LINE__);
        return 0;
    }
    return static_cast<ASSize>(done);
}

ASSize WriteProc(const void* buffer, ASSize size, ASSize count, MDFile file, ASErrorCode* error)
{
    // Worked out before the checks because a null buffer is accepted only when there is nothing to
    // write.
    const size_t wanted = size * count;
    DavFile& open = CheckedFile(file, error && (buffer || wanted == 0),
                                "ASFileSysDavWriteProc: f is NULL or ptr or pError is NULL or size or count isn't positive.",
                                "ASFileSysDavWriteProc: file handle is invalid.", __func__);
    if (!vx::FullIO::Write(open.handle, buffer, wanted)) {
        *error = Report("ASFileSysDavWriteProc: Cannot write data to file.", FileErrorCode(kFileError), __LINE__);
        return 0;
    }
    // An empty write changes nothing and leaves the mark alone. The mark makes CloseProc keep the
    // changes unless a flush uploads them first.
    if (wanted) open.notUploaded = true;
    return wanted;
}

ASErrorCode SetPosProc(MDFile file, ASUns32 position)
{
    DavFile& open = CheckedFile(file, true, "ASFileSysDavSetPosProc: f is NULL.",
                                "ASFileSysDavSetPosProc: file handle is invalid.", __func__);
    if (lseek(open.handle, position, SEEK_SET) < 0)
        return Report("ASFileSysDavSetPosProc: Cannot set position in file.", FileErrorCode(kFileError), __LINE__);
    return 0;
}

// A position of the working copy (-1 on failure) as a 32-bit result.
ASErrorCode Measure(MDFile file, ASUns32* out, const char* argumentMessage, const char* handleMessage,
                    const char* failure, const char* function, off_t (*measure)(int handle),
                    int callerLine = __builtin_LINE())
{
    // GetPosProc and GetEofProc share these checks and reports and differ only in the function
    // passed as measure; callerLine keeps their own lines in the messages.
    DavFile& open = CheckedFile(file, out != nullptr, argumentMessage, handleMessage, function, callerLine);
    const off_t at = measure(open.handle);
    if (at < 0) return Report(failure, FileErrorCode(kFileError), callerLine);
    *out = static_cast<ASUns32>(at);
    return 0;
}

off_t CurrentPosition(int handle) { return lseek(handle, 0, SEEK_CUR); }

// The end's offset; the position stays where it was.
off_t EndPosition(int handle)
{
    // The position is noted, moved to the end and put back: at 100 in a file of 500 bytes the
    // result is 500 and the position is 100 again. A failure of any of the three seeks gives -1.
    const off_t at = lseek(handle, 0, SEEK_CUR);
    const off_t end = at < 0 ? -1 : lseek(handle, 0, SEEK_END);
    return end < 0 || lseek(handle, at, SEEK_SET) < 0 ? -1 : end;
}

ASErrorCode GetPosProc(MDFile file, ASUns32* position)
{
    return Measure(file, position, "ASFileSysDavGetPosProc: f is NULL or pos is NULL.",
                   "ASFileSysDavGetPosProc: file handle is invalid.", "ASFileSysDavGetPosProc: Cannot get position in file.",
                   __func__, &CurrentPosition);
}

ASErrorCode GetEofProc(MDFile file, ASUns32* length)
{
    return Measure(file, length, "ASFileSysDavGetEofProc: f is NULL or pos is NULL.",
                   "ASFileSysDavGetEofProc: file handle is invalid.", "ASFileSysDavGetEofProc: Cannot get eof of file.",
                   __func__, &EndPosition);
}

ASErrorCode SetEofProc(MDFile file, ASUns32 length)
{
    DavFile& open = CheckedFile(file, true, "ASFileSysDavSetEofProc: f is NULL.",
                                "ASFileSysDavSetEofProc: file handle is invalid.", __func__);
    // The position goes to the new end explicitly, since ftruncate does not move it.
    if (lseek(open.handle, length, SEEK_SET) < 0)
        return Report("ASFileSysDavSetEofProc: Cannot set position in file.", FileErrorCode(kFileError), __LINE__);
    // A length beyond the present end extends the file with zero bytes.
    if (ftruncate(open.handle, length) != 0)
        return Report("ASFileSysDavSetEofProc: Cannot set eof of file.", FileErrorCode(kFileError), __LINE__);
    // A new length is a change to upload even when no byte was written.
    open.notUploaded = true;
    return 0;
}

// Every procedure runs with the plug-in's resources current.
template <auto Proc>
struct InModule;
// Takes the procedure's result and argument types apart, so that Call has exactly the signature
// its slot in the record expects.
template <class R, class... A, R (*Proc)(A...)>
struct InModule<Proc> {
    static R Call(A... args)
    {
        // Lives until the procedure is done, so the jobs, dialogs and messages within it find the
        // plug-in's resources.
        WebDavModuleScope scope;
        return Proc(args...);
    }
};

}  // namespace

void FillDavFileSysRecord(ASFileSysRec& r)
{
    // Slots not assigned below keep the defaults of ASFileSysRec and nothing left from before.
    r = ASFileSysRec{};
    // Open, close and flush run jobs with dialogs and messages, so they are entered through
    // InModule, as is createPathName further down.
    r.open = &InModule<&OpenProc>::Call;
    r.close = &InModule<&CloseProc>::Call;
    r.flush = &InModule<&FlushProc>::Call;
    r.setPos = &SetPosProc;
    r.getPos = &GetPosProc;
    r.setEof = &SetEofProc;
    r.getEof = &GetEofProc;
    r.read = &ReadProc;
    r.write = &WriteProc;
    r.isSameFile = &IsSameFileProc;
    r.getName = &GetNameProc;
    r.copyPathName = &CopyPathNameProc;
    r.disposePathName = &DisposePathNameProc;
    r.getFileSysName = &GetFileSysNameProc;
    r.createPathName = &InModule<&CreatePathNameProc>::Call;
    r.acquireFileSysPath = &AcquireFileSysPathProc;
    r.getItemProps = &GetItemPropsProc;
    r.displayStringFromPath = &DisplayStringFromPathProc;
    r.reopen = &ReopenProc;
    r.acquirePlatformPath = &AcquirePlatformPathProc;
    r.releasePlatformPath = &ReleasePlatformPathProc;
    r.getNameAsASText = &GetNameAsASTextProc;
    r.displayASTextFromPath = &DisplayASTextFromPathProc;
}
