// A link sized to its text. A click or Space (and Enter where asked) opens the address in the
// browser only for http, https and mailto; the handler, when set, decides instead. A dotted frame
// marks the focus (the toolkit's own mark does not show under every theme). Its colours are
// taken in shades that read on what it is drawn on.
#pragma once

#include <functional>
#include <string>

#include <wx/hyperlink.h>
#include <wx/generic/hyperlink.h>

namespace vx::fw {

class LinkButton : public wxGenericHyperlinkCtrl {
public:
    LinkButton(wxWindow* parent, wxWindowID id, const wxString& text, const wxString& url,
               long style = wxHL_ALIGN_LEFT | wxBORDER_NONE);

    void SetClickHandler(std::function<void()> handler) { m_onClick = std::move(handler); }
    // Enter follows the link as Space does; a dialog's default button leaves it to the link.
    void FollowOnEnter() { m_followsOnEnter = true; }
    bool FollowsOnEnter() const { return m_followsOnEnter; }
    static bool IsOpenableUrl(const std::wstring& url);

    void SetNormalColour(const wxColour& colour) override;
    void SetHoverColour(const wxColour& colour) override;
    void SetVisitedColour(const wxColour& colour) override;

private:
    void OnLink(wxHyperlinkEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnKeyDown(wxKeyEvent& event);

    std::function<void()> m_onClick;
    bool m_followsOnEnter = false;
};

}  // namespace vx::fw
