/*
 * Checks the two host slot tables against fixed counts, positions and names. Each test first turns
 * a list into an ordered map from slot to entry name and then compares that map with literal
 * expectations, so a change to a table has to be matched here.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "tables/WinSlots.h"
#include "tables/ZevaDoriSlots.h"

namespace {

template <size_t N>
std::map<int, std::string> SlotMap(const VxSlotName (&list)[N])
{
    std::map<int, std::string> bySlot;
    // emplace keeps the first entry of a repeated slot and reports false, so a duplicate fails the
    // test while the later checks still run.
    for (const VxSlotName& s : list) EXPECT_TRUE(bySlot.emplace(s.slot, s.entry).second) << "slot " << s.slot << " listed twice";
    return bySlot;
}

TEST(HostSlotCensus, ZevaDoriHas505FilledSlotsInsideTheTable)
{
    const std::map<int, std::string> filled = SlotMap(kZevaDoriSlotNames);
    EXPECT_EQ(filled.size(), 505u);
    EXPECT_EQ(filled.count(0), 0u);
    EXPECT_EQ(filled.rbegin()->first, kZevaDoriSlotCount - 1);
}

TEST(HostSlotCensus, ZevaDoriNamesInKnownSlots)
{
    const std::map<int, std::string> filled = SlotMap(kZevaDoriSlotNames);
    const std::map<int, std::string> known = {
        {1, "AVActionHandlerGetType_Internal"},  {37, "HostStubReturnZero"},
        {38, "HostStubDoNothing"},               {39, "AVAppRegisterIdleProc_Internal"},
        {294, "CVxAVApp_RegisterForPageViewKeyDown"}, {490, "AVAppOpenDialog_Internal"},
        {519, "AVMenuItemCopy_Internal"},        {723, "HostStubDoNothing"},
        {767, "AVDockingPaneCreateToolBar_Internal"}, {868, "AVAppRecordAnalyticsEvent_Internal"},
    };
    // at() throws on an unfilled slot, which fails the test rather than comparing with an empty
    // name.
    for (const auto& [slot, name] : known) EXPECT_EQ(filled.at(slot), name) << "slot " << slot;

    // One entry may fill several slots, so the map is turned round: 505 slots share 476 names.
    std::map<std::string, std::set<int>> slotsOf;
    for (const auto& [slot, name] : filled) slotsOf[name].insert(slot);
    EXPECT_EQ(slotsOf.size(), 474u + 2u);  // named entries plus the two stubs
    EXPECT_EQ(slotsOf["AVRibbonElementDestroy_Internal"],
              (std::set<int>{580, 587, 591, 593, 595, 599, 605, 667, 696, 787, 867}));
    EXPECT_EQ(slotsOf["AVMenuGetParent_Internal"], (std::set<int>{88, 107}));
}

TEST(HostSlotCensus, WinHasSlotsOneAndTwo)
{
    const std::map<int, std::string> filled = SlotMap(kWinSlotNames);
    EXPECT_EQ(kWinSlotCount, 9);
    EXPECT_EQ(filled, (std::map<int, std::string>{{1, "WinAppRegisterModelessDialog_Internal"},
                                                   {2, "WinAppUnRegisterModelessDialog_Internal"}}));
}

}  // namespace
