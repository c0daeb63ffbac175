#include "WxHtmlPane.h"

#include <wx/filename.h>

#include "ui/ToolkitPath.h"

namespace vx::html {

WxHtmlPane::WxHtmlPane(wxWindow* parent, int id, const wxSize& size) : wxHtmlWindow(parent, id, wxDefaultPosition, size)
{
    Bind(wxEVT_HTML_LINK_CLICKED, &WxHtmlPane::OnLink, this);
}

bool WxHtmlPane::ShowFile(const std::wstring& path)
{
    return LoadFile(wxFileName(vx::fw::ToolkitPath::ToToolkit(path)));
}

// Handled here, so the window does not load the link's page itself.
void WxHtmlPane::OnLink(wxHtmlLinkEvent& event)
{
    if (m_onLink) m_onLink(event.GetLinkInfo().GetHref().ToStdWstring());
}

}  // namespace vx::html
