// A small HTTP server on a free loopback port, on a thread of its own. Each request is answered
// by its path: "/<status>" ("/200", "/304", "/404" ...) with that status, "/moved" with a redirect
// to "/200", "/bytes/<n>/<name>" with n bytes, and "/stall/<n>/<name>" with the first bytes of n
// and then nothing until the client goes away (or the server stops).
#pragma once

#include <atomic>
#include <string>
#include <thread>

class LoopbackHttpServer {
public:
    // The bytes a body of that length holds: "0123456789" over and over.
    static std::string Body(size_t length);

    LoopbackHttpServer();
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    // "http://127.0.0.1:<port>" followed by the path.
    std::string Url(const std::string& path) const;
    int Port() const { return m_port; }

private:
    void Serve();
    void Answer(int connection);
    void Stall(int connection);

    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stopping = false;
    std::thread m_thread;
};
