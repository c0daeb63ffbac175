// The request threads of the cloud service: one per asynchronous request, joined when they
// have finished and all joined before the plug-in unloads.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

class CloudWorkers {
public:
    CloudWorkers() = default;
    ~CloudWorkers() { JoinAll(); }
    CloudWorkers(const CloudWorkers&) = delete;
    CloudWorkers& operator=(const CloudWorkers&) = delete;

    // Runs body on a new thread; false (body destroyed unrun) when no thread can be made.
    template <class Body>
    bool Start(Body body)
    {
        auto done = std::make_shared<std::atomic<bool>>(false);
        std::lock_guard lock(m_mutex);
        JoinFinished();
        try {
            m_workers.push_back(Worker{std::thread([body = std::move(body), done]() mutable {
                                           body();
                                           *done = true;
                                       }),
                                       done});
        } catch (const std::system_error&) {
            return false;
        }
        return true;
    }

    // Waits for every thread, those started meanwhile by other workers included. Never from a worker.
    void JoinAll();

private:
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };

    // Called with the lock held.
    void JoinFinished();

    std::mutex m_mutex;
    std::vector<Worker> m_workers;
};
