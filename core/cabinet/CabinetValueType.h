// The value types that `ASExtra_CabGetType` reports.
#pragma once

#include "VxTypes.h"

namespace vx::core {

enum CabinetValueType : ASInt32 {
    kCabTypeNone = -1,  // no such key
    kCabTypeBool = 0,
    kCabTypeInt = 1,
    kCabTypeAtom = 2,
    kCabTypeDouble = 3,
    kCabTypeString = 4,  // 8-bit (UTF-8) string owned by the cabinet
    kCabTypeText = 5,
    kCabTypeCabinet = 8,
    kCabTypeBinary = 10,  // block from AS_MemAlloc with its size, owned by the cabinet
};

}  // namespace vx::core
