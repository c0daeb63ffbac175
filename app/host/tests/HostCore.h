// The host over the real core, started once for the test program as the program starts it
// (HostSession). Around the core it keeps what the core cannot tell: the guard blocks the host
// wrote, the core notifications it registered, the tables looked up by name, and the memory
// blocks, path names and top-level cabinets held. Reset forgets what was kept so far.
#pragma once

#include <string>
#include <vector>

#include "CosSyntax.h"
#include "RaisedCoreCode.h"
#include "VxTypes.h"

struct CoreNotificationCall {
    ASInt32 selector;
    void* clientData;
    bool registered;
};

class HostCore {
public:
    // Started on first use; stopped after the last test.
    static HostCore& Started();
    // The core terminates, and with it the table servers of plug-ins, whose libraries must still
    // be loaded; Start brings it up again.
    void Stop();
    void Start();
    void Reset();

    Atom AtomOf(const std::string& name) const;
    // A new document of the core, its objects written and read with CosSyntax.
    CosSyntax NewDocument();
    // The wide path a path name of the core stands for.
    std::wstring PathText(ASPathName pathName) const;

    std::vector<std::string> log;
    std::vector<CoreNotificationCall> coreNotifications;
    std::vector<std::string> lookups;
    int liveBlocks = 0;
    int livePathNames = 0;
    // Cabinets made and neither destroyed nor handed to a parent.
    int liveCabinets = 0;

private:
    HostCore();
};
