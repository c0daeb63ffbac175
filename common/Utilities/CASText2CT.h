// A core text object to wide text.
#pragma once

#include "CQzConverter.h"
#include "VxTypes.h"

class CASText2CT : public CQzConverter<wchar_t> {
public:
    explicit CASText2CT(ASText text);
};
