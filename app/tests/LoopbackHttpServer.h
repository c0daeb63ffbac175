// A small HTTP server on a free loopback port, on a thread of its own: each request is answered
// with the status its path names ("/200", "/304", "/404" ...), "/moved" with a redirect to "/200".
#pragma once

#include <string>
#include <thread>

class LoopbackHttpServer {
public:
    LoopbackHttpServer();
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    // "http://127.0.0.1:<port>" followed by the path.
    std::string Url(const std::string& path) const;
    int Port() const { return m_port; }

private:
    void Serve();
    static void Answer(int connection);

    int m_listener = -1;
    int m_port = 0;
    std::thread m_thread;
};
