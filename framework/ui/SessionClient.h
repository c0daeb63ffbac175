// The program's place in the desktop's session, through the X session management protocol where
// the desktop runs a session manager ($SESSION_MANAGER). The manager is told how to start the
// program again at the next login; when the session ends and the manager asks the program to
// save its state, the application gets wxEVT_END_SESSION, which the toolkit never sends on GTK.
#pragma once

#include <memory>
#include <string>
#include <vector>

struct _SmcConn;

namespace vx::fw {

class ReadableWatch;

class SessionClient {
public:
    // Joins the session and hands the manager the command that starts the program again; null
    // without a session manager or when it cannot be reached.
    static std::unique_ptr<SessionClient> Join(const std::vector<std::string>& restartCommand);

    explicit SessionClient(_SmcConn* connection);
    ~SessionClient();
    SessionClient(const SessionClient&) = delete;
    SessionClient& operator=(const SessionClient&) = delete;

private:
    void HandOverCommands(const std::vector<std::string>& restartCommand);
    void OnReadable();
    void Leave();

    _SmcConn* m_connection;
    std::unique_ptr<ReadableWatch> m_watch;
};

}  // namespace vx::fw
