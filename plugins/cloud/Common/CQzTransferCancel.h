// Stops the HTTP transfers that share it, at once and from any thread: the flag keeps new ones
// from starting, and the sockets of running ones are shut down so no transfer waits out its
// time-out.
#pragma once

#include <curl/curl.h>

#include <atomic>
#include <mutex>
#include <set>

class CQzTransferCancel {
public:
    void Cancel();
    bool IsCancelled() const { return m_cancelled; }

    // libcurl's socket callbacks; the client data is the cancel object.
    static curl_socket_t OpenSocket(void* self, curlsocktype purpose, struct curl_sockaddr* address);
    static int CloseSocket(void* self, curl_socket_t socket);
    // libcurl's progress callback: non-zero ends the transfer.
    static int Progress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t);

private:
    std::atomic<bool> m_cancelled = false;
    std::mutex m_mutex;
    std::set<curl_socket_t> m_sockets;
};
