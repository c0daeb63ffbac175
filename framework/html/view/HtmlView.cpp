#include "HtmlView.h"

#include <wx/sizer.h>
#include <wx/utils.h>
#include <wx/webview.h>

#include "UrlScheme.h"

namespace vx::html {

namespace {

std::wstring Wide(const wxString& text) { return text.ToStdWstring(); }

// WebKit takes keys and the mouse inside its own widget before the toolkit sees them, so the
// page itself drops function keys, select-all, mouse moves, double and right clicks, and left
// clicks until the page has loaded; the clipboard keys keep WebKit's own edit commands.
constexpr const char* kInputFilterScript =
    "(function () {"
    "  function swallow(e) { e.preventDefault(); e.stopImmediatePropagation(); }"
    "  window.addEventListener('keydown', function (e) {"
    "    if (/^F[0-9]+$/.test(e.key) || (e.ctrlKey && !e.altKey && e.key.toLowerCase() === 'a')) swallow(e);"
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

HtmlView::HtmlView(wxWindow* parent, wxWindowID id)
    : wxPanel(parent, id), m_launcher([](const std::wstring& url) { wxLaunchDefaultBrowser(url); })
{
    // No start page: its late completion would be taken for the first page the owner asks for.
    m_web = wxWebView::New(this, wxID_ANY, wxString());
    m_web->EnableContextMenu(false);
    m_web->AddUserScript(kInputFilterScript);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_web, 1, wxEXPAND);
    SetSizer(sizer);
    m_web->Bind(wxEVT_WEBVIEW_NAVIGATING, &HtmlView::OnNavigating, this);
    m_web->Bind(wxEVT_WEBVIEW_LOADED, &HtmlView::OnLoaded, this);
    m_web->Bind(wxEVT_WEBVIEW_NEWWINDOW, &HtmlView::OnNewWindow, this);
    m_web->Bind(wxEVT_WEBVIEW_ERROR, &HtmlView::OnError, this);
}

void HtmlView::Navigate(const std::wstring& url) { m_web->LoadURL(url); }

void HtmlView::Stop()
{
    m_web->Stop();
    if (m_state == HtmlReadyState::Loading) m_state = HtmlReadyState::Complete;
}

std::wstring HtmlView::GetLocationUrl() const { return Wide(m_web->GetCurrentURL()); }

bool HtmlView::QueryEdit(HtmlEditCommand command) const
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

void HtmlView::ExecEdit(HtmlEditCommand command)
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

void HtmlView::OnNavigating(wxWebViewEvent& event)
{
    if (m_beforeNavigate && !m_beforeNavigate(Wide(event.GetURL()))) {
        event.Veto();
        return;
    }
    m_state = HtmlReadyState::Loading;
}

void HtmlView::OnLoaded(wxWebViewEvent& event)
{
    m_state = HtmlReadyState::Complete;
    if (m_documentComplete) m_documentComplete(Wide(event.GetURL()));
}

void HtmlView::OnNewWindow(wxWebViewEvent& event)
{
    // The page is outside content: it must not make the program open files or programs.
    const std::wstring url = Wide(event.GetURL());
    if (!UrlScheme::IsWeb(url)) return;
    if (m_newWindow) m_newWindow(url);
    if (m_launcher) m_launcher(url);
}

void HtmlView::OnError(wxWebViewEvent& event)
{
    m_state = HtmlReadyState::Complete;
    if (m_navigateError) m_navigateError(Wide(event.GetURL()), event.GetInt());
}

}  // namespace vx::html
