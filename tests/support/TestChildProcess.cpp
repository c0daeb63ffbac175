/*
 * Starts a program with optional pipes on its standard input and output, talks to it in lines, and
 * ends it. Start forks, sets up the pipes and identity in the child and executes the program.
 * ReadLine collects chunks in m_buffered until a line is complete. Stop closes the pipes and reaps
 * the child, and the destructor calls it, so no child outlives its object.
 */
#include "TestChildProcess.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "FullIO.h"

namespace {

constexpr int kEndWaitMilliseconds = 3000;

void CloseIfOpen(int& fd)
{
    if (fd >= 0) close(fd);
    // Marked closed, so that closing again does not hit a descriptor number reused since.
    fd = -1;
}

}  // namespace

TestChildProcess::~TestChildProcess() { Stop(); }

bool TestChildProcess::Start(const std::vector<std::string>& argv, const Options& options)
{
    int input[2] = {-1, -1}, output[2] = {-1, -1};
    // Close-on-exec drops the original pipe ends in the child, while the dup2 copies survive.
    // Otherwise the child would hold the write end of its own input and never see it end.
    if (options.pipeInput && pipe2(input, O_CLOEXEC) != 0) return false;
    if (options.pipeOutput && pipe2(output, O_CLOEXEC) != 0) return false;
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    // Taken before the fork, for the child to compare with below.
    const pid_t parent = getpid();
    m_pid = fork();
    if (m_pid < 0) return false;
    if (m_pid == 0) {
        if (options.pipeInput) dup2(input[0], STDIN_FILENO);
        if (options.pipeOutput) dup2(output[1], STDOUT_FILENO);
        // Groups go first, because after giving up root the process may no longer change them.
        // Exit code 126 marks a failed set-up, 127 a failed exec.
        if (options.gid != static_cast<gid_t>(-1) && (setgroups(0, nullptr) != 0 || setgid(options.gid) != 0)) _exit(126);
        if (options.uid != static_cast<uid_t>(-1) && setuid(options.uid) != 0) _exit(126);
        // After the change of user, which would clear it.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // A parent that died before the prctl call sends no death signal; the changed parent id
        // reveals that case.
        if (getppid() != parent) _exit(126);
        execv(args[0], args.data());
        _exit(127);
    }
    CloseIfOpen(input[0]);
    // While the parent held this write end, reading the output would never reach its end.
    CloseIfOpen(output[1]);
    m_input = input[1];
    m_output = output[0];
    return true;
}

int TestChildProcess::Stop()
{
    CloseIfOpen(m_input);
    CloseIfOpen(m_output);
    m_buffered.clear();
    if (m_pid <= 0) return -1;
    int status = 0;
    kill(m_pid, SIGTERM);
    // A child stopped by Pause acts on SIGTERM only once it is continued.
    kill(m_pid, SIGCONT);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kEndWaitMilliseconds);
    pid_t ended = 0;
    while ((ended = waitpid(m_pid, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Still running after 3000 ms, so it is killed, which it cannot ignore, and the wait may
    // block.
    if (ended == 0) {
        kill(m_pid, SIGKILL);
        waitpid(m_pid, &status, 0);
    }
    m_pid = -1;
    // The raw wait status, to be taken apart with WIFEXITED and its like; -1 above means there was
    // no child to end.
    return status;
}

void TestChildProcess::Pause()
{
    if (m_pid > 0) kill(m_pid, SIGSTOP);
}

bool TestChildProcess::IsRunning()
{
    if (m_pid <= 0) return false;
    int status = 0;
    if (waitpid(m_pid, &status, WNOHANG) == 0) return true;
    // waitpid has reaped the child, so its id may be reused and must not be signalled. Its status
    // is dropped, and a later Stop returns -1.
    m_pid = -1;
    return false;
}

bool TestChildProcess::WriteLine(const std::string& line)
{
    return m_input >= 0 && vx::FullIO::Write(m_input, line + "\n");
}

bool TestChildProcess::ReadLine(std::string& line, int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        // Buffered lines come before the deadline check, so they are returned even with no time
        // left. A chunk "a\nb" yields "a" and keeps "b" for the next call.
        if (const size_t end = m_buffered.find('\n'); end != std::string::npos) {
            line = m_buffered.substr(0, end);
            m_buffered.erase(0, end + 1);
            return true;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (m_output < 0 || left.count() <= 0) return false;
        pollfd ready{m_output, POLLIN, 0};
        // A timeout or an interrupted poll goes back to the deadline check, which decides.
        if (poll(&ready, 1, static_cast<int>(left.count())) <= 0) continue;
        char chunk[4096];
        const ssize_t got = read(m_output, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        // At the end of the output an unfinished last line is not returned; it stays in the
        // buffer.
        if (got <= 0) return false;
        m_buffered.append(chunk, static_cast<size_t>(got));
    }
}
