/*
 * Joins the request threads: JoinFinished takes those whose done flag is set, JoinAll repeats
 * until the list stays empty.
 */
#include "CloudWorkers.h"

#include <algorithm>

void CloudWorkers::JoinFinished()
{
    const auto finished = std::partition(m_workers.begin(), m_workers.end(), [](const Worker& w) { return !*w.done; });
    for (auto worker = finished; worker != m_workers.end(); ++worker) worker->thread.join();
    m_workers.erase(finished, m_workers.end());
}

void CloudWorkers::JoinAll()
{
    for (;;) {
        std::vector<Worker> running;
        {
            std::lock_guard lock(m_mutex);
            running.swap(m_workers);
        }
        if (running.empty()) return;
        // Joined without the lock, so that a running worker can still call Start.
        for (Worker& worker : running) worker.thread.join();
    }
}
