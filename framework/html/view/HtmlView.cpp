/*
 * Passes the owner's calls to the engine and turns the engine's events into state changes and
 * handler calls. When no engine could be made, the panel shows the error text and the calls do
 * nothing, except Navigate, which reports a failure.
 */
#include "HtmlView.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "HtmlEngineModule.h"
#include "html/model/UrlScheme.h"

namespace vx::html {

namespace {

// What a failed navigation reports when there is no engine to navigate.
constexpr int kNoEngine = -1;

}  // namespace

HtmlView::HtmlView(wxWindow* parent, wxWindowID id)
    : wxPanel(parent, id), m_launcher([](const std::wstring& url) { wxLaunchDefaultBrowser(url); })
{
    std::string error;
    // The engine keeps a reference to this view for its events, and the view owns the engine, so
    // neither outlives the other's use.
    m_engine = HtmlEngineModule::Create(this, *this, error);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    if (m_engine)
        sizer->Add(m_engine->Window(), 1, wxEXPAND);
    else
        sizer->Add(new wxStaticText(this, wxID_ANY, wxString::FromUTF8(error)), 1, wxEXPAND | wxALL, 10);
    SetSizer(sizer);
}

void HtmlView::Navigate(const std::wstring& url)
{
    if (m_engine)
        m_engine->LoadUrl(url);
    else
        OnError(url, kNoEngine);
}

void HtmlView::ShowHtml(const std::string& html)
{
    if (m_engine) m_engine->ShowHtml(html);
}

void HtmlView::Stop()
{
    if (m_engine) m_engine->Stop();
    // Ends the loading state here without waiting for an event; a view that never navigated stays
    // Uninitialized.
    if (m_state == HtmlReadyState::Loading) m_state = HtmlReadyState::Complete;
}

std::wstring HtmlView::GetLocationUrl() const { return m_engine ? m_engine->CurrentUrl() : std::wstring(); }

bool HtmlView::QueryEdit(HtmlEditCommand command) const { return m_engine && m_engine->CanEdit(command); }

void HtmlView::ExecEdit(HtmlEditCommand command)
{
    if (m_engine) m_engine->Edit(command);
}

bool HtmlView::OnNavigating(const std::wstring& url)
{
    // A refusal returns before the state changes, so the current page keeps its own.
    if (m_beforeNavigate && !m_beforeNavigate(url)) return false;
    m_state = HtmlReadyState::Loading;
    return true;
}

void HtmlView::OnLoaded(const std::wstring& url)
{
    // Set before the handler runs, so a handler that asks for the state sees Complete.
    m_state = HtmlReadyState::Complete;
    if (m_documentComplete) m_documentComplete(url);
}

void HtmlView::OnNewWindow(const std::wstring& url)
{
    // The page is outside content: it must not make the program open files or programs.
    if (!UrlScheme::IsWeb(url)) return;
    if (m_newWindow) m_newWindow(url);
    if (m_launcher) m_launcher(url);
}

void HtmlView::OnError(const std::wstring& url, int code)
{
    // Complete means only that loading has ended; failure is told through the handler alone.
    m_state = HtmlReadyState::Complete;
    if (m_navigateError) m_navigateError(url, code);
}

}  // namespace vx::html
