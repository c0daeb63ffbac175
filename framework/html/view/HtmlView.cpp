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
    : wxPanel(parent, id), launcher_([](const std::wstring& url) { wxLaunchDefaultBrowser(url); })
{
    // No start page: its late completion would be taken for the first page the owner asks for.
    web_ = wxWebView::New(this, wxID_ANY, wxString());
    web_->EnableContextMenu(false);
    web_->AddUserScript(kInputFilterScript);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(web_, 1, wxEXPAND);
    SetSizer(sizer);
    web_->Bind(wxEVT_WEBVIEW_NAVIGATING, &HtmlView::OnNavigating, this);
    web_->Bind(wxEVT_WEBVIEW_LOADED, &HtmlView::OnLoaded, this);
    web_->Bind(wxEVT_WEBVIEW_NEWWINDOW, &HtmlView::OnNewWindow, this);
    web_->Bind(wxEVT_WEBVIEW_ERROR, &HtmlView::OnError, this);
}

void HtmlView::Navigate(const std::wstring& url) { web_->LoadURL(url); }

void HtmlView::Stop()
{
    web_->Stop();
    if (state_ == HtmlReadyState::Loading) state_ = HtmlReadyState::Complete;
}

std::wstring HtmlView::GetLocationUrl() const { return Wide(web_->GetCurrentURL()); }

bool HtmlView::QueryEdit(HtmlEditCommand command) const
{
    switch (command) {
    case HtmlEditCommand::Copy:
        return web_->CanCopy();
    case HtmlEditCommand::Cut:
        return web_->CanCut();
    case HtmlEditCommand::Paste:
        return web_->CanPaste();
    case HtmlEditCommand::Delete:
        break;
    }
    return web_->HasSelection();
}

void HtmlView::ExecEdit(HtmlEditCommand command)
{
    switch (command) {
    case HtmlEditCommand::Copy:
        web_->Copy();
        return;
    case HtmlEditCommand::Cut:
        web_->Cut();
        return;
    case HtmlEditCommand::Paste:
        web_->Paste();
        return;
    case HtmlEditCommand::Delete:
        web_->DeleteSelection();
        return;
    }
}

void HtmlView::OnNavigating(wxWebViewEvent& event)
{
    if (beforeNavigate_ && !beforeNavigate_(Wide(event.GetURL()))) {
        event.Veto();
        return;
    }
    state_ = HtmlReadyState::Loading;
}

void HtmlView::OnLoaded(wxWebViewEvent& event)
{
    state_ = HtmlReadyState::Complete;
    if (documentComplete_) documentComplete_(Wide(event.GetURL()));
}

void HtmlView::OnNewWindow(wxWebViewEvent& event)
{
    // The page is outside content: it must not make the program open files or programs.
    const std::wstring url = Wide(event.GetURL());
    if (!UrlScheme::IsWeb(url)) return;
    if (newWindow_) newWindow_(url);
    if (launcher_) launcher_(url);
}

void HtmlView::OnError(wxWebViewEvent& event)
{
    state_ = HtmlReadyState::Complete;
    if (navigateError_) navigateError_(Wide(event.GetURL()), event.GetInt());
}

}  // namespace vx::html
