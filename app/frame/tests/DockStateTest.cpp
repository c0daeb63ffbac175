// The docking panes' layout as the settings keep it: what one run writes the next reads back,
// and a damaged text gives only its sound lines.
#include <gtest/gtest.h>

#include <string>

#include "frame/CVxAVDockState.h"

namespace {

using vx::panes::DockSide;

// The names hold a comma, a colon and non-ASCII letters on purpose: a comma also parts the fields
// of a line, so a reader that split at each comma would lose the end of "Plug:Pane, with comma".
TEST(DockState, WhatIsWrittenReadsBackPaneByPane)
{
    CVxAVDockState state;
    state.Add({"OutputBar", DockSide::Bottom, true, 1000, 260});
    state.Add({"Plug:Pane, with comma", DockSide::Left, false, 228, 400});
    state.Add({"Café:日本", DockSide::Right, true, 310, 500});
    const CVxAVDockState back = CVxAVDockState::FromText(state.ToText());
    ASSERT_EQ(back.Panes().size(), 3u);
    // Panes are looked up by name, so their order in the text is left open.
    for (const CVxAVDockState::Pane& pane : state.Panes()) {
        const CVxAVDockState::Pane* read = back.Find(pane.name);
        ASSERT_NE(read, nullptr) << pane.name;
        EXPECT_EQ(read->side, pane.side);
        EXPECT_EQ(read->shown, pane.shown);
        EXPECT_EQ(read->width, pane.width);
        EXPECT_EQ(read->height, pane.height);
    }
}

TEST(DockState, ADamagedTextGivesOnlyItsSoundLines)
{
    // The fields are side, shown, width, height and name, so this is a shown bottom pane 400 wide
    // and 250 high.
    const std::wstring sound = L"1,1,400,250,OutputBar\n";
    struct Case {
        const char* label;
        std::wstring damage;
    } const cases[] = {
        {"unknown side", L"3,1,400,250,Other\n"},
        {"negative side", L"-1,0,400,250,Other\n"},
        {"shown neither 0 nor 1", L"0,2,400,250,Other\n"},
        {"zero size", L"0,1,0,250,Other\n"},
        {"size past the bound", L"0,1,400,99999999999,Other\n"},
        {"letters in a number", L"0,1,4x0,250,Other\n"},
        {"fields missing", L"0,1,400\n"},
        {"no name", L"0,1,400,250,\n"},
        {"a line longer than any name", L"0,1,400,250," + std::wstring(5000, L'n') + L"\n"},
        {"a second line of the same name", L"1,0,30,40,OutputBar\n"},
        {"text without lines", std::wstring(3, L'\0')},
    };
    // The damage follows the sound line. Where the same name comes twice the first line has to
    // win: the pane stays shown and 250 high, not hidden and 40 high.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const CVxAVDockState state = CVxAVDockState::FromText(sound + c.damage);
        ASSERT_EQ(state.Panes().size(), 1u);
        const CVxAVDockState::Pane& pane = state.Panes().front();
        EXPECT_EQ(pane.name, "OutputBar");
        EXPECT_EQ(pane.side, DockSide::Bottom);
        EXPECT_TRUE(pane.shown);
        EXPECT_EQ(pane.height, 250);
    }
}

TEST(DockState, OnlySoManyLinesAreRead)
{
    // All 1000 lines are sound and differ in name, so the bound on their number alone can hold the
    // result down.
    std::wstring text;
    for (int i = 0; i < 1000; ++i) text += L"0,0,200,200,Pane" + std::to_wstring(i) + L"\n";
    EXPECT_EQ(CVxAVDockState::FromText(text).Panes().size(), CVxAVDockState::kMaxPanes);
}

}  // namespace
