#pragma once

#include <string>

#include "LiveHandles.h"
#include "VxTypes.h"

class CoreAtoms;

// The default file system: local POSIX files. Its path name is the address of a NUL-terminated
// wide path in a buffer of at least 260 units, so a caller may read it as text.
class DefaultFileSys {
public:
    explicit DefaultFileSys(CoreAtoms& atoms);
    ~DefaultFileSys();

    ASFileSys Handle() { return reinterpret_cast<ASFileSys>(this); }
    // True for the default file system, also when given as null.
    bool IsThis(ASFileSys fileSys) { return !fileSys || fileSys == Handle(); }

    // Path types "Wstring" (const wchar_t*) and "Cstring" (UTF-8 char*).
    ASPathName CreatePathName(Atom pathType, const void* pathSpec);
    // Both raise for a path name this file system did not make or has released.
    void ReleasePathName(ASPathName pathName);
    // The path as the operating system takes it (UTF-8 bytes).
    std::string NativePath(ASPathName pathName);

private:
    Atom m_wstringType;
    Atom m_cstringType;
    LiveHandles<wchar_t> m_pathNames;
};
