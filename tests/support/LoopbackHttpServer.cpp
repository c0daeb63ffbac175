/*
 * Accepts connections on one thread and answers them one at a time: it reads the request head,
 * takes the path from it, sends what the path asks for and closes. A stalled answer therefore
 * holds up later requests until it ends. The stop flag is the only state that changes while both
 * threads run.
 */
#include "LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace {

constexpr size_t kStallPrefix = 64 * 1024;
// Bounds a stalled answer even when the client never leaves.
constexpr int kStallPolls = 300;
// With 300 polls this ends a stall after about 30 seconds at most.
constexpr int kStallPollMilliseconds = 100;

std::string ReadRequestHead(int connection)
{
    std::string head;
    char buffer[512];
    // A head may arrive in several pieces, so reading goes on until the blank line; if the client
    // closes first, what came so far is returned.
    while (head.find("\r\n\r\n") == std::string::npos) {
        const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
        if (got <= 0) break;
        head.append(buffer, static_cast<size_t>(got));
        // A TLS handshake is refused at once rather than left to time out.
        if (!std::isupper(static_cast<unsigned char>(head[0]))) return std::string();
    }
    return head;
}

// "GET /200 HTTP/1.1" gives "/200"; a head without two spaces gives an empty path, which is
// answered with 404.
std::string RequestPath(const std::string& head)
{
    const size_t start = head.find(' ');
    const size_t end = start == std::string::npos ? start : head.find(' ', start + 1);
    return end == std::string::npos ? std::string() : head.substr(start + 1, end - start - 1);
}

// The length of "/bytes/<n>/..." or "/stall/<n>/..." paths; -1 for others.
long BodyLength(const std::string& path, const std::string& prefix)
{
    if (path.compare(0, prefix.size(), prefix) != 0) return -1;
    // Parsing stops at the next slash: "/bytes/10/a.bin" gives 10.
    return std::strtol(path.c_str() + prefix.size(), nullptr, 10);
}

std::string Head(int status, size_t length)
{
    return "HTTP/1.1 " + std::to_string(status) + " Status\r\nContent-Length: " + std::to_string(length) +
           "\r\nConnection: close\r\n\r\n";
}

void SendAll(int connection, const std::string& bytes)
{
    // Without the flag, a client that has gone away would raise SIGPIPE and end the test program.
    send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

std::string Response(const std::string& path)
{
    if (const long length = BodyLength(path, "/bytes/"); length >= 0)
        return Head(200, length) + LoopbackHttpServer::Body(length);
    if (path == "/moved") return "HTTP/1.1 302 Found\r\nLocation: /200\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    const int status = path.size() > 1 ? std::atoi(path.c_str() + 1) : 404;
    // A 304 answer carries no body in HTTP.
    const std::string body = status == 304 ? "" : "page";
    return Head(status, body.size()) + body;
}

}  // namespace

std::string LoopbackHttpServer::Body(size_t length)
{
    std::string body(length, '0');
    for (size_t i = 0; i < length; ++i) body[i] = static_cast<char>('0' + i % 10);
    return body;
}

LoopbackHttpServer::LoopbackHttpServer()
{
    m_listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose; getsockname then tells which port it was.
    bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(m_listener, 8);
    socklen_t length = sizeof address;
    getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
    m_port = ntohs(address.sin_port);
    // Started last, since the thread uses the listener at once.
    m_thread = std::thread(&LoopbackHttpServer::Serve, this);
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    // Wakes the blocked accept and ends a stalled answer.
    m_stopping = true;
    // The flag is set before this, and the descriptor is closed only after the join, so the thread
    // never accepts on a number that was given out again.
    shutdown(m_listener, SHUT_RDWR);
    m_thread.join();
    close(m_listener);
}

std::string LoopbackHttpServer::Url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

void LoopbackHttpServer::Serve()
{
    for (int connection; (connection = accept(m_listener, nullptr, nullptr)) >= 0;) {
        Answer(connection);
        close(connection);
    }
}

void LoopbackHttpServer::Answer(int connection)
{
    const std::string path = RequestPath(ReadRequestHead(connection));
    if (const long length = BodyLength(path, "/stall/"); length >= 0) {
        // The head promises the full length: for 100000 bytes, 65536 are sent and the client waits
        // for the other 34464.
        SendAll(connection, Head(200, length) + Body(std::min<size_t>(length, kStallPrefix)));
        Stall(connection);
        return;
    }
    SendAll(connection, Response(path));
}

void LoopbackHttpServer::Stall(int connection)
{
    pollfd watch{connection, POLLIN, 0};
    for (int i = 0; i < kStallPolls && !m_stopping; ++i) {
        char byte;
        // Bytes the client still sends are dropped; a closed or failed connection ends the stall.
        if (poll(&watch, 1, kStallPollMilliseconds) > 0 && recv(connection, &byte, 1, 0) <= 0) return;
    }
}
