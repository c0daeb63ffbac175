/*
 * Exercises the cabinet entries through their table: typed values, nested cabinets, a round trip
 * through the registry, and errors. SetUp points the registry at a folder of the test program
 * through an environment variable, and TearDown removes that variable so later tests don't inherit
 * it. The first test stores a cabinet, destroys it and loads it again, so what it reads can only
 * come from the registry.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "CoreSession.h"
#include "VxErrors.h"
#include "tables/ASExtraTable.h"
#include "tables/CoreTable.h"

// The cabinet library behind the published "ASExtra" table, with the core's atoms and raises.
class CabinetTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        cab = session.Lookup("ASExtra");
        registry = CoreSession::Folder() + "/registry";
        std::filesystem::create_directories(registry);
        // Set before a test stores or loads, so the registry data lands in the test folder.
        setenv("VELOX_REGISTRY_DIR", registry.c_str(), 1);
    }
    void TearDown() override { unsetenv("VELOX_REGISTRY_DIR"); }

    CoreSession session;
    HFTCell cab;
    std::string registry;
};

TEST_F(CabinetTable, ValuesAndAtomsSurviveTheRegistryWithTheirTypes)
{
    const char* key = "Software\\Velox\\Zenit\\9.0\\Settings\\Preferences";
    Cab root = VX_ENTRY(cab, ASExtra_CabNew)();
    Cab sub = VX_ENTRY(cab, ASExtra_CabNew)();
    VX_ENTRY(cab, ASExtra_CabPutInt)(sub, "Zoom", 125);
    VX_ENTRY(cab, ASExtra_CabPutBool)(sub, "Smooth", 1);
    VX_ENTRY(cab, ASExtra_CabPutDouble)(sub, "Gamma", 2.5);
    // From here root holds sub: only root is destroyed below, and sub gets no destroy call of its
    // own.
    VX_ENTRY(cab, ASExtra_CabPutCab)(root, "kPreferences", sub);
    Atom tool = session.AtomOf("Hand");
    ASSERT_TRUE(VX_ENTRY(cab, ASExtra_CabStoreToRegistry)(root, key));
    VX_ENTRY(cab, ASExtra_CabDestroy)(root);

    Cab loaded = VX_ENTRY(cab, ASExtra_CabLoadFromRegistry)(key, nullptr);
    Cab prefs = VX_ENTRY(cab, ASExtra_CabGetCab)(loaded, "kPreferences");
    ASSERT_NE(prefs, nullptr);
    EXPECT_EQ(VX_ENTRY(cab, ASExtra_CabGetInt)(prefs, "Zoom", 0), 125);
    EXPECT_EQ(VX_ENTRY(cab, ASExtra_CabGetBool)(prefs, "Smooth", 0), 1);
    // The type number 3 shows that the value came back as a double and not as an integer or text.
    EXPECT_EQ(VX_ENTRY(cab, ASExtra_CabGetType)(prefs, "Gamma"), 3);
    // A missing key gives back the default passed in, here the atom of "Hand".
    EXPECT_EQ(VX_ENTRY(cab, ASExtra_CabGetAtom)(prefs, "Missing", tool), tool);
    // Detaching takes the nested cabinet out of its parent and hands it to the caller, so the two
    // are destroyed separately below.
    Cab detached = VX_ENTRY(cab, ASExtra_CabDetachCab)(loaded, "kPreferences");
    EXPECT_FALSE(VX_ENTRY(cab, ASExtra_CabKnown)(loaded, "kPreferences"));
    VX_ENTRY(cab, ASExtra_CabDestroy)(detached);
    VX_ENTRY(cab, ASExtra_CabDestroy)(loaded);
}

TEST_F(CabinetTable, BadArgumentsRaiseTheCoresCode)
{
    EXPECT_EQ(RaisedCode([&] { VX_ENTRY(cab, ASExtra_CabGetInt)(nullptr, "k", 0); }), kVxErrBadParameter);
    // The code is read through the core's own table, which shows that the cabinet library raises
    // through the core rather than keeping an error state of its own.
    EXPECT_EQ(VX_ENTRY(session.core, Core_GetCurrentErrorCode)(), kVxErrBadParameter) << "raised by the core";
}
