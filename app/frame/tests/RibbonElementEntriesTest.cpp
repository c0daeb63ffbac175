// The element, tab-button, floaty, menu and menu-item entries of "ZevaDori" without a display:
// every slot filled, null handles, creation ids, the numeric edit box and its spin arithmetic,
// the tab button's caption, the floaty's fading, and the menus' counts, positions and ids.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "frame/CVxAVMenu.h"
#include "frame/CVxAVMenuItem.h"
#include "host/CVxAVMenuItemBase.h"
#include "frame/CVxAVRibbonBar.h"
#include "frame/CVxAVRibbonEdit.h"
#include "frame/CVxAVRibbonFloaty.h"
#include "frame/CVxAVRibbonTabButton.h"
#include "HostCore.h"
#include "host/HostStubEntries.h"
#include "host/HostTables.h"
#include "frame/ProgramEntryInstall.h"
#include "Converters/CCT2ASText.h"
#include "VxErrors.h"
#include "VxTableCells.h"
#include "tables/ZevaDoriEntries.h"

namespace {

// Drives the element, floaty and menu entries through the published table, as a caller outside the
// host would, and casts the handles they return back to the objects behind them to check the
// state. The table has to be filled before the first call, so the suite installs the entries and
// starts the host once, while the core is reset before each test. The plain TEST cases work
// directly on the edit box, spin, tab button and floaty classes and need neither step. Tests
// remove or delete what they create, because handles are not released by themselves.
class RibbonElementEntriesTest : public ::testing::Test {
protected:
    // The host publishes its table as it starts, with these entries in it.
    static void SetUpTestSuite()
    {
        InstallProgramEntries();
        HostCore::Started().Start();
    }
    void SetUp() override { core.Reset(); }

    HostCore& core = HostCore::Started();
};

TEST_F(RibbonElementEntriesTest, EverySlotOfTheElementsTabButtonFloatyMenusAndItemsIsFilled)
{
    const int slots[] = {78,  79,  80,  81,  82,  83,  84,  85,  86,  88,  89,  90,  91,  92,  93,  94,  95,  96,  99,
                         100, 101, 102, 103, 104, 105, 106, 107, 181, 393, 461, 481, 482, 483, 519, 531, 579, 580, 581,
                         582, 583, 584, 585, 586, 587, 588, 589, 590, 591, 592, 593, 594, 595, 596, 597, 598, 599, 600,
                         601, 602, 603, 604, 605, 606, 607, 650, 654, 655, 656, 657, 658, 666, 667, 668, 669, 671, 672,
                         675, 676, 679, 680, 684, 685, 686, 691, 693, 695, 696, 697, 698, 699, 700, 704, 705, 721, 722,
                         724, 738, 739, 740, 741, 748, 751, 752, 753, 754, 755, 756, 766, 782, 783, 784, 785, 786, 787,
                         788, 789, 790, 794, 796, 798, 799, 800, 801, 802, 807, 809, 810, 811, 812, 813, 815, 816, 817,
                         818, 819, 827, 828, 829, 830, 831, 832, 833, 834, 835, 839, 840, 841, 842, 844, 845, 846, 848,
                         854, 855, 856, 857, 861, 867};
    // A slot nobody filled would hold the address of HostEntryNotBuilt, so being different from it
    // is what counts as filled. EXPECT lets the loop go on and name every missing slot in one run.
    for (int slot : slots)
        EXPECT_NE(ZevaDoriEntries().EntryAt(slot), reinterpret_cast<HFTEntry>(&HostEntryNotBuilt)) << "slot " << slot;
}

TEST_F(RibbonElementEntriesTest, NullHandlesGiveTheFailureValues)
{
    // Integer and floating results are all converted to double so that one table can hold them.
    // The label is printed on failure, since the index alone would not tell which entry was wrong.
    const std::pair<const char*, std::function<double()>> cases[] = {
        {"button image index", [] { return VX_ENTRY(gZevaDoriHFT, AVRibbonButtonGetImageIndex_Internal)(nullptr, 0); }},
        {"edit value", [] { return VX_ENTRY(gZevaDoriHFT, AVRibbonEditGetValue_Internal)(nullptr); }},
        {"edit text", [] { return VX_ENTRY(gZevaDoriHFT, AVRibbonEditSetText_Internal)(nullptr, "1"); }},
        {"combo add", [] { return VX_ENTRY(gZevaDoriHFT, AVRibbonComboBoxAddItem_Internal)(nullptr, "a"); }},
        {"combo selection", [] { return VX_ENTRY(gZevaDoriHFT, AVRibbonComboBoxGetCurSel_Internal)(nullptr); }},
        {"combo data", [] { return VX_ENTRY(gZevaDoriHFT, AVRibbonComboBoxGetItemData_Internal)(nullptr, 0); }},
        {"icons in row", [] { return VX_ENTRY(gZevaDoriHFT, AVRibbonPaletteButtonGetIconsInRow_Internal)(nullptr); }},
        {"colour", [] { return VX_ENTRY(gZevaDoriHFT, AVRibbonColorButtonGetColor_Internal)(nullptr); }},
        {"open link", [] { return VX_ENTRY(gZevaDoriHFT, AVRibbonHyperlinkOpenLink_Internal)(nullptr); }},
        {"menu items", [] { return VX_ENTRY(gZevaDoriHFT, AVMenuGetNumMenuItems_Internal)(nullptr); }},
        {"menu name", [] { return VX_ENTRY(gZevaDoriHFT, AVMenuGetName_Internal)(nullptr); }},
        {"item enabled", [] { return VX_ENTRY(gZevaDoriHFT, AVMenuItemIsEnabled_Internal)(nullptr); }},
        {"item marked", [] { return VX_ENTRY(gZevaDoriHFT, AVMenuItemIsMarked_Internal)(nullptr); }},
        {"item extra", [] { return VX_ENTRY(gZevaDoriHFT, AVMenuItemQueryExtraProc_Internal)(nullptr); }},
        {"item index", [] { return VX_ENTRY(gZevaDoriHFT, AVMenuGetMenuItemIndex_Internal)(nullptr, nullptr); }},
    };
    // Matched to the cases by position, so a new case needs its value at the same place here.
    // Index-like results fail with -1 and the others with 0, except that a null menu item counts
    // as enabled and gives 1.
    const double expected[] = {-1, 0, 0, -1, -1, 0, -1, 0, 0, 0, 0, 1, 0, 0, -1};
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].second(), expected[i]) << cases[i].first;
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVMenuItemGetName_Internal)(nullptr), kNoAtom);
    // Pointer results do not convert to double, so they are checked outside the table.
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVMenuAcquire_Internal)(nullptr), nullptr);
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVMenuCopy_Internal)(nullptr), nullptr);
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVMenuShowPopup_Internal)(nullptr, 0, 0, 0, 0), nullptr);
    // Text and caption entries of the button, the check box and the menu item refuse a null element.
    for (const auto& call : std::initializer_list<std::function<void()>>{
             [] { VX_ENTRY(gZevaDoriHFT, AVRibbonButtonSetToolTipText_Internal)(nullptr, "tip"); },
             [] { VX_ENTRY(gZevaDoriHFT, AVRibbonCheckBoxSetDescription_Internal)(nullptr, "more"); },
             [] { VX_ENTRY(gZevaDoriHFT, AVMenuItemSetTitle_Internal)(nullptr, "Title"); },
             [] {
                 // The buffer and its size are valid here, which leaves the null item as the
                 // reason for the error.
                 char title[8];
                 VX_ENTRY(gZevaDoriHFT, AVMenuItemGetTitle_Internal)(nullptr, title, sizeof title);
             }})
        EXPECT_EQ(RaisedCode(call), kVxErrBadParameter);
}

TEST_F(RibbonElementEntriesTest, NewElementsTakeARunTimeIdOrTheCommandGiven)
{
    // The last argument is the command id: -1 asks for one from the run-time range 21000 to 21999,
    // while 57603 is kept as given.
    AVRibbonElement dynamic = VX_ENTRY(gZevaDoriHFT, AVRibbonButtonNew_Internal)("Run", 0, -1);
    AVRibbonElement save = VX_ENTRY(gZevaDoriHFT, AVRibbonButtonNew_Internal)("Save", 0, 57603);
    AVRibbonElement font = VX_ENTRY(gZevaDoriHFT, AVRibbonFontComboBoxNew_Internal)(0, 0, 0, 120);
    const auto id = [](AVRibbonElement e) { return reinterpret_cast<vx::ribbon::RibbonElement*>(e)->GetID(); };
    EXPECT_GE(id(dynamic), 21000u);
    EXPECT_LE(id(dynamic), 21999u);
    EXPECT_EQ(id(save), 57603u);
    EXPECT_GE(id(font), 21000u);
    AVRibbonElement combo = VX_ENTRY(gZevaDoriHFT, AVRibbonComboBoxNew_Internal)(0, 80, -1, "Pick");
    // AddItem answers the index of the new item, 0 for the first. With one item in the list,
    // selecting index 3 is out of range and answers -1.
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVRibbonComboBoxAddItem_Internal)(combo, "One"), 0);
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVRibbonComboBoxSelectItem_Internal)(combo, 3), -1);
    // None of these elements was put on a ribbon, so the test still owns them and has to destroy
    // them.
    for (AVRibbonElement e : {dynamic, save, font, combo}) VX_ENTRY(gZevaDoriHFT, AVRibbonElementDestroy_Internal)(e);
}

TEST(RibbonEditBox, RangesStepsAndFormats)
{
    CVxAVRibbonEdit edit(21500, 60);
    // An empty range (5 to 5) and a reversed one (10 to 0) are both ignored: the box stays a plain
    // text box without spin buttons.
    edit.SetRange(5, 5, 1);
    edit.SetRange(10, 0, 1);
    EXPECT_FALSE(edit.IsNumeric());
    EXPECT_FALSE(edit.HasSpinButtons());
    edit.SetRange(0, 100000, 1);
    EXPECT_TRUE(edit.HasSpinButtons());
    // A range of 100000 steps of 1 would need more positions than the spin control offers, so the
    // count stops at 32767.
    EXPECT_EQ(edit.GetSpin().GetPositionCount(), 32767u);
    edit.SetDecimalPlaces(2);
    edit.SetValue(3);
    // The decimal places set before SetValue shape the text: 3 is shown as 3.00.
    EXPECT_EQ(edit.GetEditText(), L"3.00");
    edit.SetEditText(L"no number");
    // Text that cannot be read as a number gives 0 rather than an error, so a caller cannot tell
    // it from a typed 0.
    EXPECT_EQ(edit.GetValue(), 0.0);

    edit.SetValidChars(L"0123456789%");
    EXPECT_FALSE(edit.FilterChar(L'a'));
    // One character outside the valid set refuses the whole paste; the text is not filtered down
    // to 12.
    EXPECT_FALSE(edit.FilterPaste(L"12a"));
    EXPECT_TRUE(edit.FilterPaste(L"125%"));
}

TEST(RibbonSpinButtons, OneClickStaysInTheRangeWithinATolerance)
{
    struct Case {
        double minimum, maximum, step, value;
        int delta;
        double expected;
    };
    // A step past a limit lands on the limit: 10 + 1 stays 10, and 0.5 - 1 gives 0. A tiny
    // overshoot is let through: 0.9999999995 - 1 is -0.0000000005 and is kept, while 0.998 - 1 is
    // -0.002 and becomes 0. With step 0 the value 3 does not move.
    const Case cases[] = {
        {0, 10, 1, 4, 1, 5},         {0, 10, 1, 10, 1, 10},     {0, 10, 1, 0.5, -1, 0},
        {0, 10, 0.5, 2, -1, 1.5},    {0, 10, 1, 0.9999999995, -1, -0.0000000005},
        {0, 10, 1, 0.998, -1, 0},    {0, 10, 0, 3, 1, 3},
    };
    for (const Case& c : cases) {
        CVxAVRibbonSpinButtonCtrl spin;
        spin.SetRange(c.minimum, c.maximum, c.step);
        // The margin of 1e-12 has to stay well below the 5e-10 overshoot in the table, or a result
        // clamped to 0 would pass as well.
        EXPECT_NEAR(spin.Step(c.value, c.delta), c.expected, 1e-12) << c.value << " " << c.delta;
    }
    CVxAVRibbonSpinButtonCtrl spin;
    // A step of 0 counts as no range at all, even though the minimum and maximum differ.
    spin.SetRange(0, 10, 0);
    EXPECT_FALSE(spin.HasRange());
    spin.SetRange(0, 10, 1);
    // Positions are whole steps from the minimum: values outside the range go to the nearer end,
    // and 4.6 rounds to 5.
    EXPECT_EQ(spin.PositionOf(-1), 0);
    EXPECT_EQ(spin.PositionOf(11), 10);
    EXPECT_EQ(spin.PositionOf(4.6), 5);
}

TEST(RibbonTabButton, CaptionHighlightAndClickWithoutAMenu)
{
    // A doubled ampersand stands for one shown character, while a single one only marks the access
    // key and disappears.
    EXPECT_EQ(CVxAVRibbonTabButton::ShownCaption(L"A&&B"), L"A&B");
    EXPECT_EQ(CVxAVRibbonTabButton::ShownCaption(L"&File"), L"File");
    CVxAVRibbonTabButton tab(21001, L"Account", nullptr);
    tab.SetRect({0, 0, 100, 26});
    // The result tells whether the highlight changed: true on entering the 100 by 26 rectangle,
    // false when moving within it, true on leaving.
    EXPECT_TRUE(tab.UpdateHighlight({10, 10}));
    EXPECT_FALSE(tab.UpdateHighlight({20, 10})) << "no change, no repaint";
    EXPECT_TRUE(tab.UpdateHighlight({200, 10}));
    EXPECT_EQ(tab.OnClick({10, 10}), vx::ribbon::RibbonClickAction::Command) << "no menu: the whole button fires";
}

TEST_F(RibbonElementEntriesTest, ATabButtonsNewCaptionComesWithItsIconOrNone)
{
    // Builds a new 2 by 2 image at each call, with one value for each of its four pixels. The test
    // hands every image to the button and never deletes one itself.
    const auto icon = [] { return reinterpret_cast<AVRibbonIcon>(new vx::ribbon::RibbonImage{2, 2, {1, 2, 3, 4}}); };
    const CCT2ASText signIn(L"Sign In");
    AVRibbonElement button = VX_ENTRY(gZevaDoriHFT, AVRibbonTabButtonNewWithASText_Internal)(signIn.Get(), icon(), -1);
    auto* tab = reinterpret_cast<CVxAVRibbonTabButton*>(button);
    ASSERT_NE(tab->GetIcon(), nullptr);
    const CCT2ASText signedOut(L"Account");
    // Passing null for the icon is not "leave as it is": caption and icon are set together, so the
    // earlier icon goes away.
    VX_ENTRY(gZevaDoriHFT, AVRibbonTabButtonSetTextWithASText_Internal)(button, signedOut.Get(), nullptr);
    EXPECT_EQ(tab->GetText(), L"Account");
    EXPECT_EQ(tab->GetIcon(), nullptr) << "no icon given, none shown";
    VX_ENTRY(gZevaDoriHFT, AVRibbonTabButtonSetTextWithASText_Internal)(button, signIn.Get(), icon());
    ASSERT_NE(tab->GetIcon(), nullptr);
    EXPECT_EQ(tab->GetIcon()->width, 2);
    VX_ENTRY(gZevaDoriHFT, AVRibbonElementDestroy_Internal)(button);
}

TEST(RibbonFloaty, FadesWithTheDistanceAndClosesBeyondTheLimit)
{
    // The four numbers are edges: left 100, top 100, right 200, bottom 130. Every cursor below has
    // y 115, inside the vertical span, so only the distance to the right edge counts: x 300 is 100
    // pixels away.
    const vx::ribbon::RibbonRect window{100, 100, 200, 130};
    CVxAVRibbonFloaty floaty;
    floaty.SetActive(true);
    EXPECT_TRUE(floaty.OnUpdateTransparency(window, {300, 115}));
    EXPECT_EQ(floaty.GetAlpha(), 100) << "100 pixels away";
    EXPECT_FALSE(floaty.IsCloseRequested());
    EXPECT_TRUE(floaty.OnUpdateTransparency(window, {150, 115}));
    EXPECT_EQ(floaty.GetAlpha(), 255) << "inside";
    // 421 - 200 is 221, one pixel past the limit of 220.
    floaty.OnUpdateTransparency(window, {421, 115});
    EXPECT_TRUE(floaty.IsCloseRequested()) << "more than 220 pixels away";

    CVxAVRibbonFloaty never;
    never.SetActive(true);
    // This has to be switched off by hand, because a new floaty counts as having had the cursor
    // inside: the first one above stayed open at 100 pixels. Here 245 - 200 is 45, just past the
    // limit of 44.
    never.SetCursorWasInside(false);
    never.OnUpdateTransparency(window, {245, 115});
    EXPECT_TRUE(never.IsCloseRequested()) << "a cursor never inside closes beyond 44 pixels";
}

TEST_F(RibbonElementEntriesTest, FloatyCommandsAreSeparatorsOrNamedElements)
{
    AVRibbonFloaty floaty = VX_ENTRY(gZevaDoriHFT, AVRibbonFloatyNew_Internal)(1);
    // kNoAtom is the way to ask for a separator, which is stored as command 0.
    VX_ENTRY(gZevaDoriHFT, AVRibbonFloatyAddCommand_Internal)(floaty, kNoAtom);
    CVxAVRibbonBar bar;
    // Names are looked up in the main bar, so one has to be set for the next call. This bar has no
    // elements, the name is not found and nothing is added, which leaves the separator as the
    // single command below.
    CVxAVRibbonBar::SetMain(&bar);
    VX_ENTRY(gZevaDoriHFT, AVRibbonFloatyAddCommand_Internal)(floaty, core.AtomOf("AVRibbon:Nothing:Btn"));
    // The bar is a local object, so the main pointer is cleared before it goes out of scope.
    CVxAVRibbonBar::SetMain(nullptr);
    auto* made = reinterpret_cast<CVxAVRibbonFloaty*>(floaty);
    EXPECT_EQ(made->GetCommands(), std::vector<std::uint32_t>{0});
    delete made;
}

TEST_F(RibbonElementEntriesTest, MenusCountReferencesKeepPositionsAndTitles)
{
    AVMenu menu = VX_ENTRY(gZevaDoriHFT, AVMenuNew_Internal)("Tools Menu", "Test:Menu", 0);
    // The count is raised on the object itself to 65534, so that the entry's first call reaches
    // the maximum of 65535 and its second one is refused with null, leaving the count as it is.
    CVxAVMenu* object = CVxAVMenu::FromHandle(menu);
    while (object->References() < 65534) object->Acquire();
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVMenuAcquire_Internal)(menu), menu);
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVMenuAcquire_Internal)(menu), nullptr);
    EXPECT_EQ(object->References(), 65535);

    char title[5];
    // The size includes the terminator: 5 bytes hold "Tool" and a zero, and the result is the 4
    // characters copied, not the full length.
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVMenuGetTitle_Internal)(menu, title, 5), 4);
    EXPECT_STREQ(title, "Tool");

    const auto item = [](const char* title) {
        return VX_ENTRY(gZevaDoriHFT, AVMenuItemNew_Internal)(title, title, nullptr, 0, 0, nullptr, nullptr);
    };
    AVMenuItem second = item("Second");
    AVMenuItem first = item("First");
    AVMenuItem line = item("-");
    // A position past the end appends, so 9999 and 42 give Second, separator. First then goes in
    // at 0, making First, Second, separator. Adding First again at 2 changes nothing, which keeps
    // the count at 3 and its index at 0.
    VX_ENTRY(gZevaDoriHFT, AVMenuAddMenuItem_Internal)(menu, second, 9999);
    VX_ENTRY(gZevaDoriHFT, AVMenuAddMenuItem_Internal)(menu, line, 42);
    VX_ENTRY(gZevaDoriHFT, AVMenuAddMenuItem_Internal)(menu, first, 0);
    VX_ENTRY(gZevaDoriHFT, AVMenuAddMenuItem_Internal)(menu, first, 2);
    ASSERT_EQ(VX_ENTRY(gZevaDoriHFT, AVMenuGetNumMenuItems_Internal)(menu), 3) << "an item lives in one place";
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVMenuGetMenuItemIndex_Internal)(menu, first), 0);
    EXPECT_EQ(object->Shown().At(0).text, L"First") << "the list and the menu shown stay in step";
    EXPECT_EQ(object->Shown().At(2).kind, vx::fw::MenuModel::Item::Kind::Separator);
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVMenuGetParent_Internal)(first), menu);

    char bytes[4] = {'x', 'x', 'x', 'x'};
    // Unlike the menu's title entry, this one answers the full length, 5 for "First", even though
    // only 3 bytes are written. The fourth byte, still x, shows that nothing goes past the given
    // size.
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVMenuItemGetTitle_Internal)(first, bytes, 3), 5);
    EXPECT_EQ(std::string(bytes, 4), "Firx") << "strncpy: no terminator when the text fills the size";
    // The item was made without any procedures, so these are the plain defaults: enabled and not
    // marked.
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVMenuItemIsEnabled_Internal)(first), 1);
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVMenuItemIsMarked_Internal)(first), 0);
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVMenuItemQueryExtraProc_Internal)(first), 1);
    VX_ENTRY(gZevaDoriHFT, AVMenuRemove_Internal)(menu);
}

TEST_F(RibbonElementEntriesTest, ItemIdsAreReusedLastFreedFirstAndCopiesGetNewOnes)
{
    const auto item = [](const char* title, AVMenu submenu = nullptr) {
        return VX_ENTRY(gZevaDoriHFT, AVMenuItemNew_Internal)(title, title, submenu, 0, 0, nullptr, nullptr);
    };
    const auto id = [](AVMenuItem i) { return CVxAVMenuItemBase::FromHandle(i)->GetCommandId(); };
    AVMenuItem a = item("A");
    AVMenuItem b = item("B");
    for (AVMenuItem made : {a, b}) {
        // The range holds 1000 ids, separate from the 21000 range of the ribbon elements.
        EXPECT_GE(id(made), 22001u);
        EXPECT_LE(id(made), 23000u);
    }
    EXPECT_NE(id(a), id(b));
    const unsigned freedA = id(a);
    const unsigned freedB = id(b);
    // The order of removal matters: A's id is freed first and B's last, so C takes B's id and D
    // takes A's.
    VX_ENTRY(gZevaDoriHFT, AVMenuItemRemove_Internal)(a);
    VX_ENTRY(gZevaDoriHFT, AVMenuItemRemove_Internal)(b);
    AVMenuItem c = item("C");
    AVMenuItem d = item("D");
    EXPECT_EQ(id(c), freedB);
    EXPECT_EQ(id(d), freedA);

    AVMenu submenu = VX_ENTRY(gZevaDoriHFT, AVMenuNew_Internal)("More", "Test:More", 0);
    VX_ENTRY(gZevaDoriHFT, AVMenuAddMenuItem_Internal)(submenu, d, 9999);
    AVMenu menu = VX_ENTRY(gZevaDoriHFT, AVMenuNew_Internal)("Top", "Test:Top", 0);
    AVMenuItem parent = item("More", submenu);
    VX_ENTRY(gZevaDoriHFT, AVMenuAddMenuItem_Internal)(menu, parent, 9999);
    // The copy goes down into submenus: the copied item has a submenu of its own, whose single
    // item has a new id. Sharing the submenu would give two items the same command id.
    AVMenu copy = VX_ENTRY(gZevaDoriHFT, AVMenuCopy_Internal)(menu);
    ASSERT_NE(copy, nullptr);
    AVMenuItem copied = VX_ENTRY(gZevaDoriHFT, AVMenuGetNthMenuItem_Internal)(copy, 0);
    AVMenu copiedSubmenu = VX_ENTRY(gZevaDoriHFT, AVMenuItemAcquireSubmenu_Internal)(copied);
    ASSERT_NE(copiedSubmenu, nullptr);
    EXPECT_NE(copiedSubmenu, submenu);
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVMenuGetNumMenuItems_Internal)(copiedSubmenu), 1);
    EXPECT_NE(id(VX_ENTRY(gZevaDoriHFT, AVMenuGetNthMenuItem_Internal)(copiedSubmenu, 0)), id(d));
    // Each menu is removed together with its items, but C was never added to a menu and has to be
    // removed alone.
    for (AVMenu m : {menu, copy}) VX_ENTRY(gZevaDoriHFT, AVMenuRemove_Internal)(m);
    VX_ENTRY(gZevaDoriHFT, AVMenuItemRemove_Internal)(c);
}

// Every item needs a unique id, an item for an existing command too: with none left, making one
// in any way raises, and a copy reports it rather than answering nothing.
TEST_F(RibbonElementEntriesTest, WithNoItemIdLeftEveryWayOfMakingAnItemRaisesCannotCreate)
{
    // The command defaults to -1, which asks for a new command; 57603 in the cases below ties the
    // item to an existing one.
    const auto item = [](const char* title, ASInt32 command = -1) {
        return VX_ENTRY(gZevaDoriHFT, AVMenuItemNewFromID_Internal)(title, title, nullptr, 0, 0, nullptr, nullptr,
                                                                     command);
    };
    AVMenu menu = VX_ENTRY(gZevaDoriHFT, AVMenuNew_Internal)("Kept", "Test:Kept", 0);
    AVMenuItem kept = item("Kept");
    VX_ENTRY(gZevaDoriHFT, AVMenuAddMenuItem_Internal)(menu, kept, 9999);
    std::vector<AVMenuItem> made;
    // Takes ids until making an item raises. The break skips the loop's push_back, so the failed
    // filler is not recorded. The limit ends the loop if ids never run out: with 1000 ids and one
    // held by Kept, more than 1000 fillers cannot be right.
    for (AVMenuItem filler = nullptr; made.size() <= 1000; made.push_back(filler))
        if (RaisedCode([&] { filler = item("Filler"); }) != 0) break;
    ASSERT_LE(made.size(), 1000u) << "the ids ran out";

    const std::pair<const char*, std::function<void()>> cases[] = {
        {"new command", [&] { item("New"); }},
        {"existing command", [&] { item("", 57603); }},
        {"item copy", [&] { VX_ENTRY(gZevaDoriHFT, AVMenuItemCopy_Internal)(kept); }},
        {"menu copy", [&] { VX_ENTRY(gZevaDoriHFT, AVMenuCopy_Internal)(menu); }},
    };
    for (const auto& [name, call] : cases) EXPECT_EQ(RaisedCode(call), kVxErrNoMemory) << name;

    // Giving back one id is enough for the next copy to succeed, which shows that the failed
    // attempts above kept none for themselves.
    VX_ENTRY(gZevaDoriHFT, AVMenuItemRemove_Internal)(made.back());
    made.pop_back();
    AVMenuItem copy = VX_ENTRY(gZevaDoriHFT, AVMenuItemCopy_Internal)(kept);
    ASSERT_NE(copy, nullptr) << "a freed id makes a copy again";
    EXPECT_EQ(CVxAVMenuItem::FromHandle(copy)->References(), 1);
    // The copy joins the fillers so that the one loop gives back every id; Kept goes with its
    // menu.
    made.push_back(copy);
    for (AVMenuItem m : made) VX_ENTRY(gZevaDoriHFT, AVMenuItemRemove_Internal)(m);
    VX_ENTRY(gZevaDoriHFT, AVMenuRemove_Internal)(menu);
}

}  // namespace
