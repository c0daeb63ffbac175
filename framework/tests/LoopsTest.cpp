/*
 * Runs the application's main and modal loops, its message pumps and its pipe watch against real
 * windows and a real pipe. Most tests cause an event themselves, through a timer, a write or
 * simulated mouse and key input, then pump until the effect shows. Input from the simulator
 * arrives asynchronously, so its effects are polled for instead of being checked at once. Handlers
 * capture locals of the test by reference and so must be gone, or unable to fire, before the test
 * returns.
 */
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>

#include <fcntl.h>
#include <unistd.h>

#include "GuiTest.h"
#include "ui/Application.h"
#include "ui/Dialog.h"
#include "ui/HeldKeys.h"
#include "ui/MessagePump.h"
#include "ui/PopupDialog.h"
#include "ui/ReadableWatch.h"

using namespace vx::fw;

namespace {

class LoopsTest : public GuiTest {};

// Ends itself once its own modal loop has sent it a few idle events.
class ClosingDialog : public Dialog {
public:
    explicit ClosingDialog(bool fit = false) : Dialog(nullptr, "Closing", fit)
    {
        // RequestMore keeps idle events coming with no user input; without it the modal loop could
        // go to sleep before the third one. The test for exactly 3 means EndDialog is called once
        // even if further idle events arrive.
        Bind(wxEVT_IDLE, [this](wxIdleEvent& event) {
            if (++idles == 3) EndDialog(IdCancel);
            event.RequestMore();
        });
    }
    int idles = 0;
};

TEST_F(LoopsTest, IdleHookRunsInTheMainLoopOnlyNotInAModalLoop)
{
    // The -1 makes the final check fail if the timer never ran its handler, where a starting 0
    // would pass unnoticed.
    int calls = 0, callsDuringModal = -1;
    wxTimer modal;
    Application::Get()->SetIdleHook([&] {
        // Only the first hook call starts the timer, so the dialog opens from inside the running
        // main loop and its modal loop is nested there.
        if (++calls == 1) modal.StartOnce(1);
    });
    modal.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        const int before = calls;
        ClosingDialog dialog;
        dialog.DoModal();
        callsDuringModal = calls - before;
        EXPECT_EQ(dialog.idles, 3);
        wxTheApp->ExitMainLoop();
    });
    wxWakeUpIdle();
    wxTheApp->MainLoop();
    // The hook refers to this test's locals, so it is taken out before they go out of scope.
    Application::Get()->SetIdleHook(nullptr);
    EXPECT_GE(calls, 1);
    EXPECT_EQ(callsDuringModal, 0);
}

// Another process's message wakes the loop: the watch calls back once there is something to read,
// and not after it is gone.
TEST_F(LoopsTest, AReadableWatchCallsBackWhenItsPipeHasSomethingToRead)
{
    int ends[2];
    // O_NONBLOCK lets the drain loop end: on an empty pipe read returns -1 instead of waiting for
    // ever.
    ASSERT_EQ(pipe2(ends, O_NONBLOCK | O_CLOEXEC), 0);
    int calls = 0;
    const auto drain = [&] {
        char bytes[8];
        while (read(ends[0], bytes, sizeof bytes) > 0) {}
        ++calls;
    };
    {
        // The inner block ends the watch's life before the second write, while the pipe itself
        // stays open.
        ReadableWatch watch(ends[0], drain);
        ASSERT_TRUE(watch.IsWatching());
        Pump();
        EXPECT_EQ(calls, 0);
        ASSERT_EQ(write(ends[1], "x", 1), 1);
        EXPECT_TRUE(PumpUntil([&] { return calls == 1; }));
        // The pipe has been drained, so more pumping must not raise the count above 1.
        Pump();
        EXPECT_EQ(calls, 1);
    }
    ASSERT_EQ(write(ends[1], "y", 1), 1);
    Pump();
    EXPECT_EQ(calls, 1);
    close(ends[0]);
    close(ends[1]);
}

TEST_F(LoopsTest, TallDialogIsFittedIntoTheWorkAreaAndScrolls)
{
    ClosingDialog dialog(true);
    auto* tall = new wxStaticText(dialog.ClientArea(), wxID_ANY, "tall");
    // A minimum height of 5000 pixels cannot fit the 1200 checked below, so the content has to
    // scroll.
    tall->SetMinSize(wxSize(200, 5000));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(tall);
    dialog.ClientArea()->SetSizer(sizer);
    dialog.DoModal();
    EXPECT_LE(dialog.GetSize().y, 1200);
    int unitsX = 0, unitsY = 0;
    dialog.ClientArea()->GetScrollPixelsPerUnit(&unitsX, &unitsY);
    EXPECT_GT(unitsY, 0);
    EXPECT_GT(dialog.ClientArea()->GetVirtualSize().y, dialog.ClientArea()->GetClientSize().y);
}

TEST_F(LoopsTest, PopupDialogShowsItsContentAndReportsDismissal)
{
    auto* owner = new wxFrame(nullptr, wxID_ANY, "owner", wxPoint(20, 20), wxSize(300, 200));
    owner->Show();
    Pump();
    auto* popup = new PopupDialog(owner, [](wxWindow* parent) { return new wxStaticText(parent, wxID_ANY, "page"); });
    bool dismissed = false;
    popup->SetDismissHandler([&] { dismissed = true; });
    popup->ShowAt(owner->ClientToScreen(wxPoint(10, 10)));
    EXPECT_TRUE(PumpUntil([&] { return popup->IsShown(); }));
    EXPECT_EQ(popup->Content()->GetLabel(), "page");
    wxUIActionSimulator sim;  // a click elsewhere dismisses it
    sim.MouseMove(owner->ClientToScreen(wxPoint(250, 150)));
    sim.MouseClick();
    EXPECT_TRUE(PumpUntil([&] { return dismissed; }));
    EXPECT_FALSE(popup->IsShown());
    // A frame's Destroy only queues its deletion; the closing Pump lets it happen before the next
    // test.
    popup->Destroy();
    owner->Destroy();
    Pump();
}

TEST_F(LoopsTest, HeldKeysAreTheKeysDownAtTheMomentOfTheCall)
{
    struct Case {
        int key;
        // A pointer to member, so one loop can check the key pressed and also that the other two
        // read as up.
        bool HeldKeys::*held;
    };
    const Case cases[] = {{WXK_SHIFT, &HeldKeys::shift}, {WXK_CONTROL, &HeldKeys::control}, {WXK_SPACE, &HeldKeys::space}};
    auto* owner = new wxFrame(nullptr, wxID_ANY, "keys", wxPoint(20, 20), wxSize(300, 200));
    owner->Show();
    Pump();
    wxUIActionSimulator sim;
    for (const Case& c : cases) {
        sim.KeyDown(c.key);
        EXPECT_TRUE(PumpUntil([&] { return HeldKeys::Now().*c.held; })) << c.key;
        for (const Case& other : cases)
            if (other.key != c.key) EXPECT_FALSE(HeldKeys::Now().*other.held) << c.key << " also reports " << other.key;
        // Released before the next case, which expects this key to be up.
        sim.KeyUp(c.key);
        EXPECT_TRUE(PumpUntil([&] { return !(HeldKeys::Now().*c.held); })) << c.key;
    }
    owner->Destroy();
    Pump();
}

TEST_F(LoopsTest, EscapePumpSeesEscapeAndDropsOtherKeys)
{
    auto* owner = new wxFrame(nullptr, wxID_ANY, "pump", wxPoint(20, 20), wxSize(300, 200));
    auto* edit = new wxTextCtrl(owner, wxID_ANY);
    owner->Show();
    Pump();
    PointAt(edit);
    edit->SetFocus();
    Pump();
    wxUIActionSimulator sim;
    sim.Char('x');
    EXPECT_FALSE(MessagePump::PumpEscape());
    Pump();
    EXPECT_EQ(edit->GetValue(), "");
    sim.Char(WXK_ESCAPE);
    bool escape = false;
    // Once true, the flag short-circuits the pump call, so evaluating the condition again cannot
    // turn it back to false.
    PumpUntil([&] { return escape = escape || MessagePump::PumpEscape(); });
    EXPECT_TRUE(escape);
    owner->Destroy();
    Pump();
}

TEST_F(LoopsTest, WindowPumpLetsOnlyThatWindowsInputThrough)
{
    auto* owner = new wxFrame(nullptr, wxID_ANY, "pump", wxPoint(20, 20), wxSize(300, 200));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* working = new wxTextCtrl(owner, wxID_ANY);
    auto* other = new wxTextCtrl(owner, wxID_ANY);
    sizer->Add(working);
    sizer->Add(other);
    owner->SetSizer(sizer);
    owner->Show();
    Pump();
    PointAt(working);
    wxUIActionSimulator sim;
    const auto typeInto = [&](wxTextCtrl* edit, int key, int modifiers) {
        edit->SetFocus();
        Pump();
        sim.Char(key, modifiers);
        // The key may arrive late, hence 20 rounds. A plain Pump here would deliver it unfiltered.
        for (int i = 0; i < 20; ++i) MessagePump::PumpWindow(working);
    };
    int controlKeys = 0;
    working->Bind(wxEVT_KEY_DOWN, [&](wxKeyEvent& event) {
        controlKeys += event.ControlDown() ? 1 : 0;
        // Skip passes the key on to the text control; without it the "x" would not be entered.
        event.Skip();
    });
    typeInto(working, 'x', wxMOD_NONE);
    EXPECT_EQ(working->GetValue(), "x");
    typeInto(other, 'y', wxMOD_NONE);
    EXPECT_EQ(other->GetValue(), "") << "another window's input is dropped";
    typeInto(working, 'z', wxMOD_CONTROL);
    EXPECT_EQ(controlKeys, 0) << "no shortcut runs";
    owner->Destroy();
    Pump();
}

}  // namespace
