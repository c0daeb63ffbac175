// The built-in commands that plug-ins may look up by name.
#pragma once

#include "VxTypes.h"

class CVxAVCommandIds {
public:
    // The command id named by the atom, -1 for any other atom.
    static ASInt32 ByName(Atom name);
};
