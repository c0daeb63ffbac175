/*
 * Reads the scheme in one pass from the front of an address, so that IsWeb needs only two
 * comparisons in lower case.
 */
#include "UrlScheme.h"

#include <cwctype>

namespace vx::html {

std::wstring UrlScheme::Of(const std::wstring& url)
{
    // RFC 3986: a letter, then letters, digits, "+", "-" or ".", ended by ":".
    std::wstring scheme;
    for (wchar_t c : url) {
        if (c == L':') return scheme;
        const bool letter = (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z');
        const bool other = (c >= L'0' && c <= L'9') || c == L'+' || c == L'-' || c == L'.';
        // "1a:" fails at its first character, while "C:/x" gives "c", which is not web.
        if (!letter && (scheme.empty() || !other)) return {};
        scheme += static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    }
    return {};
}

bool UrlScheme::IsWeb(const std::wstring& url)
{
    const std::wstring scheme = Of(url);
    return scheme == L"http" || scheme == L"https";
}

}  // namespace vx::html
