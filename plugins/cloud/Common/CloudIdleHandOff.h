// Hands work from request threads to the user-interface thread through an idle procedure of the
// host. The host's registration is for its own thread only, so the procedure is registered by
// the user-interface thread when asynchronous work begins; workers only queue. The procedure
// runs the queued tasks and removes itself once no work is left, so each completion runs
// exactly once, on the user-interface thread.
#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <thread>

class CloudIdleHandOff {
public:
    // How often the procedure looks for tasks while work runs.
    static constexpr int kPeriodMs = 20;

    // The constructing thread is the user-interface thread.
    CloudIdleHandOff();
    ~CloudIdleHandOff() { Shutdown(); }
    CloudIdleHandOff(const CloudIdleHandOff&) = delete;
    CloudIdleHandOff& operator=(const CloudIdleHandOff&) = delete;

    // Work that may post tasks: the first one must begin on the user-interface thread; a worker
    // may begin more while its own work is counted.
    void BeginWork();
    void EndWork();
    // Any thread, while work is counted or on the user-interface thread.
    void Post(std::function<void()> task);
    // User-interface thread, after the workers have ended: queued tasks are dropped, the
    // procedure removed; later posts are dropped at once.
    void Shutdown();

private:
    static void OnIdle(void* self);
    void RunTasks();
    // Called with the lock held.
    void RegisterIfNeeded();

    std::thread::id m_uiThread;
    std::mutex m_mutex;
    std::deque<std::function<void()>> m_tasks;
    int m_work = 0;
    bool m_registered = false;
    bool m_shutDown = false;
};
