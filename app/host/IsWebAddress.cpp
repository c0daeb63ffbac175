/*
 * The length test comes first, since std::equal would read past a shorter path; "HTTPS:" matches,
 * "htt" does not.
 */
#include "IsWebAddress.h"

#include <algorithm>
#include <cwctype>

bool IsWebAddress(const std::wstring& path)
{
    static const std::wstring kWeb = L"http";
    return path.size() >= kWeb.size() && std::equal(kWeb.begin(), kWeb.end(), path.begin(), [](wchar_t w, wchar_t c) {
               return w == static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
           });
}
