// An HTTP peer that answers with scripted replies, for the replies a real server never gives
// (odd statuses, no reason phrase, other namespace prefixes, short bodies, stalls, a body sent a
// byte at a time). It runs
// scripted_http_peer.py on a free loopback port and records every request it is sent.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "TestChildProcess.h"

class ScriptedHttpPeer {
public:
    struct Reply {
        // Trickle: one byte of the body every 50 ms.
        enum class Fault { None, ShortBody, Stall, Trickle };
        std::string status = "200";  // three digits as sent ("099" ...)
        std::string reason = "OK";   // empty: the status line has none
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;
        Fault fault = Fault::None;
    };
    struct Request {
        std::string method;
        std::string target;
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;
        // The value of the first header of that name (case ignored); empty when absent.
        std::string Header(const std::string& name) const;
    };

    // Starts the peer; Started() tells whether it listens.
    ScriptedHttpPeer();
    bool Started() const { return m_port > 0; }
    // "http://127.0.0.1:<port>" followed by the path.
    std::string Url(const std::string& path) const;

    // The replies the next requests get, in order; forgets the requests recorded so far.
    bool Script(const std::vector<Reply>& replies);
    std::vector<Request> Requests();

private:
    TestChildProcess m_process;
    int m_port = 0;
};
