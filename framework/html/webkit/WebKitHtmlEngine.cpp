#include "WebKitHtmlEngine.h"

#include <wx/webview.h>

namespace vx::html {

namespace {

std::wstring Wide(const wxString& text) { return text.ToStdWstring(); }

// WebKit takes keys and the mouse inside its own widget before the toolkit sees them, so the
// page itself drops function keys, Alt and Ctrl combinations, mouse moves, double and right
// clicks, and left clicks until the page has loaded. Of the Ctrl keys only copy, paste and cut
// pass, to WebKit's own edit commands.
constexpr const char* kInputFilterScript =
    "(function () {"
    "  function swallow(e) { e.preventDefault(); e.stopImmediatePropagation(); }"
    "  window.addEventListener('keydown', function (e) {"
    "    var key = e.key.toLowerCase();"
    "    if (e.altKey || /^f[0-9]+$/.test(key) || (e.ctrlKey && 'cvx'.indexOf(key) < 0)) swallow(e);"
    "  }, true);"
    "  ['mousemove', 'mouseover', 'mouseout', 'dblclick', 'contextmenu', 'auxclick'].forEach(function (type) {"
    "    window.addEventListener(type, swallow, true);"
    "  });"
    "  ['mousedown', 'mouseup', 'click'].forEach(function (type) {"
    "    window.addEventListener(type, function (e) {"
    "      if (e.button !== 0 || e.detail > 1 || document.readyState !== 'complete') swallow(e);"
    "    }, true);"
    "  });"
    "})();";

}  // namespace

WebKitHtmlEngine::WebKitHtmlEngine(wxWindow* parent, HtmlEngineEvents& events) : m_events(events)
{
    // No start page: its late completion would be taken for the first page the owner asks for.
    m_web = wxWebView::New(parent, wxID_ANY, wxString());
    m_web->EnableContextMenu(false);
    m_web->AddUserScript(kInputFilterScript);
    m_web->Bind(wxEVT_WEBVIEW_NAVIGATING, &WebKitHtmlEngine::OnNavigating, this);
    m_web->Bind(wxEVT_WEBVIEW_LOADED, &WebKitHtmlEngine::OnLoaded, this);
    m_web->Bind(wxEVT_WEBVIEW_NEWWINDOW, &WebKitHtmlEngine::OnNewWindow, this);
    m_web->Bind(wxEVT_WEBVIEW_ERROR, &WebKitHtmlEngine::OnError, this);
}

// The widget belongs to its parent window and may outlive the engine for a moment while the
// parent is taken down: it must not report to an owner that is gone.
WebKitHtmlEngine::~WebKitHtmlEngine()
{
    m_web->Unbind(wxEVT_WEBVIEW_NAVIGATING, &WebKitHtmlEngine::OnNavigating, this);
    m_web->Unbind(wxEVT_WEBVIEW_LOADED, &WebKitHtmlEngine::OnLoaded, this);
    m_web->Unbind(wxEVT_WEBVIEW_NEWWINDOW, &WebKitHtmlEngine::OnNewWindow, this);
    m_web->Unbind(wxEVT_WEBVIEW_ERROR, &WebKitHtmlEngine::OnError, this);
}

wxWindow* WebKitHtmlEngine::Window() const { return m_web; }

void WebKitHtmlEngine::LoadUrl(const std::wstring& url) { m_web->LoadURL(url); }

void WebKitHtmlEngine::ShowHtml(const std::string& html) { m_web->SetPage(wxString::FromUTF8(html), wxString()); }

void WebKitHtmlEngine::Stop() { m_web->Stop(); }

std::wstring WebKitHtmlEngine::CurrentUrl() const { return Wide(m_web->GetCurrentURL()); }

bool WebKitHtmlEngine::CanEdit(HtmlEditCommand command) const
{
    switch (command) {
    case HtmlEditCommand::Copy:
        return m_web->CanCopy();
    case HtmlEditCommand::Cut:
        return m_web->CanCut();
    case HtmlEditCommand::Paste:
        return m_web->CanPaste();
    case HtmlEditCommand::Delete:
        break;
    }
    return m_web->HasSelection();
}

void WebKitHtmlEngine::Edit(HtmlEditCommand command)
{
    switch (command) {
    case HtmlEditCommand::Copy:
        m_web->Copy();
        return;
    case HtmlEditCommand::Cut:
        m_web->Cut();
        return;
    case HtmlEditCommand::Paste:
        m_web->Paste();
        return;
    case HtmlEditCommand::Delete:
        m_web->DeleteSelection();
        return;
    }
}

void WebKitHtmlEngine::OnNavigating(wxWebViewEvent& event)
{
    if (!m_events.OnNavigating(Wide(event.GetURL()))) event.Veto();
}

void WebKitHtmlEngine::OnLoaded(wxWebViewEvent& event) { m_events.OnLoaded(Wide(event.GetURL())); }

void WebKitHtmlEngine::OnNewWindow(wxWebViewEvent& event) { m_events.OnNewWindow(Wide(event.GetURL())); }

void WebKitHtmlEngine::OnError(wxWebViewEvent& event) { m_events.OnError(Wide(event.GetURL()), event.GetInt()); }

}  // namespace vx::html

extern "C" __attribute__((visibility("default"))) vx::html::HtmlEngine* VxCreateHtmlEngine(
    wxWindow* parent, vx::html::HtmlEngineEvents* events)
{
    return new vx::html::WebKitHtmlEngine(parent, *events);
}
