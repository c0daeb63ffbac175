/*
 * Wraps a file opened through a file system's procedure record and turns the error codes of its
 * read, write and position procedures into raised errors. Open registers each new object in a
 * shared set of live handles, FromHandle checks handles against that set, and closing removes the
 * object before freeing it. Flush and the closing methods return their code instead of raising it.
 */
#include "CoreFile.h"

#include <limits>

#include "CoreErrors.h"
#include "FileSysRegistry.h"
#include "ForeignCall.h"
#include "LiveHandles.h"

namespace {
LiveHandles<CoreFile>& LiveFiles()
{
    static LiveHandles<CoreFile> live;
    return live;
}

void Check(ASErrorCode code)
{
    if (code) CoreErrors::Raise(code);
}
}  // namespace

ASErrorCode CoreFile::Open(ASFileSysRec& fileSys, ASPathName pathName, ASUns16 mode, CoreFile*& file)
{
    if (!pathName) return kVxErrBadParameter;
    auto open = FileSysRegistry::Need(fileSys.open);
    MDFile opened = nullptr;
    ASErrorCode code = ForeignCall::ReturnedCode([&] { return open(pathName, mode, &opened); });
    // A procedure that reports success but gives no file counts as a general error, so later calls
    // have an actual file to work on.
    if (!code && !opened) code = kVxErrGeneral;
    if (code) return code;
    ASPathName copy = nullptr;
    // The object keeps its own copy of the path name, so the caller's may be released after
    // opening; without a copy procedure it stays null and AcquirePathName raises.
    if (fileSys.copyPathName) code = ForeignCall::Run([&] { copy = fileSys.copyPathName(pathName); });
    if (code) {
        // No CoreFile owns the opened file yet, so it must be closed here; the copy's error is the
        // one reported.
        ForeignCall::Run([&] { FileSysRegistry::Need(fileSys.close)(opened); });
        return code;
    }
    file = new CoreFile(fileSys, opened, copy);
    LiveFiles().Add(file);
    return 0;
}

CoreFile::CoreFile(ASFileSysRec& fileSys, MDFile file, ASPathName pathName)
    : m_fileSys(fileSys), m_file(file), m_pathName(pathName)
{
}

CoreFile& CoreFile::FromHandle(ASFile file) { return LiveFiles().Check(file); }

void CoreFile::CloseAll()
{
    // The set is emptied first, so these handles are no longer live while the files are freed.
    // Held files are closed too, and close errors are dropped.
    for (CoreFile* file : LiveFiles().TakeAll()) file->Free();
}

ASPathName CoreFile::AcquirePathName()
{
    if (!m_pathName) CoreErrors::Raise(kVxErrNoFileSysProc);
    return FileSysRegistry::Need(m_fileSys.copyPathName)(m_pathName);
}

size_t CoreFile::Read(void* buffer, size_t count)
{
    ASErrorCode error = 0;
    // With an element size of 1, the count passed and the count returned are both in bytes.
    size_t read = FileSysRegistry::Need(m_fileSys.read)(buffer, 1, count, m_file, &error);
    Check(error);
    return read;
}

size_t CoreFile::Write(const void* buffer, size_t count)
{
    ASErrorCode error = 0;
    size_t written = FileSysRegistry::Need(m_fileSys.write)(buffer, 1, count, m_file, &error);
    Check(error);
    return written;
}

// Guards the 32-bit procedures against silent wrapping: 4294967295 passes, while 4294967296, which
// would become 0, and -1 both raise.
ASUns32 CoreFile::Narrow(int64_t value)
{
    if (value < 0 || value > std::numeric_limits<ASUns32>::max()) CoreErrors::Raise(kVxErrBadParameter);
    return static_cast<ASUns32>(value);
}

void CoreFile::SetPos(int64_t position)
{
    // The 64-bit procedure is preferred when the file system has one; the 32-bit one is the
    // fallback and takes the range check with it.
    if (m_fileSys.setPos64) return Check(m_fileSys.setPos64(m_file, position));
    Check(FileSysRegistry::Need(m_fileSys.setPos)(m_file, Narrow(position)));
}

int64_t CoreFile::GetPos()
{
    int64_t position = 0;
    if (m_fileSys.getPos64) {
        Check(m_fileSys.getPos64(m_file, &position));
        return position;
    }
    ASUns32 narrow = 0;
    Check(FileSysRegistry::Need(m_fileSys.getPos)(m_file, &narrow));
    return narrow;
}

int64_t CoreFile::GetEof()
{
    int64_t length = 0;
    if (m_fileSys.getEof64) {
        Check(m_fileSys.getEof64(m_file, &length));
        return length;
    }
    ASUns32 narrow = 0;
    Check(FileSysRegistry::Need(m_fileSys.getEof)(m_file, &narrow));
    return narrow;
}

void CoreFile::SetEof(int64_t length)
{
    if (m_fileSys.setEof64) return Check(m_fileSys.setEof64(m_file, length));
    Check(FileSysRegistry::Need(m_fileSys.setEof)(m_file, Narrow(length)));
}

ASErrorCode CoreFile::Flush() { return FileSysRegistry::Need(m_fileSys.flush)(m_file); }

ASErrorCode CoreFile::Close()
{
    // A held file stays open and registered when this raises; CloseHeld is the way to close it.
    if (m_held) CoreErrors::Raise(kVxErrBadParameter);
    LiveFiles().Take(this);
    return Free();
}

ASErrorCode CoreFile::CloseHeld()
{
    LiveFiles().Take(this);
    return Free();
}

ASErrorCode CoreFile::Free()
{
    // The code is kept in a local because the object is gone by the time it is returned. A failed
    // close still releases the path name and the object.
    ASErrorCode code = ForeignCall::ReturnedCode([&] { return FileSysRegistry::Need(m_fileSys.close)(m_file); });
    if (m_pathName && m_fileSys.disposePathName)
        ForeignCall::Run([&] { m_fileSys.disposePathName(m_pathName); });
    delete this;
    return code;
}
