// What the main window writes into the usage log before a command runs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame/CVxAVFrameUsageLog.h"
#include "frame/CVxAVRibbonBar.h"
#include "HostCore.h"
#include "ReplacedEntries.h"
#include "ribbon/model/RibbonButton.h"
#include "VxTableCells.h"
#include "tables/ZevaDoriSlots.h"
#include "tables/ZevaDoriEntries.h"

namespace {

struct Logged {
    std::string action;
    ASInt32 code;
};

// Globals, because the replacements below are installed as plain function pointers and cannot
// carry a fixture. They outlive each test, so SetUp has to empty them.
std::vector<Logged> gActions;
std::vector<ASInt32> gValues;

// Installed through a reinterpret_cast to HFTEntry, so the compiler cannot check the signature; it
// has to match what callers of that table slot pass. The text is copied into a std::string and
// stays readable after the call.
void LogUsageAction(const char* action, ASInt32 code)
{
    gActions.push_back({action, code});
}

void SetUsageActionValue(ASInt32 value)
{
    gValues.push_back(value);
}

class FrameUsageLogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gActions.clear();
        gValues.clear();
        core.Reset();
        m_usage.Replace({
            {gZevaDoriHFT, kZevaDoriSlotCount, AVAppLogUsageAction_Internal_Slot, reinterpret_cast<HFTEntry>(&LogUsageAction)},
            {gZevaDoriHFT, kZevaDoriSlotCount, AVAppSetUsageActionValue_Internal_Slot,
             reinterpret_cast<HFTEntry>(&SetUsageActionValue)},
        });
        bar.AddCategory(core.AtomOf("Home"), L"Home");
        bar.AddPanel(core.AtomOf("Home"), core.AtomOf("Tools"), L"Tools", std::nullopt);
        // Each element's name is the atom of its command id in decimal, "33092" for Hand, while
        // its text is what the tests expect to see logged.
        for (auto [id, text] : {std::pair{33092, L"Hand"}, {33074, L"Find"}, {57643, L"Undo"}})
            bar.AddElement(core.AtomOf("Home"), core.AtomOf("Tools"), core.AtomOf(std::to_string(id).c_str()),
                           std::make_unique<vx::ribbon::RibbonButton>(id, text));
    }

    void Record(int id, vx::fw::CommandOrigin origin, int notifyCode = 0, void* control = nullptr)
    {
        CVxAVFrameUsageLog::Record(bar, {id, origin, notifyCode, control}, 0);
    }

    HostCore& core = HostCore::Started();
    ReplacedEntries m_usage;
    CVxAVRibbonBar bar;
};

// Four commands leave three records, because 40000 has no element on the bar. The code tells the
// source: 2 for the accelerator, 1 for the mouse, and 1 again for a command sent by the program.
TEST_F(FrameUsageLogTest, CommandsAreLoggedWithTheirElementsTextAndSource)
{
    Record(33092, vx::fw::CommandOrigin::Mouse);
    Record(33092, vx::fw::CommandOrigin::Accelerator);
    Record(33092, vx::fw::CommandOrigin::Program);
    Record(40000, vx::fw::CommandOrigin::Mouse);
    ASSERT_EQ(gActions.size(), 3u) << "a command without an element is not logged";
    EXPECT_EQ(gActions[0].action, "Hand");
    EXPECT_EQ(gActions[0].code, 1);
    EXPECT_EQ(gActions[1].code, 2);
    EXPECT_EQ(gActions[2].code, 1);
}

TEST_F(FrameUsageLogTest, TheFindBoxIsLoggedByItsLabelButNotWhileTyping)
{
    // Only its address matters: it gives the first command a non-null control.
    int box = 0;
    Record(33074, vx::fw::CommandOrigin::Control, 0x300, &box);
    EXPECT_TRUE(gActions.empty());
    Record(33074, vx::fw::CommandOrigin::Mouse);
    ASSERT_EQ(gActions.size(), 1u);
    // The button's text is "Find", so the name logged for this command is not taken from the
    // element as it is for Hand.
    EXPECT_EQ(gActions[0].action, "Find Box");
}

// Undo has an element with a text, yet adds no action. Just the source code is handed over,
// through the other replaced entry, with the same numbers as for logged commands: 2 for the
// accelerator, then 1 for the mouse.
TEST_F(FrameUsageLogTest, UndoOnlyTellsTheLogWhereItsNextRecordComesFrom)
{
    Record(57643, vx::fw::CommandOrigin::Accelerator);
    Record(57643, vx::fw::CommandOrigin::Mouse);
    EXPECT_TRUE(gActions.empty());
    EXPECT_EQ(gValues, (std::vector<ASInt32>{2, 1}));
}

}  // namespace
