// A program started by a test, with its error output kept in a file.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

class ProgramProcess {
public:
    ProgramProcess(const std::string& program, const std::vector<std::string>& arguments,
                   const std::string& errorFile);
    ~ProgramProcess();

    pid_t Pid() const { return m_pid; }
    bool IsRunning();
    // The wait status once the program ended, or -1 when it still ran after the pump's bound.
    int WaitForExit();
    std::string ErrorOutput() const;

private:
    pid_t m_pid = -1;
    int m_status = -1;
    std::string m_errorFile;
};
