// Without Evernote's tool registered the plug-in declines the handshake, quietly.
#include <gtest/gtest.h>
#include <dlfcn.h>

#include <cstdlib>

#include "HostSession.h"
#include "ScratchRegistry.h"
#include "VxPlugin.h"
#include "VxTableCells.h"

TEST(EvernotePlugInWithoutTool, StaysInactive)
{
    ScratchRegistry registry;
    HostSession session;
    ASSERT_TRUE(session.Start(std::getenv("VX_BIN_DIR"))) << session.Error();
    void* library = dlopen(VPEVERNOTE_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    auto setup = reinterpret_cast<PISetupSDKProc>(dlsym(library, kPISetupSDKExport));
    auto main = reinterpret_cast<VeloxPlugInMainProc>(dlsym(library, kPIMainExport));
    ASSERT_TRUE(setup && main);
    PluginRecord record;
    record.module = record.ownerModule = library;
    record.coreTables = gCoreHFT.table;
    record.coreVersion = gCoreHFT.version;
    ASSERT_EQ(setup(kPIHandshakeVersion, &record), 1);
    ASSERT_EQ(main(&record.procedures), 1);
    EXPECT_EQ(record.procedures.handshake(), 0);
}
