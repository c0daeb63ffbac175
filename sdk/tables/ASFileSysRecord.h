// A file system: the record of procedures through which the core reaches files and path names.
// The default file system is such a record too, so a caller may call its procedures directly.
// Every word is pointer-sized: word 0 holds sizeof(ASFileSysRec), word n (1 to 66) a procedure
// or null for one the file system does not have.
#pragma once

#include <cstddef>

#include "../VxTypes.h"

// A file system's own object for an open file.
typedef struct _t_MDFile* MDFile;
// The local path of a path name: its text as NUL-terminated wchar_t ("Wstring") or UTF-8
// ("Cstring"), whichever type was asked for.
typedef struct _t_ASPlatformPath* ASPlatformPath;

// Bits of the open mode.
constexpr ASUns16 kASFileRead = 1;
constexpr ASUns16 kASFileWrite = 2;    // an existing file, kept as it is
constexpr ASUns16 kASFileCreate = 4;   // with write: created, or emptied when it exists

// Kinds of item in ASFileSysItemPropsRec::type.
constexpr ASInt32 kASFileSysFile = 0;
constexpr ASInt32 kASFileSysFolder = 1;
constexpr ASInt32 kASFileSysOther = 2;

struct ASFileSysItemPropsRec {
    ASSize size = sizeof(ASFileSysItemPropsRec);
    ASBool isThere = 0;
    ASInt32 type = kASFileSysFile;
    ASBool isReadOnly = 0;
    int64_t fileSize = 0;
    int64_t modifiedSeconds = 0;  // since 1970-01-01 UTC
};

// Procedures that return an ASErrorCode give 0 on success. Positions of words 4-7 are 32-bit;
// words 54-57 are their 64-bit forms.
typedef ASErrorCode (*ASFileSysOpenProc)(ASPathName pathName, ASUns16 mode, MDFile* file);
typedef ASErrorCode (*ASFileSysCloseProc)(MDFile file);
typedef ASErrorCode (*ASFileSysFlushProc)(MDFile file);
typedef ASErrorCode (*ASFileSysSetPosProc)(MDFile file, ASUns32 position);
typedef ASErrorCode (*ASFileSysGetPosProc)(MDFile file, ASUns32* position);
typedef ASErrorCode (*ASFileSysSetEofProc)(MDFile file, ASUns32 length);
typedef ASErrorCode (*ASFileSysGetEofProc)(MDFile file, ASUns32* length);
// Bytes read or written; on failure fewer, with *error set.
typedef ASSize (*ASFileSysReadProc)(void* buffer, ASSize size, ASSize count, MDFile file, ASErrorCode* error);
typedef ASSize (*ASFileSysWriteProc)(const void* buffer, ASSize size, ASSize count, MDFile file,
                                     ASErrorCode* error);
typedef ASBool (*ASFileSysIsSameFileProc)(ASInt32 flags, ASPathName pathName, ASPathName other);
typedef ASErrorCode (*ASFileSysGetNameProc)(ASPathName pathName, char* name, ASInt32 maxLength);
typedef ASPathName (*ASFileSysCopyPathNameProc)(ASPathName pathName);
typedef void (*ASFileSysDisposePathNameProc)(ASPathName pathName);
typedef Atom (*ASFileSysGetFileSysNameProc)(void);
typedef ASPathName (*ASFileSysCreatePathNameProc)(Atom pathType, const void* pathSpec, const void* mustBeZero);
typedef ASPathName (*ASFileSysAcquireFileSysPathProc)(ASPathName pathName, ASFileSys target);
typedef ASErrorCode (*ASFileSysGetItemPropsProc)(ASPathName pathName, ASFileSysItemPropsRec* props);
typedef ASErrorCode (*ASFileSysCreateFolderProc)(ASPathName pathName, ASBool withParents);
// A text from AS_MemAlloc, freed by the caller with AS_MemFree.
typedef char* (*ASFileSysDisplayStringFromPathProc)(ASPathName pathName);
typedef MDFile (*ASFileSysReopenProc)(MDFile file, ASUns16 mode, ASErrorCode* error);
typedef ASErrorCode (*ASFileSysAcquirePlatformPathProc)(ASPathName pathName, Atom platformType,
                                                        ASPlatformPath* platformPath);
typedef void (*ASFileSysReleasePlatformPathProc)(ASPlatformPath platformPath);
typedef ASErrorCode (*ASFileSysGetNameAsASTextProc)(ASPathName pathName, ASText name);
typedef ASErrorCode (*ASFileSysDisplayASTextFromPathProc)(ASPathName pathName, ASText text);
typedef ASErrorCode (*ASFileSysSetPos64Proc)(MDFile file, int64_t position);
typedef ASErrorCode (*ASFileSysGetPos64Proc)(MDFile file, int64_t* position);
typedef ASErrorCode (*ASFileSysSetEof64Proc)(MDFile file, int64_t length);
typedef ASErrorCode (*ASFileSysGetEof64Proc)(MDFile file, int64_t* length);

struct _t_ASFileSysRec {
    ASSize size = sizeof(_t_ASFileSysRec);
    ASFileSysOpenProc open = nullptr;                 // 1
    ASFileSysCloseProc close = nullptr;               // 2
    ASFileSysFlushProc flush = nullptr;               // 3
    ASFileSysSetPosProc setPos = nullptr;             // 4
    ASFileSysGetPosProc getPos = nullptr;             // 5
    ASFileSysSetEofProc setEof = nullptr;             // 6
    ASFileSysGetEofProc getEof = nullptr;             // 7
    ASFileSysReadProc read = nullptr;                 // 8
    ASFileSysWriteProc write = nullptr;               // 9
    void* unused10[2] = {};
    ASFileSysIsSameFileProc isSameFile = nullptr;     // 12
    ASFileSysGetNameProc getName = nullptr;           // 13
    void* unused14 = nullptr;
    ASFileSysCopyPathNameProc copyPathName = nullptr; // 15
    void* unused16[2] = {};
    ASFileSysDisposePathNameProc disposePathName = nullptr;  // 18
    ASFileSysGetFileSysNameProc getFileSysName = nullptr;    // 19
    void* unused20[9] = {};
    ASFileSysCreatePathNameProc createPathName = nullptr;      // 29
    ASFileSysAcquireFileSysPathProc acquireFileSysPath = nullptr;  // 30
    void* unused31 = nullptr;
    ASFileSysGetItemPropsProc getItemProps = nullptr;  // 32
    void* unused33[6] = {};
    ASFileSysCreateFolderProc createFolder = nullptr;  // 39
    void* unused40 = nullptr;
    ASFileSysDisplayStringFromPathProc displayStringFromPath = nullptr;  // 41
    void* unused42[2] = {};
    ASFileSysReopenProc reopen = nullptr;  // 44
    void* unused45[5] = {};
    ASFileSysAcquirePlatformPathProc acquirePlatformPath = nullptr;      // 50
    ASFileSysReleasePlatformPathProc releasePlatformPath = nullptr;      // 51
    ASFileSysGetNameAsASTextProc getNameAsASText = nullptr;              // 52
    ASFileSysDisplayASTextFromPathProc displayASTextFromPath = nullptr;  // 53
    ASFileSysSetPos64Proc setPos64 = nullptr;  // 54
    ASFileSysGetPos64Proc getPos64 = nullptr;  // 55
    ASFileSysSetEof64Proc setEof64 = nullptr;  // 56
    ASFileSysGetEof64Proc getEof64 = nullptr;  // 57
    void* unused58[9] = {};
};
typedef _t_ASFileSysRec ASFileSysRec;

// The word of a procedure in the record.
#define VX_FILESYS_WORD(member) (offsetof(ASFileSysRec, member) / sizeof(void*))
static_assert(VX_FILESYS_WORD(read) == 8 && VX_FILESYS_WORD(getFileSysName) == 19 &&
              VX_FILESYS_WORD(createPathName) == 29 && VX_FILESYS_WORD(displayStringFromPath) == 41 &&
              VX_FILESYS_WORD(reopen) == 44 && VX_FILESYS_WORD(displayASTextFromPath) == 53 &&
              VX_FILESYS_WORD(getEof64) == 57 && sizeof(ASFileSysRec) == 67 * sizeof(void*));
