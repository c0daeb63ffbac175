#pragma once

#include <functional>
#include <memory>
#include <string>

#include <wx/panel.h>

#include "HtmlEditCommand.h"
#include "HtmlEngine.h"
#include "HtmlReadyState.h"

namespace vx::html {

// A web page inside a window (WebKitGTK through wxWebView) that tells its owner before each
// navigation (which it may refuse), when a document is complete, when a page asks for a new
// window and when navigation fails. Only http and https addresses from new-window requests go
// to the browser; every other scheme is refused. The page gets no context menu, no function
// keys, no select-all key, no mouse moves, no double or right clicks, and no left clicks before
// it has loaded. The browser engine loads with the first view; where it cannot, the view says so
// in its place and every navigation fails.
class HtmlView : public wxPanel, private HtmlEngineEvents {
public:
    using UrlHandler = std::function<void(const std::wstring& url)>;
    // Answers false to cancel the navigation.
    using BeforeNavigateHandler = std::function<bool(const std::wstring& url)>;
    using ErrorHandler = std::function<void(const std::wstring& url, int code)>;

    explicit HtmlView(wxWindow* parent, wxWindowID id = wxID_ANY);

    void Navigate(const std::wstring& url);
    // A page given as UTF-8 text, with no base address.
    void ShowHtml(const std::string& html);
    void Stop();
    HtmlReadyState GetReadyState() const { return m_state; }
    std::wstring GetLocationUrl() const;
    bool QueryEdit(HtmlEditCommand command) const;
    void ExecEdit(HtmlEditCommand command);
    // Null when the browser engine could not be loaded.
    wxWebView* GetWebView() const { return m_engine ? m_engine->WebView() : nullptr; }

    void SetBeforeNavigateHandler(BeforeNavigateHandler handler) { m_beforeNavigate = std::move(handler); }
    void SetDocumentCompleteHandler(UrlHandler handler) { m_documentComplete = std::move(handler); }
    // Told of each new-window request that is let through, before the browser opens it.
    void SetNewWindowHandler(UrlHandler handler) { m_newWindow = std::move(handler); }
    void SetNavigateErrorHandler(ErrorHandler handler) { m_navigateError = std::move(handler); }
    // What opens allowed new-window addresses; the system browser by default.
    void SetBrowserLauncher(UrlHandler launcher) { m_launcher = std::move(launcher); }

private:
    bool OnNavigating(const std::wstring& url) override;
    void OnLoaded(const std::wstring& url) override;
    void OnNewWindow(const std::wstring& url) override;
    void OnError(const std::wstring& url, int code) override;

    std::unique_ptr<HtmlEngine> m_engine;
    HtmlReadyState m_state = HtmlReadyState::Uninitialized;
    BeforeNavigateHandler m_beforeNavigate;
    UrlHandler m_documentComplete;
    UrlHandler m_newWindow;
    ErrorHandler m_navigateError;
    UrlHandler m_launcher;
};

}  // namespace vx::html
