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
    // Resident memory (VmRSS) in megabytes; 0 once the program ended.
    double ResidentMegabytes() const;
    // Once it ended (Running() false): its peak resident memory in megabytes.
    double PeakMegabytes() const { return m_peakKilobytes / 1024.0; }

    // Whether a program of this name can be started.
    static bool Installed(const std::string& name);

private:
    pid_t m_pid = -1;
    long m_peakKilobytes = 0;
};
