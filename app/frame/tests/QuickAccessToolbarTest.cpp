// The quick-access toolbar kept in the registry by element names.
#include <gtest/gtest.h>

#include <memory>

#include "frame/CVxAVQuickAccessToolbar.h"
#include "frame/CVxAVRibbonBar.h"
#include "HostCore.h"
#include "RegistryStore.h"
#include "ribbon/model/RibbonButton.h"
#include "ScratchRegistry.h"
#include "Registry/QzRegistryPath.h"

namespace {

// Checks that toolbar commands survive a round trip through the registry, where they are stored as
// element names, not ids. Each test starts from the same ribbon content; Save writes one bar's
// commands, and Load puts them into a bar that must already hold the elements, since names are
// turned back into ids through them. The fixture's bar is filled in the constructor, before SetUp
// resets the core.
class QuickAccessToolbarTest : public ::testing::Test {
protected:
    QuickAccessToolbarTest() { Fill(bar); }
    void SetUp() override { core.Reset(); }

    // The same content at every start: a panel button, a backstage button and a hidden one.
    void Fill(CVxAVRibbonBar& ribbon)
    {
        ribbon.AddCategory(core.AtomOf("Home"), L"Home");
        ribbon.AddPanel(core.AtomOf("Home"), core.AtomOf("View"), L"View", std::nullopt);
        ribbon.AddElement(core.AtomOf("Home"), core.AtomOf("View"), core.AtomOf("AVRibbon:FitWidth:Btn"), Button(33023));
        ribbon.AddBackstageButton(core.AtomOf("AVRibbon:Main:Open:Btn"), Button(327));
        ribbon.AddHiddenElement(core.AtomOf("Home"), core.AtomOf("AVRibbon:Undo:Btn"), Button(57643));
        // The defaults name the backstage and the hidden element by id, so both kinds count as
        // toolbar commands; the panel button 33023 starts outside the toolbar.
        ribbon.SetQuickAccessDefaultState({327, 57643});
    }
    static std::unique_ptr<vx::ribbon::RibbonElement> Button(int id)
    {
        return std::make_unique<vx::ribbon::RibbonButton>(id, L"Button");
    }
    std::vector<vx::RegistryNamedValue> Stored() const
    {
        return vx::RegistryStore(vx::RegistryRoot::CurrentUser).EnumValues(QzRegistryPathOf(kQzRegQAT));
    }

    ScratchRegistry registry;
    HostCore& core = HostCore::Started();
    CVxAVRibbonBar bar;
};

TEST_F(QuickAccessToolbarTest, TheUsersButtonsComeBackByNameInTheirOrder)
{
    // 99 belongs to no registered element: it is not kept.
    bar.SetQuickAccessCommands({57643, 99, 33023, 327}, true);
    ASSERT_TRUE(CVxAVQuickAccessToolbar::Save(bar));
    const std::vector<vx::RegistryNamedValue> stored = Stored();
    ASSERT_EQ(stored.size(), 3u);
    // The number in a value's name is the command's position in the list given, not a running
    // count: 99 at position 1 is skipped, so Element1 is missing and 33023 is stored as Element2.
    EXPECT_EQ(stored[0].name, L"Element0");
    EXPECT_EQ(*stored[0].value.AsString(), L"AVRibbon:Undo:Btn");
    EXPECT_EQ(stored[1].name, L"Element2");
    EXPECT_EQ(stored[2].name, L"Element3");
    ASSERT_TRUE(CVxAVQuickAccessToolbar::Save(bar));
    EXPECT_EQ(Stored(), stored) << "saving again writes the same";

    // A second bar with the same elements stands for the next start; without Fill the stored names
    // would match nothing.
    CVxAVRibbonBar restarted;
    Fill(restarted);
    ASSERT_TRUE(CVxAVQuickAccessToolbar::Load(restarted));
    EXPECT_EQ(restarted.GetQuickAccessCommands(), (std::vector<std::uint32_t>{57643, 33023, 327}));
}

TEST_F(QuickAccessToolbarTest, AnEmptiedToolbarStaysEmptyAndAMissingKeyKeepsTheDefaults)
{
    CVxAVRibbonBar fresh;
    Fill(fresh);
    // Nothing has been saved in this test yet, so Load answers false and leaves the default
    // commands as they were.
    EXPECT_FALSE(CVxAVQuickAccessToolbar::Load(fresh));
    EXPECT_EQ(fresh.GetQuickAccessCommands(), (std::vector<std::uint32_t>{327, 57643}));

    bar.SetQuickAccessCommands({}, true);
    ASSERT_TRUE(CVxAVQuickAccessToolbar::Save(bar));
    // An emptied toolbar is a stored state of its own: Load answers true and replaces the defaults
    // with no commands.
    ASSERT_TRUE(CVxAVQuickAccessToolbar::Load(fresh));
    EXPECT_TRUE(fresh.GetQuickAccessCommands().empty());
}

TEST_F(QuickAccessToolbarTest, ValuesOfOtherTypesAndUnknownNamesAreLeftOut)
{
    const vx::RegistryStore store(vx::RegistryRoot::CurrentUser);
    const std::wstring key = QzRegistryPathOf(kQzRegQAT);
    // 33023 is a registered command, yet as a number it is not read; the 33023 expected below
    // comes from the name in Element7.
    store.SetValue(key, L"Element0", vx::RegistryValue::FromDWord(33023));
    store.SetValue(key, L"Element1", vx::RegistryValue::FromString(L"AVRibbon:Gone:Btn"));
    // Element7 is written before Element2 to show that the numbers do not sort the result: 33023
    // comes before 327.
    store.SetValue(key, L"Element7", vx::RegistryValue::FromString(L"AVRibbon:FitWidth:Btn"));
    store.SetValue(key, L"Element2", vx::RegistryValue::FromString(L"AVRibbon:Main:Open:Btn"));
    ASSERT_TRUE(CVxAVQuickAccessToolbar::Load(bar));
    EXPECT_EQ(bar.GetQuickAccessCommands(), (std::vector<std::uint32_t>{33023, 327})) << "in the order written";
}

}  // namespace
