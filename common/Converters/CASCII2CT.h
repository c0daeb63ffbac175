// US-ASCII bytes to wide text; bytes above 127 become "?".
#pragma once

#include "CQzConverter.h"

class CASCII2CT : public CQzConverter<wchar_t> {
public:
    // A negative length means strlen.
    CASCII2CT(const char* text, int length);
};
