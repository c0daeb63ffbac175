// A desktop session manager (the X session management protocol over ICE) for a test: it listens
// while it lives, with $SESSION_MANAGER naming it, so that a program started meanwhile joins its
// session; the test then ends the session as a logout does. It serves the connection on a
// thread of its own.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

class SessionManagerStandIn {
public:
    // One that does not answer takes a connection into its socket's queue and never reads it, as a
    // manager that hangs.
    explicit SessionManagerStandIn(bool answers = true);
    ~SessionManagerStandIn();
    SessionManagerStandIn(const SessionManagerStandIn&) = delete;
    SessionManagerStandIn& operator=(const SessionManagerStandIn&) = delete;

    // False when it could not listen.
    bool IsListening() const;
    // Waits until a program has joined and named its restart command; false when none did in time.
    bool WaitForClient();
    // The values of a property the program set ("RestartCommand" ...).
    std::vector<std::string> Property(const std::string& name) const;
    // Asks the program to save its state for the session's end; true when it said it did.
    bool EndSession();

private:
    struct Server;
    std::unique_ptr<Server> m_server;
};
