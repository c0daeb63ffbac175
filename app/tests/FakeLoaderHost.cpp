/*
 * Answers the loader's host calls from plain members and counts stores and broadcasts; a broadcast
 * also captures gAnnotsHFT's table pointer, so a test can tell whether that cell was filled
 * beforehand.
 */
#include "FakeLoaderHost.h"

#include <cstdlib>
#include <fstream>

#include "CVxException.h"
#include "PlugInTableCells.h"
#include "VxErrors.h"

std::wstring FakeLoaderHost::DisabledPlugins()
{
    if (failReading) throw new CVxException(kVxErrGeneral);
    return disabled;
}

void FakeLoaderHost::StoreDisabledPlugins(const std::wstring& text)
{
    disabled = text;
    ++stores;
}

void FakeLoaderHost::BroadcastPluginsLoaded()
{
    ++broadcasts;
    annotsCellAtBroadcast = gAnnotsHFT.table;
    if (const char* log = std::getenv("VX_TEST_PLUGIN_LOG")) std::ofstream(log, std::ios::app) << "host broadcast\n";
}
