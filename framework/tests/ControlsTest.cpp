/*
 * Drives the framework's controls and UI services in a live window: a test builds its widgets
 * under a shared frame, sends simulated pointer and key input or calls the service, then pumps
 * events until the result can be checked. Input, painting and timers arrive later through the
 * event loop, so their outcomes are awaited and not read straight after the call. The theme, log
 * sink, log target and assertion handler belong to the whole process, and a test that replaces one
 * puts it back or clears it before it ends.
 */
#include <algorithm>
#include <set>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/frame.h>
#include <wx/palette.h>
#include <wx/image.h>
#include <wx/anidecod.h>
#include <wx/imaggif.h>
#include <wx/mstream.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "ContrastCheck.h"
#include "GuiTest.h"
#include "VxGuard.h"
#include "model/MenuResource.h"
#include "model/ModuleStateScope.h"
#include "model/ResourceRegistry.h"
#include "ui/AnchorLayout.h"
#include "ui/AnimatedGifControl.h"
#include "ui/BusyCursor.h"
#include "ui/CaptionListBox.h"
#include "ui/ClipboardAccess.h"
#include "ui/ColourPickerButton.h"
#include "ui/FrameClock.h"
#include "ui/ImageResources.h"
#include "ui/ImageStrip.h"
#include "ui/LinkButton.h"
#include "ui/MainFrame.h"
#include "ui/MessageEvent.h"
#include "ui/PathTextCtrl.h"
#include "ui/RichToolTip.h"
#include "ui/TabControl.h"
#include "ui/TextContrast.h"
#include "ui/ToolkitLog.h"
#include "ui/VisualTheme.h"
#include "ui/WindowTimers.h"

using namespace vx::fw;

namespace {

// gtest builds a new fixture object for every test, so each test starts with its own empty frame.
// Controls parented to that frame need no delete of their own.
class ControlsTest : public GuiTest {
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "controls", wxPoint(30, 30), wxSize(600, 400));
        frame->Show();
        Pump();
    }
    void TearDown() override
    {
        // Destroying a top-level window only queues its deletion. The pump after it lets the
        // toolkit delete the frame and its children before the next test opens another.
        frame->Destroy();
        Pump();
    }
    // Takes a point in the window's client coordinates and turns it into screen coordinates, which
    // the simulator needs. The pump between move and press lets the window see the pointer arrive
    // before the button goes down.
    void Click(wxWindow* window, const wxPoint& point)
    {
        wxUIActionSimulator sim;
        sim.MouseMove(window->ClientToScreen(point));
        Pump();
        sim.MouseClick();
        Pump();
    }
    wxFrame* frame = nullptr;
};

TEST_F(ControlsTest, TabClicksAndKeysSelectPanelsAndSelectPanelLeavesTheTab)
{
    auto* tabs = new TabControl(frame);
    // Both panels cover the same place, so selecting a tab has to show one and hide the other.
    auto* first = new wxWindow(frame, wxID_ANY, wxPoint(0, 40), wxSize(100, 100));
    auto* second = new wxWindow(frame, wxID_ANY, wxPoint(0, 40), wxSize(100, 100));
    std::vector<int> heard;
    // Set before the tabs are added so that it also hears the first selection. That gives the
    // leading 0 in the expected 0, 1, 0; the click adds the 1 and the Left key the last 0.
    tabs->SetSelectionHandler([&](int index) { heard.push_back(index); });
    tabs->AddTab("General", first);
    tabs->AddTab("Security", second);
    tabs->SetSize(tabs->GetBestSize());
    Pump();
    EXPECT_TRUE(first->IsShown());
    EXPECT_FALSE(second->IsShown());

    Click(tabs, tabs->TabRect(1).GetPosition() + wxPoint(5, 5));
    EXPECT_EQ(tabs->Selection(), 1);
    EXPECT_TRUE(second->IsShown());
    // A simulated key goes to whatever has the focus, so this step builds on the click above
    // having left it in the tab control.
    wxUIActionSimulator().Char(WXK_LEFT);
    EXPECT_TRUE(PumpUntil([&] { return tabs->Selection() == 0; }));
    EXPECT_EQ(heard, (std::vector<int>{0, 1, 0}));

    // The selected tab and the visible panel are separate states: the second panel appears while
    // tab 0 stays selected.
    tabs->SelectPanel(1);
    EXPECT_EQ(tabs->Selection(), 0);
    EXPECT_TRUE(second->IsShown());
    EXPECT_FALSE(first->IsShown());
}

// Overrides the list's two hooks to keep the row number each was called with. A click that must
// not count is then seen as an empty vector.
class RecordingList : public CaptionListBox {
public:
    using CaptionListBox::CaptionListBox;
    std::vector<int> clicks, returns;

protected:
    void OnClickItem(int index) override { clicks.push_back(index); }
    void OnReturnKey(int index) override { returns.push_back(index); }
};

TEST_F(ControlsTest, CaptionRowsCannotBeChosen)
{
    auto* list = new RecordingList(frame);
    list->SetSize(0, 0, 300, 300);
    list->AddCaption(L"Today");
    const int a = list->AddItem(L"a.pdf", L"/home/user/a.pdf");
    list->AddSeparator();
    const int b = list->AddItem(L"b.pdf");
    Pump();
    // Rows are addressed by the numbers the list hands out, and captions are numbered too: row 0
    // is the "Today" caption. The offset moves the point from the row's corner to inside it.
    auto rowPoint = [&](int row) { return list->GetItemRect(row).GetPosition() + wxPoint(20, 3); };
    Click(list, rowPoint(0));
    EXPECT_TRUE(list->clicks.empty());
    // Besides checking the click, this puts the selection on b, from which the Up key below starts
    // on its way to a.
    Click(list, rowPoint(b));
    EXPECT_EQ(list->clicks, std::vector<int>{b});
    wxUIActionSimulator sim;
    sim.Char(WXK_UP);  // skips the separator
    sim.Char(WXK_RETURN);
    EXPECT_TRUE(PumpUntil([&] { return !list->returns.empty(); }));
    EXPECT_EQ(list->returns, std::vector<int>{a});
}

// Notes which list items it was asked to fill.
class ListFillTheme : public VisualTheme {
public:
    // The list of rectangles is shared because the theme itself is handed over to VisualTheme; the
    // test keeps its own share to read what was painted.
    explicit ListFillTheme(std::shared_ptr<std::vector<wxRect>> selectedFills) : m_fills(std::move(selectedFills)) {}
    std::optional<wxColour> FillListItem(wxDC& dc, const wxRect& rect, bool highlighted, bool selected) override
    {
        if (selected) m_fills->push_back(rect);
        // The base class still does the filling and its colour is passed on, so recording changes
        // nothing in how the list is drawn.
        return VisualTheme::FillListItem(dc, rect, highlighted, selected);
    }

private:
    std::shared_ptr<std::vector<wxRect>> m_fills;
};

TEST_F(ControlsTest, TheThemeFillsTheSelectedListItem)
{
    auto fills = std::make_shared<std::vector<wxRect>>();
    VisualTheme::SetCurrent(std::make_unique<ListFillTheme>(fills));
    auto* list = new CaptionListBox(frame);
    list->SetSize(0, 0, 300, 300);
    list->AddCaption(L"Today");
    const int item = list->AddItem(L"a.pdf");
    list->SetSelection(item);
    list->Refresh();
    // Refresh only marks the list for painting. The theme is called when the paint event comes, so
    // the test waits for the first recorded rectangle.
    EXPECT_TRUE(PumpUntil([&] { return !fills->empty(); }));
    EXPECT_EQ(fills->front().y, list->GetItemRect(item).y);
    // Takes the recording theme off again, as the current theme would otherwise outlast this test.
    VisualTheme::SetCurrent(nullptr);
}

// Begin and End are counted. Two Begins and one End leave 1, still busy; the next End gives 0. The
// stray End must stay at 0: at -1, the following Begin would only climb back to 0 and show no busy
// cursor.
TEST_F(ControlsTest, TheBusyCursorStaysUntilTheLastEndAndIgnoresAStrayEnd)
{
    BusyCursor::Begin();
    BusyCursor::Begin();
    BusyCursor::End();
    EXPECT_TRUE(wxIsBusy());
    BusyCursor::End();
    EXPECT_FALSE(wxIsBusy());
    BusyCursor::End();
    EXPECT_EQ(BusyCursor::Count(), 0);
    BusyCursor::Begin();
    EXPECT_TRUE(wxIsBusy());
    BusyCursor::End();
    EXPECT_FALSE(wxIsBusy());
}

// Three 8 x 8 frames without delays: red, then green with its right half transparent, then blue.
std::vector<std::uint8_t> ThreeFrameGif()
{
    // Read the arrays by column: entries 0 to 2 are red, green and blue, and entry 3 is the
    // magenta (255, 0, 255) that serves as the transparent colour of the green frame.
    const unsigned char red[] = {255, 0, 0, 255}, green[] = {0, 255, 0, 0}, blue[] = {0, 0, 255, 255};
    const wxPalette palette(4, red, green, blue);
    wxImageArray frames;
    for (const wxColour& colour : {*wxRED, *wxGREEN, *wxBLUE}) {
        wxImage frame(8, 8);
        frame.SetRGB(wxRect(0, 0, 8, 8), colour.Red(), colour.Green(), colour.Blue());
        if (colour == *wxGREEN) {
            // Columns 4 to 7 get the mask colour, which leaves green only in columns 0 to 3.
            frame.SetRGB(wxRect(4, 0, 4, 8), 255, 0, 255);
            frame.SetMaskColour(255, 0, 255);
        }
        // GIF pixels are palette indices, so every frame carries a palette that holds all the
        // colours it uses.
        frame.SetPalette(palette);
        frames.Add(frame);
    }
    wxMemoryOutputStream out;
    std::vector<std::uint8_t> bytes;
    // An empty vector means that encoding failed; the caller checks for it before loading
    // anything.
    if (!wxGIFHandler().SaveAnimation(frames, &out, false, 0)) return bytes;
    bytes.resize(out.GetSize());
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

// A clock the test moves on: it keeps each delay asked for and calls back only when stepped.
class SteppedClock : public FrameClock {
public:
    // Holds a single callback, a new Start replacing the one before, while the delays of all
    // Starts pile up for the test to compare.
    void Start(int milliseconds, std::function<void()> due) override
    {
        delays.push_back(milliseconds);
        m_due = std::move(due);
    }
    void Stop() override { m_due = nullptr; }
    void Step()
    {
        // Stops here when no callback is held, since calling an empty std::function throws.
        ASSERT_TRUE(m_due) << "no frame is waiting";
        // The callback is taken out before it runs, because it may call Start for the next frame.
        // Cleared afterwards, that newly stored callback would be lost and the animation would
        // stop.
        std::exchange(m_due, nullptr)();
    }

    std::vector<int> delays;

private:
    std::function<void()> m_due;
};

TEST_F(ControlsTest, AnimatedGifComposesItsFramesAndPlaysThemInTurn)
{
    const std::vector<std::uint8_t> gif = ThreeFrameGif();
    ASSERT_FALSE(gif.empty());
    ResourceModule module(L"GifTest");
    module.AddData(ResourceKind::Gif, 5, gif);
    auto* animation = new AnimatedGifControl(frame);
    auto clock = std::make_unique<SteppedClock>();
    // The control takes ownership of the clock, so the test keeps a reference for stepping it. It
    // is valid for as long as the control keeps this clock.
    SteppedClock& steps = *clock;
    animation->SetClock(std::move(clock));
    // The module holds only number 5, so asking for 6 shows that a missing resource is reported by
    // the return value.
    EXPECT_FALSE(animation->Load(6, &module));
    ASSERT_TRUE(animation->Load(5, &module));

    const GifAnimation& frames = animation->Animation();
    ASSERT_EQ(frames.Count(), 3);
    EXPECT_EQ(frames.Size(), wxSize(8, 8));
    EXPECT_EQ(animation->GetBestSize(), wxSize(8, 8));
    EXPECT_EQ(frames.At(0).milliseconds, GifAnimation::ShortestDelay);  // a delay of 0
    // Frames are stored already composed. Column 1 is in the green half of the second frame;
    // column 6 is in its transparent half, where the red of the first frame has to remain.
    const wxImage& second = frames.At(1).image;
    EXPECT_EQ(wxColour(second.GetRed(1, 1), second.GetGreen(1, 1), second.GetBlue(1, 1)), *wxGREEN);
    EXPECT_EQ(wxColour(second.GetRed(6, 1), second.GetGreen(6, 1), second.GetBlue(6, 1)).GetAsString(wxC2S_HTML_SYNTAX), "#FF0000");  // shows through

    std::vector<int> shown{animation->CurrentFrame()};
    for (int step = 0; step < 3; ++step) {
        steps.Step();
        shown.push_back(animation->CurrentFrame());
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 0}));
    // Four delays for three steps: loading starts the clock once for frame 0, and each step starts
    // it again for the frame it has just shown, including the return to frame 0.
    EXPECT_EQ(steps.delays, std::vector<int>(4, GifAnimation::ShortestDelay)) << "each frame stays for its delay";
}

TEST_F(ControlsTest, ColourPickerChoosesNoColourOrAPaletteCell)
{
    auto* picker = new ColourPickerButton(frame);
    // The null colour is what this button stands for, so choosing it sends a change event whose
    // colour is not Ok. Handlers have to expect that.
    picker->SetAutomaticButton("No Color", wxNullColour);
    picker->SetOtherButton("More Colors...");
    std::vector<wxColour> heard;
    picker->Bind(wxEVT_COLOURPICKER_CHANGED, [&](wxColourPickerEvent& e) { heard.push_back(e.GetColour()); });
    Pump();

    ColourPalettePopup* popup = picker->OpenPalette();
    Pump();
    EXPECT_TRUE(popup->OtherButton());
    Click(popup->AutomaticButton(), wxPoint(10, 8));
    ASSERT_TRUE(PumpUntil([&] { return heard.size() == 1; }));
    EXPECT_FALSE(heard[0].IsOk());
    EXPECT_FALSE(picker->Colour().IsOk());

    popup = picker->OpenPalette();
    Pump();
    // Cells are numbered like the entries of Palette(), which is why the result is compared with
    // entry 16.
    Click(popup->Cell(16), wxPoint(8, 8));
    ASSERT_TRUE(PumpUntil([&] { return heard.size() == 2; }));
    EXPECT_EQ(picker->Colour(), ColourPalettePopup::Palette()[16]);
    // The popup is still read after the choice, so choosing a cell must hide it and not delete it
    // on the spot.
    EXPECT_FALSE(popup->IsShown());
}

TEST_F(ControlsTest, RichToolTipShowsWhileThePointerRestsOnItsToolAndOnlyWithATitle)
{
    auto* tool = new wxWindow(frame, wxID_ANY, wxPoint(20, 200), wxSize(80, 40));
    auto* tip = new RichToolTip(tool);
    tip->SetContent("Fit Width", "Zooms the page so that its width fills the window.");
    auto* untitled = new RichToolTip(new wxWindow(frame, wxID_ANY, wxPoint(200, 200), wxSize(80, 40)));
    untitled->SetContent("", "A description alone is no tooltip.");
    Pump();

    wxUIActionSimulator sim;
    sim.MouseMove(tool->GetScreenRect().GetPosition() + wxPoint(40, 20));
    ASSERT_TRUE(PumpUntil([&] { return tip->IsShown(); }));
    // This point is inside the frame but above both tools, which start 200 pixels down, so the
    // pointer rests on neither of them.
    sim.MouseMove(frame->GetScreenRect().GetPosition() + wxPoint(400, 60));
    EXPECT_TRUE(PumpUntil([&] { return !tip->IsShown(); }));

    // Asks for the tooltip directly, without hovering, so that the empty title is the only thing
    // left to keep it hidden.
    untitled->ShowUnderPointer();
    EXPECT_FALSE(untitled->IsShown());
}

TEST_F(ControlsTest, AnchoredChildrenFollowTheContainer)
{
    using A = AnchorLayout::Anchor;
    // An anchor gives the percentages of the container's growth added to x, y, width and height.
    // In the second case a growth of 100 by 40 with 50, 50, 50, 100 turns 10, 10, 50, 20 into 60,
    // 30, 100, 60. In the third, a width of 50 - 100 is held at 0 and does not go negative.
    EXPECT_EQ(AnchorLayout::Place({10, 10, 50, 20}, {100, 40}, A{100, 0, 0, 0}), wxRect(110, 10, 50, 20));
    EXPECT_EQ(AnchorLayout::Place({10, 10, 50, 20}, {100, 40}, A{50, 50, 50, 100}), wxRect(60, 30, 100, 60));
    EXPECT_EQ(AnchorLayout::Place({10, 10, 50, 20}, {-100, 0}, A{0, 0, 100, 0}), wxRect(10, 10, 0, 20));

    auto* panel = new wxWindow(frame, wxID_ANY, wxPoint(0, 0), wxSize(200, 100));
    auto* button = new wxWindow(panel, wxID_ANY, wxPoint(150, 70), wxSize(40, 20));
    AnchorLayout layout(panel);
    // Added while the panel still has its first size, from which growth is measured. Going from
    // 200 x 100 to 300 x 160 moves the button by 100 and 60, from (150, 70) to (250, 130).
    layout.Add(button, A{100, 100, 0, 0});
    panel->SetSize(300, 160);
    Pump();
    EXPECT_EQ(button->GetRect(), wxRect(250, 130, 40, 20));
}

TEST_F(ControlsTest, ResourcesGiveMenusImageStripsAndCursors)
{
    // Makes this module the current one for as long as the scope lives; the lookups below name
    // only a resource number and no module.
    ModuleStateScope scope(ResourceRegistry::Find(L"FrameworkTest"));
    std::span<const std::uint8_t> bytes = ModuleState::Data(ResourceKind::Menu, 132);
    // The view covers the resource's bytes in place and carries their length, so the data needs no
    // terminating zero.
    MenuModel menu = MenuResource::Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    ASSERT_EQ(menu.Count(), 4);
    EXPECT_EQ(menu.At(0).text, L"&Close");
    EXPECT_EQ(menu.At(2).submenu->Count(), 2);
    EXPECT_EQ(menu.At(3).id, 32843);

    ImageStrip strip(ImageResources::Bitmap(730), 2);
    ASSERT_EQ(strip.Count(), 2);
    wxImage blue = strip.Cell(1).ConvertToImage();
    EXPECT_EQ(blue.GetRed(0, 0), 0);
    EXPECT_EQ(blue.GetBlue(1, 1), 255);
    // Cells count from 0, so 2 is just past the end. Like the unknown bitmap number below, it
    // yields an invalid bitmap and no failure.
    EXPECT_FALSE(strip.Cell(2).IsOk());
    EXPECT_FALSE(ImageResources::Bitmap(999).IsOk());
    EXPECT_TRUE(ImageResources::Cursor(32649).IsOk());
    EXPECT_TRUE(ImageResources::Cursor(212).IsOk());  // missing program cursor: the arrow
}

TEST_F(ControlsTest, ClipboardKeepsTextRtfAndBitmapSideBySide)
{
    ClipboardContent content;
    content.text = L"Zeile 1\nZeile 2 \u00e9";
    content.rtf = "{\\rtf1\\ansi\\ansicpg1252 Zeile}";
    ASSERT_TRUE(ClipboardAccess::Put(content));
    ClipboardContent back = ClipboardAccess::Get();
    EXPECT_EQ(back.text, content.text);
    EXPECT_EQ(back.rtf, content.rtf);
    EXPECT_TRUE(ClipboardAccess::HasRtf());

    // A Put replaces the whole clipboard: with only a bitmap given, the RTF of the first Put must
    // be gone.
    ASSERT_TRUE(ClipboardAccess::Put({std::nullopt, std::nullopt, wxBitmap(8, 4)}));
    EXPECT_TRUE(ClipboardAccess::HasBitmap());
    EXPECT_FALSE(ClipboardAccess::HasRtf());
    EXPECT_EQ(ClipboardAccess::Get().bitmap->GetWidth(), 8);
}

// What a reader of the legacy STRING target gets: Latin-1, a "?" for each character it lacks.
TEST_F(ControlsTest, ClipboardTextGivesTheStringTargetLatin1)
{
    ClipboardContent content;
    content.text = L"caf\u00e9 \u65e5\u672c";
    ASSERT_TRUE(ClipboardAccess::Put(content));
    // A custom data object hands over the raw bytes of the format, where a text object would
    // convert them and hide the encoding under test.
    wxCustomDataObject legacy{wxDataFormat(wxDF_TEXT)};
    {
        ASSERT_TRUE(wxTheClipboard->Open());
        EXPECT_TRUE(wxTheClipboard->GetData(legacy));
        // The clipboard has to be closed again before ClipboardAccess reads it further down.
        wxTheClipboard->Close();
    }
    // The e with acute is the single byte E9 in Latin-1, and the two Japanese characters become
    // one "?" each: seven bytes in all, compared by length.
    EXPECT_EQ(std::string(static_cast<const char*>(legacy.GetData()), legacy.GetSize()), "caf\xe9 ??");
    EXPECT_EQ(ClipboardAccess::Get().text, content.text) << "the Unicode text stays whole";
}

// A byte of a name that is not UTF-8 shows as one mark; the text left as shown, alone or with more
// typed after it, gives the name's own bytes back.
TEST_F(ControlsTest, APathFieldShowsOneMarkAndGivesTheNamesOwnBytesBack)
{
    auto* field = new PathTextCtrl(frame, wxID_ANY, wxDefaultSize);
    // A lone surrogate is no character, so it can carry the odd byte through a wide string. The
    // slash after it also ends the hex escape, which would swallow a following hex digit.
    field->SetPath(L"/d/caf\xDCE9/");
    EXPECT_EQ(field->GetValue().ToStdWstring(), L"/d/caf\uFFFD/");
    EXPECT_EQ(field->Path(), L"/d/caf\xDCE9/");
    field->AppendText(L"note.pdf");
    EXPECT_EQ(field->Path(), L"/d/caf\xDCE9/note.pdf");
    // ChangeValue sends no text event, so Path has to go by the field's present text. Without the
    // mark in it, nothing of the earlier name may come back.
    field->ChangeValue(L"/d/other.pdf");
    EXPECT_EQ(field->Path(), L"/d/other.pdf");
}

TEST_F(ControlsTest, RegisteredMessagesAndTimersReachTheirHandlers)
{
    // Registering a name again returns the same event type, so sender and receiver can each
    // register it without sharing a constant.
    const wxEventType closing = MessageEvent::Register("PaneCloseButtonPressed");
    EXPECT_EQ(closing, MessageEvent::Register("PaneCloseButtonPressed"));
    EXPECT_NE(closing, MessageEvent::Register("BeforeMainMenu"));
    std::vector<std::intptr_t> seen;
    frame->Bind(MessageEvent::Tag(closing), [&](MessageEvent& e) {
        seen.push_back(e.LParam());
        e.SetResult(static_cast<std::intptr_t>(e.WParam()) * 2);
    });
    // Send runs the handler before it returns and passes back the result set there, 21 * 2 = 42.
    // Post only queues its event, so the second entry in seen appears during the pump.
    EXPECT_EQ(MessageEvent::Send(frame, closing, 21, 5), 42);
    MessageEvent::Post(frame, closing, 0, 6);
    EXPECT_TRUE(PumpUntil([&] { return seen.size() == 2; }));

    std::vector<std::uintptr_t> fired;
    // The callback refers to the object being constructed, which works because it first runs from
    // the event loop, after construction. Killing a timer inside its own callback must leave the
    // other one running.
    WindowTimers timers([&](std::uintptr_t id) {
        fired.push_back(id);
        timers.Kill(id);  // killed from its own callback
    });
    timers.Set(7, 10);
    timers.Set(8, 10);
    EXPECT_TRUE(PumpUntil([&] { return fired.size() == 2; }));
    EXPECT_FALSE(timers.IsRunning(7));
    // Killing a timer that is already gone reports false and does nothing else.
    EXPECT_FALSE(timers.Kill(7));
}

TEST_F(ControlsTest, LinksOpenOnlyWebAndMailAddresses)
{
    // The upper-case HTTPS shows that the scheme is matched without regard to case. In the list
    // below, "http:/x" shows that a web address needs both slashes.
    for (const wchar_t* url : {L"http://a.example", L"HTTPS://a.example/x", L"mailto:a@b.example"})
        EXPECT_TRUE(LinkButton::IsOpenableUrl(url)) << url;
    for (const wchar_t* url : {L"file:///etc/passwd", L"javascript:alert(1)", L"ftp://x", L"", L"http:/x"})
        EXPECT_FALSE(LinkButton::IsOpenableUrl(url)) << url;
}

TEST_F(ControlsTest, EscapeInAnyWindowEndsFullScreenAndRestoresTheShortcuts)
{
    MainFrame* main = new MainFrame(L"Velox", wxSize(400, 300));
    main->Show();
    main->Accelerators().Table(MainFrame::FullScreenTable).Add({Accelerator::VirtualKey, 0x7A, 32843});
    // Going full screen also switches the active shortcut table, and leaving it must bring the
    // default table back.
    main->SetFullScreen(true);
    Pump();
    EXPECT_EQ(main->Accelerators().ActiveName(), MainFrame::FullScreenTable);
    auto* other = new wxTextCtrl(frame, wxID_ANY, "", wxPoint(10, 10), wxSize(200, 30));
    frame->Raise();
    Pump();
    PointAt(other);  // keys go to a window of another frame
    other->SetFocus();
    wxUIActionSimulator().Char(WXK_ESCAPE);
    EXPECT_TRUE(PumpUntil([&] { return !main->IsFullScreen(); }));
    EXPECT_EQ(main->Accelerators().ActiveName(), AcceleratorManager::DefaultTable);
    // This main frame is not a child of the fixture's frame, so the test closes it itself; true
    // means the close cannot be vetoed.
    main->Close(true);
    Pump();
}

// Global so that the sinks, lambdas without captures, can append to it. It keeps its text between
// tests, so it is cleared before a check that earlier text could satisfy.
std::string g_guardLog;

TEST_F(ControlsTest, AnExceptionFromAHandlerIsLoggedAndNeverReachesTheToolkit)
{
    vx::ExceptionLogSink() = [](const char* text) { g_guardLog += text; };
    auto* button = new wxButton(frame, wxID_ANY, "throw");
    button->Bind(wxEVT_BUTTON, [](wxCommandEvent&) { CVxException::Throw(0x40000003); });
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    // The event goes straight to the button, with no pointer involved, through the call that
    // passes a handler's exception on to the application's exception handling.
    button->HandleWindowEvent(click);
    EXPECT_NE(g_guardLog.find("Exception handled: 0x40000003"), std::string::npos);

    g_guardLog.clear();
    MainFrame* main = new MainFrame(L"Velox");
    // Throws a standard exception this time, not the framework's own type. The command still
    // counts as executed, and the log names the place that caught it.
    main->Commands().On(900, [](const CommandEvent&) { throw std::runtime_error("handler"); });
    EXPECT_TRUE(main->ExecuteCommand({900}));
    EXPECT_NE(g_guardLog.find("File: framework\\MainFrame"), std::string::npos);
    vx::ExceptionLogSink() = nullptr;
    main->Close(true);
    Pump();
}

TEST_F(ControlsTest, TheProgramsToolkitLogWritesAssertionsAndWarningsToTheExceptionLogAndDropsDebugLines)
{
    wxLog* const testTarget = wxLog::GetActiveTarget();
    const wxLogLevel testLevel = wxLog::GetLogLevel();
    // The toolkit has no getter for the assertion handler; setting one returns the one before. So
    // it is swapped out to learn it and put back at once.
    const wxAssertHandler_t testHandler = wxSetAssertHandler(nullptr);
    wxSetAssertHandler(testHandler);
    g_guardLog.clear();
    vx::ExceptionLogSink() = [](const char* text) { g_guardLog += text; };
    // Detaches the test run's log target without deleting it; testTarget keeps the pointer for the
    // way back.
    wxLog::SetActiveTarget(nullptr);
    ToolkitLog::Install();

    wxFAIL_MSG("no such item");
    wxLogDebug("lost focus even though it didn't have it");
    wxLogWarning("the theme has no such icon");
    // Log targets may hold messages back, so they are flushed out while the sink is still set.
    wxLog::FlushActive();

    // SetActiveTarget returns the target it replaces and leaves it to the caller, so the installed
    // one is deleted here as the test run's own returns.
    delete wxLog::SetActiveTarget(testTarget);
    wxLog::SetLogLevel(testLevel);
    wxSetAssertHandler(testHandler);
    vx::ExceptionLogSink() = nullptr;
    EXPECT_NE(g_guardLog.find("Assertion failed: \"Assert failure\": no such item\nFile: "), std::string::npos) << g_guardLog;
    EXPECT_NE(g_guardLog.find("Toolkit warning: the theme has no such icon"), std::string::npos) << g_guardLog;
    EXPECT_EQ(g_guardLog.find("lost focus"), std::string::npos) << g_guardLog;
}

// A face the program gives a window, light, dark or the look's accent, carries texts that read on
// it whatever the theme: its labels (in a panel too, or made later), check box, link and field. A colour of the look that reads there stays.
TEST_F(ControlsTest, TextsReadOnTheFaceTheProgramGivesAWindow)
{
    const wxColour lookTitle(208, 69, 37);
    for (const wxColour& face : {wxColour(255, 255, 255), wxColour(40, 40, 40), wxColour(240, 71, 28)}) {
        SCOPED_TRACE(face.GetAsString(wxC2S_HTML_SYNTAX).ToStdString());
        auto* page = new wxPanel(frame, wxID_ANY, wxPoint(0, 0), frame->GetClientSize());
        // The label sits one panel deeper, so setting the page's background has to reach further
        // than its direct children.
        new wxStaticText(new wxPanel(page, wxID_ANY, wxPoint(0, 0)), wxID_ANY, "in a panel");
        new wxCheckBox(page, wxID_ANY, "check", wxPoint(0, 40));
        auto* title = new wxStaticText(page, wxID_ANY, "title", wxPoint(0, 70));
        title->SetForegroundColour(lookTitle);
        auto* field = new wxTextCtrl(page, wxID_ANY, "typed", wxPoint(0, 130), wxSize(200, -1), wxBORDER_NONE);
        TextContrast::SetBackground(*page, face);
        TextContrast::SetBackground(*field, face);
        // Created after the background was set, this label and the link below must still get
        // readable colours.
        new wxStaticText(page, wxID_ANY, "made later", wxPoint(0, 170));
        (new LinkButton(page, wxID_ANY, "link made later", wxString()))->Move(0, 200);
        // Faults are joined into one string so that a failure lists all of them for this face.
        std::string faults;
        for (const std::string& fault : vxtest::ContrastFaults(*page)) faults += "\n  " + fault;
        EXPECT_EQ(faults, "");
        // The title keeps its own colour only where that reads on the face; on the other faces it
        // may be replaced, and ContrastFaults above judges the result.
        if (TextContrast::Ratio(face, lookTitle) >= TextContrast::kReadable)
            EXPECT_EQ(title->GetForegroundColour(), lookTitle);
        // The next face starts from a new page, with no colours left over from this one.
        page->Destroy();
    }
}

// A field's prompt on a face shows fainter than its text where the text has room to spare, and
// reads all the same: as plain text where the text did, else as the text itself does.
TEST_F(ControlsTest, APromptShowsFainterThanTheTextYetReads)
{
    const wxColour accent(240, 71, 28), tint(252, 227, 220);
    // The cases cover dark on light, light on dark and accent colours both ways. The last,
    // near-white on white, is a text that cannot be read as given.
    const struct {
        wxColour face, text;
    } cases[] = {{*wxWHITE, *wxBLACK}, {wxColour(40, 40, 40), wxColour(238, 238, 236)}, {accent, tint},
                 {tint, accent}, {accent, *wxWHITE}, {*wxWHITE, wxColour(250, 250, 250)}};
    for (const auto& [face, text] : cases) {
        SCOPED_TRACE((face.GetAsString(wxC2S_HTML_SYNTAX) + " " + text.GetAsString(wxC2S_HTML_SYNTAX)).ToStdString());
        // Measures the text as For adjusts it to the face, not as passed in, so the prompt is
        // compared with what the field really shows.
        const double shown = TextContrast::Ratio(face, TextContrast::For(face, text));
        const double prompt = TextContrast::Ratio(face, TextContrast::Faded(face, text));
        // With the text at 12, the prompt may fall to 4.5 but no lower. With the text at 4, the
        // two limits meet and the prompt must have exactly 4.
        EXPECT_GE(prompt, std::min(shown, 4.5));
        EXPECT_LE(prompt, shown);
        // At 5 or below there is too little room above 4.5 to ask for a visible step, so the
        // difference is required only beyond that.
        if (shown > 5) EXPECT_LT(prompt, shown - 0.5) << "fainter than the text";
    }
}

}  // namespace
