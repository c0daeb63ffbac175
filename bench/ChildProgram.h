// A program started by a benchmark (argv array, no shell), ended when the object goes.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

class ChildProgram {
public:
    // argv[0] is searched in PATH when it has no slash; environment: this process's, with the
    // given NAME=value entries in front.
    ChildProgram(const std::vector<std::string>& argv, const std::vector<std::string>& environment);
    ~ChildProgram();
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;

    bool Running();
    pid_t Pid() const { return m_pid; }
    // Resident memory (VmRSS) in megabytes; 0 once the program ended.
    double ResidentMegabytes() const;
    // Its peak resident memory (VmHWM) in megabytes, as last read while it ran; read on each
    // Running() call. (The kernel's figure for an ended child also counts what this process
    // had in use when it started the child.)
    double PeakMegabytes() const { return m_peakMegabytes; }

    // Whether a program of this name can be started.
    static bool Installed(const std::string& name);

    // A megabyte figure of /proc/PID/status (VmRSS, VmHWM ...); 0 when the process is gone.
    static double StatusMegabytes(pid_t pid, const std::string& field);

private:
    pid_t m_pid = -1;
    double m_peakMegabytes = 0;
};
