/*
 * Checks the arguments of calls on open files and passes them to CoreFile, which works through the
 * file system's record. Opening resolves the file system and gives out a handle; the calls that
 * take a handle turn it back into a CoreFile in OnFile, so a closed one raises before the file
 * system is asked. Negative counts, positions and lengths are refused here, before they can turn
 * into huge unsigned values. Fill puts the functions into the table, which is how callers reach
 * them from outside the unnamed namespace.
 */
#include "ASFileEntries.h"

#include <limits>

#include "errors/CoreErrors.h"
#include "files/CoreFile.h"
#include "files/DefaultFileSys.h"
#include "files/FileSysRegistry.h"
#include "runtime/CoreRuntime.h"
#include "errors/EntryGuard.h"
#include "runtime/TableFill.h"
#include "tables/ASTable.h"

namespace vx::core {

namespace {
// Runs an operation on an open file; whatever the file system throws leaves as a core error.
template <class Operation>
auto OnFile(ASFile file, Operation operation)
{
    // The handle is looked up inside the guard, so a bad handle is reported the same way as a
    // failure of the operation itself.
    return EntryGuard::Run([&] { return operation(CoreFile::FromHandle(file)); });
}

size_t Count(ASInt32 count)
{
    if (count < 0) CoreErrors::Raise(kVxErrBadParameter);
    return static_cast<size_t>(count);
}

ASInt32 Narrow(int64_t value)
{
    // Raises rather than cutting the value down: 2147483647 passes, 2147483648 is an error.
    if (value > std::numeric_limits<ASInt32>::max()) CoreErrors::Raise(kVxErrGeneral);
    return static_cast<ASInt32>(value);
}

// Failures come back in two ways: a null `out` or a mode out of range raises, while a null path
// name is a code returned by CoreFile::Open.
ASErrorCode AS_FileSysOpenFile(ASFileSys fileSys, ASPathName pathName, ASInt32 mode, ASFile* out)
{
    // The mode has to fit the 16 bits CoreFile::Open takes: 65535 passes, 65536 raises.
    if (!out || mode < 0 || mode > std::numeric_limits<ASUns16>::max()) CoreErrors::Raise(kVxErrBadParameter);
    *out = nullptr;
    return EntryGuard::Run([&] {
        CoreFile* file = nullptr;
        ASFileSysRec& record = CoreRuntime::Get().FileSystems().Resolve(fileSys);
        ASErrorCode code = CoreFile::Open(record, pathName, static_cast<ASUns16>(mode), file);
        // Set only on success; after a failure the caller finds the null stored above.
        if (!code) *out = file->Handle();
        return code;
    });
}

// Positions of every file are 64-bit; the name says so for callers that ask for it.
ASErrorCode AS_FileSysOpenFile64(ASFileSys fileSys, ASPathName pathName, ASInt32 mode, ASFile* out)
{
    return AS_FileSysOpenFile(fileSys, pathName, mode, out);
}

ASPathName AS_FileAcquirePathName(ASFile file)
{
    return OnFile(file, [](CoreFile& f) { return f.AcquirePathName(); });
}

ASFileSys AS_FileGetFileSys(ASFile file)
{
    return OnFile(file, [](CoreFile& f) { return f.FileSys(); });
}

void AS_FileGetPathNameAndFileSys(ASFile file, MDFile* fileObject, ASFileSys* fileSys)
{
    OnFile(file, [&](CoreFile& f) {
        // Either pointer may be null when only the other value is wanted. The MDFile still belongs
        // to the open file and ends with it.
        if (fileObject) *fileObject = f.FileObject();
        if (fileSys) *fileSys = f.FileSys();
    });
}

ASInt32 AS_FileRead(ASFile file, char* buffer, ASInt32 count)
{
    // A null buffer is accepted only with a count of 0. A negative count with a buffer passes this
    // test and is refused by Count, after the handle has been checked.
    if (!buffer && count) CoreErrors::Raise(kVxErrBadParameter);
    return OnFile(file, [&](CoreFile& f) { return static_cast<ASInt32>(f.Read(buffer, Count(count))); });
}

ASInt32 AS_FileWrite(ASFile file, const char* buffer, ASInt32 count)
{
    if (!buffer && count) CoreErrors::Raise(kVxErrBadParameter);
    return OnFile(file, [&](CoreFile& f) { return static_cast<ASInt32>(f.Write(buffer, Count(count))); });
}

void AS_FileSetPos64(ASFile file, int64_t position)
{
    if (position < 0) CoreErrors::Raise(kVxErrBadParameter);
    OnFile(file, [&](CoreFile& f) { f.SetPos(position); });
}

// Widening keeps the sign, so a negative position is still refused by AS_FileSetPos64.
void AS_FileSetPos(ASFile file, ASInt32 position) { AS_FileSetPos64(file, position); }

int64_t AS_FileGetPos64(ASFile file)
{
    return OnFile(file, [](CoreFile& f) { return f.GetPos(); });
}

int64_t AS_FileGetEof64(ASFile file)
{
    return OnFile(file, [](CoreFile& f) { return f.GetEof(); });
}

// A file of 3000000000 bytes raises here, being longer than 2147483647; AS_FileGetEof64 gives its
// length.
ASInt32 AS_FileGetEof(ASFile file) { return Narrow(AS_FileGetEof64(file)); }

void AS_FileSetEof64(ASFile file, int64_t length)
{
    if (length < 0) CoreErrors::Raise(kVxErrBadParameter);
    OnFile(file, [&](CoreFile& f) { f.SetEof(length); });
}

ASErrorCode AS_FileFlush(ASFile file)
{
    // The file system's code is returned, not raised; only a missing flush procedure raises.
    return OnFile(file, [](CoreFile& f) { return f.Flush(); });
}

// A held file raises and stays open. Otherwise the handle is dead afterwards even when a nonzero
// code comes back, so a failed close cannot be repeated.
ASErrorCode AS_FileClose(ASFile file)
{
    return OnFile(file, [](CoreFile& f) { return f.Close(); });
}
}  // namespace

void ASFileEntries::Fill(HFT table)
{
    VX_PUT_ENTRY(table, AS_FileSysOpenFile);
    VX_PUT_ENTRY(table, AS_FileSysOpenFile64);
    VX_PUT_ENTRY(table, AS_FileAcquirePathName);
    VX_PUT_ENTRY(table, AS_FileGetFileSys);
    VX_PUT_ENTRY(table, AS_FileGetPathNameAndFileSys);
    VX_PUT_ENTRY(table, AS_FileRead);
    VX_PUT_ENTRY(table, AS_FileWrite);
    VX_PUT_ENTRY(table, AS_FileSetPos);
    VX_PUT_ENTRY(table, AS_FileSetPos64);
    VX_PUT_ENTRY(table, AS_FileGetPos64);
    VX_PUT_ENTRY(table, AS_FileGetEof);
    VX_PUT_ENTRY(table, AS_FileGetEof64);
    VX_PUT_ENTRY(table, AS_FileSetEof64);
    VX_PUT_ENTRY(table, AS_FileFlush);
    VX_PUT_ENTRY(table, AS_FileClose);
}

}  // namespace vx::core
