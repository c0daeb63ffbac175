#include "ui/MessageEvent.h"

namespace vx::fw {

wxEventType MessageEvent::Register(std::string_view name)
{
    // FNV-1a of the name, above the range wx hands out for its own event types.
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
    return static_cast<wxEventType>(0x40000000u | (hash & 0x3FFFFFFFu));
}

std::intptr_t MessageEvent::Send(wxEvtHandler* target, wxEventType type, std::uintptr_t wParam, std::intptr_t lParam)
{
    MessageEvent event(type, wParam, lParam);
    target->SafelyProcessEvent(event);
    return event.Result();
}

void MessageEvent::Post(wxEvtHandler* target, wxEventType type, std::uintptr_t wParam, std::intptr_t lParam)
{
    target->QueueEvent(new MessageEvent(type, wParam, lParam));
}

}  // namespace vx::fw
