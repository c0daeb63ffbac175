/*
 * Checks the ordering rules of a side and its rule of one current pane, with no window involved.
 * Every change is judged by the switch it returns, the pane to hide and the pane to show, with -1
 * for neither.
 */
#include <gtest/gtest.h>

#include "panes/model/DockingSide.h"

namespace vx::panes {
namespace {

TEST(DockingSide, PanesKeepOrderAndAddedOnesGoAfterEqualOrders)
{
    DockingSide side;
    EXPECT_EQ(side.Add(1, 20), 0u);
    EXPECT_EQ(side.Add(2, 10), 0u);
    EXPECT_EQ(side.Add(3, 20), 2u);
    // Order 15 goes behind the 10 at index 0 and before the first 20, so it lands at 1.
    EXPECT_EQ(side.Add(4, 15), 1u);
    EXPECT_EQ(side.Ids(), (std::vector<int>{2, 4, 1, 3}));
}

TEST(DockingSide, OnePaneIsShownAtATime)
{
    DockingSide side;
    side.Add(1, 0);
    side.Add(2, 0);
    struct Step {
        enum { Show, Hide, Toggle, Remove } op;
        int id;
        int hidden, shown, current;
    };
    // The rows run on one side, each from the state the row before left, so their order matters.
    const Step steps[] = {
        {Step::Show, 1, -1, 1, 1},
        {Step::Show, 2, 1, 2, 2},    // takes the place of the shown one
        {Step::Show, 2, -1, 2, 2},   // again: nothing to hide
        {Step::Hide, 1, -1, -1, 2},  // not shown: nothing happens
        {Step::Toggle, 2, 2, -1, -1},
        {Step::Toggle, 1, -1, 1, 1},
        {Step::Toggle, 2, 1, 2, 2},
        {Step::Show, 9, -1, -1, 2},  // unknown pane
        {Step::Remove, 2, -1, -1, -1},
        {Step::Toggle, 2, -1, -1, -1},  // a removed pane is gone for good
    };
    for (const Step& step : steps) {
        // Remove reports no switch, so its row checks the default of -1 for both.
        PaneSwitch change;
        switch (step.op) {
        case Step::Show: change = side.Show(step.id); break;
        case Step::Hide: change = side.Hide(step.id); break;
        case Step::Toggle: change = side.Toggle(step.id); break;
        case Step::Remove: side.Remove(step.id); break;
        }
        SCOPED_TRACE(&step - steps);
        EXPECT_EQ(change.hidden, step.hidden);
        EXPECT_EQ(change.shown, step.shown);
        EXPECT_EQ(side.GetCurrent(), step.current);
    }
    EXPECT_FALSE(side.Contains(2));
    EXPECT_FALSE(side.Remove(2));
}

}  // namespace
}  // namespace vx::panes
