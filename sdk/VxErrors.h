// Error codes: top nibble 4, error system in bits 16-23, code in the low 16 bits.
#pragma once

#include "VxTypes.h"

constexpr ASErrorCode VxErrorCode(int system, int code)
{
    return static_cast<ASErrorCode>(0x40000000u | (static_cast<uint32_t>(system & 0xFF) << 16) |
                                    (static_cast<uint32_t>(code) & 0xFFFFu));
}
constexpr int VxErrorSystem(ASErrorCode e) { return (static_cast<uint32_t>(e) >> 16) & 0xFF; }
constexpr int VxErrorNumber(ASErrorCode e) { return static_cast<uint32_t>(e) & 0xFFFF; }

enum VxErrorSystemId {
    kVxErrSysGeneral = 0,
    kVxErrSysFile = 1,
    kVxErrSysParse = 2,
    kVxErrSysPDDoc = 3,
    kVxErrSysRecord = 6,
    kVxErrSysOS = 13,
};

constexpr ASErrorCode kVxErrGeneral = 0x40000001;
constexpr ASErrorCode kVxErrNoMemory = 0x40000002;
constexpr ASErrorCode kVxErrBadParameter = 0x40000003;
constexpr ASErrorCode kVxErrNoFileSysProc = 0x40000009;
constexpr ASErrorCode kVxErrBadRecord = 0x40060003;
constexpr ASErrorCode kVxErrTooManyFiles = VxErrorCode(kVxErrSysFile, 11);
constexpr ASErrorCode kVxErrUnsupportedType = VxErrorCode(kVxErrSysParse, 1);
constexpr ASErrorCode kVxErrDamagedFile = VxErrorCode(kVxErrSysParse, 2);
constexpr ASErrorCode kVxErrSaveRestricted = VxErrorCode(kVxErrSysPDDoc, 15);
constexpr ASErrorCode kVxErrWrongPassword = VxErrorCode(kVxErrSysPDDoc, 39);
constexpr ASErrorCode kVxErrUnknownSecurityHandler = VxErrorCode(kVxErrSysPDDoc, 41);
constexpr ASErrorCode kVxErrNoPages = VxErrorCode(kVxErrSysPDDoc, 62);
// A call on a document made from inside an operation on that same document (re-entered).
constexpr ASErrorCode kVxErrDocBusy = VxErrorCode(kVxErrSysPDDoc, 63);
// A save refused because another program rewrote, replaced or removed the document's file since it
// was read.
constexpr ASErrorCode kVxErrFileChanged = VxErrorCode(kVxErrSysPDDoc, 64);
// A save whose new file did not read back as the document (the old file was left as it was).
constexpr ASErrorCode kVxErrSaveNotReadable = VxErrorCode(kVxErrSysPDDoc, 65);
// A save that failed part way through the document's own file, which the document could then not
// read again: the file may be damaged, and the document refuses every further save.
constexpr ASErrorCode kVxErrSaveLeftFileUnread = VxErrorCode(kVxErrSysPDDoc, 66);

// Operating-system errors carry the number a Windows caller knows.
constexpr ASErrorCode kVxErrFileNotFound = VxErrorCode(kVxErrSysOS, 2);
constexpr ASErrorCode kVxErrPathNotFound = VxErrorCode(kVxErrSysOS, 3);
constexpr ASErrorCode kVxErrAccessDenied = VxErrorCode(kVxErrSysOS, 5);
constexpr ASErrorCode kVxErrSharingViolation = VxErrorCode(kVxErrSysOS, 32);
constexpr ASErrorCode kVxErrFileExists = VxErrorCode(kVxErrSysOS, 80);
constexpr ASErrorCode kVxErrDiskFull = VxErrorCode(kVxErrSysOS, 112);
