/*
 * Drives the status bar and the message bar in a real frame with simulated mouse and keyboard
 * input. The fixture builds the frame, and a command log stands in for the program as the status
 * bar's command target. Most tests change a bar, pump events so that layout and painting catch up,
 * then click or type and look at what was logged. Waiting for a condition comes before checking
 * it, since simulated input arrives through the event queue. The message bar's command is caught
 * as a menu event on the frame instead.
 */
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include <wx/frame.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/uiaction.h>

#include "GuiTest.h"
#include "statusbar/view/MessageBar.h"
#include "ribbon/model/RibbonButton.h"
#include "ribbon/model/RibbonButtonsGroup.h"
#include "ribbon/model/RibbonCommandTarget.h"
#include "ribbon/model/RibbonEdit.h"
#include "ribbon/model/RibbonImage.h"
#include "statusbar/view/RibbonStatusBarWindow.h"

namespace vx::ribbon {
namespace {

class CommandLog : public RibbonCommandTarget {
public:
    void OnRibbonCommand(std::uint32_t id) override { ids.push_back(id); }
    // Every id counts as enabled until a test puts it in disabled; the change shows once the bar
    // next asks for states.
    void OnRibbonUpdate(RibbonCommandState& state) override { state.enabled = !disabled.count(state.id); }
    std::vector<std::uint32_t> ids;
    std::set<std::uint32_t> disabled;
};

// A button whose quick clicks each count.
class MultiClickButton : public RibbonCloneable<MultiClickButton, RibbonButton> {
public:
    using RibbonCloneable::RibbonCloneable;
    // Makes the second press of a double click a press of its own, so one double click gives two
    // commands.
    bool TakesDoubleClickAsPress() const override { return true; }
};

// A frame with a message bar on top, an empty middle and a status bar at the bottom.
class BarsTest : public GuiTest {
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "bars", wxPoint(20, 20), wxSize(700, 300));
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        message = new MessageBar(frame);
        // Proportion 0 with wxEXPAND gives a bar the full width but only its own height; the
        // stretch spacer takes what is left between the two bars.
        sizer->Add(message, 0, wxEXPAND);
        sizer->AddStretchSpacer();
        bar.SetCommandTarget(&log);
        window = new RibbonStatusBarWindow(frame, bar);
        sizer->Add(window, 0, wxEXPAND);
        frame->SetSizer(sizer);
        frame->Show();
        frame->Layout();
        Pump();
    }
    void TearDown() override
    {
        // Destroy only schedules a top-level window for deletion. Pumping lets it go while bar and
        // log, which its status bar window works with, still exist.
        frame->Destroy();
        Pump();
    }

    static wxPoint Centre(const RibbonRect& rect) { return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}; }

    wxFrame* frame = nullptr;
    MessageBar* message = nullptr;
    RibbonStatusBar bar;
    RibbonStatusBarWindow* window = nullptr;
    CommandLog log;
};

TEST_F(BarsTest, AnElementAddedByIdAppearsAndGoesAgain)
{
    bar.AddElement(std::make_unique<RibbonButton>(1, L"Ready"), L"Label");
    RibbonElement* added = bar.AddDynamicElement(std::make_unique<RibbonButton>(32870, L"Working"));
    // Adding an element only requests a layout. Its rectangle is filled in while events are
    // pumped.
    Pump();
    ASSERT_FALSE(added->GetRect().IsEmpty());
    // Kept as a plain point because RemoveElement destroys the element, and the same spot is
    // clicked again afterwards.
    const wxPoint spot = Centre(added->GetRect());
    ClickAt(window, spot);
    ASSERT_TRUE(PumpUntil([&] { return !log.ids.empty(); }));
    EXPECT_EQ(log.ids.back(), 32870u);

    ASSERT_TRUE(bar.RemoveElement(32870));
    Pump();
    // Emptied so that an id found after the second click can only come from that click.
    log.ids.clear();
    ClickAt(window, spot);
    EXPECT_TRUE(log.ids.empty());
    EXPECT_EQ(bar.FindByID(32870), nullptr);
}

TEST_F(BarsTest, APaintBeforeAnyIdleTimeDrawsTheStatesOfThatMoment)
{
    RibbonElement* button = bar.AddElement(std::make_unique<RibbonButton>(7, L"Ready"), L"Label");
    Pump();
    ASSERT_TRUE(button->IsEnabled());
    // The bar is not told of this change, so only a state update made for the paint itself can
    // disable the button.
    log.disabled.insert(7);
    ASSERT_TRUE(PaintBeforeIdle(window));
    EXPECT_FALSE(button->IsEnabled());
}

TEST_F(BarsTest, RemovingAGroupUnderThePointerLeavesNothingBehind)
{
    auto group = std::make_unique<RibbonButtonsGroup>();
    group->SetID(30);
    // The group owns this button, so the pointer dies with RemoveElement(30) and is not used after
    // it.
    RibbonElement* button = group->AddButton(std::make_unique<RibbonButton>(31, L"Next"));
    bar.AddElement(std::move(group), L"Navigation");
    Pump();
    const wxPoint spot = Centre(button->GetRect());
    PointAt(window);
    ClickAt(window, spot);
    ASSERT_TRUE(PumpUntil([&] { return !log.ids.empty(); }));
    // Shows that the button is still the hot one at the moment its group is removed, which is the
    // case under test.
    EXPECT_TRUE(button->IsHighlighted());

    ASSERT_TRUE(bar.RemoveElement(30));
    // The new element is now the only one and starts at the left edge, where the group was.
    // Clicking it makes the window move on from a hot button that no longer exists.
    RibbonElement* other = bar.AddElement(std::make_unique<RibbonButton>(32, L"Other"), L"");
    Pump();
    ClickAt(window, Centre(other->GetRect()));
    EXPECT_EQ(log.ids.back(), 32u);
}

TEST_F(BarsTest, ADoubleClickRunsAPlainButtonOnceAndAMultiClickButtonTwice)
{
    auto group = std::make_unique<RibbonButtonsGroup>();
    RibbonElement* plain = group->AddButton(std::make_unique<RibbonButton>(41, L"Next"));
    RibbonElement* multi = group->AddButton(std::make_unique<MultiClickButton>(42, L"Page"));
    bar.AddElement(std::move(group), L"");
    Pump();
    const struct {
        RibbonElement* button;
        size_t commands;
    } cases[] = {{plain, 1}, {multi, 2}};
    for (const auto& c : cases) {
        log.ids.clear();
        PointAt(window);
        wxUIActionSimulator user;
        user.MouseMove(window->ClientToScreen(Centre(c.button->GetRect())));
        Pump();
        user.MouseDblClick();
        // Waits for at least the expected number of commands. The extra pump after it gives a
        // surplus command time to arrive, so the exact comparison can catch it.
        ASSERT_TRUE(PumpUntil([&] { return log.ids.size() >= c.commands; })) << c.button->GetID();
        Pump(100);
        // Compares with a list holding the id as many times as expected: {41} for the plain
        // button, {42, 42} for the other.
        EXPECT_EQ(log.ids, std::vector<std::uint32_t>(c.commands, c.button->GetID()));
        // The next case's clicks are not a double click with these.
        Pump(wxSystemSettings::GetMetric(wxSYS_DCLICK_MSEC));
    }
}

TEST_F(BarsTest, EditsGetTextFieldsThatCommitWithEnter)
{
    auto group = std::make_unique<RibbonButtonsGroup>();
    group->SetID(20);
    // AddButton's result is cast back to the type created in the same line, to reach the edit's
    // text methods.
    auto* page = static_cast<RibbonEdit*>(group->AddButton(std::make_unique<RibbonEdit>(32854, 75)));
    bar.AddElement(std::move(group), L"Navigation");
    page->SetEditText(L"1 OF 10");
    Pump();
    wxTextCtrl* field = window->GetField(*page);
    ASSERT_TRUE(field);
    EXPECT_EQ(field->GetValue(), "1 OF 10");

    field->SetFocus();
    // With everything selected, the typed 7 replaces "1 OF 10" instead of being added to it.
    field->SelectAll();
    Pump();
    wxUIActionSimulator input;
    input.Text("7");
    input.Char(WXK_RETURN);
    ASSERT_TRUE(PumpUntil([&] { return !log.ids.empty(); }));
    EXPECT_EQ(log.ids.back(), 32854u);
    EXPECT_EQ(page->GetEditText(), L"7");

    // The field goes with its edit.
    ASSERT_TRUE(bar.RemoveElement(20));
    Pump();
    // A hidden field may still be a child of the window; the test only asks that none is visible.
    for (wxWindow* child : window->GetChildren()) EXPECT_FALSE(child->IsShown());
}

// The search button at a search box's right end searches for what the field shows, as Enter
// does, and tells what it does when the pointer rests on it.
TEST_F(BarsTest, ASearchBoxsButtonRunsItsCommandOnTheTextTyped)
{
    auto group = std::make_unique<RibbonButtonsGroup>();
    auto* find = static_cast<RibbonEdit*>(group->AddButton(std::make_unique<RibbonEdit>(33074, 140)));
    find->EnableSearchMode(true, L"Find");
    // 256 values, one for each pixel of a 16 by 16 image.
    find->SetSearchImage(RibbonImage{16, 16, std::vector<std::uint32_t>(256, 0xFF000000u)});
    find->SetToolTipText(L"Find");
    bar.AddElement(std::move(group), L"");
    Pump();
    wxTextCtrl* field = window->GetField(*find);
    ASSERT_TRUE(field);
    field->SetFocus();
    Pump();
    wxUIActionSimulator input;
    input.Text("needle");
    // The edit's own text has to follow the typing before the button is tried, because the command
    // is meant to act on that text.
    ASSERT_TRUE(PumpUntil([&] { return find->GetEditText() == L"needle"; }));
    EXPECT_TRUE(log.ids.empty()) << "typing alone searches nothing";

    const wxPoint button = Centre(find->GetSearchButtonRect());
    input.MouseMove(window->ClientToScreen(button));
    ASSERT_TRUE(PumpUntil([&] { return window->GetToolTipText() == "Find"; }));
    ClickAt(window, button);
    ASSERT_TRUE(PumpUntil([&] { return !log.ids.empty(); }));
    // Comparing the whole list also proves that the click sent the command once and not twice.
    EXPECT_EQ(log.ids, std::vector<std::uint32_t>{33074u});
    EXPECT_EQ(find->GetEditText(), L"needle");
}

TEST_F(BarsTest, MessageBarButtonSendsItsCommandWhileEnabled)
{
    int command = 0;
    // The message bar sends its command to its parent's event handler, so the frame is the place
    // to catch it. A command of 0 means that none has arrived.
    frame->Bind(wxEVT_MENU, [&](wxCommandEvent& event) { command = event.GetId(); });
    message->SetText(L"This document was repaired.");
    message->SetButton(L"Options", 35031);
    message->SetBarColour(wxColour(255, 224, 114));
    frame->Layout();
    Pump();
    ASSERT_FALSE(message->GetButtonRect().IsEmpty());
    // GetRight is the last pixel inside a wxRect, so a smaller value than the button's x means the
    // two do not overlap.
    EXPECT_LT(message->GetTextRect().GetRight(), message->GetButtonRect().x);

    message->EnableButton(false);
    ClickAt(message, message->GetButtonRect().GetPosition() + wxPoint(5, 5));
    EXPECT_EQ(command, 0);
    message->EnableButton(true);
    // Saved while the button is shown; once hidden, its rectangle is empty and gives no place to
    // click.
    const wxPoint button = message->GetButtonRect().GetPosition() + wxPoint(5, 5);
    ClickAt(message, button);
    EXPECT_EQ(command, 35031);

    // Hidden, the button keeps its text (the bar keeps its height) but takes no click.
    command = 0;
    const int height = message->GetBarHeight();
    message->ShowButton(false);
    EXPECT_TRUE(message->GetButtonRect().IsEmpty());
    EXPECT_EQ(message->GetBarHeight(), height);
    ClickAt(message, button);
    EXPECT_EQ(command, 0);
}

TEST_F(BarsTest, MessageBarCloseBoxHidesTheBar)
{
    bool closed = false;
    message->SetCloseHandler([&] { closed = true; });
    message->SetText(L"Secured document");
    Pump();
    // The close box is 16 pixels square, so an offset of 8 hits its middle.
    ClickAt(message, message->GetCloseBoxRect().GetPosition() + wxPoint(8, 8));
    EXPECT_TRUE(closed);
    EXPECT_FALSE(message->IsShown());
}

TEST_F(BarsTest, MessageBarHeightFollowsContentUnlessFixed)
{
    message->SetText(L"Short");
    const int plain = message->GetBarHeight();
    message->SetButton(L"Act", 1);
    // The text keeps its one line, and a bar with button text adds 12 to the line height where one
    // without adds 2: a difference of 10.
    EXPECT_EQ(message->GetBarHeight(), plain + 10);
    message->SetFixedHeight(60);
    frame->Layout();
    Pump();
    EXPECT_EQ(message->GetBarHeight(), 60);
    // The fixed height reaches the window through its minimum size and the frame's sizer, so both
    // values are checked.
    EXPECT_EQ(message->GetSize().y, 60);
    message->ShowCloseBox(false);
    EXPECT_TRUE(message->GetCloseBoxRect().IsEmpty());
}

}  // namespace
}  // namespace vx::ribbon
