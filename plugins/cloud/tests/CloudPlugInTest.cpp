// The plug-in library loaded as the host loads it, over the real core and the host's tables:
// its procedures and its "VeloxCloud" table.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <wx/app.h>

#include <cstdlib>

#include "GuiTest.h"
#include "host/HostSession.h"
#include "PlugInLibrary.h"
#include "TestPaths.h"
#include "VxTableCells.h"
#include "tables/CoreTable.h"
#include "tables/ZevaDoriEntries.h"

namespace {

Atom AtomOf(const char* name) { return VX_ENTRY(gCoreHFT, Core_AtomFromString)(name); }

class CloudPlugIn : public GuiTest {};

TEST_F(CloudPlugIn, LoadsAndPublishesItsTableWithoutARibbon)
{
    HostSession session;
    ASSERT_TRUE(session.Start(std::getenv("VX_BIN_DIR"))) << session.Error();
    PluginRecord record;
    void* library = OpenPlugInLibrary(vxtest::BuildPath(VPVELOXCLOUD_PATH).c_str(), record);
    ASSERT_NE(library, nullptr) << dlerror();
    const PIProcedureBlock& plugin = record.procedures;
    EXPECT_EQ(plugin.handshake(), 1);
    EXPECT_EQ(plugin.exportHFTs(), 1);
    EXPECT_EQ(plugin.init(), 0) << "no ribbon bar: nothing is added";

    ASUns32 version = 0;
    HFT table = VX_ENTRY(gCoreHFT, Core_GetHFT)(AtomOf("VeloxCloud"), &version);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(reinterpret_cast<ASInt32 (*)()>(table[5])(), 0) << "no document is open";
    EXPECT_EQ(plugin.unload(), 0);
    session.Stop();
    dlclose(library);
}

}  // namespace
