/*
 * Drives a ribbon window in a real frame with simulated mouse and keyboard input, then checks the
 * ribbon's model, the commands that reach a recording target and, where looks matter, pixels read
 * back from the X screen. The fixture builds a sample ribbon, its window and a text control below
 * it. Simulated input travels through the event loop, so a test has to pump events before it looks
 * at the outcome. Element rectangles are in the coordinates of the window that shows them at that
 * moment and are turned into screen points through that window. Some tests do without the fixture
 * and check tab painting on a bitmap, image conversion, and a ribbon destroyed before its window.
 */
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <new>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/frame.h>
#include <wx/dcmemory.h>
#include <wx/icon.h>
#include <wx/image.h>
#include <wx/popupwin.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "GuiTest.h"
#include "RecordingTarget.h"
#include "ribbon/view/RibbonBarWindow.h"
#include "ribbon/model/RibbonFloaty.h"
#include "ribbon/model/RibbonColourButton.h"
#include "ribbon/view/RibbonGridPopup.h"
#include "ribbon/view/RibbonListPopup.h"
#include "ribbon/view/RibbonMenuPopup.h"
#include "ribbon/view/RibbonToolTipWindow.h"
#include "ribbon/view/RibbonVisualTheme.h"
#include "ribbon/model/RibbonVisualManager.h"
#include "SampleRibbon.h"
#include "TestPaths.h"
#include "ribbon/view/WxRibbonCanvas.h"

// Failures show colours by value.
void PrintTo(const wxColour& colour, std::ostream* os) { *os << colour.GetAsString(wxC2S_HTML_SYNTAX); }

namespace vx::ribbon {
namespace {

// Alpha is left out, so a comparison with this result is about colour alone. The point has to lie
// inside the image.
wxColour PixelAt(const wxImage& image, int x, int y)
{
    return {image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)};
}

// Keeps the slider's pressed part at the moment its command arrives.
class SliderTarget : public test::RecordingTarget {
public:
    // The base class records the id first, so the command is already in the list when whileRunning
    // starts a nested loop.
    void OnRibbonCommand(std::uint32_t id) override
    {
        RecordingTarget::OnRibbonCommand(id);
        // The part is read now because the slider keeps just the last one: with two clicks in a
        // row, a test that asked afterwards would see the second part twice.
        if (id == SampleCommandIds::kSlider) parts.push_back(slider->GetLastPressedPart());
        if (whileRunning) whileRunning();
    }
    // Borrowed from the sample ribbon. It is used without a null check when the slider's command
    // arrives, so SetUp fills it in before it connects the target to the bar.
    RibbonSlider* slider = nullptr;
    std::vector<int> parts;
    // What a command does while it runs, such as a modal dialog's loop.
    std::function<void()> whileRunning;
};

// The sample and the target are members, while the frame lives on the heap and is destroyed in
// TearDown. The window therefore goes while the bar it shows still exists; BarMayGoBeforeItsWindow
// covers the opposite order.
class RibbonWindowTest : public GuiTest {
protected:
    void SetUp() override
    {
        target.slider = sample.slider;
        sample.bar.SetCommandTarget(&target);
        frame = new wxFrame(nullptr, wxID_ANY, "Ribbon", wxPoint(0, 0), wxSize(1100, 320));
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        window = new RibbonBarWindow(frame, sample.bar);
        // Gives the tests a place outside the ribbon: something to hold the keyboard focus, to
        // click on, and to show whether the content moves.
        document = new wxTextCtrl(frame, wxID_ANY, "document", wxDefaultPosition, wxDefaultSize, wxTE_MULTILINE);
        // Proportion 0 leaves the ribbon at the height it asks for, and the document below takes
        // what remains. A folded ribbon thus gives its height to the document.
        sizer->Add(window, 0, wxEXPAND);
        sizer->Add(document, 1, wxEXPAND);
        frame->SetSizer(sizer);
        frame->Show();
        frame->Raise();
        // Tests click at real screen positions, so the window must be on screen and laid out
        // first. A height above 100 tells a full ribbon from one that has not had its size yet. If
        // this fails, the test body does not run.
        ASSERT_TRUE(PumpUntil([&] { return window->IsShownOnScreen() && window->GetClientSize().y > 100; }));
        Pump(100);
    }

    void TearDown() override
    {
        // A top-level window is not deleted at once but put on a list that is emptied at idle
        // time. The pump below gives it that time while the sample and the target are still alive.
        frame->Destroy();
        Pump(25);
    }

    // Takes a rectangle in the ribbon window's coordinates. This also reaches the elements of a
    // dropped tab, but a popup has coordinates of its own: there, convert the point through the
    // popup and call ClickScreen.
    void ClickAt(const RibbonRect& rect) { ClickScreen(window->ClientToScreen(wxPoint(rect.Centre().x, rect.Centre().y))); }

    // A menu runs its own loop; once the next one is open, the keys are sent from inside that
    // loop.
    void PressInNextMenu(std::vector<int> keys)
    {
        // Call this before the action that opens the menu, since that action may not return until
        // the menu has closed. The flag is cleared so that a menu opened earlier does not count.
        menuOpened = false;
        window->Bind(wxEVT_MENU_OPEN, [this](wxMenuEvent& event) {
            menuOpened = true;
            // Skipping lets the window's other handlers of this event run as they would without
            // the test.
            event.Skip();
        });
        // The timer keeps ticking until the menu is open, as keys sent earlier would go to
        // whatever has the focus. It stops before it sends, so the keys go out once even if
        // sending them lets another tick through.
        menuKeys.Bind(wxEVT_TIMER, [this, keys](wxTimerEvent&) {
            if (!menuOpened) return;
            menuKeys.Stop();
            wxUIActionSimulator sim;
            for (int key : keys) sim.Char(key);
        });
        menuKeys.Start(50);
    }

    // Clicks into the field, replaces its text and presses Enter.
    void TypeInto(wxTextCtrl* field, const char* text)
    {
        // The point is 4 pixels in from the left edge and halfway down, inside the text area.
        // Focus is then also set directly, so the typing does not depend on what the click did.
        ClickScreen(field->GetScreenRect().GetPosition() + wxPoint(4, field->GetSize().y / 2));
        field->SetFocus();
        field->SelectAll();
        Pump(25);
        wxUIActionSimulator sim;
        sim.Text(text);
        sim.Char(WXK_RETURN);
    }

    void ClickScreen(const wxPoint& point)
    {
        wxUIActionSimulator sim;
        // The pointer's move is handled before the button goes down, so the window under it has
        // already seen the hover. The pump after the click is short; wait with PumpUntil for
        // whatever the click should cause.
        sim.MouseMove(point);
        Pump(25);
        sim.MouseClick();
        Pump(50);
    }

    // The window as the X server shows it once pending paints are done (GTK's own screen
    // context does not see later paints).
    // Whether a key tip's badge shows at that centre: the badge's top edge, above the text.
    static bool BadgeAt(const wxImage& image, RibbonPoint centre)
    {
        // The expected colour is taken from the current visual manager, not written as a number,
        // so the check follows a change of theme.
        const wxColour badge = WxRibbonCanvas::ToWx(RibbonVisualManager::Default().Roles().keyTipFill);
        // The centre must be in the coordinates of the window the picture was taken of. A picture
        // that could not be taken counts as no badge, so a wait for a badge tries again.
        return image.IsOk() && PixelAt(image, centre.x, centre.y - 7) == badge;
    }

    // Forces a repaint before it takes the picture. Use ScreenNow where the test is about what the
    // window paints by itself. The picture starts at the window's top left corner, so bar
    // rectangles serve directly as pixel positions.
    wxImage Grab()
    {
        window->Refresh();
        window->Update();
        // GTK paints on its frame clock; give it a few frames.
        Pump(150);
        return ScreenNow(window->GetScreenRect());
    }

    // The part of the screen as it is at this moment (xwd reads it at once, converted after).
    static wxImage ScreenNow(const wxRect& part)
    {
        // These strings are named locals because the argument arrays below hold pointers into
        // them, which must stay valid until both programs have run.
        const wxString dump = vxtest::BuildPath("ribbon-grab.xwd"), file = vxtest::BuildPath("ribbon-grab.png");
        const char* const read[] = {"xwd", "-root", "-silent", "-out", dump.c_str(), nullptr};
        // The prefix tells convert which format to read, whatever the file is called.
        const wxString from = "xwd:" + dump;
        const char* const convert[] = {"convert", from.c_str(), file.c_str(), nullptr};
        // A synchronous wxExecute normally disables the application's windows while it waits,
        // which would disturb the very state under test; wxEXEC_NODISABLE prevents that. If xwd
        // fails, convert is not started and the caller gets an invalid image.
        if (wxExecute(read, wxEXEC_SYNC | wxEXEC_NODISABLE) != 0 ||
            wxExecute(convert, wxEXEC_SYNC | wxEXEC_NODISABLE) != 0)
            return {};
        wxImage screen(file, wxBITMAP_TYPE_PNG);
        wxRemoveFile(dump);
        wxRemoveFile(file);
        // The picture covers the whole root window, so the part is given in screen coordinates and
        // has to lie within the screen.
        return screen.IsOk() ? screen.GetSubImage(part) : wxImage();
    }

    test::SampleRibbon sample;
    SliderTarget target;
    // Owned by wxWidgets, not by the fixture. The ribbon window and the document are its children
    // and go with it, so the three pointers are dead after TearDown.
    wxFrame* frame = nullptr;
    RibbonBarWindow* window = nullptr;
    wxTextCtrl* document = nullptr;
    wxTimer menuKeys;
    // Set by the menu's open event and read by the timer in PressInNextMenu, to hold the keys back
    // until a menu can take them.
    bool menuOpened = false;
};

TEST_F(RibbonWindowTest, ClickOnButtonsAndTabsRoutesCommandsAndActivates)
{
    RibbonElement* hand = sample.bar.FindByID(33092);
    ClickAt(hand->GetRect());
    ASSERT_TRUE(PumpUntil([&] { return !target.commands.empty(); }));
    EXPECT_EQ(target.commands.front(), 33092u);

    // The toolbar has an element of its own for Save, with its own rectangle, so this click goes
    // to that copy and not to the button on a panel.
    ClickAt(sample.bar.GetQuickAccessToolbar().GetButtons()[1]->GetRect());
    // The first command is still in the list, so the wait is for a count of two. A wait for a
    // non-empty list would end at once.
    ASSERT_TRUE(PumpUntil([&] { return target.commands.size() == 2; }));
    EXPECT_EQ(target.commands.back(), SampleCommandIds::kSave) << "toolbar copies fire the same id";

    ClickAt(sample.edit->GetTabRect());
    EXPECT_TRUE(PumpUntil([&] { return sample.bar.GetActiveCategory() == sample.edit; }));

    sample.bar.ActivateContextCategory(SampleCommandIds::kContext);
    Pump(25);
    // A tab that is not shown has an empty rectangle. The click below on an element of the Format
    // tab would then tell nothing about the context category.
    ASSERT_FALSE(sample.format->GetTabRect().IsEmpty());
    ClickAt(sample.bar.FindByID(40001)->GetRect());
    EXPECT_TRUE(PumpUntil([&] { return target.commands.back() == 40001u; }));
}

TEST_F(RibbonWindowTest, AHighlightSetFromOutsideGoesWithTheMouse)
{
    RibbonElement* hand = sample.bar.FindByID(33092);
    RibbonElement* save = sample.bar.GetQuickAccessToolbar().GetButtons()[1].get();
    wxMouseEvent move(wxEVT_MOTION);
    move.SetPosition(wxPoint(hand->GetRect().Centre().x, hand->GetRect().Centre().y));
    // The event is handed straight to the window, which handles it before the call returns. No
    // real pointer moves and no pumping is needed, so nothing else can change the highlight
    // between the steps.
    window->GetEventHandler()->ProcessEvent(move);
    ASSERT_TRUE(hand->IsHighlighted());

    save->SetHighlighted(true);
    // The model's flag alone does not tell the window. This call does, so that the window can put
    // out the element it lit itself and remember the new one.
    sample.bar.NotifyHighlightSet(*save);
    EXPECT_FALSE(hand->IsHighlighted()) << "one element lit at a time";
    wxMouseEvent leave(wxEVT_LEAVE_WINDOW);
    window->GetEventHandler()->ProcessEvent(leave);
    EXPECT_FALSE(save->IsHighlighted()) << "the window clears what it did not light itself";
}

TEST_F(RibbonWindowTest, ThePointerShowsTheHandOverTheWholeLink)
{
    const auto point = [](const RibbonRect& r) { return wxPoint(r.Centre().x, r.Centre().y); };
    const RibbonRect link = sample.help->GetRect();
    ASSERT_FALSE(link.IsEmpty());
    wxUIActionSimulator input;
    // Near the link's end, beside its text, as well as over it.
    for (const wxPoint at : {point(link), wxPoint(link.right - 2, link.top + 2)}) {
        // Each round starts over a button, so the hand seen next was set by this move and is not
        // left from the round before. An invalid cursor stands for the default arrow.
        MovePointer(input, window, point(sample.bar.FindByID(33092)->GetRect()));
        EXPECT_TRUE(PumpUntil([&] { return !window->GetCursor().IsOk(); })) << "the arrow over a button";
        MovePointer(input, window, at);
        EXPECT_TRUE(PumpUntil([&] { return window->GetCursor().IsOk(); })) << "the hand over the link";
    }
    sample.help->SetEnabled(false);
    // The pointer leaves the link and comes back, so that the window decides on the cursor again
    // now that the link is disabled.
    MovePointer(input, window, point(sample.bar.FindByID(33092)->GetRect()));
    MovePointer(input, window, point(link));
    // The cursor is expected to stay as it is, so there is no change to wait for. The events are
    // left to run out before the check.
    Settle();
    EXPECT_FALSE(window->GetCursor().IsOk()) << "a disabled link follows nothing";
}

// The window that shows a floaty owns it: the floaty goes when the window closes.
TEST_F(RibbonWindowTest, AFloatyGoesWithItsWindow)
{
    // Static because it is read after the floaty is gone, and because a local struct cannot use
    // the test's automatic variables.
    static bool gone;
    // Asks to close at its first transparency check, wherever the pointer is.
    struct Watched : RibbonFloaty {
        ~Watched() override { gone = true; }
        bool OnUpdateTransparency(const RibbonRect&, RibbonPoint) override
        {
            // Asks for the close from inside the floaty's own callback, so the owner has to cope
            // with a request that comes while it is calling the object.
            RequestClose();
            return false;
        }
    };
    // A static keeps its value when the test is repeated in one process, so it is cleared here.
    gone = false;
    auto floaty = std::make_unique<Watched>();
    floaty->SetCommands(sample.bar, {33092});
    // Kept because ownership moves to the bar on the next line. It is good until the floaty
    // closes: it may be used right after ShowFloaty, but not after the pumping below.
    RibbonFloaty* shown = floaty.get();
    sample.bar.ShowFloaty(std::move(floaty), {frame->GetScreenPosition().x + 50, frame->GetScreenPosition().y + 200});
    EXPECT_TRUE(shown->IsHeld());
    EXPECT_TRUE(PumpUntil([&] { return gone; }));
}

TEST_F(RibbonWindowTest, ComboSelectionReachesItsHandler)
{
    ClickAt(sample.fontSize->GetDropButtonRect());
    // A popup can exist before it is on screen, and its position is needed for the next click, so
    // both are waited for.
    ASSERT_TRUE(PumpUntil([&] { return window->GetOpenPopup() != nullptr && window->GetOpenPopup()->IsShown(); }));
    auto* list = static_cast<RibbonListPopup*>(window->GetOpenPopup());
    // Rows count from 0, so row 4 is the fifth size. The same 4 comes back from GetCurSel, and its
    // text is "18".
    const RibbonRect row = list->RowRect(4);
    ClickScreen(list->ClientToScreen(wxPoint(row.Centre().x, row.Centre().y)));
    ASSERT_TRUE(PumpUntil([&] { return !target.commands.empty(); }));
    EXPECT_EQ(target.commands.back(), SampleCommandIds::kFontSize);
    EXPECT_EQ(sample.fontSize->GetCurSel(), 4);
    EXPECT_EQ(sample.fontSize->GetEditText(), L"18");
    EXPECT_TRUE(PumpUntil([&] { return window->GetOpenPopup() == nullptr; }));
}

TEST_F(RibbonWindowTest, RemovingAnElementClosesItsPopupAndField)
{
    ClickAt(sample.fontSize->GetDropButtonRect());
    ASSERT_TRUE(PumpUntil([&] { return window->GetOpenPopup() != nullptr; }));
    ASSERT_NE(window->GetNativeEdit(*sample.page), nullptr);
    // Later panels move up when one is removed, so the second call with index 1 takes what was
    // panel 2, the one with the page edit. The sample's pointers to the size combo and the page
    // edit must not be used after this.
    sample.home->RemovePanel(1);
    sample.home->RemovePanel(1);
    sample.bar.ForceRecalcLayout();
    // Checked before any pumping: the popup has to be gone as soon as the new layout is made, not
    // at some later event.
    EXPECT_EQ(window->GetOpenPopup(), nullptr);
    Pump(50);
    ClickAt(sample.bar.FindByID(33092)->GetRect());
    EXPECT_TRUE(PumpUntil([&] { return !target.commands.empty(); })) << "the ribbon still works";
}

TEST_F(RibbonWindowTest, RemovingTheEditThatHasTheFocusLeavesItsFieldQuietly)
{
    wxTextCtrl* field = window->GetNativeEdit(*sample.page);
    ASSERT_NE(field, nullptr);
    field->SetFocus();
    // The focus must really have arrived, or the removal below would not make the field lose it
    // while its edit goes.
    ASSERT_TRUE(PumpUntil([&] { return field->HasFocus(); }));
    // The field loses the focus while its edit is being destroyed; nothing may reach the edit then.
    sample.home->RemovePanel(2);
    sample.bar.ForceRecalcLayout();
    Pump(50);
    // Just the address is compared. The field may be destroyed by now, so it must not be called.
    EXPECT_NE(wxWindow::FindFocus(), field);
    ClickAt(sample.bar.FindByID(33092)->GetRect());
    EXPECT_TRUE(PumpUntil([&] { return !target.commands.empty(); })) << "the ribbon still works";
}

TEST_F(RibbonWindowTest, EditCommitAndSpinReachTheHandler)
{
    wxTextCtrl* field = window->GetNativeEdit(*sample.page);
    ASSERT_NE(field, nullptr);
    field->SetFocus();
    field->SelectAll();
    // Typing starts after the model knows of the focus; this also shows that the native field
    // reports it to the edit drawn around it.
    ASSERT_TRUE(PumpUntil([&] { return sample.page->IsFocused(); })) << "the frame shows the focus";
    wxUIActionSimulator sim;
    sim.Text("42");
    sim.Char(WXK_RETURN);
    ASSERT_TRUE(PumpUntil([&] { return !target.commands.empty(); }));
    EXPECT_EQ(target.commands.back(), SampleCommandIds::kPage);
    EXPECT_EQ(sample.page->GetEditText(), L"42");

    const RibbonRect spin = sample.page->GetSpinRect();
    // The upper half of the spin area is the up arrow. The click steps the committed 42 to 43 and
    // sends a second command.
    ClickAt({spin.left, spin.top, spin.right, spin.top + spin.Height() / 2});
    ASSERT_TRUE(PumpUntil([&] { return target.commands.size() == 2; }));
    EXPECT_EQ(sample.page->GetEditText(), L"43");
    EXPECT_EQ(field->GetValue(), "43") << "the native field follows the model";

    // Up and Down step from what was typed, as the arrows do.
    field->SetFocus();
    field->SelectAll();
    ASSERT_TRUE(PumpUntil([&] { return field->HasFocus(); }));
    // The 7 replaces the selected 43 and is not committed with Enter. Up makes it 8 and two Downs
    // make it 6. Each step sends a command, so the count goes from 2 to 3 and then to 5.
    sim.Text("7");
    sim.Char(WXK_UP);
    ASSERT_TRUE(PumpUntil([&] { return target.commands.size() == 3; }));
    EXPECT_EQ(field->GetValue(), "8");
    sim.Char(WXK_DOWN);
    sim.Char(WXK_DOWN);
    ASSERT_TRUE(PumpUntil([&] { return target.commands.size() == 5; }));
    EXPECT_EQ(sample.page->GetEditText(), L"6");
    EXPECT_EQ(field->GetValue(), "6");
}

TEST_F(RibbonWindowTest, SliderZoomButtonsReportTheirParts)
{
    ClickAt(sample.slider->GetZoomInRect());
    ClickAt(sample.slider->GetZoomOutRect());
    ASSERT_TRUE(PumpUntil([&] { return target.parts.size() >= 2; }));
    EXPECT_EQ(target.parts.front(), kSliderZoomIn);
    EXPECT_EQ(target.parts.back(), kSliderZoomOut);
    // The buttons just report which part was pressed. The position stays at 500 because this
    // target does nothing to change it.
    EXPECT_EQ(sample.slider->GetPos(), 500) << "a click does not move the thumb";
}

TEST_F(RibbonWindowTest, AltShowsKeyTipsAndLettersNavigate)
{
    // The keyboard starts in the document, so the letters below reach the ribbon only if the key
    // tips take them over.
    document->SetFocus();
    Pump(25);
    const wxColour badge = WxRibbonCanvas::ToWx(RibbonVisualManager::Default().Roles().keyTipFill);
    const RibbonRect tab = sample.edit->GetTabRect();
    // Looks at one pixel, on the tab's middle and 2 pixels above its lower edge, where the badge
    // overlaps the tab. Each call repaints and takes a new picture, so it can be used as a
    // condition to wait for.
    auto badgeShown = [&] {
        const wxImage image = Grab();
        if (!image.IsOk()) return false;
        const int x = tab.Centre().x;
        const int y = tab.bottom - 2;
        return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)) == badge;
    };
    // Without tips this pixel has another colour. That makes the same check below a proof of the
    // badge and not of the tab's own look.
    EXPECT_FALSE(badgeShown());

    wxUIActionSimulator sim;
    // Alt pressed and released with no key between is what shows the tips; a key in between makes
    // a chord instead.
    sim.KeyDown(WXK_ALT);
    sim.KeyUp(WXK_ALT);
    ASSERT_TRUE(PumpUntil([&] { return window->AreKeyTipsShown(); }));
    EXPECT_TRUE(PumpUntil(badgeShown)) << "a badge under the Edit tab";

    // The first letter picks the Edit tab, and the next one is looked up among that tab's
    // elements, where S is element 33093.
    sim.Char('e');
    ASSERT_TRUE(PumpUntil([&] { return sample.bar.GetActiveCategory() == sample.edit; }));
    sim.Char('s');
    ASSERT_TRUE(PumpUntil([&] { return !target.commands.empty(); }));
    EXPECT_EQ(target.commands.back(), 33093u);
    EXPECT_FALSE(window->AreKeyTipsShown());
}

// A key pressed while Alt is held makes a chord, whoever takes it: the frame before any window (as
// shortcuts are taken), the focused window, or nobody. Alt's release then shows no key tips, and a
// chord while they show ends them: the next key reaches the document.
TEST_F(RibbonWindowTest, AnAltChordShowsNoKeyTipsAndEndsThoseShown)
{
    // Skip(false) marks the event as handled and ends its way. The frame thus takes Alt+Left
    // before the focused window sees it, and lets other keys pass.
    frame->Bind(wxEVT_CHAR_HOOK, [](wxKeyEvent& event) { event.Skip(!(event.AltDown() && event.GetKeyCode() == WXK_LEFT)); });
    // The same for Alt+Right, but one stage later: the key has passed the frame's hook and is
    // taken by the window with the focus.
    document->Bind(wxEVT_KEY_DOWN, [](wxKeyEvent& event) { event.Skip(!(event.AltDown() && event.GetKeyCode() == WXK_RIGHT)); });
    document->SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return document->HasFocus(); }));
    document->SetValue("");
    // One row for each taker with the tips hidden, and two rows that begin with the tips shown.
    // The text names the row when a check fails.
    const struct {
        int key;
        bool tipsFirst;
        const char* taker;
    } chords[] = {
        {WXK_LEFT, false, "the frame"}, {WXK_RIGHT, false, "the document"}, {'x', false, "nobody"},
        {WXK_LEFT, true, "the frame, the tips shown"}, {'x', true, "nobody, the tips shown"},
    };
    wxUIActionSimulator sim;
    for (const auto& chord : chords) {
        SCOPED_TRACE(chord.taker);
        if (chord.tipsFirst) {
            sim.KeyDown(WXK_ALT);
            sim.KeyUp(WXK_ALT);
            ASSERT_TRUE(PumpUntil([&] { return window->AreKeyTipsShown(); }));
        }
        // The chord's key goes down and up while Alt is held, so Alt's release comes last. That
        // release must not be taken for a lone press of Alt.
        sim.KeyDown(WXK_ALT);
        sim.KeyDown(chord.key);
        sim.KeyUp(chord.key);
        sim.KeyUp(WXK_ALT);
        // A plain letter tells who has the keyboard. If key tips were still active, they would
        // take the q and the document would stay empty.
        sim.Char('q');
        EXPECT_TRUE(PumpUntil([&] { return document->GetValue() == "q"; })) << "the key after the chord was lost";
        EXPECT_FALSE(window->AreKeyTipsShown());
        // Each row expects exactly "q", so the text of the row before has to go.
        document->SetValue("");
    }
}

// A command chosen by its key tip may run a loop of its own, as a modal dialog does: the ribbon
// shows no badge while it runs.
TEST_F(RibbonWindowTest, TheBadgesGoBeforeTheCommandAKeyTipChoseRuns)
{
    document->SetFocus();
    Pump(25);
    wxUIActionSimulator sim;
    sim.KeyDown(WXK_ALT);
    sim.KeyUp(WXK_ALT);
    ASSERT_TRUE(PumpUntil([&] { return window->AreKeyTipsShown(); }));
    sim.Char('e');
    ASSERT_TRUE(PumpUntil([&] { return sample.bar.GetActiveCategory() == sample.edit; }));
    // A copy taken while the tips show. Its anchor is still needed when the command runs, by which
    // time the bar should have no tips left.
    const std::vector<RibbonKeyTip> tips = sample.bar.GetKeyTips().GetVisibleTips();
    const auto chosen = std::find_if(tips.begin(), tips.end(), [](const RibbonKeyTip& tip) { return tip.keys == L"S"; });
    ASSERT_NE(chosen, tips.end());
    ASSERT_TRUE(PumpUntil([&] { return BadgeAt(Grab(), chosen->anchor); }));

    // Starts as true, so the test also fails if the command never gets to run the function below.
    bool shownWhileRunning = true;
    // Stands in for a modal dialog: it pumps events inside the command's handler until the badge
    // has gone from the screen. If the wait runs out with the badge still there, the flag stays
    // true.
    target.whileRunning = [&] {
        // No refresh of the test's own: what the loop paints by itself.
        shownWhileRunning = !PumpUntil([&] { return !BadgeAt(ScreenNow(window->GetScreenRect()), chosen->anchor); });
    };
    sim.Char('s');
    // The command's handler, with its nested loop, runs to its end before this wait can return, so
    // the flag is settled afterwards.
    ASSERT_TRUE(PumpUntil([&] { return !target.commands.empty(); }));
    // The function holds references to locals of this test, so it is dropped before they go.
    target.whileRunning = nullptr;
    EXPECT_FALSE(shownWhileRunning);
}

// Office's way: Alt, H, then a split button's key opens its menu, whose items show their own
// badges one level deeper.
TEST_F(RibbonWindowTest, AKeyTipOpensASplitButtonsMenuWhoseItemsTakeTheirKeys)
{
    document->SetFocus();
    Pump(25);
    RibbonElement* zoom = sample.bar.FindByID(SampleCommandIds::kZoomTool);
    wxUIActionSimulator sim;
    // Used three times below. It gives false as soon as a stage fails, so the caller's assertion
    // stops the test before it uses a menu that is not there.
    auto openZoomMenu = [&] {
        // Without a window manager the X focus follows the pointer: a menu that appeared under
        // it would take the keyboard from the frame, which no window manager lets it do.
        sim.MouseMove(document->GetScreenRect().GetBottomRight() - wxPoint(20, 20));
        sim.KeyDown(WXK_ALT);
        sim.KeyUp(WXK_ALT);
        if (!PumpUntil([&] { return window->AreKeyTipsShown(); })) return false;
        // H chooses the Home tab first, even when it is already active; Z is then looked up among
        // Home's elements.
        sim.Char('h');
        sim.Char('z');
        return PumpUntil([&] { return window->GetKeyTipMenus().size() == 1 && window->GetKeyTipMenus()[0]->IsShownOnScreen(); });
    };

    ASSERT_TRUE(openZoomMenu());
    EXPECT_TRUE(target.commands.empty()) << "Z opens the menu and runs nothing";
    EXPECT_TRUE(zoom->IsDroppedDown());
    // Good only while this menu is open. The menu opened later is a new one, so the pointer is
    // fetched again there.
    RibbonMenuPopup* menu = window->GetKeyTipMenus()[0];
    // The menu is drawn some frames after it shows: wait for the picture, not for a time.
    auto everyItemHasABadge = [&] {
        const wxImage items = ScreenNow(menu->GetScreenRect());
        // With the menu open, the visible tips are those of its items, and the items' rectangles
        // are in the menu's coordinates, matching the picture. The badge's centre is 12 pixels
        // from an item's left edge and at its middle height.
        for (const RibbonKeyTip& tip : sample.bar.GetKeyTips().GetVisibleTips()) {
            const RibbonRect r = tip.element->GetRect();
            if (!BadgeAt(items, {r.left + 12, r.Centre().y})) return false;
        }
        return true;
    };
    EXPECT_TRUE(PumpUntil(everyItemHasABadge)) << "a badge on every item";
    EXPECT_EQ(sample.bar.GetKeyTips().GetVisibleTips().size(), 3u) << "ZJ, ZK and 10";
    sim.Char('z');
    // Z is the first letter of ZJ and ZK but not of 10, so typing it narrows three tips to two and
    // runs nothing yet.
    ASSERT_TRUE(PumpUntil([&] { return sample.bar.GetKeyTips().GetVisibleTips().size() == 2; }));
    const RibbonRect hundred = zoom->GetChild(3)->GetRect();
    EXPECT_TRUE(PumpUntil([&] { return !BadgeAt(ScreenNow(menu->GetScreenRect()), {hundred.left + 12, hundred.Centre().y}); }))
        << "Z takes the badge off 100%";
    EXPECT_TRUE(everyItemHasABadge()) << "and leaves the badges of ZJ and ZK alone";
    // Completes ZJ. Comparing the whole list below shows that this command ran once and that no
    // earlier key ran another.
    sim.Char('j');
    ASSERT_TRUE(PumpUntil([&] { return !target.commands.empty(); }));
    EXPECT_EQ(target.commands, std::vector<std::uint32_t>{SampleCommandIds::kZoomIn});
    EXPECT_TRUE(window->GetKeyTipMenus().empty());
    EXPECT_FALSE(window->AreKeyTipsShown());
    EXPECT_FALSE(zoom->IsDroppedDown());

    // Escape steps back one level: the menu closes, Home's badges show again.
    ASSERT_TRUE(openZoomMenu());
    sim.Char(WXK_ESCAPE);
    ASSERT_TRUE(PumpUntil([&] { return window->GetKeyTipMenus().empty(); }));
    ASSERT_TRUE(window->AreKeyTipsShown());
    EXPECT_EQ(sample.bar.GetActiveCategory(), sample.home);
    const std::vector<RibbonKeyTip> home = sample.bar.GetKeyTips().GetVisibleTips();
    // Looked up by element and not by its letter, so this check does not depend on which key Zoom
    // has.
    const auto zoomTip = std::find_if(home.begin(), home.end(), [&](const RibbonKeyTip& tip) { return tip.element == zoom; });
    ASSERT_NE(zoomTip, home.end());
    EXPECT_TRUE(PumpUntil([&] { return BadgeAt(Grab(), zoomTip->anchor); })) << "Zoom's badge on the ribbon";

    // The menu opened by keys takes a click as well.
    sim.Char('z');
    ASSERT_TRUE(PumpUntil([&] { return window->GetKeyTipMenus().size() == 1 && window->GetKeyTipMenus()[0]->IsShownOnScreen(); }));
    menu = window->GetKeyTipMenus()[0];
    // The item's rectangle is asked for in screen coordinates, as the menu is a window of its own.
    // The offset puts the point inside the item.
    ClickScreen(menu->ScreenRectOf(*zoom->GetChild(1)).GetPosition() + wxPoint(30, 8));
    // The list still holds the command run by ZJ, so the click makes it two.
    ASSERT_TRUE(PumpUntil([&] { return target.commands.size() == 2; }));
    EXPECT_EQ(target.commands.back(), 33014u);
    EXPECT_TRUE(window->GetKeyTipMenus().empty());
    EXPECT_FALSE(window->AreKeyTipsShown());

    // The user turning to another window puts the menu away: it must not stay over that window.
    // (No window manager here to move the activation: the frame hears of it as from GTK.)
    ASSERT_TRUE(openZoomMenu());
    wxActivateEvent deactivated(wxEVT_ACTIVATE, false, frame->GetId());
    deactivated.SetEventObject(frame);
    // The handlers run before this call returns, so the menu has to be gone at once and the checks
    // below do not wait.
    frame->GetEventHandler()->ProcessEvent(deactivated);
    EXPECT_TRUE(window->GetKeyTipMenus().empty());
    EXPECT_FALSE(window->AreKeyTipsShown());
}

TEST_F(RibbonWindowTest, NarrowWindowCollapsesPanelsThatDropDown)
{
    // At 360 pixels the panels no longer fit side by side, so the ribbon folds some of them into
    // buttons.
    frame->SetSize(360, 320);
    RibbonPanel* pages = sample.home->GetPanel(2);
    ASSERT_TRUE(PumpUntil([&] { return pages->IsCollapsed(); }));
    EXPECT_EQ(window->GetNativeEdit(*sample.page), nullptr) << "no field for an edit in a collapsed panel";

    ClickAt(pages->GetCollapsedButton().GetRect());
    ASSERT_TRUE(PumpUntil([&] { return window->GetOpenPopup() != nullptr && window->GetOpenPopup()->IsShown(); }));
    wxWindow* popup = window->GetOpenPopup();
    // Read after the popup has opened, because dropping the panel lays its elements out again in
    // the popup's coordinates. That is also why the points below are converted through the popup
    // and not through the ribbon window.
    const RibbonRect zoomIn = sample.slider->GetZoomInRect();
    const RibbonRect page = sample.page->GetRect();
    wxUIActionSimulator().MouseMove(popup->ClientToScreen(wxPoint(page.left + 10, page.Centre().y)));
    ASSERT_TRUE(PumpUntil([&] { return window->GetToolTip() != nullptr && window->GetToolTip()->IsShown(); }));
    EXPECT_EQ(window->GetToolTip()->GetTitle(), L"Page") << "tooltips inside a dropped panel";

    ClickScreen(popup->ClientToScreen(wxPoint(zoomIn.Centre().x, zoomIn.Centre().y)));
    ASSERT_TRUE(PumpUntil([&] { return !target.parts.empty(); }));
    EXPECT_EQ(target.parts.back(), kSliderZoomIn);
}

TEST_F(RibbonWindowTest, MinimisedRibbonDropsATabOverTheContent)
{
    // Measured before folding. The folded height is then taken as the new reference, so dropping a
    // tab can be told from unfolding the ribbon.
    const int fullHeight = window->GetSize().y;
    ClickAt(sample.bar.GetMinimizeButtonRect());
    ASSERT_TRUE(PumpUntil([&] { return window->GetSize().y < fullHeight; }));
    const int foldedHeight = window->GetSize().y;
    const wxRect content = document->GetScreenRect();

    ClickAt(sample.edit->GetTabRect());
    ASSERT_TRUE(PumpUntil([&] { return window->GetDropWindow() != nullptr; }));
    EXPECT_EQ(sample.bar.GetDroppedCategory(), sample.edit);
    // Nothing is expected to change here, so there is no condition to wait for. The pause gives a
    // wrong new layout the time to show itself.
    Pump(50);
    EXPECT_EQ(window->GetSize().y, foldedHeight) << "the bar keeps its folded height";
    EXPECT_EQ(document->GetScreenRect(), content) << "the content is not pushed down";
    EXPECT_TRUE(window->GetDropWindow()->GetScreenRect().Intersects(content)) << "the panels lie over it";

    // The same coordinates as on an unfolded ribbon: the drop window lies where the panels would
    // be, and over the document.
    ClickAt(sample.bar.FindByID(33093)->GetRect());
    ASSERT_TRUE(PumpUntil([&] { return !target.commands.empty(); }));
    EXPECT_EQ(target.commands.back(), 33093u) << "the click reaches the element, not the content";
    EXPECT_TRUE(PumpUntil([&] { return window->GetDropWindow() == nullptr; })) << "a command folds the tab";

    ClickAt(sample.edit->GetTabRect());
    ASSERT_TRUE(PumpUntil([&] { return window->GetDropWindow() != nullptr; }));
    // A point near the document's far corner, away from the dropped panels, so it counts as a
    // click outside them.
    ClickScreen(content.GetBottomRight() - wxPoint(20, 20));
    EXPECT_TRUE(PumpUntil([&] { return window->GetDropWindow() == nullptr; }));
    EXPECT_EQ(sample.bar.GetDroppedCategory(), nullptr);

    ClickAt(sample.edit->GetTabRect());
    ASSERT_TRUE(PumpUntil([&] { return window->GetDropWindow() != nullptr; }));
    frame->Move(frame->GetPosition() + wxPoint(30, 30));
    EXPECT_TRUE(PumpUntil([&] { return window->GetDropWindow() == nullptr; })) << "a moved frame folds the tab";
}

TEST_F(RibbonWindowTest, EditOfADroppedTabTakesTyping)
{
    // Folded through the model, so this test does not depend on the minimise button working.
    sample.bar.SetMinimized(true);
    ClickAt(sample.home->GetTabRect());
    ASSERT_TRUE(PumpUntil([&] { return window->GetDropWindow() != nullptr; }));
    wxTextCtrl* field = window->GetNativeEdit(*sample.page);
    ASSERT_NE(field, nullptr);
    // The field has to be a child of the drop window. As a child of the bar it would be cut off at
    // the bar's folded height.
    EXPECT_EQ(field->GetParent(), window->GetDropWindow());
    TypeInto(field, "42");
    ASSERT_TRUE(PumpUntil([&] { return !target.commands.empty(); }));
    EXPECT_EQ(target.commands.back(), SampleCommandIds::kPage);
    EXPECT_EQ(sample.page->GetEditText(), L"42");
    EXPECT_TRUE(PumpUntil([&] { return window->GetDropWindow() == nullptr; }));
}

TEST_F(RibbonWindowTest, EditInADroppedPanelTakesTyping)
{
    frame->SetSize(360, 320);
    RibbonPanel* pages = sample.home->GetPanel(2);
    ASSERT_TRUE(PumpUntil([&] { return pages->IsCollapsed(); }));
    ClickAt(pages->GetCollapsedButton().GetRect());
    ASSERT_TRUE(PumpUntil([&] { return window->GetOpenPopup() != nullptr && window->GetOpenPopup()->IsShown(); }));
    wxTextCtrl* field = window->GetNativeEdit(*sample.page);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->GetParent(), window->GetOpenPopup());
    // While the panel is dropped, its elements have positions in the popup. The bar must go on
    // finding its button at the button's place, and must not mistake the page edit's popup
    // position for a place on the bar.
    RibbonCollapsedPanelButton& button = pages->GetCollapsedButton();
    EXPECT_EQ(sample.bar.HitTest(button.GetRect().Centre()).element, &button) << "the bar keeps the button";
    EXPECT_NE(sample.bar.HitTest(sample.page->GetRect().Centre()).element, sample.page)
        << "the bar does not show the popup's layout";
    TypeInto(field, "7");
    ASSERT_TRUE(PumpUntil([&] { return !target.commands.empty(); }));
    EXPECT_EQ(target.commands.back(), SampleCommandIds::kPage);
    EXPECT_EQ(sample.page->GetEditText(), L"7");

    ClickScreen(document->GetScreenRect().GetBottomRight() - wxPoint(20, 20));
    EXPECT_TRUE(PumpUntil([&] { return window->GetOpenPopup() == nullptr; }));
    EXPECT_EQ(window->GetNativeEdit(*sample.page), nullptr) << "the field goes with the popup";
}

TEST_F(RibbonWindowTest, SearchEditShowsItsSearchButtonImage)
{
    sample.bar.SetActiveCategory(sample.edit);
    Pump(50);
    // Asked for after the tab has been shown and events pumped, as a field exists just while its
    // edit is on display.
    wxTextCtrl* field = window->GetNativeEdit(*sample.find);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->GetHint(), "Find");
    const RibbonRect button = sample.find->GetSearchButtonRect();
    ASSERT_FALSE(button.IsEmpty());
    EXPECT_LT(field->GetRect().GetRight(), button.left) << "the field leaves the button free";

    const wxImage image = Grab();
    ASSERT_TRUE(image.IsOk());
    const RibbonPoint centre = button.Centre();
    // The colour expected at the icon's centre is the base colour with the top bit set in each
    // channel: a channel of 0x20, for instance, becomes 0xA0. The next check splits it into red,
    // green and blue.
    const std::uint32_t inner = test::SampleRibbon::kFindIconRgb | 0x808080u;
    EXPECT_EQ(wxColour(image.GetRed(centre.x, centre.y), image.GetGreen(centre.x, centre.y),
                       image.GetBlue(centre.x, centre.y)),
              wxColour((inner >> 16) & 0xFF, (inner >> 8) & 0xFF, inner & 0xFF));
}

TEST_F(RibbonWindowTest, GalleryPicksInPlaceAndFromItsPopup)
{
    RibbonPaletteButton* stamps = sample.stamps;
    ClickAt(stamps->GetIconRect(2));
    ASSERT_TRUE(PumpUntil([&] { return !target.commands.empty(); }));
    EXPECT_EQ(stamps->GetSelectedItem(), 2);

    // A strip 6 pixels wide at the gallery's right edge. ClickAt aims at its centre, 3 pixels in
    // from the edge, where the arrow opens the popup instead of picking an icon.
    const RibbonRect arrow{stamps->GetRect().right - 6, stamps->GetRect().top, stamps->GetRect().right,
                           stamps->GetRect().bottom};
    ClickAt(arrow);
    ASSERT_TRUE(PumpUntil([&] { return window->GetOpenPopup() != nullptr && window->GetOpenPopup()->IsShown(); }));
    auto* grid = static_cast<RibbonGridPopup*>(window->GetOpenPopup());
    // Cells count from 0 over the gallery's items, so cell 7 must come back as selected item 7.
    const RibbonRect cell = grid->CellRect(7);
    ClickScreen(grid->ClientToScreen(wxPoint(cell.Centre().x, cell.Centre().y)));
    ASSERT_TRUE(PumpUntil([&] { return target.commands.size() == 2; }));
    EXPECT_EQ(target.commands.back(), SampleCommandIds::kStamps);
    EXPECT_EQ(stamps->GetSelectedItem(), 7);
}

TEST_F(RibbonWindowTest, ContextMenuAddsAnElementToTheToolbar)
{
    RibbonElement* fitWidth = sample.bar.FindByID(33023);
    ASSERT_FALSE(sample.bar.GetQuickAccessToolbar().Contains(33023));
    // Armed before the right click, because the menu's own loop may keep the click's handling from
    // returning. Down moves to the first entry and Return chooses it.
    PressInNextMenu({WXK_DOWN, WXK_RETURN});
    const RibbonRect r = fitWidth->GetRect();
    wxUIActionSimulator sim;
    sim.MouseMove(window->ClientToScreen(wxPoint(r.Centre().x, r.Centre().y)));
    Pump(25);
    sim.MouseClick(wxMOUSE_BTN_RIGHT);
    EXPECT_TRUE(PumpUntil([&] { return sample.bar.GetQuickAccessToolbar().Contains(33023); }));
    EXPECT_EQ(sample.bar.GetQuickAccessToolbar().GetButtons().size(), 4u);
}

TEST_F(RibbonWindowTest, ARightClickOnAGalleryIconOffersTheGalleryForTheToolbar)
{
    RibbonPaletteButton* stamps = sample.stamps;
    // Opened by a call and not by a click, so the right click below is the first input the gallery
    // gets.
    window->OpenDropDown(*stamps, window->ScreenRect(stamps->GetRect()));
    ASSERT_TRUE(PumpUntil([&] { return window->GetOpenPopup() != nullptr && window->GetOpenPopup()->IsShown(); }));
    auto* grid = static_cast<RibbonGridPopup*>(window->GetOpenPopup());
    const RibbonRect cell = grid->CellRect(1);
    // Armed after the popup has opened, so the menu it waits for is the context menu of the cell.
    PressInNextMenu({WXK_DOWN, WXK_RETURN});
    wxUIActionSimulator sim;
    sim.MouseMove(grid->ClientToScreen(wxPoint(cell.Centre().x, cell.Centre().y)));
    Pump(25);
    sim.MouseClick(wxMOUSE_BTN_RIGHT);
    // The id asked for is that of the whole gallery, although the click was on one cell of it.
    EXPECT_TRUE(PumpUntil([&] { return sample.bar.GetQuickAccessToolbar().Contains(SampleCommandIds::kStamps); }));
}

// The zoom commands lie above the ids the toolkit's menus accept.
TEST_F(RibbonWindowTest, AnElementMenuRunsTheChosenSubItem)
{
    RibbonElement* zoom = sample.bar.FindByID(SampleCommandIds::kZoomTool);
    // Two Downs reach the second entry, the zoom button's child 1, whose command is 33014. The
    // keys must be armed before OpenDropDown, which may not return while the menu is open.
    PressInNextMenu({WXK_DOWN, WXK_DOWN, WXK_RETURN});
    window->OpenDropDown(*zoom, window->ScreenRect(zoom->GetRect()));
    ASSERT_TRUE(PumpUntil([&] { return !target.commands.empty(); }));
    EXPECT_EQ(target.commands, std::vector<std::uint32_t>{33014});
}

TEST_F(RibbonWindowTest, ColourGridPickReachesTheHandler)
{
    auto* colour = static_cast<RibbonColourButton*>(sample.bar.FindByID(21002));
    ClickAt(colour->GetRect());
    ASSERT_TRUE(PumpUntil([&] { return window->GetOpenPopup() != nullptr && window->GetOpenPopup()->IsShown(); }));
    auto* grid = static_cast<RibbonGridPopup*>(window->GetOpenPopup());
    // The cell's number is also the index into the button's list of colours, which the last check
    // relies on.
    const RibbonRect cell = grid->CellRect(3);
    ClickScreen(grid->ClientToScreen(wxPoint(cell.Centre().x, cell.Centre().y)));
    ASSERT_TRUE(PumpUntil([&] { return !target.commands.empty(); }));
    EXPECT_EQ(target.commands.back(), 21002u);
    EXPECT_EQ(colour->GetColour(), colour->GetColours()[3]);
}

TEST_F(RibbonWindowTest, HoverShowsTheRichToolTipWithADescriptionOnlyWhenExtended)
{
    RibbonElement* zoom = sample.bar.FindByID(SampleCommandIds::kZoomTool);
    // A point 8 pixels below the button's top edge, so the pointer is over its upper part.
    const wxPoint over = window->ClientToScreen(wxPoint(zoom->GetRect().Centre().x, zoom->GetRect().top + 8));
    wxUIActionSimulator().MouseMove(over);
    ASSERT_TRUE(PumpUntil([&] { return window->GetToolTip() != nullptr && window->GetToolTip()->IsShown(); }));
    EXPECT_EQ(window->GetToolTip()->GetTitle(), L"Zoom");
    EXPECT_EQ(window->GetToolTip()->GetDescription(), L"Zoom in or out of the page.");
    const int extendedHeight = window->GetToolTip()->GetSize().y;
    EXPECT_GT(extendedHeight, 30) << "title and description";

    // A static setting, shared by the ribbon windows of the whole process, so it has to be put
    // back before the test ends.
    RibbonBarWindow::SetExtendedToolTips(false);
    // The pointer leaves first, so the old tooltip closes and the next one is made under the new
    // setting.
    wxUIActionSimulator().MouseMove(document->GetScreenRect().GetPosition() + wxPoint(40, 40));
    ASSERT_TRUE(PumpUntil([&] { return window->GetToolTip() == nullptr; }));
    wxUIActionSimulator().MouseMove(over);
    // The outcome is kept and asserted after the setting is back. An assertion here would leave
    // the test on failure, with the short tooltips still on for the tests that follow.
    const bool shown = PumpUntil([&] { return window->GetToolTip() != nullptr && window->GetToolTip()->IsShown(); });
    RibbonBarWindow::SetExtendedToolTips(true);
    ASSERT_TRUE(shown);
    EXPECT_EQ(window->GetToolTip()->GetTitle(), L"Zoom");
    EXPECT_LT(window->GetToolTip()->GetSize().y, extendedHeight) << "the title alone";
}

TEST_F(RibbonWindowTest, CaptionAreaFollowsTheFrameTitleAndIcon)
{
    frame->SetTitle("Report.pdf");
    ASSERT_TRUE(PumpUntil([&] { return sample.bar.GetCaptionText() == L"Report.pdf"; }));
    wxImage green(16, 16);
    green.SetRGB(wxRect(0, 0, 16, 16), 0, 160, 0);
    wxIcon icon;
    icon.CopyFromBitmap(wxBitmap(green));
    frame->SetIcon(icon);
    ASSERT_TRUE(PumpUntil([&] { return !sample.bar.GetCaptionIcon().IsEmpty(); }));
    Pump(25);

    const wxImage image = Grab();
    ASSERT_TRUE(image.IsOk());
    const RibbonRect caption = sample.bar.GetCaptionRect();
    // The 16 pixel icon is centred in the caption and sits 1 pixel lower; 8 more reach its middle.
    // With a caption from 0 to 30 that is 7 + 1 + 8 = 16. Across, it is a margin of 6 and again 8.
    const int iconY = caption.top + (caption.Height() - 16) / 2 + 1 + 8;
    EXPECT_EQ(PixelAt(image, caption.left + 6 + 8, iconY), wxColour(0, 160, 0)) << "the frame's icon";
    const wxColour fill = WxRibbonCanvas::ToWx(RibbonVisualManager::Default().Roles().barFill);
    const RibbonRect text = sample.bar.GetCaptionTextRect();
    // Counts the pixels that differ from the bar's fill. The exact shapes depend on the font, so a
    // low limit of 20 is enough to tell a drawn title from an empty area.
    int inked = 0;
    for (int y = text.top; y < text.bottom; ++y)
        for (int x = text.left; x < text.right; ++x) inked += PixelAt(image, x, y) != fill;
    EXPECT_GT(inked, 20) << "the title is drawn";
}

TEST_F(RibbonWindowTest, APaintBeforeAnyIdleTimeDrawsTheStatesAndTitleOfThatMoment)
{
    RibbonElement* hand = sample.bar.FindByID(33092);
    ASSERT_FALSE(hand->IsChecked());
    // Changes what the target reports for this command, not the element itself, which should still
    // be unchecked until the ribbon asks again.
    target.checked.insert(33092);
    frame->SetTitle("First picture.pdf");
    // No events are pumped between the changes and this paint, so the paint itself has to bring in
    // the checked state and the title.
    ASSERT_TRUE(PaintBeforeIdle(window));
    EXPECT_TRUE(hand->IsChecked());
    EXPECT_EQ(sample.bar.GetCaptionText(), L"First picture.pdf");
}

TEST_F(RibbonWindowTest, AFieldLooksInItsFirstPictureAsItDoesLater)
{
    // The Edit tab's find field is made when the tab first shows.
    ClickAt(sample.edit->GetTabRect());
    wxTextCtrl* field = nullptr;
    // The field is assigned inside the condition, since it does not exist before the tab shows.
    // The wait ends when it exists and is on screen.
    ASSERT_TRUE(PumpUntil([&] { return (field = window->GetNativeEdit(*sample.find)) && field->IsShownOnScreen(); }));
    // A short pause for the first picture against a long one before the second. Whatever the field
    // changes late falls between the two.
    Pump(20);
    const wxRect place = field->GetScreenRect();
    const wxImage first = ScreenNow(place);
    Pump(400);
    const wxImage later = ScreenNow(place);
    ASSERT_TRUE(first.IsOk() && later.IsOk());
    // Compares the raw data, 3 bytes a pixel, so a difference in one pixel is enough to fail. The
    // sizes match because both pictures are of the same rectangle.
    EXPECT_EQ(std::memcmp(first.GetData(), later.GetData(), size_t(place.width) * place.height * 3), 0)
        << "the field changed its look after it was first shown";
}

using RibbonDocumentTabPainting = GuiTest;

TEST_F(RibbonDocumentTabPainting, ColourBarAndFrameOnAWxDevice)
{
    wxBitmap bitmap(120, 60, 24);
    wxMemoryDC dc(bitmap);
    // White on purpose: it differs from the red bar, so a red pixel was drawn by the tab.
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    RibbonDocumentTab tab;
    // The tab is 30 pixels high, so a sixth of it gives a colour bar of 5, more than the least of
    // 3. Rows 10 to 14 are red, and row 16 is already below the bar.
    tab.rect = {10, 10, 110, 40};
    tab.text = L"Report.pdf";
    tab.active = true;
    tab.colour = RibbonColour::Rgb(255, 0, 0);
    WxRibbonCanvas canvas(dc);
    const RibbonVisualManager& vm = RibbonVisualManager::Default();
    RibbonVisualManager::Default().OnDrawTab(canvas, tab);
    // The bitmap is released from the device before its pixels are read, as it should not be read
    // while still selected.
    dc.SelectObject(wxNullBitmap);
    const wxImage image = bitmap.ConvertToImage();
    EXPECT_EQ(PixelAt(image, 60, 11), *wxRED) << "the colour bar along the outer edge";
    EXPECT_EQ(PixelAt(image, 60, 14), *wxRED) << "at least 3 pixels, a sixth of the height";
    EXPECT_NE(PixelAt(image, 60, 16), *wxRED);
    EXPECT_EQ(PixelAt(image, 10, 25), WxRibbonCanvas::ToWx(vm.Globals().darkBorder)) << "the active tab's frame";
    EXPECT_EQ(PixelAt(image, 60, 40), WxRibbonCanvas::ToWx(vm.Globals().light)) << "joined to the documents";
}

// The framework's document tabs, drawn through the ribbon's theme, take the manager's look: the
// active tab its fill and frame, an inactive one the bar's colour where the toolkit drew its own.
TEST_F(RibbonDocumentTabPainting, TheThemeDrawsTheFrameworksTabsInTheManagersLook)
{
    RibbonVisualTheme theme;
    const RibbonVisualManager& vm = RibbonVisualManager::Default();
    for (const bool active : {true, false}) {
        wxBitmap bitmap(120, 60, 24);
        wxMemoryDC dc(bitmap);
        // A black ground differs from the fills expected below, so a tab that was left undrawn is
        // noticed.
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        // Position and size here, where the test above gives edges: both describe the same tab
        // from 10 to 110 across and from 10 to 40 down. A true result means the theme drew the tab
        // and the toolkit need not.
        EXPECT_TRUE(theme.DrawDocumentTab(dc, wxRect(10, 10, 100, 30), {L"Report.pdf", active, false}));
        dc.SelectObject(wxNullBitmap);
        const wxImage image = bitmap.ConvertToImage();
        // A point just inside the left edge, low in the tab, where the fill shows without the
        // frame.
        EXPECT_EQ(PixelAt(image, 14, 30), WxRibbonCanvas::ToWx(active ? vm.Globals().light : vm.Roles().barFill)) << active;
        if (active) EXPECT_EQ(PixelAt(image, 10, 25), WxRibbonCanvas::ToWx(vm.Globals().darkBorder));
    }
}

using RibbonImageConversion = GuiTest;

TEST_F(RibbonImageConversion, PixelsKeepTheirPlaceColourAndAlphaBothWays)
{
    // Three columns, two rows: a mix-up of rows and columns or of channels shows.
    const RibbonImage image{3, 2, {0xFF102030, 0x80405060, 0x00708090, 0x11A0B0C0, 0x22D0E0F0, 0xFF010203}};
    const wxImage wx = WxRibbonCanvas::ToWxImage(image);
    ASSERT_TRUE(wx.HasAlpha());
    // Pixels are stored row by row as alpha, red, green, blue. Column 1 of row 0 is the second
    // value, 0x80405060: alpha 0x80 and colour 40 50 60. Column 0 of row 1 is at index 1 * 3 + 0 =
    // 3, which is 0x11A0B0C0.
    EXPECT_EQ(PixelAt(wx, 1, 0), wxColour(0x40, 0x50, 0x60));
    EXPECT_EQ(wx.GetAlpha(1, 0), 0x80);
    EXPECT_EQ(PixelAt(wx, 0, 1), wxColour(0xA0, 0xB0, 0xC0));
    // The round trip includes 0x00708090, a fully transparent pixel, whose colour has to survive
    // although it cannot be seen.
    EXPECT_EQ(WxRibbonCanvas::FromWxImage(wx), image);

    // A new wxImage is black and has no alpha, so the pixel left untouched must come back as
    // opaque black, 0xFF000000.
    wxImage opaque(2, 1);
    opaque.SetRGB(1, 0, 1, 2, 3);
    EXPECT_EQ(WxRibbonCanvas::FromWxImage(opaque).pixels, (std::vector<std::uint32_t>{0xFF000000, 0xFF010203}))
        << "without alpha every pixel is opaque";
}

using RibbonWindowLifetime = GuiTest;

TEST_F(RibbonWindowLifetime, BarMayGoBeforeItsWindow)
{
    // As in a frame that holds the bar as a member: the member goes before the child window,
    // which must not touch the bar's memory after that.
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Ribbon");
    // The bytes belong to the test and not to the sample, so they can still be filled and read
    // after the sample has been destroyed. Placement new needs them aligned for the type.
    alignas(test::SampleRibbon) unsigned char storage[sizeof(test::SampleRibbon)];
    auto* sample = new (storage) test::SampleRibbon;
    // The frame owns the window, so no pointer is kept; deleting the frame deletes it.
    new RibbonBarWindow(frame, sample->bar);
    sample->~SampleRibbon();
    // Fills the dead object with a known pattern. A later write by the window shows up as a byte
    // that is no longer 0xA5.
    std::memset(storage, 0xA5, sizeof storage);
    // Deleted directly and not through Destroy, so the window's destructor has run by the time the
    // bytes are checked.
    delete frame;
    EXPECT_TRUE(std::all_of(std::begin(storage), std::end(storage), [](unsigned char byte) { return byte == 0xA5; }))
        << "the window wrote into the bar after the bar went";
}

TEST_F(RibbonWindowTest, ScreenshotShowsTheRibbon)
{
    sample.bar.ShowContextCategories(SampleCommandIds::kContext, true);
    Pump(25);
    RibbonElement* zoom = sample.bar.FindByID(SampleCommandIds::kZoomTool);
    // The pointer rests on the Zoom button, so the picture shows one element in its highlighted
    // state.
    wxUIActionSimulator().MouseMove(window->ClientToScreen(wxPoint(zoom->GetRect().Centre().x, zoom->GetRect().top + 10)));
    Pump(50);
    const wxImage image = Grab();
    ASSERT_TRUE(image.IsOk());
    // Kept in the build folder for people to look at; the checks below use the image in memory.
    ASSERT_TRUE(image.SaveFile(vxtest::BuildPath("ribbon-screenshot.png"), wxBITMAP_TYPE_PNG));

    // The File button is the accent colour; the hot button is highlighted.
    const RibbonRect file = sample.bar.GetMainButton()->GetRect();
    // The button's colour is read 3 pixels in from its corner, clear of the edge and away from its
    // label.
    const wxColour accent = WxRibbonCanvas::ToWx(RibbonVisualManager::Default().GetAccentColour());
    EXPECT_EQ(wxColour(image.GetRed(file.left + 3, file.top + 3), image.GetGreen(file.left + 3, file.top + 3),
                       image.GetBlue(file.left + 3, file.top + 3)),
              accent);
    const wxColour hot = WxRibbonCanvas::ToWx(RibbonVisualManager::Default().Roles().highlightFill);
    EXPECT_EQ(wxColour(image.GetRed(zoom->GetRect().left + 2, zoom->GetRect().top + 2),
                       image.GetGreen(zoom->GetRect().left + 2, zoom->GetRect().top + 2),
                       image.GetBlue(zoom->GetRect().left + 2, zoom->GetRect().top + 2)),
              hot);
}

}  // namespace
}  // namespace vx::ribbon
