// Wide text to US-ASCII bytes; characters outside it become "?".
#pragma once

#include "CQzByteConverter.h"

class CCT2ASCII : public CQzByteConverter {
public:
    explicit CCT2ASCII(const wchar_t* text);
};
