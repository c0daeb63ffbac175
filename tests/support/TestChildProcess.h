// A helper program a test starts (a server, a peer): argv only, no shell; it dies with the
// thread that started it, so a failed or killed test leaves nothing running. Optionally run as
// another user (a server that must not run as root), with pipes to its input and from its output.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

class TestChildProcess {
public:
    struct Options {
        bool pipeInput = false;
        bool pipeOutput = false;
        // When set (and this process may), the child runs as that user and group.
        uid_t uid = static_cast<uid_t>(-1);
        gid_t gid = static_cast<gid_t>(-1);
    };

    TestChildProcess() = default;
    ~TestChildProcess();
    TestChildProcess(const TestChildProcess&) = delete;
    TestChildProcess& operator=(const TestChildProcess&) = delete;

    // False when it could not be started.
    bool Start(const std::vector<std::string>& argv, const Options& options);
    // Asks it to end, then makes it (after a bounded wait); its exit status, -1 when not running.
    // A paused child ends as well.
    int Stop();
    // Freezes it (SIGSTOP): connections it has not taken wait in its queue until it ends.
    void Pause();
    bool IsRunning();

    bool WriteLine(const std::string& line);
    // A line of its output without the line feed; false at its end or after timeoutMs.
    bool ReadLine(std::string& line, int timeoutMs = 10000);

private:
    pid_t m_pid = -1;
    int m_input = -1;
    int m_output = -1;
    std::string m_buffered;
};
