/*
 * A hyperlink control whose colours are adjusted to its background and whose click runs a callback
 * or opens a URL. A mouse click and, where enabled, Enter both arrive as a hyperlink event in
 * OnLink, which decides between the two. Painting is done here as well, with a dotted frame for
 * the focus.
 */
#include "ui/LinkButton.h"

#include <algorithm>
#include <cwctype>

#include <wx/dcclient.h>
#include <wx/utils.h>

#include "model/EventGuard.h"
#include "ui/TextContrast.h"

namespace vx::fw {

LinkButton::LinkButton(wxWindow* parent, wxWindowID id, const wxString& text, const wxString& url, long style)
    : wxGenericHyperlinkCtrl(parent, id, text, url, wxDefaultPosition, wxDefaultSize, style)
{
    Bind(wxEVT_HYPERLINK, &LinkButton::OnLink, this);
    Bind(wxEVT_PAINT, &LinkButton::OnPaint, this);
    Bind(wxEVT_KEY_DOWN, &LinkButton::OnKeyDown, this);
    // The base control has chosen its colours already; setting them again passes them through the
    // contrast adjustment of the setters below.
    SetNormalColour(GetNormalColour());
    SetHoverColour(GetHoverColour());
    SetVisitedColour(GetVisitedColour());
}

void LinkButton::SetNormalColour(const wxColour& colour)
{
    wxGenericHyperlinkCtrl::SetNormalColour(TextContrast::For(TextContrast::BackgroundOf(*this), colour));
}

void LinkButton::SetHoverColour(const wxColour& colour)
{
    wxGenericHyperlinkCtrl::SetHoverColour(TextContrast::For(TextContrast::BackgroundOf(*this), colour));
}

void LinkButton::SetVisitedColour(const wxColour& colour)
{
    wxGenericHyperlinkCtrl::SetVisitedColour(TextContrast::For(TextContrast::BackgroundOf(*this), colour));
}

bool LinkButton::IsOpenableUrl(const std::wstring& url)
{
    std::wstring lower = url.substr(0, 8);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](wchar_t c) { return std::towlower(c); });
    return lower.starts_with(L"http://") || lower.starts_with(L"https://") || lower.starts_with(L"mailto:");
}

void LinkButton::OnLink(wxHyperlinkEvent& event)
{
    // A callback replaces the URL altogether. The event is not skipped on either path, because wx
    // opens the address itself when a hyperlink event goes unhandled, and that would bypass the
    // check of the scheme.
    if (m_onClick) {
        EventGuard::Run("framework\\LinkButton", [this] { m_onClick(); });
        return;
    }
    const std::wstring url = event.GetURL().ToStdWstring();
    if (IsOpenableUrl(url)) wxLaunchDefaultBrowser(url);
}

void LinkButton::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    dc.SetFont(GetFont());
    dc.SetTextForeground(GetForegroundColour());
    dc.DrawText(GetLabel(), GetLabelRect().GetTopLeft());
    if (!HasFocus()) return;
    dc.SetPen(wxPen(GetForegroundColour(), 1, wxPENSTYLE_DOT));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(GetClientRect());
}

void LinkButton::OnKeyDown(wxKeyEvent& event)
{
    if (!m_followsOnEnter || (event.GetKeyCode() != WXK_RETURN && event.GetKeyCode() != WXK_NUMPAD_ENTER)) {
        // Other keys, and Enter when it is not enabled, go on to their usual handling.
        event.Skip();
        return;
    }
    SetVisited(true);
    SendEvent();
}

}  // namespace vx::fw
