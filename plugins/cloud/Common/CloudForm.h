// Form strings of the cloud requests: "key=value" pairs joined by "&", every value encoded.
#pragma once

#include <string>

// The UTF-8 bytes of text, those that keep() refuses as "%XX" (upper-case hexadecimal).
std::wstring PercentEncode(const std::wstring& text, bool (*keep)(unsigned char));
// An empty value becomes the text NULL; the UTF-8 bytes of the value keep ASCII letters, digits
// and "." and become "%XX" (upper-case hexadecimal) otherwise.
std::wstring UrlEncode(const std::wstring& text);
// Appends "key=value" (after "&" when form is not empty); the value is encoded when encode is set.
void AppendQueryParam(const wchar_t* key, const std::wstring& value, std::wstring& form, bool encode = true);
