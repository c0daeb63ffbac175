// A link sized to its text. A click opens the address in the browser only for http, https
// and mailto; the handler, when set, decides instead.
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
    static bool IsOpenableUrl(const std::wstring& url);

private:
    void OnLink(wxHyperlinkEvent& event);

    std::function<void()> m_onClick;
};

}  // namespace vx::fw
