#pragma once

#include <string>
#include <string_view>

// UTF-8 and wide text, independent of the locale. Bytes that are not UTF-8 (file names on Linux
// may hold any bytes) become U+DC80..U+DCFF and turn back into the same bytes.
class TextConvert {
public:
    static std::wstring Utf8ToWide(std::string_view text);
    static std::string WideToUtf8(std::wstring_view text);
};
