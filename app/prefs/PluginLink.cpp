/*
 * Opens web addresses through QzOpenWebPage and mail links through xdg-open, and tells beforehand
 * whether a link is either.
 */
#include "PluginLink.h"

#include <algorithm>
#include <cwctype>

#include <wx/utils.h>

#include "GUI/QzWebPage.h"
#include "Utf8.h"

namespace {

constexpr std::wstring_view kMailTo = L"mailto:";

bool IsMailTo(const std::wstring& link)
{
    // A bare "mailto:" with no address after it is refused.
    if (link.size() <= kMailTo.size()) return false;
    std::wstring scheme = link.substr(0, kMailTo.size());
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](wchar_t c) { return std::towlower(c); });
    return scheme == kMailTo;
}

}  // namespace

bool PluginLink::IsOpenable(const std::wstring& link)
{
    return QzIsWebPageAddress(link) || IsMailTo(link);
}

bool PluginLink::Open(const std::wstring& link)
{
    if (!IsMailTo(link)) return QzOpenWebPage(link);
    std::string address;
    if (!vx::Utf8::Encode(link, vx::Utf8Policy::Strict, address)) return false;
    // The arguments go to the program directly, without a shell that would interpret characters in
    // the address.
    const char* const argv[] = {"xdg-open", address.c_str(), nullptr};
    return wxExecute(argv, wxEXEC_ASYNC) > 0;
}
