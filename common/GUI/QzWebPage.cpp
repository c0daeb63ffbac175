#include "QzWebPage.h"
#include "Utf8.h"

#include <algorithm>
#include <cwctype>

#include <wx/utils.h>

#include "Utilities/QzText.h"

bool QzIsWebPageAddress(const std::wstring& url)
{
    std::wstring start = url.substr(0, 8);
    std::transform(start.begin(), start.end(), start.begin(), [](wchar_t c) { return std::towlower(c); });
    return (start.starts_with(L"http://") && url.size() > 7) || (start.starts_with(L"https://") && url.size() > 8);
}

bool QzOpenWebPage(const std::wstring& url)
{
    std::string address;
    if (!QzIsWebPageAddress(url) || !vx::Utf8::Encode(url, vx::Utf8Policy::Strict, address)) return false;
    const char* const argv[] = {"xdg-open", address.c_str(), nullptr};
    return wxExecute(argv, wxEXEC_ASYNC) > 0;
}
