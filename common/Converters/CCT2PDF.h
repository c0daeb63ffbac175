// Wide text to a PDF text string: PDF single-byte bytes for printable ASCII, otherwise FE FF and
// UTF-16BE; followed by zero bytes that the length does not count.
#pragma once

#include "CQzByteConverter.h"

class CCT2PDF : public CQzByteConverter {
public:
    explicit CCT2PDF(const wchar_t* text);

    bool m_isUnicode = false;

private:
    void ConvertUnicode(const wchar_t* text);
    void ConvertPlain(const wchar_t* text);
};
