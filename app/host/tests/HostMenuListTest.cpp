// The application's menu list over menus of the test's own: where menus are added, which menu
// and item the searches find, and what removing a menu frees.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "host/CVxAVMenuList.h"
#include "host/HostApplication.h"
#include "HostCore.h"
#include "VxTableCells.h"
#include "tables/ZevaDoriEntries.h"

namespace {

// Small menu and item classes stand behind the host's base classes, so that the real menu list can
// be exercised without a window. Their constructors and destructors keep gLiveObjects, which lets
// the tests see what the list frees. A menu made on the heap passes to the list when it is added,
// or hangs below an item as that item's submenu. After each test the fixture empties the list and
// expects the count to be back at zero.
int gLiveObjects = 0;

class TestItem;

// The destructor does not delete the items, so freeing them is left to the code under test; items
// it forgot would remain in gLiveObjects.
class TestMenu : public CVxAVMenuBase {
public:
    explicit TestMenu(Atom name) : m_name(name) { ++gLiveObjects; }
    ~TestMenu() override { --gLiveObjects; }

    Atom GetName() const override { return m_name; }
    int GetItemCount() const override { return static_cast<int>(items.size()); }
    CVxAVMenuItemBase* GetItemByIndex(int index) const override;
    int IndexOfItem(const CVxAVMenuItemBase* item) const override;
    CVxAVMenuItemBase* GetParentItem() const override { return parent; }
    // Takes the pointer out without deleting the item, and needs a valid index; whoever detaches
    // an item still has to free it.
    void DetachItemAt(int index) override { items.erase(items.begin() + index); }
    CVxAVMenuItemBase* DisplayPopUp(int, int) override { return nullptr; }

    // Adds an item (and its submenu) to this menu.
    TestItem* Add(Atom name, unsigned id, unsigned command, TestMenu* submenu = nullptr);

    std::vector<TestItem*> items;
    // Null for a menu of its own and set by Add for a submenu. This is what marks a menu as not
    // belonging in the menu list.
    CVxAVMenuItemBase* parent = nullptr;

private:
    Atom m_name;
};

class TestItem : public CVxAVMenuItemBase {
public:
    TestItem(Atom name, unsigned id, unsigned command) : m_name(name), m_id(id), m_command(command) { ++gLiveObjects; }
    ~TestItem() override { --gLiveObjects; }

    Atom GetName() const override { return m_name; }
    CVxAVMenuBase* GetSubmenu() const override { return submenu; }
    CVxAVMenuBase* GetParentMenu() const override { return parentMenu; }
    unsigned GetItemId() const override { return m_id; }
    unsigned GetCommandId() const override { return m_command; }

    TestMenu* submenu = nullptr;
    TestMenu* parentMenu = nullptr;

private:
    Atom m_name;
    unsigned m_id, m_command;
};

// Checked before the cast, because a negative index would turn into a huge size_t. The body stands
// after TestItem because the conversion to the base class needs the complete type.
CVxAVMenuItemBase* TestMenu::GetItemByIndex(int index) const
{
    return index >= 0 && index < GetItemCount() ? items[static_cast<size_t>(index)] : nullptr;
}

// Compares addresses, so two items of the same name are told apart; an item of another menu gives
// -1.
int TestMenu::IndexOfItem(const CVxAVMenuItemBase* item) const
{
    const auto found = std::find(items.begin(), items.end(), item);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

// Links both ways: the item knows its menu and submenu, and the submenu knows its item. Searches
// go down these links, and removal needs the way back up.
TestItem* TestMenu::Add(Atom name, unsigned id, unsigned command, TestMenu* submenu)
{
    auto* item = new TestItem(name, id, command);
    item->parentMenu = this;
    item->submenu = submenu;
    if (submenu) submenu->parent = item;
    items.push_back(item);
    return item;
}

class MenuList : public ::testing::Test {
protected:
    void SetUp() override { core.Reset(); }
    // The list is shared by the whole program, so it is emptied for the next test. The loop ends
    // only because each removal shortens the list.
    void TearDown() override
    {
        while (menus.GetCount() > 0) menus.RemoveMenu(menus.GetMenuAt(0));
        EXPECT_EQ(gLiveObjects, 0);
    }
    Atom A(const char* name) { return core.AtomOf(name); }
    // The new menu belongs to nobody until it is added to the list or given to an item; one left
    // alone would fail the count at the end.
    TestMenu* Menu(const char* name) { return new TestMenu(A(name)); }

    HostCore& core = HostCore::Started();
    CVxAVMenuList& menus = TheHostApplication().menus;
};

TEST_F(MenuList, MenusGoWhereTheIndexSaysAndSubmenusStayOut)
{
    TestMenu* first = Menu("First");
    TestMenu* second = Menu("Second");
    TestMenu* third = Menu("Third");
    auto add = VX_ENTRY(gZevaDoriHFT, AVMenubarAddMenu_Internal);
    add(first->Handle(), 9999);
    add(second->Handle(), 0);
    // The index 9999 puts First into the empty list, 0 puts Second before it, and 7 is past the
    // end and appends. The order is therefore Second, First, Third.
    add(third->Handle(), 7);
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVMenubarGetNumMenus_Internal)(), 3);
    for (int i = 0; TestMenu* m : {second, first, third})
        EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVMenubarGetMenuByIndex_Internal)(i++), m->Handle());
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVMenubarGetMenuByIndex_Internal)(3), nullptr);
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVMenubarGetMenuByIndex_Internal)(-1), nullptr);

    TestMenu* submenu = Menu("Sub");
    third->Add(A("Holder"), 1, 100, submenu);
    // The submenu already has a parent item, so the call leaves the list as it was; it is freed
    // later along with Third.
    add(submenu->Handle(), 0);
    EXPECT_EQ(menus.GetCount(), 3);
    // A second menu of a listed name answers with the first one's index.
    TestMenu* twin = Menu("First");
    add(twin->Handle(), 9999);
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVMenubarGetMenuIndex_Internal)(twin->Handle()), 1);
    EXPECT_EQ(menus.FindMenuByName(A("First")), first);
    // Removing the twin takes the twin out, not the first menu of its name.
    menus.RemoveMenu(twin);
    EXPECT_EQ(menus.GetMenuAt(1), first);
    EXPECT_EQ(menus.GetCount(), 3);
}

TEST_F(MenuList, SearchesGoThroughSubmenusAndNotTheirHolders)
{
    TestMenu* top = Menu("Top");
    TestMenu* submenu = Menu("Sub");
    top->Add(A("Plain"), 1, 500);
    TestItem* holder = top->Add(A("Shared"), 2, 600, submenu);
    TestItem* inside = submenu->Add(A("Inner"), 3, 700);
    TestItem* sameName = submenu->Add(A("Shared"), 4, 500);
    // Only the top menu is listed; the submenu is reached through its holder.
    menus.AddMenu(top, 0);
    EXPECT_EQ(menus.FindMenuItemByName(A("Inner")), inside);
    // The holder has this name too and comes first, but an item with a submenu is passed over in
    // favour of the one inside.
    EXPECT_EQ(menus.FindMenuItemByName(A("Shared")), sameName);
    EXPECT_EQ(menus.FindMenuItemById(2), nullptr);
    EXPECT_EQ(menus.FindMenuItemById(4), sameName);
    // Both Plain and the inner Shared carry command 500; Plain comes first in the walk and is the
    // one returned.
    EXPECT_EQ(menus.FindMenuItemByCommand(500), top->items[0]);
    EXPECT_EQ(menus.FindMenuItemByCommand(600), nullptr);
    // A search that starts in the submenu goes down from there and does not climb to the menu
    // above, where Plain is.
    EXPECT_EQ(CVxAVMenuList::FindMenuItemByNameInMenu(submenu, A("Plain")), nullptr);

    // Removing the holder frees its submenu with it.
    const int before = gLiveObjects;
    CVxAVMenuList::RemoveMenuItem(holder);
    // The four objects are the holder, its submenu and the two items inside that submenu.
    EXPECT_EQ(gLiveObjects, before - 4);
    EXPECT_EQ(top->items.size(), 1u);
}

}  // namespace
