#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>

#include "tables/WinSlots.h"
#include "tables/ZevaDoriSlots.h"

namespace {

// The "ZevaDori" slots that hold no entry, as the published slot list gives them.
const char* const kZevaDoriNullSlots =
    "11, 16-17, 23-24, 26-27, 43-46, 50-55, 59, 62-66, 68-77, 87, 97-98, 109, 122-125, 127, 129-136, "
    "138, 140, 142-148, 151-156, 163-180, 182-209, 212-216, 219, 224-243, 247-248, 253-256, 260-266, "
    "268, 270-288, 290-293, 296-334, 341-344, 346-357, 359-369, 371-377, 382-384, 386-392, 400-403, "
    "407, 418, 428, 433, 436-437, 442, 445-460, 462-480, 484-485, 488, 492-513, 515-518, 520-523, "
    "526-530, 532-537, 542-544, 610, 613-614, 637-639, 648, 757, 780-781, 791, 803, 860";

std::set<int> ParseSlotRanges(const std::string& text)
{
    std::set<int> slots;
    std::istringstream in(text);
    std::string item;
    while (std::getline(in, item, ',')) {
        int first = 0, last = 0;
        char dash = 0;
        std::istringstream range(item);
        range >> first;
        last = (range >> dash >> last) ? last : first;
        for (int s = first; s <= last; ++s) slots.insert(s);
    }
    return slots;
}

template <size_t N>
std::map<int, std::string> SlotMap(const VxSlotName (&list)[N])
{
    std::map<int, std::string> bySlot;
    for (const VxSlotName& s : list) EXPECT_TRUE(bySlot.emplace(s.slot, s.entry).second) << "slot " << s.slot << " listed twice";
    return bySlot;
}

TEST(HostSlotCensus, ZevaDoriHas505FilledSlotsAndTheListedNullSlots)
{
    const std::map<int, std::string> filled = SlotMap(kZevaDoriSlotNames);
    const std::set<int> nulls = ParseSlotRanges(kZevaDoriNullSlots);

    EXPECT_EQ(filled.size(), 505u);
    EXPECT_EQ(nulls.size(), 363u);
    EXPECT_EQ(filled.count(0), 0u);
    EXPECT_EQ(filled.rbegin()->first, kZevaDoriSlotCount - 1);
    for (int s : nulls) EXPECT_EQ(filled.count(s), 0u) << "slot " << s << " should be null";
    for (int s = 1; s < kZevaDoriSlotCount; ++s)
        EXPECT_TRUE(filled.count(s) || nulls.count(s)) << "slot " << s << " is neither filled nor null";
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
    for (const auto& [slot, name] : known) EXPECT_EQ(filled.at(slot), name) << "slot " << slot;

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
