/*
 * Queues tasks under a mutex and runs them in an idle procedure on the thread that built the
 * object. Counted work keeps the procedure registered while the queue is empty; the first run that
 * finds neither work nor tasks removes it. A worker must therefore post before it calls EndWork,
 * since a post from another thread cannot register the procedure again.
 */
#include "CloudIdleHandOff.h"

#include "Utilities/QzGuard.h"
#include "tables/ZevaDoriEntries.h"

namespace {

constexpr const char* kSource = "Common\\CloudIdleHandOff";

}  // namespace

CloudIdleHandOff::CloudIdleHandOff() : m_uiThread(std::this_thread::get_id()) {}

void CloudIdleHandOff::BeginWork()
{
    std::lock_guard lock(m_mutex);
    ++m_work;
    RegisterIfNeeded();
}

void CloudIdleHandOff::EndWork()
{
    std::lock_guard lock(m_mutex);
    --m_work;
}

void CloudIdleHandOff::Post(std::function<void()> task)
{
    std::unique_lock lock(m_mutex);
    if (m_shutDown) {
        lock.unlock();  // the task may free what it holds
        return;
    }
    m_tasks.push_back(std::move(task));
    RegisterIfNeeded();
}

void CloudIdleHandOff::RegisterIfNeeded()
{
    if (m_registered || m_shutDown || std::this_thread::get_id() != m_uiThread) return;
    m_registered = QZ_GUARDED(kSource, "CloudIdleHandOff::RegisterIfNeeded", [this] {
        QZ_CALL(gZevaDoriHFT, AVAppRegisterIdleProc_Internal)(&CloudIdleHandOff::OnIdle, this, kPeriodMs);
    });
}

void CloudIdleHandOff::OnIdle(void* self) { static_cast<CloudIdleHandOff*>(self)->RunTasks(); }

void CloudIdleHandOff::RunTasks()
{
    std::deque<std::function<void()>> tasks;
    {
        std::lock_guard lock(m_mutex);
        // The tasks are taken out so that they run without the lock; one that calls Post or
        // BeginWork would otherwise deadlock.
        tasks.swap(m_tasks);
    }
    for (auto& task : tasks) QZ_LOG_AND_GO_ON(kSource, "CloudIdleHandOff::RunTasks", task);
    // What the tasks hold is freed before the lock is taken again, as its destructors may call
    // back into this object.
    tasks.clear();
    std::lock_guard lock(m_mutex);
    if (m_work > 0 || !m_tasks.empty() || !m_registered) return;
    m_registered = false;
    QZ_LOG_AND_GO_ON(kSource, "CloudIdleHandOff::RunTasks",
               [this] { QZ_CALL(gZevaDoriHFT, AVAppUnregisterIdleProc_Internal)(&CloudIdleHandOff::OnIdle, this); });
}

void CloudIdleHandOff::Shutdown()
{
    // Declared before the lock and so destroyed after its release, which lets the dropped tasks
    // free what they hold outside the lock.
    std::deque<std::function<void()>> dropped;
    std::lock_guard lock(m_mutex);
    dropped.swap(m_tasks);
    m_shutDown = true;
    if (!m_registered) return;
    m_registered = false;
    QZ_LOG_AND_GO_ON(kSource, "CloudIdleHandOff::Shutdown",
               [this] { QZ_CALL(gZevaDoriHFT, AVAppUnregisterIdleProc_Internal)(&CloudIdleHandOff::OnIdle, this); });
}
