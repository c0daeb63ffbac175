// The way to the usage-log helper: a datagram socket, "VeloxAssistant.socket" in the per-user
// private temporary folder. Sending never waits: a record the helper cannot take at once is
// dropped, and a helper that is gone is no error.
#pragma once

#include <cstddef>
#include <string>

class UsageLogChannel {
public:
    enum class Result { Sent, NoHelper, Dropped };

    UsageLogChannel() = default;
    ~UsageLogChannel() { Close(); }
    UsageLogChannel(const UsageLogChannel&) = delete;
    UsageLogChannel& operator=(const UsageLogChannel&) = delete;

    // Empty when there is no private folder or the path would not fit a socket address.
    static std::string SocketPath();

    // Connects to a helper listening at the socket; false when none does.
    bool Find();
    // Binds a new socket at the path and starts the helper program on it, so records sent from
    // now on wait for it in the socket; false when it cannot be started.
    bool StartHelper(const std::string& program, const std::string& logFile);
    bool IsConnected() const { return m_socket >= 0; }
    // Whether the connected helper still takes records (an empty one asks); closes the channel
    // when it is gone.
    bool HelperAlive();
    Result Send(const void* data, size_t size);
    void Close();

private:
    int m_socket = -1;
};
