// One custom entry of a document's information dictionary. Records are allocated one by one and
// kept in a CQzArray whose owner deletes them.
#pragma once

#include <string>

#include "VxTypes.h"

struct DocCustomProperty {
    Atom key = kNoAtom;
    std::wstring value;
};
