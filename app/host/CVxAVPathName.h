// A core path name the host holds for one operation, released when it goes: made from a wide
// path on the default file system, or one the core handed out.
#pragma once

#include <string>

#include "VxTypes.h"

class CVxAVPathName {
public:
    // Raises 0x40000001 when the core makes none.
    explicit CVxAVPathName(const std::wstring& path);
    // Takes over a path name of the file system.
    CVxAVPathName(ASFileSys fileSys, ASPathName pathName) : m_fileSys(fileSys), m_pathName(pathName) {}
    ~CVxAVPathName();
    CVxAVPathName(const CVxAVPathName&) = delete;
    CVxAVPathName& operator=(const CVxAVPathName&) = delete;

    ASPathName Get() const { return m_pathName; }
    ASFileSys FileSys() const { return m_fileSys; }
    // Hands the path name on to a caller who releases it; this object no longer does.
    ASPathName Release();

    // The text the file system shows for a path name; empty when it has none or on a failure,
    // which is logged.
    static std::wstring DisplayText(ASFileSys fileSys, ASPathName pathName);

private:
    ASFileSys m_fileSys;
    ASPathName m_pathName;
};
