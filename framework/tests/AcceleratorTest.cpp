/*
 * Tests the shortcut table and the manager that switches between named tables. The table tests
 * cover lookup by key and modifiers, duplicate entries, removal and copying; the manager test
 * checks which table Translate consults.
 */
#include <gtest/gtest.h>

#include "model/AcceleratorManager.h"

using namespace vx::fw;

namespace {

constexpr std::uint8_t Ctrl = Accelerator::VirtualKey | Accelerator::Control;
constexpr std::uint8_t CtrlShift = Ctrl | Accelerator::Shift;

TEST(AcceleratorTable, FindMatchesKeyAndExactModifiers)
{
    AcceleratorTable table({{Ctrl, 'O', 57601}, {CtrlShift, 'S', 57604}, {Accelerator::VirtualKey, 0x7A, 33000}});
    EXPECT_EQ(table.Find(Ctrl, 'O'), 57601);
    EXPECT_EQ(table.Find(Accelerator::Control, 'O'), 57601);  // the virtual-key bit is not a modifier
    EXPECT_EQ(table.Find(CtrlShift, 'S'), 57604);
    // Modifiers must be equal, not merely contained: S is stored with Shift, so Ctrl+S finds
    // nothing, and O without it, so Ctrl+Shift+O fails too.
    EXPECT_FALSE(table.Find(Ctrl, 'S'));
    EXPECT_FALSE(table.Find(CtrlShift, 'O'));
    EXPECT_EQ(table.Find(0, 0x7A), 33000);
}

TEST(AcceleratorTable, TheFirstShortcutOfAKeyKeepsItUntilItsEntryGoes)
{
    AcceleratorTable table;
    table.Add({Ctrl, 'P', 57607});
    table.Add({Ctrl, 'P', 35038});
    table.Add({Ctrl, 'E', 35038});
    table.Add({Ctrl, 'P', 35038});
    // Duplicates are kept as entries of their own, and Find returns the one added first.
    EXPECT_EQ(table.Count(), 4);
    EXPECT_EQ(table.Find(Ctrl, 'P'), 57607);
    table.Remove({Ctrl, 'P', 57607});
    EXPECT_EQ(table.Find(Ctrl, 'P'), 35038);
    table.Remove({Ctrl, 'P', 35038});
    EXPECT_EQ(table.Find(Ctrl, 'P'), 35038) << "one entry per removal: the other one is still there";
    table.Remove({Ctrl, 'X', 1});
    // Four entries less two removals; removing an entry that is not there changes nothing. The two
    // left, on E and P, share a command, so RemoveCommand clears both.
    EXPECT_EQ(table.Count(), 2);
    table.RemoveCommand(35038);
    EXPECT_EQ(table.Count(), 0);
}

TEST(AcceleratorTable, CopyOutCountsClampsAndReplaceRestores)
{
    AcceleratorTable table({{Ctrl, 'A', 1}, {Ctrl, 'B', 2}, {Ctrl, 'C', 3}});
    // A null buffer of size zero asks for the count. Otherwise the result is the number written: 2
    // into a buffer of two, 3 into one of five.
    EXPECT_EQ(table.CopyTo(nullptr, 0), 3);
    Accelerator two[2];
    EXPECT_EQ(table.CopyTo(two, 2), 2);
    EXPECT_EQ(two[1].command, 2);
    Accelerator all[5];
    ASSERT_EQ(table.CopyTo(all, 5), 3);

    AcceleratorTable saved = table;
    table.Replace({});
    EXPECT_FALSE(table.Find(Ctrl, 'A'));
    table.Replace(std::vector<Accelerator>(all, all + 3));
    EXPECT_EQ(table, saved);
    EXPECT_EQ(table.FindCommand(3)->key, 'C');
}

TEST(AcceleratorManager, FullScreenTableSwapsInAndOut)
{
    AcceleratorManager manager;
    manager.Table(AcceleratorManager::DefaultTable).Add({Ctrl, 'O', 57601});
    // Table creates a name it does not know yet, whereas Activate refuses one and keeps the active
    // table.
    manager.Table(L"fullscreen").Add({Accelerator::VirtualKey, 0x1B, 32843});

    EXPECT_EQ(manager.Translate(Ctrl, 'O'), 57601);
    EXPECT_TRUE(manager.Activate(L"fullscreen"));
    // The active table replaces the default one, with no fallback to it.
    EXPECT_FALSE(manager.Translate(Ctrl, 'O'));
    EXPECT_EQ(manager.Translate(0, 0x1B), 32843);
    EXPECT_FALSE(manager.Activate(L"missing"));
    EXPECT_EQ(manager.ActiveName(), L"fullscreen");
    manager.Activate(AcceleratorManager::DefaultTable);
    EXPECT_EQ(manager.Translate(Ctrl, 'O'), 57601);
}

}  // namespace
