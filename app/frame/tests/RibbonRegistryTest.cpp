// The ribbon's registries without a display: records and ids, update rules, activation
// procedures, context categories and shortcuts.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "frame/CVxAVRibbonBar.h"
#include "frame/CVxAVRibbonShortcut.h"
#include "HostCore.h"
#include "ribbon/model/RibbonButton.h"
#include "ribbon/model/RibbonSeparator.h"

namespace {

using vx::ribbon::RibbonButton;
using vx::ribbon::RibbonElement;

// Each test gets a new bar holding the category "Home" with the panels "View" at index 0 and
// "Tools" at index 1. The core is shared by the whole process and is therefore reset first.
// SetMain makes this bar the one whose ids the static AllocateRibbonCommandID looks through.
class RibbonRegistryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        core.Reset();
        CVxAVRibbonBar::SetMain(&bar);
        bar.AddCategory(A("Home"), L"Home");
        bar.AddPanel(A("Home"), A("View"), L"View", std::nullopt);
        bar.AddPanel(A("Home"), A("Tools"), L"Tools", std::nullopt);
    }

    // The same name has to give the same atom each time, because the tests build their keys anew
    // for every lookup.
    Atom A(const char* name) { return core.AtomOf(name); }
    static std::unique_ptr<RibbonElement> Button(int id) { return std::make_unique<RibbonButton>(id, L"Button"); }
    // Returns null when the bar refuses the element, for instance because the panel already has
    // that name.
    CVxAVElementResource* Add(const char* name, int id, const char* panel = "View")
    {
        return bar.AddElement(A("Home"), A(panel), A(name), Button(id));
    }
    // Starts from a new state each time, so IsEnableSet tells whether this one update decided
    // anything.
    vx::fw::CommandState Update(int id)
    {
        vx::fw::CommandState state(id);
        bar.UpdateElementCommand(state);
        return state;
    }

    HostCore& core = HostCore::Started();
    CVxAVRibbonBar bar;
};

TEST_F(RibbonRegistryTest, RunTimeIdsTakeTheLowestFreeOneAndComeBackWhenAnElementGoes)
{
    const int first = CVxAVRibbonBar::AllocateRibbonCommandID();
    ASSERT_NE(Add("A", first), nullptr);
    // The first id is already held by an element when the second is asked for, so 21000 is taken
    // and 21001 comes next.
    const int second = CVxAVRibbonBar::AllocateRibbonCommandID();
    ASSERT_NE(Add("B", second), nullptr);
    EXPECT_EQ(first, 21000);
    EXPECT_EQ(second, 21001);
    // Backstage buttons and the tab row hold ids as well.
    bar.AddBackstageButton(A("Back"), Button(21002));
    bar.AddToTabRow(A("Tab"), Button(21003));
    EXPECT_EQ(CVxAVRibbonBar::AllocateRibbonCommandID(), 21004);
    // Ids 21001 to 21003 are still held, so the removal opens a gap at 21000, and the lowest free
    // id is that one, not 21004.
    ASSERT_TRUE(bar.RemoveElement(A("Home"), A("View"), A("A")));
    EXPECT_EQ(CVxAVRibbonBar::AllocateRibbonCommandID(), 21000);
}

TEST_F(RibbonRegistryTest, NoIdIsSharedOnceAllRunTimeIdsAreInUse)
{
    // Fills the range from first to last, both included. Every element needs its own name, since a
    // repeated one would be refused.
    for (int id = CVxAVRibbonBar::kFirstRuntimeId; id <= CVxAVRibbonBar::kLastRuntimeId; ++id)
        ASSERT_NE(bar.AddElement(A("Home"), A("View"), A(("E" + std::to_string(id)).c_str()), Button(id)), nullptr);
    EXPECT_EQ(CVxAVRibbonBar::AllocateRibbonCommandID(), -1);
    // With no main ribbon there are no held ids to look through, and a plain counter answers. Its
    // value depends on earlier calls in the process, so the test compares two calls with each
    // other and not with a fixed number.
    CVxAVRibbonBar::SetMain(nullptr);
    const int counted = CVxAVRibbonBar::AllocateRibbonCommandID();
    EXPECT_EQ(CVxAVRibbonBar::AllocateRibbonCommandID(), counted + 1) << "without a ribbon the counter counts on";
}

TEST_F(RibbonRegistryTest, NamesAreUniquePerPanelAndTitlesPerRibbon)
{
    ASSERT_NE(Add("Same", 100, "View"), nullptr);
    EXPECT_NE(Add("Same", 101, "Tools"), nullptr) << "another panel may use the name";
    std::unique_ptr<RibbonElement> refused = Button(102);
    // std::move is just a cast here: the pointer is emptied only if the bar accepts the element,
    // which is what the next check relies on.
    EXPECT_EQ(bar.AddElement(A("Home"), A("View"), A("Same"), std::move(refused)), nullptr);
    EXPECT_NE(refused, nullptr) << "the caller keeps an element that was not added";

    EXPECT_EQ(bar.AddCategory(A("Other"), L"Home"), nullptr) << "a title that is taken";
    EXPECT_EQ(bar.AddCategory(kNoAtom, L"Edit"), nullptr);
    EXPECT_EQ(bar.AddCategory(A("Edit"), L""), nullptr);
    // Unlike an element, a category whose name is known is not refused: the existing record comes
    // back and the new title is ignored.
    EXPECT_EQ(bar.AddCategory(A("Home"), L"Anything"), bar.FindCategory(A("Home")));
    // Far past the end appends to the records and to the ribbon alike.
    CVxAVRibbonCategory* late = bar.AddCategory(A("Edit"), L"Edit", 40);
    ASSERT_NE(late, nullptr);
    // Records and ribbon categories are separate lists, each with its own index. With "Home" at 0,
    // a requested position of 40 must end as 1 in both, or the two would no longer line up.
    EXPECT_EQ(bar.GetCategoryRecordIndex(A("Edit")), 1);
    EXPECT_EQ(bar.GetCategoryIndex(late->category), 1);
    // A panel index past the end appends too.
    CVxAVRibbonPanel* panel = bar.AddPanel(A("Home"), A("Late"), L"Late", std::nullopt, 9);
    ASSERT_NE(panel, nullptr);
    // "View" and "Tools" hold 0 and 1, so the requested 9 becomes 2.
    EXPECT_EQ(bar.FindCategory(A("Home"))->category->GetPanelIndex(panel->panel), 2);
}

TEST_F(RibbonRegistryTest, ReplacedElementsKeepTheirPlaceAndCommandId)
{
    Add("First", 200);
    Add("Second", 201);
    // The new button arrives with id 300 but is shown with 200, the id of the record it goes into.
    CVxAVElementResource* replaced = bar.ReplaceElement(A("Home"), A("View"), A("First"), Button(300));
    ASSERT_NE(replaced, nullptr);
    // The element shown takes the record's id, so the record's procedures reach it.
    EXPECT_EQ(replaced->commandId, 200u);
    EXPECT_EQ(replaced->element->GetID(), 200u);
    EXPECT_EQ(bar.FindElementByID(200), replaced);
    EXPECT_EQ(replaced->element->GetPanel()->GetIndex(replaced->element), 0);
    EXPECT_NE(bar.ReplaceElement(A("Home"), A("View"), A("Third"), Button(202)), nullptr) << "an unknown name is added";
    // "First" was replaced in place and "Third" was added, which makes three with "Second".
    EXPECT_EQ(bar.FindPanel(A("Home"), A("View"))->elements.size(), 3u);
}

TEST_F(RibbonRegistryTest, SubItemsGoOnlyUnderButtons)
{
    CVxAVElementResource* zoom = Add("Zoom", 400);
    // Position -1 appends "In", then position 0 puts "Out" in front of it, so "In" ends up as
    // child 1.
    CVxAVElementResource* in = bar.InsertSubItem(-1, *zoom, A("In"), Button(401));
    ASSERT_NE(bar.InsertSubItem(0, *zoom, A("Out"), Button(402)), nullptr);
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(bar.FindElementByID(401), in);
    // Sub-items are found by name alone, without category and panel.
    EXPECT_EQ(bar.FindElement(A("Out"))->commandId, 402u);
    EXPECT_EQ(zoom->element->GetChild(1), in->element);

    CVxAVElementResource* replaced = bar.ReplaceSubItem(*zoom, A("In"), Button(403));
    // The record itself survives and just its element changes, so a pointer to the record stays
    // usable after the replacement. The new button's 403 gives way to the record's 401.
    ASSERT_EQ(replaced, in);
    EXPECT_EQ(zoom->element->GetChild(1)->GetID(), 401u);

    CVxAVElementResource* separator =
        bar.AddElement(A("Home"), A("View"), A("Separator"), std::make_unique<vx::ribbon::RibbonSeparator>());
    std::unique_ptr<RibbonElement> item = Button(405);
    EXPECT_EQ(bar.InsertSubItem(-1, *separator, A("Item"), std::move(item)), nullptr);
    EXPECT_NE(item, nullptr);
}

// Procedures that record what they were asked.
struct Answers {
    int executed = 0;
    ASBool enabled = 1, marked = 0, permitted = 1;
};

// The record keeps a function together with a data pointer and hands that pointer back on each
// call. These four cast it to Answers, so every record using them must be given the address of one
// that outlives it in use.
void Execute(void* data) { ++static_cast<Answers*>(data)->executed; }
ASBool Enabled(void* data) { return static_cast<Answers*>(data)->enabled; }
ASBool Marked(void* data) { return static_cast<Answers*>(data)->marked; }
ASBool Permitted(void* data) { return static_cast<Answers*>(data)->permitted; }

TEST_F(RibbonRegistryTest, RunTimeCommandsFollowTheirRecordsProcedures)
{
    Answers answers;
    CVxAVElementResource* record = Add("Run", 21000);
    // Without an execute procedure the update itself switches the command off. The IsEnableSet
    // check tells that apart from a state nobody touched.
    EXPECT_FALSE(Update(21000).IsEnabled()) << "without an execute procedure";
    EXPECT_TRUE(Update(21000).IsEnableSet());
    record->execute = {&Execute, &answers};
    // With an execute procedure but no computeEnabled, the update leaves the enabled state
    // undecided.
    EXPECT_FALSE(Update(21000).IsEnableSet()) << "the ribbon's default stands";
    record->computeEnabled = {&Enabled, &answers};
    record->computeMarked = {&Marked, &answers};
    answers.enabled = 0;
    answers.marked = 1;
    EXPECT_FALSE(Update(21000).IsEnabled());
    EXPECT_EQ(Update(21000).GetCheck(), vx::fw::CommandState::Checked);
    // The record still answers "not enabled" here, yet its procedure runs: executing does not ask
    // computeEnabled. Id 21001 has no record and does nothing, so the count ends at 1.
    bar.ExecuteElementCommand(21000);
    bar.ExecuteElementCommand(21001);
    EXPECT_EQ(answers.executed, 1);
    EXPECT_FALSE(Update(21005).IsEnableSet()) << "no record leaves the command alone";

    record->computePermitted = {&Permitted, &answers};
    answers.permitted = 0;
    // Updating twice checks that a command refused twice is listed once.
    Update(21000);
    Update(21000);
    EXPECT_EQ(bar.GetNonPermittedCommands(), std::vector<std::uint32_t>{21000});
    answers.permitted = 1;
    // The list follows the latest answer, so an update that permits the command takes it off
    // again.
    Update(21000);
    EXPECT_TRUE(bar.GetNonPermittedCommands().empty());
}

TEST_F(RibbonRegistryTest, LaunchButtonsOfTheActiveCategoryRunTheirPanelsProcedures)
{
    Answers answers;
    CVxAVRibbonPanel* view = bar.FindPanel(A("Home"), A("View"));
    CVxAVRibbonPanel* tools = bar.FindPanel(A("Home"), A("Tools"));
    // Launch ids are handed out in the order the panels were added, "View" and then "Tools".
    EXPECT_EQ(tools->launchId, view->launchId + 1);
    view->launch = {&Execute, &answers};
    view->computeLaunchEnabled = {&Enabled, &answers};
    // "Home" was never activated explicitly, so this also relies on the first category added being
    // the active one.
    bar.ExecuteLaunch(static_cast<std::uint32_t>(view->launchId));
    EXPECT_EQ(answers.executed, 1);
    answers.enabled = 0;
    vx::fw::CommandState state(view->launchId);
    bar.UpdateLaunch(state);
    EXPECT_FALSE(state.IsEnabled());

    CVxAVRibbonCategory* edit = bar.AddCategory(A("Edit"), L"Edit");
    bar.SetActiveCategory(edit->category);
    // The id still belongs to "View", but launches are looked up in the active category, now
    // "Edit", so the count stays at 1.
    bar.ExecuteLaunch(static_cast<std::uint32_t>(view->launchId));
    EXPECT_EQ(answers.executed, 1) << "another category is active";
}

// Activated writes through this pointer, so it must be set before a category using that procedure
// is activated. It points to a local of the test, which clears it before that local goes.
std::vector<std::string>* gCalls = nullptr;

// The data pointer is the text to record, which lets one function serve under several names.
void Activated(AVRibbonBar, Atom, void* data)
{
    gCalls->push_back(static_cast<const char*>(data));
}

// Stands for a plug-in procedure that fails; the exception must not get past the bar.
void Throws(AVRibbonBar, Atom, void*)
{
    throw std::runtime_error("plug-in fault");
}

TEST_F(RibbonRegistryTest, OneShotProceduresRunOnceEachAtTheNextActivation)
{
    std::vector<std::string> calls;
    gCalls = &calls;
    CVxAVRibbonCategory* edit = bar.AddCategory(A("Edit"), L"Edit");
    edit->activateOnce.push_back({&Activated, const_cast<char*>("once")});
    // The failing procedure sits between two working ones, so the second "once" in the log proves
    // that the bar carries on after an exception.
    edit->activateOnce.push_back({&Throws, nullptr});
    edit->activateOnce.push_back({&Activated, const_cast<char*>("once")});
    edit->activate = CVxAVRibbonCategory::ActivateProcedure{&Activated, const_cast<char*>("always")};

    EXPECT_TRUE(bar.SetActiveCategory(edit->category));
    // One-shot procedures run in the order they were added, and the lasting one comes after them.
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "once", "always"}));
    EXPECT_FALSE(core.log.empty()) << "the failing procedure is logged";
    EXPECT_EQ(bar.GetActiveCategory(), edit->category);
    EXPECT_EQ(bar.ActivateCategory(A("Home")), 1);
    EXPECT_EQ(bar.ActivateCategory(A("Edit")), 1);
    // The second activation of "Edit" adds just "always", because the one-shot list was used up by
    // the first.
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "once", "always", "always"}));
    // An unknown name gives 1 as well, so this result does not tell whether a category was
    // activated.
    EXPECT_EQ(bar.ActivateCategory(A("Unknown")), 1);
    gCalls = nullptr;
}

TEST_F(RibbonRegistryTest, ContextCategoriesComeAndGoBackToTheCategoryBeforeThem)
{
    CVxAVRibbonCategory* format = bar.AddContextCategory(A("Format"), L"Format", A("Picture"), L"Picture Tools");
    CVxAVRibbonCategory* arrange = bar.AddContextCategory(A("Arrange"), L"Arrange", A("Picture"), L"Picture Tools");
    CVxAVRibbonCategory* table = bar.AddContextCategory(A("Table"), L"Table", A("TableContext"), L"Table Tools");
    ASSERT_TRUE(format && arrange && table);
    // Categories that name the same context share its id, and a new context gets the next number.
    EXPECT_EQ(arrange->contextId, format->contextId);
    EXPECT_EQ(table->contextId, format->contextId + 1);
    // The name decides: the existing category comes back although title and context differ.
    EXPECT_EQ(bar.AddContextCategory(A("Format"), L"Other", A("Other"), L"Other"), format);

    const Atom home = A("Home");
    ASSERT_TRUE(bar.ActivateContextCategoryOf(A("Format")));
    EXPECT_EQ(bar.GetActiveCategoryAtom(), A("Format"));
    EXPECT_EQ(bar.GetCategoryToRestore(), home);
    EXPECT_FALSE(bar.ActivateContextCategoryOf(A("Format"))) << "already active";
    // The refused second activation must not store "Format" as the category to restore, or hiding
    // it would lead back to itself.
    EXPECT_EQ(bar.GetCategoryToRestore(), home);
    ASSERT_TRUE(bar.ShowContextCategory(A("Format"), false));
    EXPECT_EQ(bar.GetActiveCategoryAtom(), home);
    // Going back uses up the stored category, so a later hide has nothing stale to return to.
    EXPECT_EQ(bar.GetCategoryToRestore(), kNoAtom);

    // Shown without activation, hiding leaves the active category alone.
    ASSERT_TRUE(bar.ShowContextCategory(A("Table"), true));
    EXPECT_TRUE(table->category->IsVisible());
    ASSERT_TRUE(bar.ShowContextCategory(A("Table"), false));
    EXPECT_EQ(bar.GetActiveCategoryAtom(), home);
    EXPECT_FALSE(bar.ShowContextCategory(home, true)) << "not a context category";
}

TEST_F(RibbonRegistryTest, FullScreenKeepsContextCategoriesAndKeyTipsAway)
{
    bar.AddContextCategory(A("Format"), L"Format", A("Picture"), L"Picture Tools");
    bar.SetFullScreenQuery([] { return true; });
    EXPECT_FALSE(bar.ShowContextCategory(A("Format"), true));
    EXPECT_FALSE(bar.ActivateContextCategoryOf(A("Format")));
    bar.ShowKeyTips();
    EXPECT_FALSE(bar.GetKeyTips().IsShown());
    // The bar asks the query at each attempt, so replacing it is enough for the same call to
    // succeed now.
    bar.SetFullScreenQuery([] { return false; });
    bar.ShowKeyTips();
    EXPECT_TRUE(bar.GetKeyTips().IsShown());
}

TEST(RibbonShortcut, KeysAndModifiersBecomeAShortcut)
{
    using vx::fw::Accelerator;
    // Letters become upper case, while digits and the other codes pass unchanged. In these rows
    // 0x1 adds Shift, and 0x2, 0x8 and 0x10 each add Control; VirtualKey is set in every row. For
    // example, 'b' with 0x2 and 0x1 gives 'B' with Control and Shift.
    struct Case {
        ASInt32 key, flags;
        std::uint8_t modifiers;
        std::uint16_t code;
    } const cases[] = {
        {'a', 0x1, Accelerator::VirtualKey | Accelerator::Shift, 'A'},
        {116, 0x8, Accelerator::VirtualKey | Accelerator::Control, 116},
        {123, 0x10, Accelerator::VirtualKey | Accelerator::Control, 123},
        {'b', 0x2 | 0x1, Accelerator::VirtualKey | Accelerator::Control | Accelerator::Shift, 'B'},
        {'7', 0, Accelerator::VirtualKey, '7'},
    };
    for (const Case& c : cases) {
        const Accelerator made = CVxAVRibbonShortcut::Make(500, c.key, c.flags);
        EXPECT_EQ(made, (Accelerator{c.modifiers, c.code, 500})) << c.key;
    }
    vx::fw::AcceleratorTable table;
    EXPECT_FALSE(CVxAVRibbonShortcut::Apply(table, 500, 'a', 0x8, true)) << "the user's own shortcuts win";
    EXPECT_TRUE(CVxAVRibbonShortcut::Apply(table, 500, 'a', 0x8, false));
    EXPECT_FALSE(CVxAVRibbonShortcut::Apply(table, 500, 'b', 0x8, false)) << "the command has one";
    // Of the three attempts just the second added an entry; the refused ones left the table as it
    // was.
    EXPECT_EQ(table.Count(), 1);
}

}  // namespace
