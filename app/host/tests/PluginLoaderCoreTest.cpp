// The plug-in loader over the real core, in the order start-up and shutdown use it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "host/CVxPluginLoader.h"
#include "FakeLoaderHost.h"
#include "host/HostSession.h"
#include "host/PlugInTableCells.h"
#include "PluginTestFolder.h"

TEST(PluginLoaderOverTheCore, PlugInsMeetThroughTheCoresTablesAndAreFreedAfterItTerminates)
{
    PluginTestFolder folder;
    folder.Install({"TestAlpha", "TestBadInit", "TestBeta"});
    HostSession session;
    ASSERT_TRUE(session.Start(std::getenv("VX_BIN_DIR"))) << session.Error();
    FakeLoaderHost host;
    CVxAutoPluginLoader loader(host, folder.Path());

    ASSERT_EQ(loader.Plugins().size(), 3u);
    for (const std::unique_ptr<PluginRecord>& record : loader.Plugins()) EXPECT_TRUE(record->active);
    loader.InitPIHFT();
    ASSERT_NE(gAnnotsHFT.table, nullptr);
    EXPECT_EQ(reinterpret_cast<ASInt32 (*)()>(gAnnotsHFT.table[1])(), 42);

    loader.RunPhases(CVxAutoPluginLoader::kStepUnload);
    // The core destroys the plug-ins' table servers as it terminates, so they must still be loaded.
    session.Stop();
    loader.FreePlugins();

    const std::vector<std::string> expected = {
        "Alpha handshake", "BadInit handshake", "Beta handshake",  "Alpha export",  "BadInit export",
        "Beta export",     "Alpha import",      "BadInit import",  "Beta import",   "Beta found Annots 42",
        "Alpha init",      "BadInit init",      "Beta init",       "host broadcast", "Alpha unload",
        "BadInit unload",  "Beta unload",       "Alpha freed",     "BadInit freed", "Beta freed"};
    EXPECT_EQ(folder.Calls(), expected);
}
