// Base of the converters with a byte result, which also carry its length.
#pragma once

#include "CQzConverter.h"

class CQzByteConverter : public CQzConverter<char> {
public:
    ~CQzByteConverter() { m_length = 0; }
    int m_length = 0;
};
