/*
 * Checks the syntax of an e-mail address, a name and a password without asking any server. An
 * address is trimmed and split at its only @ and its last dot, and the three pieces go to
 * EmailPartIsValid, which picks the rules by part. Letters of any script may stand in the local
 * part, while domain labels take ASCII only.
 */
#include "CloudFieldChecks.h"

#include <unicode/uchar.h>

#include <cwchar>
#include <string>
#include <string_view>

namespace {

constexpr std::wstring_view kLocalSpecials = L"!#$%&'*+-/=?^_`{|}~";
constexpr const wchar_t* kLongTopLevelDomains[] = {L"com",  L"org",  L"net",  L"gov",  L"mil",  L"biz",
                                                   L"info", L"mobi", L"name", L"aero", L"jobs", L"museum"};

// Letters and digits of every script count, whatever the process locale.
bool IsLetterOrDigit(wchar_t c) { return u_isalnum(static_cast<UChar32>(c)); }
bool IsLetter(wchar_t c) { return u_isalpha(static_cast<UChar32>(c)); }
bool IsAsciiLetterOrDigit(wchar_t c) { return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9'); }

// Null counts as empty text. The result points into the caller's text and must not outlive it.
std::wstring_view Trimmed(const wchar_t* text)
{
    std::wstring_view s(text ? text : L"");
    while (!s.empty() && u_isspace(static_cast<UChar32>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && u_isspace(static_cast<UChar32>(s.back()))) s.remove_suffix(1);
    return s;
}

// Not first, not last, not after another dot.
bool DotAllowed(const wchar_t* text, int32_t i, int32_t length)
{
    // Testing i != 0 first keeps text[i - 1] inside the part.
    return i != 0 && i != length - 1 && text[i - 1] != L'.';
}

bool LocalCharacterValid(const wchar_t* text, int32_t i, int32_t length, int& quotes)
{
    const wchar_t c = text[i];
    if (IsLetterOrDigit(c) || kLocalSpecials.find(c) != std::wstring_view::npos) return true;
    if (c == L'.') return DotAllowed(text, i, length);
    if (c == L'"') {
        ++quotes;
        return true;
    }
    // A blank needs an open quote, that is an odd count so far, and a backslash right before it.
    if (c == L' ') return quotes % 2 == 1 && i > 0 && text[i - 1] == L'\\';
    // A backslash may not come last, and it must stand before a blank, another backslash or a
    // quote.
    if (c == L'\\') return i < length - 1 && (text[i + 1] == L' ' || text[i + 1] == L'\\' || text[i + 1] == L'"');
    return false;
}

bool LabelCharacterValid(const wchar_t* text, int32_t i, int32_t length)
{
    const wchar_t c = text[i];
    if (IsAsciiLetterOrDigit(c) || c == L'-') return true;
    return c == L'.' && DotAllowed(text, i, length);
}

bool TopLevelDomainValid(const wchar_t* text, int32_t length)
{
    if (length < 2 || length > 6) return false;
    // Any two letters pass, so country codes need no list; longer names must be in the table
    // above.
    if (length == 2) return IsLetter(text[0]) && IsLetter(text[1]);
    // The lengths must agree first, because wcsncasecmp looks at length characters only and "inf"
    // would otherwise match "info". Case does not matter, so "COM" passes.
    for (const wchar_t* known : kLongTopLevelDomains)
        if (static_cast<int32_t>(std::wcslen(known)) == length && wcsncasecmp(text, known, length) == 0) return true;
    return false;
}

}  // namespace

bool EmailPartIsValid(const wchar_t* text, int32_t length, int32_t part)
{
    if (length <= 0) return true;
    if (part == kEmailTopLevelDomain) return TopLevelDomainValid(text, length);
    int quotes = 0;
    for (int32_t i = 0; i < length; ++i) {
        if (part == kEmailLocalPart && !LocalCharacterValid(text, i, length, quotes)) return false;
        if (part == kEmailDomainLabels && !LabelCharacterValid(text, i, length)) return false;
    }
    // Only the local part counts quotes; an odd number means one was left open.
    return quotes % 2 == 0;
}

bool IsValidEmailAddress(const wchar_t* text)
{
    const std::wstring s(Trimmed(text));
    const auto length = static_cast<int32_t>(s.size());
    if (length < 6) return false;
    const size_t at = s.find(L'@');
    if (at == std::wstring::npos) return false;
    const auto a = static_cast<int32_t>(at);
    if (a <= 0 || a >= length - 4 || s.find(L'@', at + 1) != std::wstring::npos) return false;
    if (!EmailPartIsValid(s.c_str(), a, kEmailLocalPart)) return false;
    const size_t dot = s.rfind(L'.');
    const int32_t d = dot == std::wstring::npos ? -1 : static_cast<int32_t>(dot);
    // With no dot after the @ this length is negative and the labels pass as empty. The last check
    // then refuses the address, because its piece still contains the @: "a.b@cdef" leaves
    // "b@cdef".
    if (!EmailPartIsValid(s.c_str() + a + 1, d - a - 1, kEmailDomainLabels)) return false;
    return EmailPartIsValid(s.c_str() + d + 1, length - d - 1, kEmailTopLevelDomain);
}

bool IsValidName(const wchar_t* text) { return !Trimmed(text).empty(); }

bool IsValidPassword(const wchar_t* text) { return text && std::wcslen(text) > 3; }
