// URL text with its %XX escapes turned back into the bytes they stand for; a "%" not followed by
// two hexadecimal digits stays as it is.
#pragma once

#include <string>
#include <string_view>

std::string DavUnescaped(std::string_view text);
// The same for a wide text, read as UTF-8 once unescaped.
std::wstring DavUnescaped(const std::wstring& text);
