// wx's HTML window as an HtmlPane.
#pragma once

#include <wx/html/htmlwin.h>

#include "html/view/HtmlPane.h"

namespace vx::html {

class WxHtmlPane : public wxHtmlWindow, public HtmlPane {
public:
    WxHtmlPane(wxWindow* parent, int id, const wxSize& size);

    wxWindow* Window() override { return this; }
    bool ShowFile(const std::wstring& path) override;
    // Replaces the previous handler. While it is empty, OnLink drops the click, so a link neither
    // calls out nor loads its page.
    void SetLinkHandler(LinkHandler handler) override { m_onLink = std::move(handler); }

private:
    void OnLink(wxHtmlLinkEvent& event);

    LinkHandler m_onLink;
};

}  // namespace vx::html
