// The plug-in library loaded over the real core and the host's tables, driven as the host
// drives it: handshake, procedures, its "WebDav" table and the dialog entries it takes over.
#include <gtest/gtest.h>
#include <dlfcn.h>

#include <cstdlib>
#include <string>

#include "HostSession.h"
#include "VxPlugin.h"
#include "VxTableCells.h"
#include "tables/ASTable.h"
#include "tables/CoreTable.h"
#include "tables/ZevaDoriEntries.h"

namespace {

constexpr int kOpenSlot = AVAppOpenDialog_Internal_Slot;
constexpr int kSaveSlot = AVAppSaveDialog_Internal_Slot;

int gOpenCalls = 0;

// The host's dialogs, as far as this test needs them.
ASBool HostOpenDialog(AVOpenSaveDialogParams*, ASFileSys*, ASPathName**, ASUns16* count, ASInt16*)
{
    ++gOpenCalls;
    *count = 2;
    return 1;
}
ASBool HostSaveDialog(AVOpenSaveDialogParams*, ASFileSys*, ASPathName*, ASInt16*) { return 0; }

HFT TableNamed(const char* name)
{
    ASUns32 version = 0;
    return VX_ENTRY(gCoreHFT, Core_GetHFT)(VX_ENTRY(gCoreHFT, Core_AtomFromString)(name), &version);
}

void PutHostEntry(int slot, HFTEntry entry) { VX_ENTRY(gASHFT, AS_HFTReplaceEntry)(gZevaDoriHFT.table, slot, entry, 0); }

}  // namespace

TEST(WebDavPlugIn, TakesTheHostsDialogsPublishesItsTableAndGivesBothBackAtUnload)
{
    HostSession session;
    ASSERT_TRUE(session.Start(std::getenv("VX_BIN_DIR"))) << session.Error();
    PutHostEntry(kOpenSlot, reinterpret_cast<HFTEntry>(&HostOpenDialog));
    PutHostEntry(kSaveSlot, reinterpret_cast<HFTEntry>(&HostSaveDialog));

    void* library = dlopen(VPWEBDAV_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    auto setup = reinterpret_cast<PISetupSDKProc>(dlsym(library, kPISetupSDKExport));
    auto main = reinterpret_cast<VeloxPlugInMainProc>(dlsym(library, kPIMainExport));
    ASSERT_TRUE(setup && main);
    // Nothing but the two entry points is visible from outside.
    EXPECT_EQ(dlsym(library, "_Z16WebDavGetFileSysv"), nullptr);

    PluginRecord record;
    record.module = record.ownerModule = library;
    record.coreTables = gCoreHFT.table;
    record.coreVersion = gCoreHFT.version;
    ASSERT_EQ(setup(kPIHandshakeVersion, &record), 1);
    ASSERT_EQ(main(&record.procedures), 1);
    const PIProcedureBlock& plugin = record.procedures;
    EXPECT_EQ(plugin.handshake(), 1);
    EXPECT_STREQ(VX_ENTRY(gCoreHFT, Core_AtomToString)(plugin.getName()), "VELOXZENIT:WebDav");
    EXPECT_EQ(plugin.exportHFTs(), 1);
    EXPECT_EQ(plugin.importHFTs(), 1);
    EXPECT_EQ(plugin.fillInfoCab, nullptr);
    EXPECT_EQ(TableNamed("WebDav"), nullptr);

    EXPECT_EQ(plugin.init(), 1);
    HFT host = gZevaDoriHFT.table;
    EXPECT_NE(host[kOpenSlot], reinterpret_cast<HFTEntry>(&HostOpenDialog));
    EXPECT_NE(host[kSaveSlot], reinterpret_cast<HFTEntry>(&HostSaveDialog));
    // A caller of the table reaches the host's dialog through the plug-in's entry.
    ASUns16 count = 0;
    EXPECT_EQ(reinterpret_cast<AVAppOpenDialog_Internal_Proc>(host[kOpenSlot])(nullptr, nullptr, nullptr, &count, nullptr),
              1);
    EXPECT_EQ(gOpenCalls, 1);
    EXPECT_EQ(count, 2);

    HFT webDav = TableNamed("WebDav");
    ASSERT_NE(webDav, nullptr);
    EXPECT_EQ(TableNamed("WebDav"), webDav);
    ASSERT_NE(webDav[1], nullptr);
    ASSERT_NE(webDav[2], nullptr);
    const auto fileSys = reinterpret_cast<ASFileSys (*)()>(webDav[1])();
    EXPECT_NE(fileSys, nullptr);
    EXPECT_EQ(reinterpret_cast<ASFileSys (*)()>(webDav[1])(), fileSys);

    plugin.unload();
    EXPECT_EQ(host[kOpenSlot], reinterpret_cast<HFTEntry>(&HostOpenDialog));
    EXPECT_EQ(host[kSaveSlot], reinterpret_cast<HFTEntry>(&HostSaveDialog));
    EXPECT_EQ(TableNamed("WebDav"), nullptr);
    session.Stop();
    dlclose(library);
}
