// An event standing for a registered window message: a type made from the message's name
// (the same name gives the same type in every module, since each deliverable has its own copy
// of this code) and two parameters with a result.
#pragma once

#include <cstdint>
#include <string_view>

#include <wx/event.h>

namespace vx::fw {

class MessageEvent : public wxEvent {
public:
    MessageEvent(wxEventType type, std::uintptr_t wParam, std::intptr_t lParam)
        : wxEvent(0, type), m_wParam(wParam), m_lParam(lParam)
    {
    }

    static wxEventType Register(std::string_view name);
    static wxEventTypeTag<MessageEvent> Tag(wxEventType type) { return wxEventTypeTag<MessageEvent>(type); }

    // Handled at once; the result its handler set, or 0.
    static std::intptr_t Send(wxEvtHandler* target, wxEventType type, std::uintptr_t wParam, std::intptr_t lParam);
    // Queued for the target's next turn of the event loop.
    static void Post(wxEvtHandler* target, wxEventType type, std::uintptr_t wParam, std::intptr_t lParam);

    std::uintptr_t WParam() const { return m_wParam; }
    std::intptr_t LParam() const { return m_lParam; }
    std::intptr_t Result() const { return m_result; }
    void SetResult(std::intptr_t result) { m_result = result; }

    wxEvent* Clone() const override { return new MessageEvent(*this); }

private:
    std::uintptr_t m_wParam;
    std::intptr_t m_lParam;
    std::intptr_t m_result = 0;
};

}  // namespace vx::fw
