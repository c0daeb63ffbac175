// Wide text to a core text object, destroyed with the converter.
#pragma once

#include "VxTypes.h"

class CCT2ASText {
public:
    explicit CCT2ASText(const wchar_t* text);
    CCT2ASText(const CCT2ASText&) = delete;
    CCT2ASText& operator=(const CCT2ASText&) = delete;
    ~CCT2ASText();

    ASText Get() const { return m_result; }

private:
    ASText m_result = nullptr;
};
