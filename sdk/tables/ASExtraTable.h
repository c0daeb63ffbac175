// "ASExtra": text objects, time, cabinets.
// Wide text crosses the table as wchar_t; 8-bit host text is UTF-8.
// Cabinet slots 41, 45, 49-52, 55, 56, 62 and 63 are fixed by callers; the other slot numbers
// are this project's own: append new entries with the next free slot, never renumber.
#pragma once

#include "../VxHFT.h"

// The one format ASExtra_TextFromUnicode takes: wide text in the host's order.
constexpr ASInt32 kASTextUnicodeFormat = 1;

// Each row is the whole contract between caller and table, because VX_ENTRY casts the pointer in
// the slot to the row's type unchecked. Changing a parameter or return type here without changing
// the function behind it still compiles and then calls with the wrong arguments. Slot numbers are
// compiled into callers, so a moved row makes a separately built module call another function. The
// parentheses around the parameters keep their commas within one macro argument. Lines are spliced
// before comments are removed, so a // comment after a row, before its backslash, would swallow
// the rows below it.
#define VX_ASEXTRA_TABLE(X)                                                              \
    X(ASExtra_TextNew, 1, ASText, ())                                                    \
    X(ASExtra_TextFromUnicode, 2, ASText, (const wchar_t* text, ASInt32 format))         \
    X(ASExtra_TextFromString, 3, ASText, (const char* text, ASInt32 encoding))           \
    X(ASExtra_TextDup, 4, ASText, (ASText text))                                         \
    X(ASExtra_TextDestroy, 5, void, (ASText text))                                       \
    X(ASExtra_TextGetUnicode, 6, const wchar_t*, (ASText text))                          \
    X(ASExtra_TextGetString, 7, const char*, (ASText text, ASInt32 encoding))            \
    X(ASExtra_TextSetUnicode, 8, void, (ASText text, const wchar_t* value))              \
    X(ASExtra_TextIsEmpty, 9, ASBool, (ASText text))                                     \
    X(ASExtra_TimeNew, 10, ASTime, ())                                                   \
    X(ASExtra_TimeSetFromString, 11, void, (ASTime time, const char* pdfDate, ASInt32 format)) \
    X(ASExtra_TimeAdjust, 12, void, (ASTime time, ASInt32 toLocal))                      \
    X(ASExtra_TimeGetFields, 13, void, (ASTime time, ASTimeRec * fields))                \
    X(ASExtra_TimeDestroy, 14, void, (ASTime time))                                      \
    X(ASExtra_CabRemove, 15, void, (Cab cab, const char* key))                           \
    X(ASExtra_CabGetText, 16, ASText, (Cab cab, const char* key))                        \
    X(ASExtra_CabPutText, 17, void, (Cab cab, const char* key, ASText value))            \
    X(ASExtra_CabDestroy, 18, void, (Cab cab))                                           \
    X(ASExtra_CabGetType, 19, ASInt32, (Cab cab, const char* key))                       \
    X(ASExtra_CabGetAtom, 20, Atom, (Cab cab, const char* key, Atom defaultValue))       \
    X(ASExtra_CabGetKind4Value, 21, const char*, (Cab cab, const char* key))             \
    X(ASExtra_CabGetKind10Value, 22, const void*, (Cab cab, const char* key, ASInt32* size)) \
    X(ASExtra_CabLoadFromRegistry, 23, Cab, (const char* keyPath, const char* olderKeyPath)) \
    X(ASExtra_CabStoreToRegistry, 24, ASBool, (Cab cab, const char* keyPath))            \
    X(ASExtra_CabDup, 25, Cab, (Cab cab))                                                \
    X(ASExtra_CabCopy, 26, void, (Cab source, Cab destination))                          \
    X(ASExtra_CabMakeEmpty, 27, void, (Cab cab))                                         \
    X(ASExtra_CabPutBinary, 28, void, (Cab cab, const char* key, void* block, ASInt32 size)) \
    X(ASExtra_CabDetachCab, 29, Cab, (Cab cab, const char* key))                         \
    X(ASExtra_CabChangeCount, 30, ASInt32, (Cab cab))                                    \
    X(ASExtra_CabNew, 41, Cab, ())                                                       \
    X(ASExtra_CabKnown, 45, ASBool, (Cab cab, const char* key))                          \
    X(ASExtra_CabGetBool, 49, ASBool, (Cab cab, const char* key, ASBool defaultValue))   \
    X(ASExtra_CabPutBool, 50, void, (Cab cab, const char* key, ASBool value))            \
    X(ASExtra_CabGetInt, 51, ASInt32, (Cab cab, const char* key, ASInt32 defaultValue))  \
    X(ASExtra_CabPutInt, 52, void, (Cab cab, const char* key, ASInt32 value))            \
    X(ASExtra_CabGetDouble, 55, double, (Cab cab, const char* key, double defaultValue)) \
    X(ASExtra_CabPutDouble, 56, void, (Cab cab, const char* key, double value))          \
    X(ASExtra_CabPutCab, 62, void, (Cab cab, const char* key, Cab value))                \
    X(ASExtra_CabGetCab, 63, Cab, (Cab cab, const char* key))

// Expanding the one list twice keeps the types, the slot constants and the slot array in step. The
// row for slot 51 becomes ASExtra_CabGetInt_Proc and ASExtra_CabGetInt_Slot = 51, and adds 51 to
// the array. The array has 40 elements, but the highest slot is 63, so SlotCountOf gives 64: size
// a table by that, not by the number of rows. A new row at 64 would raise it to 65, while one in
// the gap at 31 would leave it at 64. A repeated name fails to compile, but a repeated slot number
// does not.
VX_ASEXTRA_TABLE(VX_DECLARE_ENTRY)
inline constexpr int kASExtraTableSlots[] = {VX_ASEXTRA_TABLE(VX_SLOT_OF)};
