// Brings the core up beside the program and takes it down again: load, bind, publish the
// host tables, start the core's viewer side; at the end the same in reverse.
#pragma once

#include <string>

#include "CoreLibrary.h"

class HostSession {
public:
    HostSession() = default;
    HostSession(const HostSession&) = delete;
    HostSession& operator=(const HostSession&) = delete;
    ~HostSession() { Stop(); }

    // False when the core cannot be loaded or lacks a table the program needs; Error() says why.
    bool Start(const std::string& coreFolder);
    // Terminate, then UnloadCore: plug-in libraries are freed between the two.
    void Stop();
    void Terminate();
    void UnloadCore() { m_core.Unload(); }
    bool IsRunning() const { return m_running; }
    const std::string& Error() const { return m_error; }

private:
    bool Bind();

    CoreLibrary m_core;
    bool m_running = false;
    std::string m_error;
};
