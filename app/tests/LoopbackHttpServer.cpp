#include "LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>

namespace {

std::string ReadRequestHead(int connection)
{
    std::string head;
    char buffer[512];
    while (head.find("\r\n\r\n") == std::string::npos) {
        const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
        if (got <= 0) break;
        head.append(buffer, static_cast<size_t>(got));
        // A TLS handshake is refused at once rather than left to time out.
        if (!std::isupper(static_cast<unsigned char>(head[0]))) return std::string();
    }
    return head;
}

std::string RequestPath(const std::string& head)
{
    const size_t start = head.find(' ');
    const size_t end = start == std::string::npos ? start : head.find(' ', start + 1);
    return end == std::string::npos ? std::string() : head.substr(start + 1, end - start - 1);
}

std::string Response(const std::string& path)
{
    if (path == "/moved") return "HTTP/1.1 302 Found\r\nLocation: /200\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    const int status = path.size() > 1 ? std::atoi(path.c_str() + 1) : 404;
    const std::string body = status == 304 ? "" : "page";
    return "HTTP/1.1 " + std::to_string(status) + " Status\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer()
{
    m_listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(m_listener, 8);
    socklen_t length = sizeof address;
    getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
    m_port = ntohs(address.sin_port);
    m_thread = std::thread(&LoopbackHttpServer::Serve, this);
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    // Wakes the blocked accept.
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
    const std::string response = Response(RequestPath(ReadRequestHead(connection)));
    send(connection, response.data(), response.size(), MSG_NOSIGNAL);
}
