/*
 * Opens files through a file system's record and carries out the operations on them with that
 * record's procedures. Open makes the object and enters it in a list of live files, which
 * FromHandle checks and closing takes it out of. Codes reported by the read, write, position and
 * length procedures are raised, while opening, flushing and closing return theirs. Free is the
 * single end of an object, whichever way it is closed.
 */
#include "CoreFile.h"

#include <limits>

#include "errors/CoreErrors.h"
#include "files/FileSysRegistry.h"
#include "errors/ForeignCall.h"
#include "runtime/LiveHandles.h"

namespace vx::core {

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
    // Success without a file object counts as a failure, so m_file is never null.
    if (!code && !opened) code = kVxErrGeneral;
    if (code) return code;
    ASPathName copy = nullptr;
    // Copying is optional: without the procedure the file still opens, and only AcquirePathName
    // raises later.
    if (fileSys.copyPathName) code = ForeignCall::Run([&] { copy = fileSys.copyPathName(pathName); });
    if (code) {
        // The file is already open here, so it is closed again before giving up. The caller gets
        // the copy's code, not that of the close.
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
    // Calls Free directly, so held files are closed too; TakeAll has already emptied the list.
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
    // An element size of 1 makes the result a number of bytes. If an error is reported, it is
    // raised and the count is lost.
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

ASUns32 CoreFile::Narrow32(int64_t value)
{
    // Without this test 5000000000 would wrap to 705032704 and move the file to the wrong place.
    if (value < 0 || value > std::numeric_limits<ASUns32>::max()) CoreErrors::Raise(kVxErrBadParameter);
    return static_cast<ASUns32>(value);
}

// Asks the 64-bit procedure when the file system has it, else the 32-bit one.
template <class Wide, class Narrow>
int64_t CoreFile::Query(Wide wide, Narrow narrow)
{
    int64_t value = 0;
    if (wide) {
        Check(wide(m_file, &value));
        return value;
    }
    // Unsigned, so lengths from 2 GB up to 4 GB stay positive when widened.
    ASUns32 narrowValue = 0;
    Check(FileSysRegistry::Need(narrow)(m_file, &narrowValue));
    return narrowValue;
}

template <class Wide, class Narrow>
void CoreFile::Change(Wide wide, Narrow narrow, int64_t value)
{
    // The 64-bit procedure gets the value unchecked; only the 32-bit one needs the range test.
    if (wide) return Check(wide(m_file, value));
    Check(FileSysRegistry::Need(narrow)(m_file, Narrow32(value)));
}

void CoreFile::SetPos(int64_t position) { Change(m_fileSys.setPos64, m_fileSys.setPos, position); }

int64_t CoreFile::GetPos() { return Query(m_fileSys.getPos64, m_fileSys.getPos); }

int64_t CoreFile::GetEof() { return Query(m_fileSys.getEof64, m_fileSys.getEof); }

void CoreFile::SetEof(int64_t length) { Change(m_fileSys.setEof64, m_fileSys.setEof, length); }

ASErrorCode CoreFile::Flush() { return FileSysRegistry::Need(m_fileSys.flush)(m_file); }

ASErrorCode CoreFile::Close()
{
    // Raises before anything changes, so the holder can go on using the file.
    if (m_held) CoreErrors::Raise(kVxErrBadParameter);
    // The handle is retired first, so it no longer resolves while the file system's close
    // procedure runs.
    LiveFiles().Take(this);
    return Free();
}

ASErrorCode CoreFile::CloseHeld()
{
    // Skips the m_held test, so this is for the holder alone, once it has finished reading.
    LiveFiles().Take(this);
    return Free();
}

ASErrorCode CoreFile::Free()
{
    // A missing close procedure is met inside the call wrapper, so the path name and the object
    // are still freed.
    ASErrorCode code = ForeignCall::ReturnedCode([&] { return FileSysRegistry::Need(m_fileSys.close)(m_file); });
    if (m_pathName && m_fileSys.disposePathName)
        ForeignCall::Run([&] { m_fileSys.disposePathName(m_pathName); });
    // The object is gone from here on; callers may use only the returned code.
    delete this;
    return code;
}

}  // namespace vx::core
