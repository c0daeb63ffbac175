#include "CloudWorkers.h"

#include <algorithm>

void CloudWorkers::JoinFinished()
{
    auto finished = std::ranges::partition(m_workers, [](const Worker& w) { return !*w.done; });
    for (Worker& worker : finished) worker.thread.join();
    m_workers.erase(finished.begin(), finished.end());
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
        for (Worker& worker : running) worker.thread.join();
    }
}
