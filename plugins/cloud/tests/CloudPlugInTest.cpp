// The plug-in library loaded into the program's main window as the host loads it: its
// "VeloxCloud" table, and its part of the ribbon as far as the host serves the element entries.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <wx/app.h>

#include <cstdlib>

#include "CVxAVAppFrame.h"
#include "GuiTest.h"
#include "HostSession.h"
#include "VxPlugin.h"
#include "VxTableCells.h"
#include "model/ModuleState.h"
#include "model/ResourceRegistry.h"
#include "tables/CoreTable.h"
#include "tables/ZevaDoriEntries.h"

namespace {

Atom AtomOf(const char* name) { return VX_ENTRY(gCoreHFT, Core_AtomFromString)(name); }

bool HostServes(int slot) { return gZevaDoriHFT.table[slot] != nullptr; }

class CloudPlugIn : public GuiTest {};

TEST_F(CloudPlugIn, LoadsIntoTheMainWindowWithItsTableAndRibbon)
{
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs a display (xvfb-run)";
    HostSession session;
    ASSERT_TRUE(session.Start(std::getenv("VX_BIN_DIR"))) << session.Error();
    vx::fw::ModuleState::SetCurrent(vx::fw::ResourceRegistry::Find(L"VeloxPDF"));
    auto* frame = new CVxAVAppFrame(L"Velox Zenit");
    frame->Show();

    void* library = dlopen(VPVELOXCLOUD_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    auto setup = reinterpret_cast<PISetupSDKProc>(dlsym(library, kPISetupSDKExport));
    auto main = reinterpret_cast<VeloxPlugInMainProc>(dlsym(library, kPIMainExport));
    PluginRecord record;
    record.module = record.ownerModule = library;
    record.coreTables = gCoreHFT.table;
    record.coreVersion = gCoreHFT.version;
    ASSERT_TRUE(setup && main && setup(kPIHandshakeVersion, &record) == 1 && main(&record.procedures) == 1);
    const PIProcedureBlock& plugin = record.procedures;
    EXPECT_EQ(plugin.handshake(), 1);
    EXPECT_EQ(plugin.exportHFTs(), 1);
    EXPECT_EQ(plugin.init(), 1);

    ASUns32 version = 0;
    HFT table = VX_ENTRY(gCoreHFT, Core_GetHFT)(AtomOf("VeloxCloud"), &version);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(reinterpret_cast<ASInt32 (*)()>(table[5])(), 0) << "no document is open";

    AVRibbonBar bar = VX_ENTRY(gZevaDoriHFT, AVAppGetRibbonBar_Internal)();
    ASSERT_NE(bar, nullptr);
    const Atom cloud = AtomOf("AVRibbon:Cloud:Category");
    for (const char* panel : {"AVRibbon:Panel:VeloxCloud:Workflow", "AVRibbon:Panel:VeloxCloud:Account",
                              "AVRibbon:Panel:VeloxCloud:Help"})
        EXPECT_NE(VX_ENTRY(gZevaDoriHFT, AVRibbonBarGetPanel_Internal)(bar, cloud, AtomOf(panel)), nullptr) << panel;
    struct Button {
        const char* panel;
        const char* element;
    };
    const bool buttons = HostServes(809);
    for (const Button& b : {Button{"Workflow", "RequestSignature"}, Button{"Workflow", "Share"},
                            Button{"Workflow", "Collaborate"}, Button{"Account", "Documents"},
                            Button{"Account", "ManageAccount"}, Button{"Account", "UpgradeAccount"},
                            Button{"Help", "LearnMore"}, Button{"Help", "FAQ"}}) {
        const std::string panel = std::string("AVRibbon:Panel:VeloxCloud:") + b.panel;
        const std::string element = std::string("AVRibbon:VeloxCloud:") + b.element + ":Btn";
        EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVRibbonBarGetElementResource_Internal)(bar, cloud, AtomOf(panel.c_str()),
                                                                                 AtomOf(element.c_str())) != nullptr,
                  buttons)
            << element;
    }

    EXPECT_EQ(plugin.unload(), 0);
    frame->Close(true);
    while (!wxTopLevelWindows.empty()) wxTheApp->Yield(true);
    session.Stop();
    dlclose(library);
}

}  // namespace
