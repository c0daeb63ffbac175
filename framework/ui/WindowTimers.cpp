/*
 * Runs repeating timers keyed by id, each a wxTimer that passes its id to the one shared callback.
 * Set creates or restarts a timer; Kill and KillAll stop timers before dropping them.
 */
#include "ui/WindowTimers.h"

#include <wx/app.h>

#include "model/EventGuard.h"

namespace vx::fw {

class WindowTimers::Timer : public wxTimer {
public:
    Timer(const Callback& callback, std::uintptr_t id) : m_callback(callback), m_id(id) {}
    void Notify() override
    {
        EventGuard::Run("framework\\WindowTimers", [this] { m_callback(m_id); });
    }

private:
    // Refers to the owner's m_callback, so no timer may fire after its WindowTimers is gone; the
    // destructor's KillAll sees to that.
    const Callback& m_callback;
    std::uintptr_t m_id;
};

WindowTimers::WindowTimers(Callback callback) : m_callback(std::move(callback)) {}

WindowTimers::~WindowTimers() { KillAll(); }

void WindowTimers::Set(std::uintptr_t id, int milliseconds)
{
    auto& timer = m_timers[id];
    if (!timer) timer = std::make_unique<Timer>(m_callback, id);
    timer->Start(milliseconds);
}

bool WindowTimers::Kill(std::uintptr_t id)
{
    auto it = m_timers.find(id);
    if (it == m_timers.end()) return false;
    it->second->Stop();
    // A timer may be killed from its own callback: free it after the callback has returned.
    std::shared_ptr<Timer> retired(it->second.release());
    m_timers.erase(it);
    // The empty lambda holds a share of the timer until the event loop has run it. Without an
    // application the timer is freed on return.
    if (wxTheApp) wxTheApp->CallAfter([retired] {});
    return true;
}

bool WindowTimers::IsRunning(std::uintptr_t id) const
{
    auto it = m_timers.find(id);
    return it != m_timers.end() && it->second->IsRunning();
}

void WindowTimers::KillAll()
{
    for (auto& [id, timer] : m_timers) timer->Stop();
    m_timers.clear();
}

}  // namespace vx::fw
