// "AS": memory, table servers, error strings, file systems, files, streams, matrices.
// Slot numbers are this project's own; new entries are appended with the next free slot.
#pragma once

#include "../VxHFT.h"
#include "ASFileSysRecord.h"

// Supplies up to size bytes of a procedure stream; 0 or less ends it.
typedef ASInt32 (*ASStreamReadProc)(char* buffer, ASInt32 size, void* clientData);

// Modes of AS_FileSysOpenFile: bits of ASFileSysRecord.h's open mode.
constexpr ASInt32 kASFileModeRead = kASFileRead;
// The value is 2 | 4 = 6. The create bit is defined only together with the write bit, and the pair
// empties a file that already exists, so opening with this mode loses the old contents even if
// nothing is written afterwards. To change a file in place, pass kASFileWrite alone, which keeps
// it as it is. The read bit is not included; a caller that also reads back through the same file
// has to add kASFileModeRead, which makes 7.
constexpr ASInt32 kASFileModeWriteCreate = kASFileWrite | kASFileCreate;

// Sizes differ between rows. Memory blocks take an ASSize, but file and stream counts are ASInt32,
// so one call moves at most 2147483647 bytes and a larger buffer needs a loop. The plain position
// and length entries are also signed 32-bit, while the file system record's 32-bit forms are
// unsigned: position 3000000000 fits the record's setPos but not AS_FileSetPos, and needs
// AS_FileSetPos64. Argument order differs too: the matrix builders from slot 27 to 31 take the
// result first, but AS_MatrixTransformPoint and AS_MatrixTransformRect write to their last
// argument.
#define VX_AS_TABLE(X)                                                                                  \
    X(AS_MemAlloc, 1, void*, (ASSize size))                                                             \
    X(AS_MemRealloc, 2, void*, (void* block, ASSize size))                                              \
    X(AS_MemFree, 3, void, (void* block))                                                               \
    X(AS_HFTProviderNew, 4, HFTServer,                                                                  \
      (const char* name, HFTServerProvideProc provide, HFTServerDestroyProc destroy, void* clientData)) \
    X(AS_HFTNew, 5, HFT, (HFTServer server, ASInt32 slotCount))                                         \
    X(AS_HFTDestroy, 6, void, (HFT table))                                                              \
    X(AS_HFTProviderDestroy, 7, void, (HFTServer server))                                               \
    X(AS_HFTProviderGetName, 8, Atom, (HFTServer server))                                               \
    X(AS_HFTReplaceEntry, 9, void, (HFT table, ASInt32 slot, HFTEntry entry, ASUns32 flags))            \
    X(AS_GetDefaultFileSys, 10, ASFileSys, ())                                                          \
    X(AS_FileSysCreatePathName, 11, ASPathName,                                                         \
      (ASFileSys fileSys, Atom pathType, const void* pathSpec, void* mustBeZero))                       \
    X(AS_FileSysReleasePathName, 12, void, (ASFileSys fileSys, ASPathName pathName)) \
    X(AS_FileSysDisplayASTextFromPath, 13, ASInt32, (ASFileSys fileSys, ASPathName pathName, ASText text)) \
    X(AS_FileAcquirePathName, 14, ASPathName, (ASFile file)) \
    X(AS_FileGetFileSys, 15, ASFileSys, (ASFile file)) \
    X(AS_MemStreamOpen, 16, ASStream, (const char* bytes, ASInt32 length)) \
    X(AS_ProcStreamOpen, 17, ASStream, (ASStreamReadProc read, void* clientData)) \
    X(AS_StreamRead, 18, ASInt32, (void* buffer, ASInt32 elementSize, ASInt32 count, ASStream stream)) \
    X(AS_StreamWrite, 19, ASInt32, (const void* buffer, ASInt32 elementSize, ASInt32 count, ASStream stream)) \
    X(AS_StreamClose, 20, void, (ASStream stream)) \
    X(AS_GetErrorString, 21, const char*, (ASErrorCode code, char* buffer, ASInt32 size)) \
    X(AS_MatrixTransformPoint, 22, void, (const ASDoubleMatrix* matrix, const ASDoublePoint* in, ASDoublePoint* out)) \
    X(AS_MatrixTransformRect, 23, void, (const ASDoubleMatrix* matrix, const ASDoubleRect* in, ASDoubleRect* out)) \
    X(AS_FileSysOpenFile, 24, ASErrorCode, (ASFileSys fileSys, ASPathName pathName, ASInt32 mode, ASFile* out)) \
    X(AS_FileWrite, 25, ASInt32, (ASFile file, const char* buffer, ASInt32 count)) \
    X(AS_FileClose, 26, ASErrorCode, (ASFile file)) \
    X(AS_MatrixConcat, 27, void, (ASDoubleMatrix * result, const ASDoubleMatrix* first, const ASDoubleMatrix* second)) \
    X(AS_MatrixRotate, 28, void, (ASDoubleMatrix * result, const ASDoubleMatrix* m, double degrees)) \
    X(AS_MatrixScale, 29, void, (ASDoubleMatrix * result, const ASDoubleMatrix* m, double sx, double sy)) \
    X(AS_MatrixTranslate, 30, void, (ASDoubleMatrix * result, const ASDoubleMatrix* m, double tx, double ty)) \
    X(AS_MatrixSetIdentity, 31, void, (ASDoubleMatrix * m)) \
    X(AS_RealDivide, 32, double, (double dividend, double divisor)) \
    X(AS_RegisterErrorString, 33, ASErrorCode, (ASInt32 flags, const char* message)) \
    X(AS_FileSysRegister, 34, ASBool, (void* owner, ASFileSys fileSys)) \
    X(AS_FileSysUnregister, 35, ASBool, (void* owner, ASFileSys fileSys)) \
    X(AS_FileSysFromName, 36, ASFileSys, (Atom name)) \
    X(AS_FileSysCopyPathName, 37, ASPathName, (ASFileSys fileSys, ASPathName pathName)) \
    X(AS_FileSysDisplayStringFromPath, 38, char*, (ASFileSys fileSys, ASPathName pathName)) \
    X(AS_FileSysGetNameAsASText, 39, ASErrorCode, (ASFileSys fileSys, ASPathName pathName, ASText name)) \
    X(AS_FileSysGetItemProps, 40, ASErrorCode, (ASFileSys fileSys, ASPathName pathName, ASFileSysItemPropsRec* props)) \
    X(AS_FileSysCreateFolder, 41, ASErrorCode, (ASFileSys fileSys, ASPathName pathName, ASBool withParents)) \
    X(AS_FileSysOpenFile64, 42, ASErrorCode, (ASFileSys fileSys, ASPathName pathName, ASInt32 mode, ASFile* out)) \
    X(AS_FileSysAcquirePlatformPath, 43, ASErrorCode, (ASFileSys fileSys, ASPathName pathName, Atom platformType, ASPlatformPath* out)) \
    X(AS_FileSysReleasePlatformPath, 44, void, (ASFileSys fileSys, ASPlatformPath platformPath)) \
    X(AS_PlatformPathGetText, 45, const void*, (ASPlatformPath platformPath)) \
    X(AS_FileGetPathNameAndFileSys, 46, void, (ASFile file, MDFile* fileObject, ASFileSys* fileSys)) \
    X(AS_FileRead, 47, ASInt32, (ASFile file, char* buffer, ASInt32 count)) \
    X(AS_FileSetPos, 48, void, (ASFile file, ASInt32 position)) \
    X(AS_FileSetPos64, 49, void, (ASFile file, int64_t position)) \
    X(AS_FileGetPos64, 50, int64_t, (ASFile file)) \
    X(AS_FileGetEof, 51, ASInt32, (ASFile file)) \
    X(AS_FileGetEof64, 52, int64_t, (ASFile file)) \
    X(AS_FileSetEof64, 53, void, (ASFile file, int64_t length)) \
    X(AS_FileFlush, 54, ASErrorCode, (ASFile file))

// Slots here run from 1 to 54 without a gap, so the array holds 54 numbers and SlotCountOf gives
// 55, the extra one being the empty slot 0. The maximum is taken over all rows, so their order in
// the list does not affect the count. The generated names are global, and the AS_ prefix keeps
// them apart from those of the other tables; inline constexpr lets many source files include them
// without duplicate definitions. A call such as VX_ENTRY(gASHFT, AS_MemFree)(block) reads slot 3
// with no null check, so the cell must have its table before the first call.
VX_AS_TABLE(VX_DECLARE_ENTRY)
inline constexpr int kASTableSlots[] = {VX_AS_TABLE(VX_SLOT_OF)};
