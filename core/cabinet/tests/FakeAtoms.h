// An atom table for tests, connected to the cabinets in place of the core's.
#pragma once

#include "VxTypes.h"

class FakeAtoms {
public:
    static void Install();
    static Atom FromString(const char* text);
    static const char* ToString(Atom atom);
};
