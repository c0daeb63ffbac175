#include "ui/FocusKeeper.h"

namespace vx::fw {

FocusKeeper::FocusKeeper(wxTopLevelWindow& window, std::function<void()> fallback)
    : m_window(window), m_fallback(std::move(fallback))
{
    m_window.Bind(wxEVT_ACTIVATE, [this](wxActivateEvent& event) {
        event.Skip();
        if (event.GetActive()) Check();
    });
}

void FocusKeeper::Note(const wxEvent& event)
{
    if (event.GetEventType() != wxEVT_SET_FOCUS && event.GetEventType() != wxEVT_CHILD_FOCUS) return;
    auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
    if (window && window != &m_window && wxGetTopLevelParent(window) == &m_window) m_last = window;
}

void FocusKeeper::Check()
{
    if (m_checkPending) return;
    m_checkPending = true;
    // The toolkit hands the focus to the window's focused control right after the activation.
    m_window.CallAfter([this] {
        m_checkPending = false;
        Restore();
    });
}

void FocusKeeper::Restore()
{
    // A focus anywhere, a popup's included, is left where it is.
    if (!m_window.IsActive() || !m_window.IsEnabled() || wxWindow::FindFocus()) return;
    wxWindow* last = m_last.get();
    if (last && last->IsShownOnScreen() && last->IsEnabled() && last->CanAcceptFocus())
        last->SetFocus();
    else if (m_fallback)
        m_fallback();
}

}  // namespace vx::fw
