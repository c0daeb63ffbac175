/*
 * Starts a program, samples its memory from /proc and reaps it. m_pid carries the state: Running
 * sets it to -1 once the child is reaped, so a number the system may reuse is not signalled later.
 * The peak is sampled only in Running, so callers must poll it while the child lives.
 */
#include "ChildProgram.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace {

// The pointers lead into the strings' own buffers, so the strings must stay alive and unchanged
// until the spawn.
std::vector<char*> Pointers(std::vector<std::string>& strings)
{
    std::vector<char*> pointers;
    for (std::string& s : strings) pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

bool WaitForEnd(pid_t pid, std::chrono::milliseconds bound)
{
    const auto deadline = std::chrono::steady_clock::now() + bound;
    // Zero means still running; another result ends the wait, and a child that has ended is reaped
    // here.
    while (waitpid(pid, nullptr, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

}  // namespace

ChildProgram::ChildProgram(const std::vector<std::string>& argv, const std::vector<std::string>& environment)
{
    std::vector<std::string> args = argv, env = environment;
    // The inherited entries come last because getenv takes the first match, which lets the given
    // values win.
    for (char** entry = environ; *entry; ++entry) env.emplace_back(*entry);
    std::vector<char*> argPointers = Pointers(args), envPointers = Pointers(env);
    if (int error = posix_spawnp(&m_pid, args[0].c_str(), nullptr, nullptr, argPointers.data(), envPointers.data()))
        throw std::runtime_error("cannot start " + args[0] + ": " + std::strerror(error));
}

ChildProgram::~ChildProgram()
{
    if (!Running()) return;
    kill(m_pid, SIGTERM);
    if (WaitForEnd(m_pid, std::chrono::seconds(3))) return;
    kill(m_pid, SIGKILL);
    waitpid(m_pid, nullptr, 0);
}

bool ChildProgram::Running()
{
    if (m_pid < 0) return false;
    // Read before waitpid, since reaping removes the /proc entry. An ended child reads as 0, and
    // the maximum keeps the earlier figure.
    m_peakMegabytes = std::max(m_peakMegabytes, StatusMegabytes(m_pid, "VmHWM"));
    if (waitpid(m_pid, nullptr, WNOHANG) == 0) return true;
    m_pid = -1;
    return false;
}

double ChildProgram::ResidentMegabytes() const { return StatusMegabytes(m_pid, "VmRSS"); }

double ChildProgram::StatusMegabytes(pid_t pid, const std::string& field)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(field + ":", 0) != 0) continue;
        double kilobytes = 0;
        std::istringstream(line.substr(field.size() + 1)) >> kilobytes;
        // The kernel reports kB, so 51200 becomes 50.
        return kilobytes / 1024;
    }
    return 0;
}

bool ChildProgram::Installed(const std::string& name)
{
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');)
        if (!folder.empty() && access((std::filesystem::path(folder) / name).c_str(), X_OK) == 0) return true;
    return false;
}
