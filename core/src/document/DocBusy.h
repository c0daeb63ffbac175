#pragma once

#include <atomic>
#include <thread>

namespace vx::core {

// Marks a document as inside a MuPDF operation on one thread. Foreign code called meanwhile (a
// file system, a progress monitor, a cancel procedure) may pump messages, so a paint or a timer
// can re-enter the core on that thread while MuPDF's state of the document is half changed: such
// calls on the same document are refused. Other threads wait on the document's lock as before.
class DocBusy {
public:
    // Made under the document's lock; scopes of one thread nest.
    class Scope {
    public:
        explicit Scope(DocBusy& busy);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        DocBusy& m_busy;
    };

    bool OnThisThread() const { return m_thread.load() == std::this_thread::get_id(); }
    // Raises the busy code when the document is busy on this thread.
    void Refuse() const;

private:
    std::atomic<std::thread::id> m_thread{};
    int m_depth = 0;
};

}  // namespace vx::core
