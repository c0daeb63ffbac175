/*
 * Implements a file-system record over local POSIX files. The constructor fills the record with
 * static procedures, which take no context argument and so find the object through Running; they
 * work only while a core is running. Path names and platform paths are addresses of buffers kept
 * in two live lists, which is how unknown or released ones are caught. Paths are held as wide text
 * and turned into UTF-8 bytes just before the system is asked.
 */
#include "DefaultFileSys.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <filesystem>

#include <sys/stat.h>

#include "runtime/CoreAtoms.h"
#include "errors/CoreErrors.h"
#include "runtime/CoreRuntime.h"
#include "files/PosixFile.h"
#include "files/PosixItem.h"
#include "NativePath.h"
#include "text/CoreTextEntries.h"

namespace vx::core {

namespace {
constexpr size_t kMinimumUnits = 260;

wchar_t* NewPathBuffer(const std::wstring& path)
{
    // The added 1 is for the NUL: a path of 10 characters gets 260 units, one of 300 gets 301.
    size_t units = std::max(kMinimumUnits, path.size() + 1);
    // The parentheses zero the whole buffer, so the text copied below needs no terminator of its
    // own.
    auto* buffer = new wchar_t[units]();
    std::wmemcpy(buffer, path.data(), path.size());
    return buffer;
}

// A block the caller may free with AS_MemFree (the C allocator).
void* CopyToBlock(const void* bytes, size_t size)
{
    void* block = std::malloc(size);
    if (!block) CoreErrors::Raise(kVxErrNoMemory);
    return std::memcpy(block, bytes, size);
}
}  // namespace

DefaultFileSys::DefaultFileSys(CoreAtoms& atoms)
    : m_name(atoms.FromString("ASFileSysDefault")),
      m_wstringType(atoms.FromString("Wstring")),
      m_cstringType(atoms.FromString("Cstring"))
{
    m_record.open = &OpenProc;
    PosixFile::FillProcs(m_record);
    m_record.copyPathName = &CopyPathNameProc;
    m_record.disposePathName = &DisposePathNameProc;
    m_record.getFileSysName = &GetFileSysNameProc;
    m_record.isSameFile = &IsSameFileProc;
    m_record.getName = &GetNameProc;
    m_record.acquireFileSysPath = &AcquireFileSysPathProc;
    m_record.createPathName = &CreatePathNameProc;
    m_record.getItemProps = &GetItemPropsProc;
    m_record.createFolder = &CreateFolderProc;
    m_record.displayStringFromPath = &DisplayStringFromPathProc;
    m_record.acquirePlatformPath = &AcquirePlatformPathProc;
    m_record.releasePlatformPath = &ReleasePlatformPathProc;
    m_record.getNameAsASText = &GetNameAsASTextProc;
    m_record.displayASTextFromPath = &DisplayASTextFromPathProc;
}

// Frees what the program never released. Each list needs its own way: path names come from new[],
// platform paths from malloc.
DefaultFileSys::~DefaultFileSys()
{
    for (wchar_t* buffer : m_pathNames.TakeAll()) delete[] buffer;
    for (_t_ASPlatformPath* platformPath : m_platformPaths.TakeAll()) std::free(platformPath);
}

ASPathName DefaultFileSys::CreatePathName(Atom pathType, const void* pathSpec)
{
    // Types are compared as atoms, so the pointer is read as wide or narrow text purely on the
    // caller's word.
    if (!pathSpec || (pathType != m_wstringType && pathType != m_cstringType)) CoreErrors::Raise(kVxErrBadParameter);
    std::wstring path = pathType == m_wstringType
                            ? std::wstring(static_cast<const wchar_t*>(pathSpec))
                            : vx::NativePath::FromBytes(static_cast<const char*>(pathSpec));
    wchar_t* buffer = NewPathBuffer(path);
    m_pathNames.Add(buffer);
    return reinterpret_cast<ASPathName>(buffer);
}

// Take gives a reference to the first character; its address is the buffer that new[] returned.
void DefaultFileSys::ReleasePathName(ASPathName pathName) { delete[] &m_pathNames.Take(pathName); }

// Reads the buffer anew on each call, up to the first NUL, so a path the program has rewritten in
// place takes effect at once.
std::wstring DefaultFileSys::WidePath(ASPathName pathName) { return &m_pathNames.Check(pathName); }

std::string DefaultFileSys::NativePath(ASPathName pathName)
{
    return vx::NativePath::ToBytes(WidePath(pathName));
}

std::wstring DefaultFileSys::FileName(ASPathName pathName)
{
    std::wstring path = WidePath(pathName);
    // "/a/b.pdf" gives "b.pdf". Without a slash rfind returns npos, which wraps to 0 when 1 is
    // added, so the whole path is kept; a path ending in a slash gives an empty name.
    return path.substr(path.rfind(L'/') + 1);
}

bool DefaultFileSys::IsSameFile(ASPathName pathName, ASPathName other)
{
    std::string a = NativePath(pathName), b = NativePath(other);
    struct stat first, second;
    // Device and inode together identify a file, and stat follows links, so two names of one file
    // match. If either path cannot be examined, the paths themselves are compared below.
    if (stat(a.c_str(), &first) == 0 && stat(b.c_str(), &second) == 0)
        return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
    // A path that cannot be resolved (a folder that may not be searched) names no known file.
    std::error_code failedA, failedB;
    // Resolves the part that exists and tidies the rest, so "/tmp/./x" and "/tmp/x" match even
    // when x is missing. The error_code form reports failure without throwing.
    std::filesystem::path resolvedA = std::filesystem::weakly_canonical(a, failedA);
    std::filesystem::path resolvedB = std::filesystem::weakly_canonical(b, failedB);
    return !failedA && !failedB && resolvedA == resolvedB;
}

DefaultFileSys& DefaultFileSys::Running() { return CoreRuntime::Get().FileSys(); }

ASPathName DefaultFileSys::CreatePathNameProc(Atom pathType, const void* pathSpec, const void*)
{
    return Running().CreatePathName(pathType, pathSpec);
}

// Makes a second buffer from the current text, so later changes to either path name do not reach
// the other.
ASPathName DefaultFileSys::CopyPathNameProc(ASPathName pathName)
{
    DefaultFileSys& fileSys = Running();
    std::wstring path = fileSys.WidePath(pathName);
    return fileSys.CreatePathName(fileSys.m_wstringType, path.c_str());
}

void DefaultFileSys::DisposePathNameProc(ASPathName pathName) { Running().ReleasePathName(pathName); }

Atom DefaultFileSys::GetFileSysNameProc() { return Running().m_name; }

// The flags are ignored.
ASBool DefaultFileSys::IsSameFileProc(ASInt32, ASPathName pathName, ASPathName other)
{
    return Running().IsSameFile(pathName, other);
}

// The buffer always ends with a NUL; a name cut short keeps whole UTF-8 characters.
ASErrorCode DefaultFileSys::GetNameProc(ASPathName pathName, char* name, ASInt32 maxLength)
{
    if (!name || maxLength < 1) CoreErrors::Raise(kVxErrBadParameter);
    std::string utf8 = vx::NativePath::ToBytes(Running().FileName(pathName));
    // One byte is kept for the NUL. With maxLength 3, "añb" (4 bytes) first gives 2, but byte 2 is
    // the second half of "ñ", so the loop steps back to 1 and the result is "a". The shortened
    // name still returns 0.
    size_t placed = std::min(utf8.size(), static_cast<size_t>(maxLength - 1));
    while (placed > 0 && placed < utf8.size() && (utf8[placed] & 0xC0) == 0x80) --placed;
    std::memcpy(name, utf8.data(), placed);
    name[placed] = '\0';
    return 0;
}

// A path name of the target file system (the default one when null) for the same path.
ASPathName DefaultFileSys::AcquireFileSysPathProc(ASPathName pathName, ASFileSys target)
{
    DefaultFileSys& fileSys = Running();
    if (fileSys.IsThis(target)) return CopyPathNameProc(pathName);
    auto& record = *static_cast<ASFileSysRec*>(target);
    // The record is used directly here, without CallProc or FileSysRegistry::Need, so the missing
    // procedure is tested by hand.
    if (!record.createPathName) CoreErrors::Raise(kVxErrNoFileSysProc);
    std::wstring path = fileSys.WidePath(pathName);
    // The text is a local string, so the target has to copy it before returning. The new path name
    // belongs to the target and is released there.
    return record.createPathName(fileSys.m_wstringType, path.c_str(), nullptr);
}

char* DefaultFileSys::DisplayStringFromPathProc(ASPathName pathName)
{
    std::string path = Running().NativePath(pathName);
    // The extra byte takes the NUL along.
    return static_cast<char*>(CopyToBlock(path.c_str(), path.size() + 1));
}

ASErrorCode DefaultFileSys::DisplayASTextFromPathProc(ASPathName pathName, ASText text)
{
    ASExtra_TextSetUnicode(text, Running().WidePath(pathName).c_str());
    return 0;
}

ASErrorCode DefaultFileSys::GetNameAsASTextProc(ASPathName pathName, ASText name)
{
    ASExtra_TextSetUnicode(name, Running().FileName(pathName).c_str());
    return 0;
}

ASErrorCode DefaultFileSys::GetItemPropsProc(ASPathName pathName, ASFileSysItemPropsRec* props)
{
    // The size field is the caller's statement of which record layout it passed; any other size
    // raises before a field is written.
    if (!props || props->size != sizeof(ASFileSysItemPropsRec)) CoreErrors::Raise(kVxErrBadRecord);
    return PosixItem::GetProps(Running().NativePath(pathName), *props);
}

ASErrorCode DefaultFileSys::CreateFolderProc(ASPathName pathName, ASBool withParents)
{
    return PosixItem::CreateFolder(Running().NativePath(pathName), withParents != 0);
}

ASErrorCode DefaultFileSys::OpenProc(ASPathName pathName, ASUns16 mode, MDFile* file)
{
    // Unlike the codes PosixFile::Open returns, a null `file` raises.
    if (!file) CoreErrors::Raise(kVxErrBadParameter);
    return PosixFile::Open(Running().NativePath(pathName), mode, *file);
}

ASErrorCode DefaultFileSys::AcquirePlatformPathProc(ASPathName pathName, Atom platformType,
                                                    ASPlatformPath* platformPath)
{
    DefaultFileSys& fileSys = Running();
    bool wide = platformType == fileSys.m_wstringType;
    // Checked before any allocation, so a refused call leaves no block behind.
    if (!platformPath || (!wide && platformType != fileSys.m_cstringType)) CoreErrors::Raise(kVxErrBadParameter);
    std::wstring widePath = fileSys.WidePath(pathName);
    std::string utf8Path = vx::NativePath::ToBytes(widePath);
    // The wide size is counted in bytes: with a 4-byte wchar_t, 5 characters and the NUL take 24.
    void* text = wide ? CopyToBlock(widePath.c_str(), (widePath.size() + 1) * sizeof(wchar_t))
                      : CopyToBlock(utf8Path.c_str(), utf8Path.size() + 1);
    *platformPath = static_cast<ASPlatformPath>(text);
    // Being listed lets the release procedure recognise the path and the destructor free it if it
    // is never released.
    fileSys.m_platformPaths.Add(*platformPath);
    return 0;
}

void DefaultFileSys::ReleasePlatformPathProc(ASPlatformPath platformPath)
{
    // Taken off the list before it is freed, so a second release raises instead of freeing the
    // block twice.
    std::free(&Running().m_platformPaths.Take(platformPath));
}

}  // namespace vx::core
