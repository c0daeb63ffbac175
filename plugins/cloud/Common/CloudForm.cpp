/*
 * Builds the form strings of requests, one pair for each AppendQueryParam call. Encoding works on
 * UTF-8 bytes, not on characters, and the keep function passed in decides which bytes stay as they
 * are.
 */
#include "CloudForm.h"
#include "Utf8.h"

#include "Converters/QzText.h"

std::wstring PercentEncode(const std::wstring& text, bool (*keep)(unsigned char))
{
    static constexpr wchar_t kHex[] = L"0123456789ABCDEF";
    std::wstring encoded;
    // The bytes must be unsigned, or c >> 4 could be a negative index. One character may give
    // several groups: U+00E9 becomes "%C3%A9".
    for (unsigned char c : vx::Utf8::FromWide(text, vx::Utf8Policy::Replace)) {
        if (keep(c)) {
            encoded += static_cast<wchar_t>(c);
        } else {
            encoded += L'%';
            encoded += kHex[c >> 4];
            encoded += kHex[c & 0xF];
        }
    }
    return encoded;
}

std::wstring UrlEncode(const std::wstring& text)
{
    if (text.empty()) return L"NULL";
    return PercentEncode(text, [](unsigned char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.';
    });
}

void AppendQueryParam(const wchar_t* key, const std::wstring& value, std::wstring& form, bool encode)
{
    if (!form.empty()) form += L'&';
    // The key is appended without encoding, so it must already be fit for a form.
    form += key;
    form += L'=';
    form += encode ? UrlEncode(value) : value;
}
