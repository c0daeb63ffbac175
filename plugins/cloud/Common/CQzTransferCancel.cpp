/*
 * Tracks the open sockets of libcurl transfers so that another thread can break them off. One
 * mutex joins the flag to the set: a socket is either registered before Cancel walks the set or
 * not opened at all.
 */
#include "CQzTransferCancel.h"

#include <sys/socket.h>
#include <unistd.h>

void CQzTransferCancel::Cancel()
{
    std::lock_guard lock(m_mutex);
    m_cancelled = true;
    for (curl_socket_t socket : m_sockets) shutdown(socket, SHUT_RDWR);
}

curl_socket_t CQzTransferCancel::OpenSocket(void* self, curlsocktype, struct curl_sockaddr* address)
{
    auto* cancel = static_cast<CQzTransferCancel*>(self);
    std::lock_guard lock(cancel->m_mutex);
    if (cancel->m_cancelled) return CURL_SOCKET_BAD;
    const curl_socket_t socket = ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
    if (socket != CURL_SOCKET_BAD) cancel->m_sockets.insert(socket);
    return socket;
}

int CQzTransferCancel::CloseSocket(void* self, curl_socket_t socket)
{
    auto* cancel = static_cast<CQzTransferCancel*>(self);
    {
        std::lock_guard lock(cancel->m_mutex);
        // Forgotten before it is closed, as the system may reuse the number at once and Cancel
        // would shut down a stranger's socket.
        cancel->m_sockets.erase(socket);
    }
    return close(socket);
}

int CQzTransferCancel::Progress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<CQzTransferCancel*>(self)->m_cancelled ? 1 : 0;
}
