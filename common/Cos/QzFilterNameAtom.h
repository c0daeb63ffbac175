// The filter name of a compression kind: 1 FlateDecode, 2 DCTDecode, 3 LZWDecode, 4 RunLengthDecode.
#pragma once

#include "VxTypes.h"

// 0 (no filter) for any other kind.
Atom QzFilterNameAtom(int kind);
