/*
 * Checks the order and the computed starts of the two tab groups on one sample strip, with lengths
 * 20, 30 and 10 on top and 40 and 50 at the bottom. Starts hold only after Layout has run.
 */
#include <gtest/gtest.h>

#include "panes/model/TabStrip.h"

namespace vx::panes {
namespace {

std::vector<int> Ids(const std::vector<TabStripItem>& items)
{
    std::vector<int> ids;
    for (const TabStripItem& item : items) ids.push_back(item.id);
    return ids;
}

// The id must be in the strip, as Find answers null otherwise.
int Start(const TabStrip& strip, int id) { return strip.Find(id)->start; }

// Left panes in the top group, bottom panes in the bottom group, each inserted at its side index.
TabStrip LeftBar()
{
    TabStrip strip;
    strip.Insert(0, {1, 30, TabGroup::Top});
    strip.Insert(0, {11, 40, TabGroup::Bottom});
    strip.Insert(0, {0, 20, TabGroup::Top});
    strip.Insert(1, {12, 50, TabGroup::Bottom});
    // Index 9 is past the group's end, so the item is appended.
    strip.Insert(9, {2, 10, TabGroup::Top});
    return strip;
}

TEST(TabStrip, GroupsKeepTheirOwnOrder)
{
    const TabStrip strip = LeftBar();
    EXPECT_EQ(Ids(strip.Group(TabGroup::Top)), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Ids(strip.Group(TabGroup::Bottom)), (std::vector<int>{11, 12}));
}

TEST(TabStrip, TopRunsDownAndBottomEndsAtTheEdgeInOrder)
{
    TabStrip strip = LeftBar();
    strip.Layout(500);
    // One unit stays free at each end: the top runs 1, 1 + 20 = 21, 21 + 30 = 51, and the bottom
    // ends at 499.
    EXPECT_EQ(Start(strip, 0), 1);
    EXPECT_EQ(Start(strip, 1), 21);
    EXPECT_EQ(Start(strip, 2), 51);
    EXPECT_EQ(Start(strip, 12), 499 - 50);
    EXPECT_EQ(Start(strip, 11), 499 - 90);
    EXPECT_EQ(strip.HitTest(500 - 2), 12);
    EXPECT_EQ(strip.HitTest(200), -1);
}

TEST(TabStrip, BottomGroupFollowsTheTopGroupWhenBothDoNotFit)
{
    TabStrip strip = LeftBar();
    strip.Layout(100);
    // The top group ends at 51 + 10 = 61, and the last tab may start beyond the extent.
    EXPECT_EQ(Start(strip, 11), 61);
    EXPECT_EQ(Start(strip, 12), 101);
}

TEST(TabStrip, HiddenTabsTakeNoRoomAndRemovedOnesAreGone)
{
    TabStrip strip = LeftBar();
    strip.SetHidden(1, true);
    strip.Layout(500);
    EXPECT_EQ(Start(strip, 2), 21);
    EXPECT_EQ(strip.HitTest(25), 2);
    EXPECT_TRUE(strip.Remove(12));
    EXPECT_FALSE(strip.Remove(12));
    strip.Layout(500);
    EXPECT_EQ(Start(strip, 11), 499 - 40);
}

}  // namespace
}  // namespace vx::panes
