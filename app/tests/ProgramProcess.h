// A program started by a test, with its error output kept in a file. Unless asked otherwise the
// program finds itself the desktop's default PDF viewer (a mimeapps.list of its own beside the
// error file is its configuration folder), so it asks nothing at start. Its state folder (where
// its log goes) lies beside the error file too: a toolkit assertion the program logged fails the
// test when the process object goes.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

class ProgramProcess {
public:
    ProgramProcess(const std::string& program, const std::vector<std::string>& arguments,
                   const std::string& errorFile, bool asDefaultViewer = true);
    ~ProgramProcess();

    pid_t Pid() const { return m_pid; }
    bool IsRunning();
    // The wait status once the program ended, or -1 when it still ran after the pump's bound.
    int WaitForExit();
    std::string ErrorOutput() const;
    // The toolkit assertions the program wrote to its log.
    std::string LoggedAssertions() const;

private:
    // The environment with $XDG_STATE_HOME in the error file's folder and, for the default
    // viewer, $XDG_CONFIG_HOME there too.
    static std::vector<std::string> Environment(const std::string& errorFile, bool asDefaultViewer);

    pid_t m_pid = -1;
    int m_status = -1;
    std::string m_errorFile;
};
