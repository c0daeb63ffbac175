// A program started by a test, with its error output kept in a file. Unless asked otherwise the
// program finds itself the desktop's default PDF viewer (a mimeapps.list of its own beside the
// error file is its configuration folder), so it asks nothing at start.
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

private:
    // The environment with $XDG_CONFIG_HOME in the error file's folder, made the default viewer's.
    static std::vector<std::string> DefaultViewerEnvironment(const std::string& errorFile);

    pid_t m_pid = -1;
    int m_status = -1;
    std::string m_errorFile;
};
