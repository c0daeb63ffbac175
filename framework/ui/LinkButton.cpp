#include "ui/LinkButton.h"

#include <algorithm>
#include <cwctype>

#include <wx/utils.h>

#include "model/EventGuard.h"

namespace vx::fw {

LinkButton::LinkButton(wxWindow* parent, wxWindowID id, const wxString& text, const wxString& url, long style)
    : wxGenericHyperlinkCtrl(parent, id, text, url, wxDefaultPosition, wxDefaultSize, style)
{
    Bind(wxEVT_HYPERLINK, &LinkButton::OnLink, this);
}

bool LinkButton::IsOpenableUrl(const std::wstring& url)
{
    std::wstring lower = url.substr(0, 8);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](wchar_t c) { return std::towlower(c); });
    return lower.starts_with(L"http://") || lower.starts_with(L"https://") || lower.starts_with(L"mailto:");
}

void LinkButton::OnLink(wxHyperlinkEvent& event)
{
    if (m_onClick) {
        EventGuard::Run("framework\\LinkButton", [this] { m_onClick(); });
        return;
    }
    const std::wstring url = event.GetURL().ToStdWstring();
    if (IsOpenableUrl(url)) wxLaunchDefaultBrowser(url);
}

}  // namespace vx::fw
