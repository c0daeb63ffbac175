/*
 * Keeps what the loader asks of its host in plain counters and fields, and writes broadcasts and
 * commands to the log file named by an environment variable.
 */
#include "FakeLoaderHost.h"

#include <cstdlib>
#include <fstream>

#include "CVxException.h"
#include "host/PlugInTableCells.h"
#include "VxErrors.h"

std::wstring FakeLoaderHost::DisabledPlugins()
{
    if (failReading) CVxException::Throw(kVxErrGeneral);
    return disabled;
}

void FakeLoaderHost::StoreDisabledPlugins(const std::wstring& text)
{
    disabled = text;
    ++stores;
}

namespace {

void LogHostEvent(const std::string& event)
{
    // Appending and closing the file for each event keeps the lines in call order with those that
    // others add to it. Without the variable nothing is written.
    if (const char* log = std::getenv("VX_TEST_PLUGIN_LOG")) std::ofstream(log, std::ios::app) << "host " << event << "\n";
}

}  // namespace

void FakeLoaderHost::BroadcastPluginsLoaded()
{
    ++broadcasts;
    // Taken at the moment of the broadcast, because the cell may change afterwards.
    annotsCellAtBroadcast = gAnnotsHFT.table;
    LogHostEvent("broadcast");
}

void FakeLoaderHost::RegisterIdleProc(AVIdleProc proc, void* clientData, ASInt32 period)
{
    idle = IdleProc{proc, clientData, period};
}

void FakeLoaderHost::UnregisterIdleProc(AVIdleProc proc, void* clientData)
{
    // Both the procedure and its client data must match; otherwise the registration stays and
    // nothing is counted.
    if (idle.proc != proc || idle.clientData != clientData) return;
    idle = IdleProc{};
    ++unregistrations;
}

void FakeLoaderHost::SendCommand(void* target, ASInt32 command)
{
    if (target == &window) LogHostEvent("command " + std::to_string(command));
}

bool FakeLoaderHost::Tick()
{
    if (!idle.proc) return false;
    idle.proc(idle.clientData);
    return true;
}
