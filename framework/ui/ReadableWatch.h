// Calls back on the user-interface thread whenever a file descriptor has something to read, from
// the main loop and from any loop nested in it, so that a program waits for what another
// process sends without looking for it on a timer. The callback runs under the event guard and
// must read what woke it.
#pragma once

#include <functional>
#include <memory>

#include <wx/evtloopsrc.h>

namespace vx::fw {

class ReadableWatch : private wxEventLoopSourceHandler {
public:
    ReadableWatch(int fd, std::function<void()> onReadable);
    ~ReadableWatch() override;
    ReadableWatch(const ReadableWatch&) = delete;
    ReadableWatch& operator=(const ReadableWatch&) = delete;

    // False when the loop could not watch the descriptor.
    bool IsWatching() const { return m_source != nullptr; }

private:
    void OnReadWaiting() override;
    void OnWriteWaiting() override {}
    void OnExceptionWaiting() override {}

    std::function<void()> m_onReadable;
    std::unique_ptr<wxEventLoopSource> m_source;
};

}  // namespace vx::fw
