#pragma once

#include <string>

#include "runtime/LiveHandles.h"
#include "tables/ASFileSysRecord.h"

namespace vx::core {

class CoreAtoms;

// The default file system: local POSIX files, published as a file-system record like any other.
// Its path name is the address of a NUL-terminated wide path in a buffer of at least 260 units,
// which the program may read and rewrite in place.
class DefaultFileSys {
public:
    explicit DefaultFileSys(CoreAtoms& atoms);
    ~DefaultFileSys();
    DefaultFileSys(const DefaultFileSys&) = delete;
    DefaultFileSys& operator=(const DefaultFileSys&) = delete;

    ASFileSys Handle() { return &m_record; }
    // True for the default file system, also when given as null.
    bool IsThis(ASFileSys fileSys) { return !fileSys || fileSys == Handle(); }

    // Path types "Wstring" (const wchar_t*) and "Cstring" (UTF-8 char*).
    ASPathName CreatePathName(Atom pathType, const void* pathSpec);
    // Both raise for a path name this file system did not make or has released.
    void ReleasePathName(ASPathName pathName);
    // The path as the operating system takes it (UTF-8 bytes).
    std::string NativePath(ASPathName pathName);

private:
    static DefaultFileSys& Running();
    static ASPathName CreatePathNameProc(Atom pathType, const void* pathSpec, const void* mustBeZero);
    static ASPathName CopyPathNameProc(ASPathName pathName);
    static void DisposePathNameProc(ASPathName pathName);
    static Atom GetFileSysNameProc();
    static ASBool IsSameFileProc(ASInt32 flags, ASPathName pathName, ASPathName other);
    static ASErrorCode GetNameProc(ASPathName pathName, char* name, ASInt32 maxLength);
    static ASPathName AcquireFileSysPathProc(ASPathName pathName, ASFileSys target);
    static char* DisplayStringFromPathProc(ASPathName pathName);
    static ASErrorCode DisplayASTextFromPathProc(ASPathName pathName, ASText text);
    static ASErrorCode GetNameAsASTextProc(ASPathName pathName, ASText name);
    static ASErrorCode GetItemPropsProc(ASPathName pathName, ASFileSysItemPropsRec* props);
    static ASErrorCode CreateFolderProc(ASPathName pathName, ASBool withParents);
    static ASErrorCode OpenProc(ASPathName pathName, ASUns16 mode, MDFile* file);
    static ASErrorCode AcquirePlatformPathProc(ASPathName pathName, Atom platformType, ASPlatformPath* platformPath);
    static void ReleasePlatformPathProc(ASPlatformPath platformPath);

    std::wstring WidePath(ASPathName pathName);
    // The same file under both (links and "./" followed); for missing files, the same place.
    bool IsSameFile(ASPathName pathName, ASPathName other);
    // The last part of the path.
    std::wstring FileName(ASPathName pathName);

    ASFileSysRec m_record;
    Atom m_name;
    Atom m_wstringType;
    Atom m_cstringType;
    LiveHandles<wchar_t> m_pathNames;
    LiveHandles<_t_ASPlatformPath> m_platformPaths;
};

}  // namespace vx::core
