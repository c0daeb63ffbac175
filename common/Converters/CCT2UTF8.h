// Wide text to UTF-8 bytes.
#pragma once

#include "CQzConverter.h"

class CCT2UTF8 : public CQzConverter<char> {
public:
    explicit CCT2UTF8(const wchar_t* text);
};
