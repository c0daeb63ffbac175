// A PDF date string shown as the user's short or long date followed by the time.
#pragma once

#include <string>

#include "Utilities/QzCaller.h"

class CQzDate {
public:
    static std::wstring Format(const char* pdfDate);
    static std::wstring FormatLong(const char* pdfDate);
    // The same into out, which it returns.
    static std::wstring& FormatLong(std::wstring& out, const char* pdfDate);

private:
    static std::wstring FormatWithStyle(const char* pdfDate, bool longDate, QzCaller caller);
};
