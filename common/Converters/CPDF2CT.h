// PDF text string (PDF single-byte or UTF-16BE behind FE FF) to wide text.
#pragma once

#include "CQzConverter.h"

class CPDF2CT : public CQzConverter<wchar_t> {
public:
    // A negative length asks the converter to measure the text.
    CPDF2CT(const unsigned char* text, int length);
};
