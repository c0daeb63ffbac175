// printf-style formatting of wide texts with the format semantics the string tables are
// written for: in a wide format "%s" and "%c" take wide arguments, "%hs"/"%S" narrow ones,
// "%I64d" a 64-bit number. The C library reads "%s" as narrow, so formats are translated first.
#pragma once

#include <cstdarg>
#include <string>

namespace vx::fw {

class StringFormat {
public:
    static std::wstring Format(const wchar_t* format, ...);
    static std::wstring FormatV(const wchar_t* format, va_list args);

    // The C library spelling of a format written with the semantics above.
    static std::wstring ToLibraryFormat(const std::wstring& format);
};

}  // namespace vx::fw
