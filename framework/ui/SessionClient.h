// The program's place in the desktop's session, through the X session management protocol where
// the desktop runs a session manager ($SESSION_MANAGER). The manager is told how to start the
// program again at the next login; when the session ends and the manager asks the program to
// save its state, the application gets wxEVT_END_SESSION, which the toolkit never sends on GTK.
//
// The session is joined on a thread of its own: the session library waits without a bound for a
// manager that does not answer, and a second for one whose socket is stale, and no window may
// wait with it. The connection passes to the toolkit's thread once joined, and only one thread
// ever uses it at a time.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <wx/event.h>

struct _SmcConn;

namespace vx::fw {

class ReadableWatch;

class SessionClient : public wxEvtHandler {
public:
    // Starts joining, handing the manager the command that starts the program again; joins nothing
    // without a session manager or when it cannot be reached.
    explicit SessionClient(const std::vector<std::string>& restartCommand);
    // Leaves the session; a join still under way is left to its thread, which leaves at its end.
    ~SessionClient() override;
    SessionClient(const SessionClient&) = delete;
    SessionClient& operator=(const SessionClient&) = delete;

private:
    struct Handover;

    // On the joining thread.
    static void Join(const std::shared_ptr<Handover>& handover, const std::vector<std::string>& restartCommand);
    static _SmcConn* Connect(const std::vector<std::string>& restartCommand);
    static void HandOverCommands(_SmcConn* connection, const std::vector<std::string>& restartCommand);
    void TakeConnection();
    void OnReadable();
    void Leave();

    std::shared_ptr<Handover> m_handover;
    _SmcConn* m_connection = nullptr;
    std::unique_ptr<ReadableWatch> m_watch;
};

}  // namespace vx::fw
