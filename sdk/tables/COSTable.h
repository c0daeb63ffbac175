// "COS": the objects of a PDF document (null, numbers, booleans, names, strings, dictionaries,
// arrays, streams). A CosObj is a value; the null object is what COS_NewNull returns and what
// an absent dictionary entry reads as. Types (COS_ObjGetType): 0 null, 1 integer, 2 real,
// 3 boolean, 4 name, 5 string, 6 dictionary, 7 array, 8 stream.
// Slot numbers are this project's own; new entries are appended with the next free slot.
#pragma once

#include "../VxHFT.h"

// Called for each entry of a dictionary (key: a name object) or array (key: the null object);
// returning false stops the enumeration.
typedef ASBool (*CosObjEnumProc)(CosObj key, CosObj value, void* clientData);

// Stream modes of COS_StreamOpen.
constexpr ASInt32 kCosStreamStored = 1;
constexpr ASInt32 kCosStreamDecoded = 2;

#define VX_COS_TABLE(X)                                                                                  \
    X(COS_DocGetRoot, 1, CosObj, (CosDoc doc))                                                           \
    X(COS_DocGetInfoDict, 2, CosObj, (CosDoc doc))                                                       \
    X(COS_ObjGetType, 3, ASInt32, (CosObj obj))                                                          \
    X(COS_ObjIsIndirect, 4, ASBool, (CosObj obj))                                                        \
    X(COS_ObjGetID, 5, ASInt32, (CosObj obj))                                                            \
    X(COS_ObjGetDoc, 6, CosDoc, (CosObj obj))                                                            \
    X(COS_ObjEqual, 7, ASBool, (CosObj a, CosObj b))                                                     \
    X(COS_ObjEnum, 8, ASBool, (CosObj obj, CosObjEnumProc proc, void* clientData))                       \
    X(COS_ObjCopy, 9, CosObj, (CosObj obj, CosDoc target, ASBool copyIndirect))                          \
    X(COS_ObjDestroy, 10, void, (CosObj obj))                                                            \
    X(COS_NewNull, 11, CosObj, ())                                                                       \
    X(COS_NewBoolean, 12, CosObj, (CosDoc doc, ASBool indirect, ASBool value))                           \
    X(COS_NewInteger, 13, CosObj, (CosDoc doc, ASBool indirect, ASInt32 value))                          \
    X(COS_NewReal, 14, CosObj, (CosDoc doc, ASBool indirect, double value))                              \
    X(COS_NewName, 15, CosObj, (CosDoc doc, ASBool indirect, Atom name))                                 \
    X(COS_NewString, 16, CosObj, (CosDoc doc, ASBool indirect, const char* bytes, ASInt32 length))       \
    X(COS_NewArray, 17, CosObj, (CosDoc doc, ASBool indirect, ASInt32 size))                             \
    X(COS_NewDict, 18, CosObj, (CosDoc doc, ASBool indirect, ASInt32 entries))                           \
    /* encode 1: the core encodes the source bytes with the filters the dictionary names;      */        \
    /* 0: the bytes are already encoded. length -1 reads the source to its end.                */        \
    X(COS_NewStream, 19, CosObj,                                                                         \
      (CosDoc doc, ASBool indirect, ASStream source, ASInt32 start, ASBool encode, CosObj dict,          \
       CosObj parms, ASInt32 length))                                                                    \
    X(COS_StreamGetDict, 20, CosObj, (CosObj stream))                                                    \
    X(COS_StreamOpen, 21, ASStream, (CosObj stream, ASInt32 mode))                                       \
    X(COS_IntegerValue, 22, ASInt32, (CosObj obj))                                                       \
    X(COS_RealValue, 23, double, (CosObj obj))                                                           \
    X(COS_BooleanValue, 24, ASBool, (CosObj obj))                                                        \
    X(COS_NameValue, 25, Atom, (CosObj obj))                                                             \
    X(COS_StringValue, 26, const char*, (CosObj obj, ASInt32 * length))                                  \
    X(COS_StringCopy, 27, char*, (CosObj obj, ASInt32 * length))                                         \
    X(COS_StringCopyToBuffer, 28, char*, (CosObj obj, char* buffer, ASInt32 size, ASInt32* length))      \
    X(COS_StringSetValue, 29, void, (CosObj obj, const char* bytes, ASInt32 length))                     \
    X(COS_DictGet, 30, CosObj, (CosObj dict, Atom key))                                                  \
    X(COS_DictKnown, 31, ASBool, (CosObj dict, Atom key))                                                \
    X(COS_DictPut, 32, void, (CosObj dict, Atom key, CosObj value))                                      \
    X(COS_DictRemove, 33, void, (CosObj dict, Atom key))                                                 \
    X(COS_ArrayGet, 34, CosObj, (CosObj array, ASInt32 index))                                           \
    X(COS_ArrayPut, 35, void, (CosObj array, ASInt32 index, CosObj value))                               \
    X(COS_ArrayInsert, 36, void, (CosObj array, ASInt32 index, CosObj value))                            \
    X(COS_ArrayLength, 37, ASInt32, (CosObj array))                                                      \
    X(COS_ArrayRemove, 38, void, (CosObj array, CosObj value))                                           \
    X(COS_ArrayRemoveAt, 39, void, (CosObj array, ASInt32 index))                                        \
    X(COS_CryptData, 40, void,                                                                           \
      (ASInt32 method, const char* key, ASInt32 keyLength, const char* data, ASInt32 length, char* out))

VX_COS_TABLE(VX_DECLARE_ENTRY)
inline constexpr int kCOSTableSlots[] = {VX_COS_TABLE(VX_SLOT_OF)};
