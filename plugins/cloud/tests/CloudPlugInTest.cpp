// The plug-in library loaded as the host loads it, over the real core and the host's tables:
// its procedures and its "VeloxCloud" table.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <wx/app.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "GuiTest.h"
#include "host/HostSession.h"
#include "PlugInLibrary.h"
#include "TestPaths.h"
#include "VxTableCells.h"
#include "tables/CoreTable.h"
#include "tables/ZevaDoriEntries.h"

namespace {

Atom AtomOf(const char* name) { return VX_ENTRY(gCoreHFT, Core_AtomFromString)(name); }

// The library opened as the host opens it, in a host session of its own.
class CloudPlugIn : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        ASSERT_TRUE(m_session.Start(std::getenv("VX_BIN_DIR"))) << m_session.Error();
        m_library = OpenPlugInLibrary(vxtest::BuildPath(VPVELOXCLOUD_PATH).c_str(), m_record);
        ASSERT_NE(m_library, nullptr) << dlerror();
    }
    void TearDown() override
    {
        m_session.Stop();
        if (m_library) dlclose(m_library);
        GuiTest::TearDown();
    }

    HostSession m_session;
    PluginRecord m_record;
    void* m_library = nullptr;
};

TEST_F(CloudPlugIn, LoadsAndPublishesItsTableWithoutARibbon)
{
    const PIProcedureBlock& plugin = m_record.procedures;
    EXPECT_EQ(plugin.handshake(), 1);
    EXPECT_EQ(plugin.exportHFTs(), 1);
    EXPECT_EQ(plugin.init(), 0) << "no ribbon bar: nothing is added";

    ASUns32 version = 0;
    HFT table = VX_ENTRY(gCoreHFT, Core_GetHFT)(AtomOf("VeloxCloud"), &version);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(reinterpret_cast<ASInt32 (*)()>(table[5])(), 0) << "no document is open";
    EXPECT_EQ(plugin.unload(), 0);
}

Atom LumenProduct() { return AtomOf("Velox Lumen"); }

// The host refuses an active plug-in whose name lacks the "VELOXZENIT" prefix, so on a host named
// "Velox Lumen" the plug-in stays out.
TEST_F(CloudPlugIn, IsNamedAfterTheHostProduct)
{
    const auto name = [&] { return std::string(VX_ENTRY(gCoreHFT, Core_AtomToString)(m_record.procedures.getName())); };
    EXPECT_EQ(name(), "VELOXZENIT:VeloxCloud");
    HFTEntry& product = gZevaDoriHFT.table[AVAppGetName_Internal_Slot];
    const HFTEntry hostProduct = std::exchange(product, reinterpret_cast<HFTEntry>(&LumenProduct));
    EXPECT_EQ(name(), "VELOXLUMEN:VeloxCloud");
    product = hostProduct;
}

}  // namespace
