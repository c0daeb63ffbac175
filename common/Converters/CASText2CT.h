// A core text object to wide text.
#pragma once

#include <string>

#include "CQzConverter.h"
#include "VxTypes.h"

class CASText2CT : public CQzConverter<wchar_t> {
public:
    explicit CASText2CT(ASText text);
};

// The text as a wide string; empty for a null text or one that cannot be read.
std::wstring WideTextOf(ASText text);
