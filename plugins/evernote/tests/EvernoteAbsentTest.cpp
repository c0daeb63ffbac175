// Without Evernote's tool registered the plug-in declines the handshake, quietly.
#include <gtest/gtest.h>
#include <dlfcn.h>

#include <cstdlib>

#include "host/HostSession.h"
#include "PlugInLibrary.h"
#include "ScratchRegistry.h"
#include "TestPaths.h"
#include "VxPlugin.h"
#include "VxTableCells.h"

TEST(EvernotePlugInWithoutTool, StaysInactive)
{
    ScratchRegistry registry;
    HostSession session;
    ASSERT_TRUE(session.Start(std::getenv("VX_BIN_DIR"))) << session.Error();
    PluginRecord record;
    ASSERT_NE(OpenPlugInLibrary(vxtest::BuildPath(VPEVERNOTE_PATH).c_str(), record), nullptr) << dlerror();
    EXPECT_EQ(record.procedures.handshake(), 0);
}
