/*
 * Carries records to a helper process over a connected Unix datagram socket. Find joins a socket
 * bound at the path; StartHelper binds a new one, joins it and spawns the helper with the
 * receiving end as its descriptor 3. Send and HelperAlive share the descriptor in m_socket, which
 * goes back to -1 once a send fails for a lasting reason, and the caller then has to call Find or
 * StartHelper again.
 */
#include "UsageLogChannel.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "Files/QzTempFolder.h"

extern char** environ;

namespace {

constexpr const char* kSocketName = "VeloxAssistant.socket";
// The descriptor the helper reads its records from.
constexpr int kHelperSocket = 3;

// The path must be shorter than sun_path, because its terminating zero is copied too. An empty
// path fails as well, which is how a missing private folder reaches the callers.
bool Address(const std::string& path, sockaddr_un& address)
{
    address = sockaddr_un{};
    address.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

int BoundSocket(const std::string& path)
{
    sockaddr_un address;
    if (!Address(path, address)) return -1;
    const int receiver = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (receiver < 0) return -1;
    // A socket's file stays behind when its owner ends, and bind refuses a path that exists.
    unlink(path.c_str());
    if (bind(receiver, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(receiver);
        return -1;
    }
    // Kept clear of the helper's own descriptor: dup2 onto itself would leave close-on-exec set.
    const int moved = fcntl(receiver, F_DUPFD_CLOEXEC, kHelperSocket + 1);
    // The duplicate, numbered 4 or higher, keeps the socket open. If duplicating failed, the -1
    // goes to the caller as the failure.
    close(receiver);
    return moved;
}

bool Spawn(const std::string& program, const std::string& logFile, int receiver)
{
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) return false;
    // In the child the copy at descriptor 3 loses close-on-exec and so survives into the helper,
    // while the receiver's own number closes there.
    posix_spawn_file_actions_adddup2(&actions, receiver, kHelperSocket);
    char* const argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(logFile.c_str()), nullptr};
    pid_t pid = -1;
    // posix_spawn returns its error number instead of setting errno.
    const int error = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0;
}

}  // namespace

std::string UsageLogChannel::SocketPath()
{
    std::string folder;
    if (!QzPrivateTempFolder(folder)) return {};
    sockaddr_un address;
    return Address(folder + kSocketName, address) ? folder + kSocketName : std::string();
}

bool UsageLogChannel::Find()
{
    // Drops the old connection first, so a failed search leaves the channel unconnected.
    Close();
    sockaddr_un address;
    if (!Address(SocketPath(), address)) return false;
    const int sender = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (sender < 0) return false;
    // Fails when the path is absent, and also when its file is left over from a socket nobody
    // holds any more.
    if (connect(sender, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(sender);
        return false;
    }
    m_socket = sender;
    return true;
}

bool UsageLogChannel::StartHelper(const std::string& program, const std::string& logFile)
{
    const std::string path = SocketPath();
    const int receiver = BoundSocket(path);
    if (receiver < 0) return false;
    // Joined to this socket before the helper has it, whoever binds the path afterwards.
    const bool started = Find() && Spawn(program, logFile, receiver);
    // The helper holds the socket now; when it ends, the socket goes with it.
    close(receiver);
    // Find may have succeeded before Spawn failed; the channel would then stay joined to a socket
    // that no process reads.
    if (!started) {
        Close();
        unlink(path.c_str());
    }
    return started;
}

UsageLogChannel::Result UsageLogChannel::Send(const void* data, size_t size)
{
    if (m_socket < 0) return Result::NoHelper;
    if (send(m_socket, data, size, MSG_DONTWAIT | MSG_NOSIGNAL) >= 0) return Result::Sent;
    // These are passing conditions, such as a full queue: the record is lost but the connection
    // stays for the next one.
    if (errno == EAGAIN || errno == EWOULDBLOCK || errno == ENOBUFS || errno == EINTR) return Result::Dropped;
    Close();
    return Result::NoHelper;
}

bool UsageLogChannel::HelperAlive()
{
    // An empty datagram is still delivered as a message. Dropped counts as alive, since a full
    // queue shows that the socket still exists.
    return Send("", 0) != Result::NoHelper;
}

void UsageLogChannel::Close()
{
    if (m_socket >= 0) close(m_socket);
    // Lets Close run again, as it does from the destructor, without closing a number that may
    // belong to someone else by then.
    m_socket = -1;
}
