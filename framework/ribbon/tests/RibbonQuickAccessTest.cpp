/*
 * Checks the quick access list of a ribbon bar from two sides: through the toolbar, as a user's
 * change, and through the bar, as a restored list. The fixture builds one panel with four buttons
 * and a separator and makes three of the ids the default state. A counter fed by the changed
 * handler tells the two sides apart, as only the first is expected to raise it.
 */
#include <gtest/gtest.h>

#include "ribbon/model/RibbonBar.h"
#include "ribbon/model/RibbonSeparator.h"

namespace vx::ribbon {
namespace {

class RibbonQuickAccess : public ::testing::Test {
protected:
    void SetUp() override
    {
        RibbonPanel* panel = bar.AddCategory(L"Home")->AddPanel(L"P");
        for (std::uint32_t id : {327u, 57603u, 57607u, 40u}) panel->Add(std::make_unique<RibbonButton>(id, L"B", 0));
        panel->Add(std::make_unique<RibbonSeparator>(false));
        // Set before the default state, so the zero count in the restore test also covers setting
        // the defaults.
        bar.GetQuickAccessToolbar().SetChangedHandler([this] { ++changes; });
        bar.SetQuickAccessDefaultState({327, 57603, 57607});
    }

    std::vector<std::uint32_t> Commands() const { return bar.GetQuickAccessCommands(); }

    RibbonBar bar;
    int changes = 0;
};

TEST_F(RibbonQuickAccess, CustomiseAndResetReportEachChange)
{
    RibbonQuickAccessToolbar& qat = bar.GetQuickAccessToolbar();
    EXPECT_EQ(Commands(), (std::vector<std::uint32_t>{327, 57603, 57607}));
    EXPECT_EQ(qat.GetButtons().size(), 3u);
    EXPECT_TRUE(qat.GetButtons()[0]->IsQATMode());

    EXPECT_TRUE(qat.AddCommand(40));
    EXPECT_FALSE(qat.AddCommand(40)) << "already there";
    EXPECT_FALSE(qat.AddCommand(9999)) << "no such element";
    EXPECT_TRUE(qat.RemoveCommand(57603));
    EXPECT_FALSE(qat.RemoveCommand(57603));
    EXPECT_EQ(Commands(), (std::vector<std::uint32_t>{327, 57607, 40}));
    // One add and one remove succeeded; the three refused calls do not count.
    EXPECT_EQ(changes, 2);

    qat.Reset();
    EXPECT_EQ(Commands(), (std::vector<std::uint32_t>{327, 57603, 57607}));
    qat.SetOnTop(false);
    EXPECT_FALSE(qat.IsOnTop());
    // Reset and SetOnTop(false) add one change each: 2 + 2 = 4.
    EXPECT_EQ(changes, 4);
}

TEST_F(RibbonQuickAccess, RestoredListReplacesOrExtendsTheSet)
{
    // What the program saved by name and turned back into ids at the next start.
    bar.SetQuickAccessCommands({40, 327}, true);
    EXPECT_EQ(Commands(), (std::vector<std::uint32_t>{40, 327}));
    bar.SetQuickAccessCommands({}, true);
    EXPECT_TRUE(Commands().empty()) << "an emptied toolbar stays empty";
    bar.SetQuickAccessCommands({57607, 40, 57607}, false);
    // With false the ids extend the list, here an empty one, and the repeated 57607 is taken once.
    EXPECT_EQ(Commands(), (std::vector<std::uint32_t>{57607, 40}));
    EXPECT_EQ(changes, 0) << "restoring is not a user change";
    EXPECT_EQ(bar.GetQuickAccessToolbar().GetDefaultCommands(), (std::vector<std::uint32_t>{327, 57603, 57607}));
}

TEST_F(RibbonQuickAccess, CopiesFollowTheElementsOfTheBar)
{
    bar.SetQuickAccessCommands({40, 12345}, true);
    EXPECT_EQ(bar.GetQuickAccessToolbar().GetButtons().size(), 1u) << "an id without an element shows nothing";
    // Button 40 goes with its category, so its copy must go too.
    bar.RemoveCategory(0);
    EXPECT_TRUE(bar.GetQuickAccessToolbar().GetButtons().empty());
    EXPECT_FALSE(bar.GetQuickAccessToolbar().AddCommand(40));
}

}  // namespace
}  // namespace vx::ribbon
