// The HTML engine over wxWebView (WebKitGTK). The page drops function keys, select-all, mouse
// moves, double and right clicks, and left clicks before it has loaded, and has no context menu.
#pragma once

#include "html/view/HtmlEngine.h"

class wxWebViewEvent;

namespace vx::html {

class WebKitHtmlEngine : public HtmlEngine {
public:
    WebKitHtmlEngine(wxWindow* parent, HtmlEngineEvents& events);
    ~WebKitHtmlEngine() override;

    wxWindow* Window() const override;
    wxWebView* WebView() const override { return m_web; }
    void LoadUrl(const std::wstring& url) override;
    void ShowHtml(const std::string& html) override;
    void Stop() override;
    std::wstring CurrentUrl() const override;
    bool CanEdit(HtmlEditCommand command) const override;
    void Edit(HtmlEditCommand command) override;

private:
    void OnNavigating(wxWebViewEvent& event);
    void OnLoaded(wxWebViewEvent& event);
    void OnNewWindow(wxWebViewEvent& event);
    void OnError(wxWebViewEvent& event);

    HtmlEngineEvents& m_events;
    wxWebView* m_web = nullptr;
};

}  // namespace vx::html
