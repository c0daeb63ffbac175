/*
 * Drives a Python HTTP server in a child process through a line protocol on its standard input and
 * output. The constructor learns the port from the first line; Script sends replies and waits for
 * an acknowledgement; Requests asks for the log and parses it. Bodies travel as hex, so that their
 * own newlines cannot break the protocol. The calls share one pair of pipes, so each must read its
 * whole answer before the next.
 */
#include "ScriptedHttpPeer.h"
#include "TestPaths.h"

#include <strings.h>

namespace {

std::string ToHex(const std::string& bytes)
{
    static const char kDigits[] = "0123456789abcdef";
    std::string hex;
    // Unsigned, so that a byte such as 0xE9 shifts to 14 and gives "e9"; a negative char would
    // index outside the digits.
    for (unsigned char c : bytes) {
        hex += kDigits[c >> 4];
        hex += kDigits[c & 0xF];
    }
    return hex;
}

std::string FromHex(const std::string& hex)
{
    std::string bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

std::pair<std::string, std::string> SplitHeader(const std::string& text)
{
    // Splits at the first separator only, so a value may contain ": " itself. Without one the
    // whole text is the name.
    const size_t colon = text.find(": ");
    if (colon == std::string::npos) return {text, ""};
    return {text.substr(0, colon), text.substr(colon + 2)};
}

}  // namespace

std::string ScriptedHttpPeer::Request::Header(const std::string& name) const
{
    for (const auto& [key, value] : headers)
        if (strcasecmp(key.c_str(), name.c_str()) == 0) return value;
    return {};
}

ScriptedHttpPeer::ScriptedHttpPeer()
{
    TestChildProcess::Options options;
    options.pipeInput = true;
    options.pipeOutput = true;
    if (!m_process.Start({VX_PYTHON3, vxtest::SourcePath("tests/support/scripted_http_peer.py")}, options)) return;
    std::string line;
    // "port 40123" gives 40123. Without such a line the port stays 0 and Started() is false.
    if (m_process.ReadLine(line) && line.rfind("port ", 0) == 0) m_port = std::stoi(line.substr(5));
}

std::string ScriptedHttpPeer::Url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

bool ScriptedHttpPeer::Script(const std::vector<Reply>& replies)
{
    for (const Reply& reply : replies) {
        // An empty reason adds no trailing space either, so the peer sees the status alone.
        m_process.WriteLine("reply " + reply.status + (reply.reason.empty() ? "" : " " + reply.reason));
        for (const auto& [name, value] : reply.headers) m_process.WriteLine("header " + name + ": " + value);
        if (!reply.body.empty()) m_process.WriteLine("body " + ToHex(reply.body));
        if (reply.fault == Reply::Fault::ShortBody) m_process.WriteLine("short");
        if (reply.fault == Reply::Fault::Stall) m_process.WriteLine("stall");
        if (reply.fault == Reply::Fault::Trickle) m_process.WriteLine("trickle");
    }
    std::string line;
    // Waiting for "ready" keeps a test from sending requests before the peer has taken the script.
    return m_process.WriteLine("go") && m_process.ReadLine(line) && line == "ready";
}

std::vector<ScriptedHttpPeer::Request> ScriptedHttpPeer::Requests()
{
    std::vector<Request> requests;
    if (!m_process.WriteLine("log")) return requests;
    std::string line;
    while (m_process.ReadLine(line) && line != "end") {
        if (line.rfind("request ", 0) == 0) {
            // "request GET /a" leaves "GET /a", split into method and target at the first space.
            const std::string rest = line.substr(8);
            const size_t space = rest.find(' ');
            requests.push_back({rest.substr(0, space), rest.substr(space + 1), {}, {}});
        } else if (!requests.empty() && line.rfind("header ", 0) == 0) {
            // Header and body lines belong to the latest request line before them.
            requests.back().headers.push_back(SplitHeader(line.substr(7)));
        } else if (!requests.empty() && line.rfind("body ", 0) == 0) {
            requests.back().body = FromHex(line.substr(5));
        }
    }
    return requests;
}
