// Timers of one window by numeric id: setting an id again restarts it with the new period.
// The callback runs on the user-interface thread under the event guard.
#pragma once

#include <functional>
#include <map>
#include <memory>

#include <wx/timer.h>

namespace vx::fw {

class WindowTimers {
public:
    using Callback = std::function<void(std::uintptr_t id)>;

    explicit WindowTimers(Callback callback);
    ~WindowTimers();

    void Set(std::uintptr_t id, int milliseconds);
    bool Kill(std::uintptr_t id);
    bool IsRunning(std::uintptr_t id) const;
    void KillAll();

private:
    class Timer;

    Callback m_callback;
    std::map<std::uintptr_t, std::unique_ptr<Timer>> m_timers;
};

}  // namespace vx::fw
