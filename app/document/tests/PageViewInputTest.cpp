// The page view's input over real documents in the main window, driven by real pointer and key
// events: registered procedures before the active tool, the usage log only for what reached a
// tool, and the keys that move through a document and its view history.
#include <wx/app.h>
#include <wx/scrolbar.h>
#include <wx/uiaction.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "document/CVxAVPageViewCommands.h"
#include "document/CVxAVPageViewHistory.h"
#include "document/CVxAVPageViewInput.h"
#include "document/CVxAVPageViewScrollBar.h"
#include "DocumentTest.h"
#include "RaisedCoreCode.h"
#include "VxErrors.h"
#include "host/HostApplication.h"
#include "VxTableCells.h"
#include "tables/CoreTable.h"
#include "tables/PDModelTable.h"
#include "tables/ZevaDoriEntries.h"
#include "ui/MessageEvent.h"
#include "ProgramCommandIds.h"

namespace {

using View = CVxAVPageView;
using Input = CVxAVPageViewInput;

constexpr int kLogSlot = vx::SlotOfEntry(kZevaDoriSlotIndex, "AVAppLogUsageAction_Internal");

// What reached the procedures, the tools and the usage log, in order.
std::vector<std::string> gEvents;

void RecordUsage(const char* action, ASInt32 value)
{
    gEvents.push_back("log " + std::string(action) + " " + std::to_string(value));
}

// A click procedure named by its client data ("a!" reports the click handled).
ASBool RecordClick(AVPageView, ASInt32, ASInt32, ASInt16, ASInt16 clickCount, void* clientData)
{
    const std::string name = static_cast<const char*>(clientData);
    gEvents.push_back("proc " + name + " " + std::to_string(clickCount));
    return name.back() == '!';
}

ASBool RecordKey(AVPageView, ASUns16 key, ASInt16, void* clientData)
{
    gEvents.push_back("key " + std::to_string(key));
    return *static_cast<bool*>(clientData);
}

Atom TypeOf(AVTool tool);

ASBool ToolClick(AVTool tool, AVPageView, ASInt32, ASInt32, ASInt16, ASInt16 clickCount)
{
    gEvents.push_back(std::string("tool ") + VX_ENTRY(gCoreHFT, Core_AtomToString)(TypeOf(tool)) + " " +
                      std::to_string(clickCount));
    return 1;
}

// A tool whose type is its name, after the record.
struct FakeTool {
    AVToolRecord record;
    const char* name;
};

Atom TypeOf(AVTool tool)
{
    return VX_ENTRY(gCoreHFT, Core_AtomFromString)(reinterpret_cast<FakeTool*>(tool)->name);
}

FakeTool MakeTool(const char* name)
{
    FakeTool tool{{}, name};
    tool.record.GetType = &TypeOf;
    tool.record.DoClick = &ToolClick;
    return tool;
}

// The drag a click with the "Drag" tool runs, with the click's device point.
std::function<void(AVPageView, ASInt32, ASInt32)> gDrag;

ASBool DragClick(AVTool, AVPageView pageView, ASInt32 x, ASInt32 y, ASInt16, ASInt16)
{
    gDrag(pageView, x, y);
    return 1;
}

// A plug-in's own snapping rule in place of the grid's: page points fall to multiples of 36 points.
void SnapToHalfInches(AVPageView, ASDoublePoint* point, ASInt16)
{
    point->h = std::floor(point->h / 36) * 36;
    point->v = std::floor(point->v / 36) * 36;
}

// A drag callback that ends the drag the first time it is asked.
ASInt32 EndAtOnce(AVPageView, ASInt16, const AVDevRect*, const AVDevRect*, ASInt32, ASInt32, void*)
{
    return 0;
}

// What an aspect-keeping drag's callback was given, with the view's pixel on the left edge of
// the current rectangle and the one the view showed there before the drag.
struct ExStep {
    AVDevRect start, current;
    std::uint32_t shown, before;
};
std::vector<ExStep> gExSteps;
std::vector<std::uint32_t> gPicture;
int gPictureWidth = 0;

ASInt32 RecordExStep(AVPageView pageView, ASInt16, const AVDevRect* start, const AVDevRect* current, ASInt32,
                     ASInt32, void*)
{
    const int x = current->left, y = (current->top + current->bottom) / 2;
    const std::uint32_t shown = CVxAVPageView::FromHandle(pageView)->PixelAt(x, y) & 0xFFFFFF;
    gExSteps.push_back({*start, *current, shown, gPicture[static_cast<size_t>(y * gPictureWidth + x)] & 0xFFFFFF});
    return 1;
}

// A callback that ends the drag with a core error, as a plug-in aborts one.
ASInt32 RaiseAtOnce(AVPageView, ASInt16, const AVDevRect*, const AVDevRect*, ASInt32, ASInt32, void*)
{
    VX_ENTRY(gCoreHFT, Core_RaiseError)(kVxErrGeneral, "test", __LINE__, "RaiseAtOnce");
    return 1;
}

FakeTool gHand = MakeTool("Hand");
FakeTool gSelect = MakeTool("Select");

class PageViewInputTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        gEvents.clear();
        m_log = std::exchange(gZevaDoriHFT.table[kLogSlot], reinterpret_cast<HFTEntry>(&RecordUsage));
        HostApplication& app = TheHostApplication();
        app.tools.RemoveAll();
        app.tools.RegisterTool(&gHand.record);
        app.tools.RegisterTool(&gSelect.record);
    }

    void TearDown() override
    {
        gZevaDoriHFT.table[kLogSlot] = m_log;
        TheHostApplication().tools.RemoveAll();
        DocumentTest::TearDown();
    }

    View& OpenPages(int pages)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < pages; ++i) texts.push_back("Page " + std::to_string(i + 1));
        CVxAVDoc* doc = Open(TextPdf("pages" + std::to_string(pages) + ".pdf", texts));
        EXPECT_NE(doc, nullptr);
        View& view = ViewOf(*doc);
        EXPECT_TRUE(PumpUntil([&] { return view.IsUpToDate(); }));
        return view;
    }

    // The view's history once it holds the first view.
    static const CVxAVPageViewHistory& HistoryFromFirstView(View& view)
    {
        const CVxAVPageViewHistory& history = view.GetAVDoc()->ViewHistory();
        EXPECT_TRUE(PumpUntil([&] { return history.Size() == 1; })) << "the first view";
        return history;
    }

    // A click on the view runs gDrag.
    static void UseDragTool(View& view)
    {
        // Kept beyond the test: the document still knows it as its tool when it closes.
        static FakeTool dragTool = MakeTool("Drag");
        dragTool.record.DoClick = &DragClick;
        view.GetAVDoc()->SetActiveTool(&dragTool.record, 1);
    }

    // A real key press on the view, which has the focus.
    static void Press(View& view, int key, int modifiers = wxMOD_NONE)
    {
        view.SetFocus();
        PointAt(&view);
        wxUIActionSimulator().Char(key, modifiers);
        Pump();
        PumpUntil([&] { return view.IsUpToDate(); });
    }

    // Xvfb's keyboard has no key for this code: the view gets the event the toolkit makes of one.
    static void PressUnmappedKey(View& view, int key)
    {
        view.SetFocus();
        wxKeyEvent event(wxEVT_KEY_DOWN);
        event.m_keyCode = key;
        event.SetEventObject(&view);
        view.GetEventHandler()->ProcessEvent(event);
        Pump();
        PumpUntil([&] { return view.IsUpToDate(); });
    }

private:
    HFTEntry m_log = nullptr;
};

TEST_F(PageViewInputTest, ClicksGoToTheProceduresInOrderThenToTheActiveToolWithItsUsageLog)
{
    View& view = OpenPages(2);
    CVxAVDoc& doc = *view.GetAVDoc();
    doc.SetActiveTool(&gSelect.record, 1);
    CVxAVPageViewHooks& hooks = TheHostApplication().pageViewHooks;
    auto* proc = reinterpret_cast<void*>(&RecordClick);
    struct Case {
        std::vector<const char*> procedures;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {{"a", "b"}, {"proc a 1", "proc b 1", "log Select 5", "tool Select 1"}},
        // The first procedure that handles the click ends its way: no tool, no usage log.
        {{"a!", "b"}, {"proc a! 1"}},
        {{"a", "b!", "c"}, {"proc a 1", "proc b! 1"}},
    };
    // Each click lands elsewhere, so that no two make a double click.
    int x = 100;
    for (const Case& c : cases) {
        for (const char* name : c.procedures) hooks.Register(kHookClick, proc, const_cast<char*>(name), "test");
        gEvents.clear();
        ClickAt(&view, {x += 60, 200});
        EXPECT_EQ(gEvents, c.expected) << c.procedures.size() << " procedures";
        for (size_t i = 0; i < c.procedures.size(); ++i) hooks.Unregister(kHookClick, proc, false, nullptr, "test");
    }
    // The middle button is always the default tool's click, past procedures and the log.
    hooks.Register(kHookClick, proc, const_cast<char*>("a!"), "test");
    gEvents.clear();
    wxUIActionSimulator input;
    input.MouseMove(view.ClientToScreen({x += 60, 200}));
    Pump();
    input.MouseClick(wxMOUSE_BTN_MIDDLE);
    EXPECT_TRUE(PumpUntil([] { return !gEvents.empty(); }));
    EXPECT_EQ(gEvents, std::vector<std::string>{"tool Hand 1"});
    hooks.Unregister(kHookClick, proc, false, nullptr, "test");
}

// A real double click is one click, then the same click counted twice, each logged as its kind.
TEST_F(PageViewInputTest, ARealDoubleClickReachesTheToolAsAClickAndThenADoubleClick)
{
    View& view = OpenPages(2);
    view.GetAVDoc()->SetActiveTool(&gSelect.record, 1);
    wxUIActionSimulator input;
    input.MouseMove(view.ClientToScreen(wxPoint(150, 220)));
    Pump();
    gEvents.clear();
    input.MouseDblClick();
    EXPECT_TRUE(PumpUntil([] { return gEvents.size() >= 4; }));
    Pump();
    EXPECT_EQ(gEvents, (std::vector<std::string>{"log Select 5", "tool Select 1", "log Select 6", "tool Select 2"}));
}

void ToolLeave(AVTool tool, AVPageView)
{
    gEvents.push_back(std::string("leave ") + VX_ENTRY(gCoreHFT, Core_AtomToString)(TypeOf(tool)));
}

// The pointer that leaves the view for the window around it is told to the active tool.
TEST_F(PageViewInputTest, ThePointerLeavingTheViewIsToldToTheActiveTool)
{
    View& view = OpenPages(2);
    static FakeTool leaving = MakeTool("Leaving");
    leaving.record.MouseLeave = &ToolLeave;
    view.GetAVDoc()->SetActiveTool(&leaving.record, 1);
    wxUIActionSimulator input;
    input.MouseMove(view.ClientToScreen(wxPoint(100, 100)));
    Pump();
    gEvents.clear();
    input.MouseMove(view.GetScreenRect().GetTopLeft() - wxPoint(0, 20));
    EXPECT_TRUE(PumpUntil([] { return !gEvents.empty(); }));
    EXPECT_EQ(gEvents, std::vector<std::string>{"leave Leaving"});
}

TEST_F(PageViewInputTest, KeyDownProceduresAndToolsSeeTheKeyCodeFirst)
{
    View& view = OpenPages(3);
    bool handled = true;
    CVxAVPageViewHooks& hooks = TheHostApplication().pageViewHooks;
    hooks.Register(kHookKeyDown, reinterpret_cast<void*>(&RecordKey), &handled, "test");
    const wxPoint start = view.GetScrollPos();
    Press(view, WXK_PAGEDOWN);
    // Page Down reaches the procedure as key code 12; handled, the view does not scroll.
    EXPECT_EQ(gEvents, std::vector<std::string>{"key 12"});
    EXPECT_EQ(view.GetScrollPos(), start);
    handled = false;
    gEvents.clear();
    Press(view, WXK_PAGEDOWN);
    EXPECT_EQ(gEvents, (std::vector<std::string>{"key 12", "log Scroll 9"}));
    EXPECT_EQ(view.GetScrollPos().y, start.y + view.GetClientSize().y);
    hooks.Unregister(kHookKeyDown, reinterpret_cast<void*>(&RecordKey), false, nullptr, "test");
    // Tab, Enter and Escape typed as characters reach neither procedures nor tools.
    for (ASUns16 key : {9, 13, 27}) EXPECT_EQ(Input::TranslateVirtualKey(key), key);
    EXPECT_EQ(Input::TranslateVirtualKey('A'), 0);
}

// Shift, Ctrl, Alt and Help pressed alone reach the key-down procedures with their codes.
TEST_F(PageViewInputTest, ModifierAndHelpKeysReachTheKeyDownProcedures)
{
    View& view = OpenPages(1);
    bool handled = true;
    CVxAVPageViewHooks& hooks = TheHostApplication().pageViewHooks;
    hooks.Register(kHookKeyDown, reinterpret_cast<void*>(&RecordKey), &handled, "test");
    const std::pair<int, std::string> cases[] = {
        {WXK_SHIFT, "key 16"}, {WXK_CONTROL, "key 17"}, {WXK_ALT, "key 2"}, {WXK_HELP, "key 5"}};
    for (const auto& [key, seen] : cases) {
        gEvents.clear();
        // Xvfb has no Help key, and Alt alone would leave the ribbon's key tips open.
        if (key == WXK_HELP || key == WXK_ALT)
            PressUnmappedKey(view, key);
        else
            Press(view, key);
        EXPECT_TRUE(PumpUntil([] { return !gEvents.empty(); })) << seen;
        EXPECT_EQ(gEvents, std::vector<std::string>{seen});
    }
    hooks.Unregister(kHookKeyDown, reinterpret_cast<void*>(&RecordKey), false, nullptr, "test");
}

TEST_F(PageViewInputTest, KeysMoveThroughTheDocument)
{
    View& view = OpenPages(6);
    const ASInt32 height = view.GetClientSize().y;
    // Without Num Lock the keypad's keys are the navigation keys they bear; Enter pages down too.
    struct Keys {
        int pageDown, end, home;
    };
    for (const Keys& keys : {Keys{WXK_PAGEDOWN, WXK_END, WXK_HOME}, Keys{WXK_NUMPAD_PAGEDOWN, WXK_NUMPAD_END, WXK_NUMPAD_HOME},
                             Keys{WXK_RETURN, WXK_END, WXK_HOME}}) {
        Press(view, keys.pageDown);
        EXPECT_EQ(view.GetScrollPos().y, height) << keys.pageDown;
        Press(view, keys.end);
        EXPECT_EQ(view.GetCurrentPageByPosition(), 5) << keys.end;
        Press(view, keys.home);
        EXPECT_EQ(view.GetCurrentPageByPosition(), 0) << keys.home;
        EXPECT_EQ(view.GetScrollPos().y, 0) << keys.home;
    }
    // Ctrl+Page Down turns a pair in the two-column layouts, Ctrl+Page Up turns back.
    view.SetLayoutMode(3);
    PumpUntil([&] { return view.IsUpToDate(); });
    Press(view, WXK_PAGEDOWN, wxMOD_CONTROL);
    EXPECT_EQ(view.GetCurrentPageByPosition(), 2);
    // Back to page 1, which shares its row with page 0.
    Press(view, WXK_PAGEUP, wxMOD_CONTROL);
    EXPECT_EQ(view.GetCurrentPageByPosition(), 0);
    // Down at the bottom of a single page shows the next page from its top.
    view.SetLayoutMode(1);
    view.GoToPage(0, View::kRedrawNow);
    view.ScrollToInfo(view.GetScrollPos().x, view.ScrollState().GetUpperLimit().y, View::kRedrawNow);
    Press(view, WXK_DOWN);
    EXPECT_EQ(view.GetCurrentPageByPosition(), 1);
    // Escape selects the default tool, the Hand tool.
    view.GetAVDoc()->SetActiveTool(&gSelect.record, 1);
    Press(view, WXK_ESCAPE);
    EXPECT_EQ(view.GetAVDoc()->GetActiveTool(), &gHand.record);
}

TEST_F(PageViewInputTest, TheBrowserKeysGoBackAndForwardInTheViewHistory)
{
    View& view = OpenPages(4);
    const CVxAVPageViewHistory& history = view.GetAVDoc()->ViewHistory();
    Press(view, WXK_END);
    ASSERT_EQ(view.GetCurrentPageByPosition(), 3);
    const int last = history.CurrentIndex();
    ASSERT_GE(last, 1);
    for (int back = 0; back < last; ++back) PressUnmappedKey(view, WXK_BROWSER_BACK);
    EXPECT_EQ(history.CurrentIndex(), 0);
    EXPECT_EQ(view.GetCurrentPageByPosition(), 0);
    PressUnmappedKey(view, WXK_BROWSER_FORWARD);
    EXPECT_EQ(history.CurrentIndex(), 1);
    EXPECT_EQ(view.GetCurrentPageByPosition(), 3);
}

TEST_F(PageViewInputTest, EachScrollZoomAndPageTurnIsOneViewInTheHistory)
{
    View& view = OpenPages(6);
    const CVxAVPageViewHistory& history = HistoryFromFirstView(view);
    Press(view, WXK_DOWN);
    Press(view, WXK_DOWN);
    EXPECT_EQ(history.Size(), 2) << "scrolling on is one view";
    VX_ENTRY(gZevaDoriHFT, AVPageViewZoomTo_Internal)(view.Handle(), 0, 2.0);
    Pump();
    EXPECT_EQ(history.Size(), 3) << "the zoom";
    Press(view, WXK_DOWN);
    EXPECT_EQ(history.Size(), 4) << "the scroll after the zoom";
    VX_ENTRY(gZevaDoriHFT, AVPageViewGoTo_Internal)(view.Handle(), 4);
    Pump();
    EXPECT_EQ(history.Size(), 5) << "the page turn";
    EXPECT_EQ(history.CurrentIndex(), 4);
}

TEST_F(PageViewInputTest, FollowingADestinationIsOneStepBackInTheHistory)
{
    View& view = OpenPages(3);
    const CVxAVPageViewHistory& history = HistoryFromFirstView(view);
    const wxPoint scroll = view.GetScrollPos();
    const double zoom = view.GetZoom();
    // To another page, at another zoom and a point of it: a link's or bookmark's destination.
    PageViewDestInfo destination;
    destination.pageNum = 2;
    destination.fitType = VX_ENTRY(gCoreHFT, Core_AtomFromString)("XYZ");
    destination.left = 10;
    destination.top = 500;
    destination.zoom = 1.5;
    VX_ENTRY(gZevaDoriHFT, AVPageViewUseDestInfo_Internal)(view.Handle(), &destination);
    PumpUntil([&] { return view.IsUpToDate(); });
    ASSERT_EQ(view.GetCurrentPageByPosition(), 2);
    EXPECT_EQ(history.Size(), 2);
    // Not a scroll: scrolling on from it is a view of its own.
    Press(view, WXK_DOWN);
    EXPECT_EQ(history.Size(), 3);
    PressUnmappedKey(view, WXK_BROWSER_BACK);
    PressUnmappedKey(view, WXK_BROWSER_BACK);
    EXPECT_EQ(view.GetCurrentPageByPosition(), 0);
    EXPECT_EQ(view.GetZoom(), zoom);
    EXPECT_EQ(view.GetScrollPos(), scroll);
}

TEST_F(PageViewInputTest, ScrollingOnAcrossPagesIsOneStepBackInTheHistory)
{
    View& view = OpenPages(3);
    const CVxAVPageViewHistory& history = HistoryFromFirstView(view);
    view.SetLayoutMode(1);
    PumpUntil([&] { return view.IsUpToDate(); });
    const int before = history.Size();
    const wxPoint start = view.GetScrollPos();
    for (int press = 0; press < 20 && view.GetCurrentPageByPosition() < 2; ++press) Press(view, WXK_PAGEDOWN);
    ASSERT_EQ(view.GetCurrentPageByPosition(), 2);
    EXPECT_EQ(history.Size(), before + 1);
    PressUnmappedKey(view, WXK_BROWSER_BACK);
    EXPECT_EQ(view.GetCurrentPageByPosition(), 0);
    EXPECT_EQ(view.GetScrollPos(), start);
}

TEST_F(PageViewInputTest, ThePageCommandsTurnPagesAndTheWheelHoldsKeyScrollingBackForAMoment)
{
    View& view = OpenPages(4);
    CVxAVPageViewCommands::Execute(ProgramCommandIds::kLastPage);
    EXPECT_EQ(view.GetCurrentPageByPosition(), 3);
    CVxAVPageViewCommands::Execute(ProgramCommandIds::kPreviousPage);
    EXPECT_EQ(view.GetCurrentPageByPosition(), 2);
    CVxAVPageViewCommands::Execute(ProgramCommandIds::kFirstPage);
    CVxAVPageViewCommands::Execute(ProgramCommandIds::kNextPage);
    EXPECT_EQ(view.GetCurrentPageByPosition(), 1);
    // No event is handled between the two: the wheel's guard still runs.
    view.Input().OnMouseWheel(-120);
    const wxPoint afterWheel = view.GetScrollPos();
    view.Input().OnKeyDown(Input::kVkDown, 1, 0);
    EXPECT_EQ(view.GetScrollPos(), afterWheel);
}

TEST_F(PageViewInputTest, TheScrollBarsAndTheWheelLogEachScrollWithItsDirection)
{
    View& view = OpenPages(3);
    view.ZoomTo(0, 4.0, View::kRedrawNow);
    ASSERT_TRUE(PumpUntil([&] { return view.IsUpToDate(); }));
    ASSERT_TRUE(view.IsHorizontalBarShown());
    const struct {
        int orientation;
        wxEventType type;
        const char* logged;
    } cases[] = {
        {wxVERTICAL, wxEVT_SCROLL_LINEDOWN, "log Scroll 9"},
        {wxVERTICAL, wxEVT_SCROLL_LINEUP, "log Scroll 8"},
        {wxHORIZONTAL, wxEVT_SCROLL_LINEDOWN, "log Scroll 10"},
        {wxHORIZONTAL, wxEVT_SCROLL_LINEUP, "log Scroll 11"},
    };
    for (const auto& c : cases) {
        gEvents.clear();
        wxScrollBar* bar = view.ScrollBar(c.orientation);
        wxScrollEvent event(c.type, bar->GetId(), bar->GetThumbPosition(), c.orientation);
        event.SetEventObject(bar);
        bar->GetEventHandler()->ProcessEvent(event);
        EXPECT_EQ(gEvents, (std::vector<std::string>{c.logged})) << c.logged;
    }
    gEvents.clear();
    view.Input().OnMouseWheel(-120);
    EXPECT_EQ(gEvents, (std::vector<std::string>{"log Scroll 9"})) << "the wheel";
    // The wheel of the pointer's own device reaches the view as well.
    wxUIActionSimulator().MouseMove(view.ClientToScreen(wxPoint(100, 100)));
    Pump();
    gEvents.clear();
    ASSERT_EQ(std::system("xdotool click 5"), 0);
    EXPECT_TRUE(PumpUntil([] { return !gEvents.empty(); }));
    EXPECT_EQ(gEvents, (std::vector<std::string>{"log Scroll 9"})) << "a real turn of the wheel";
}

TEST_F(PageViewInputTest, ThePanMessageScrollsByItsOffsetAndLogsEachDirection)
{
    View& view = OpenPages(3);
    std::uintptr_t wParam = 0;
    std::intptr_t lParam = 0;
    EXPECT_EQ(vx::fw::MessageEvent::Send(&view, Input::ScrollByMessage(), 0, 0), 0);
    EXPECT_TRUE(gEvents.empty());
    const wxPoint start = view.GetScrollPos();
    Input::PackScrollBy(0, 100, wParam, lParam);
    vx::fw::MessageEvent::Send(&view, Input::ScrollByMessage(), wParam, lParam);
    EXPECT_EQ(view.GetScrollPos().y, start.y + 100);
    Input::PackScrollBy(0, -30, wParam, lParam);
    vx::fw::MessageEvent::Send(&view, Input::ScrollByMessage(), wParam, lParam);
    EXPECT_EQ(view.GetScrollPos().y, start.y + 70);
    EXPECT_EQ(gEvents, (std::vector<std::string>{"log Scroll 9", "log Scroll 8"}));
}

TEST_F(PageViewInputTest, ADragStartedByAToolsClickReturnsTheRectangleThePointerMade)
{
    View& view = OpenPages(2);
    UseDragTool(view);
    const AVDevRect bounds{50, 50, 250, 250};
    struct Case {
        ASInt16 type;  // -1: a new rectangle
        AVDevRect start;
        wxPoint by;
        std::array<ASInt32, 4> expected;  // -1 stands for the click point
    };
    const Case cases[] = {
        {0, {100, 100, 200, 150}, {30, 20}, {130, 120, 230, 170}},
        // The bounds stop a move with its size, and clip a resized side.
        {0, {100, 100, 200, 150}, {100, 0}, {150, 100, 250, 150}},
        {4, {100, 100, 200, 150}, {-20, 30}, {80, 100, 200, 180}},
        {3, {100, 100, 200, 150}, {90, 40}, {100, 100, 250, 190}},
    };
    AVDevRect result{};
    AVDevRect click{};
    wxPoint at(120, 120);
    const auto drag = [&](const wxPoint& by) {
        ScriptedDrag(view, at, at + by);
        at.x += 7;  // no double click
    };
    for (const Case& c : cases) {
        gDrag = [&](AVPageView pageView, ASInt32, ASInt32) {
            CVxAVPageView::FromHandle(pageView)->DragRect(150, 125, &c.start, &result, c.type, &bounds, nullptr,
                                                          nullptr);
        };
        drag(c.by);
        EXPECT_EQ((std::array{result.left, result.top, result.right, result.bottom}), c.expected) << "type " << c.type;
    }
    // Through the table, the drag that keeps a corner-pulled rectangle's width to height.
    const Case keepingAspect[] = {
        {0, {100, 100, 200, 150}, {30, 20}, {130, 120, 230, 170}},
        {3, {100, 100, 200, 150}, {40, 20}, {100, 100, 240, 170}},
    };
    for (const Case& c : keepingAspect) {
        gDrag = [&](AVPageView pageView, ASInt32, ASInt32) {
            VX_ENTRY(gZevaDoriHFT, AVPageViewDragRectEx_Internal)(pageView, 0, 0, &c.start, &result, c.type, &bounds);
        };
        drag(c.by);
        EXPECT_EQ((std::array{result.left, result.top, result.right, result.bottom}), c.expected) << "type " << c.type;
    }
    gDrag = [&](AVPageView pageView, ASInt32 x, ASInt32 y) {
        click = {x, y, x, y};
        CVxAVPageView::FromHandle(pageView)->DragOutNewRect(x, y, &result);
    };
    drag({60, 40});
    EXPECT_EQ((std::array{result.left, result.top, result.right, result.bottom}),
              (std::array{click.left, click.top, click.left + 60, click.top + 40}));
    gDrag = nullptr;
}

TEST_F(PageViewInputTest, TheAspectKeepingDragShowsAnInvertedFrameAndHandsOnTheRectanglesItHolds)
{
    View& view = OpenPages(1);
    UseDragTool(view);
    const wxSize drawing = view.DrawingSize();
    gPictureWidth = drawing.x;
    gPicture = view.ReadPixels(wxRect(drawing));
    gExSteps.clear();
    const AVDevRect start{100, 300, 200, 350};
    AVDevRect result{};
    gDrag = [&](AVPageView pageView, ASInt32, ASInt32) {
        VX_ENTRY(gZevaDoriHFT, AVPageViewDragRectExWithCallback_Internal)(pageView, 0, 0, &start, &result, 0, nullptr,
                                                                         &RecordExStep);
    };
    ScriptedDrag(view, {150, 200}, {160, 220});
    gDrag = nullptr;
    ASSERT_FALSE(gExSteps.empty());
    for (const ExStep& step : gExSteps) {
        // Moved, the rectangle keeps its size: both with the right and bottom edges outside.
        EXPECT_EQ(step.current.right - step.current.left, step.start.right - step.start.left);
        EXPECT_EQ(step.current.bottom - step.current.top, step.start.bottom - step.start.top);
        EXPECT_EQ(step.shown, ~step.before & 0xFFFFFF) << "the frame inverts what it stands on";
    }
    EXPECT_EQ((std::array{result.left, result.top, result.right, result.bottom}), (std::array{110, 320, 210, 370}));
    EXPECT_EQ(view.ReadPixels(wxRect(drawing)), gPicture) << "the last frame goes with the drag";
}

TEST_F(PageViewInputTest, TheAspectKeepingMoveScrollsUpOrDownOnlyOnceThePointerLeavesTheWindow)
{
    View& view = OpenPages(2);
    view.ZoomTo(0, 3.0, View::kRedrawNow);
    ASSERT_TRUE(view.IsHorizontalBarShown());
    const wxSize client = view.GetClientSize();
    view.ScrollToInfo(view.ScrollState().GetMaximum().x / 2, view.ScrollState().GetMaximum().y / 2, View::kRedrawNow);
    PumpUntil([&] { return view.IsUpToDate(); });
    UseDragTool(view);
    const wxPoint before = view.GetScrollPos();
    AVDevRect result{};
    gDrag = [&](AVPageView pageView, ASInt32 x, ASInt32 y) {
        const AVDevRect start{x - 20, y - 20, x + 20, y + 20};
        VX_ENTRY(gZevaDoriHFT, AVPageViewDragRectEx_Internal)(pageView, 0, 0, &start, &result, 0, nullptr);
    };
    // Above the window and right of it.
    ScriptedDrag(view, {client.x / 2, 30}, {client.x + 40, -30});
    gDrag = nullptr;
    EXPECT_LT(view.GetScrollPos().y, before.y);
    EXPECT_EQ(view.GetScrollPos().x, before.x) << "no scrolling sideways";
}

TEST_F(PageViewInputTest, AnErrorInADragCallbackReachesTheCallerOnceTheDragIsTakenDown)
{
    View& view = OpenPages(1);
    UseDragTool(view);
    const int drawing = TheHostApplication().pageViewHooks.GetSize(kHookDrawing);
    const AVDevRect start{100, 100, 200, 150};
    AVDevRect result{};
    ASErrorCode raised = 0;
    gDrag = [&](AVPageView pageView, ASInt32, ASInt32) {
        raised = RaisedCode([&] {
            VX_ENTRY(gZevaDoriHFT, AVPageViewDragRectWithCallback_Internal)(pageView, 150, 125, &start, &result, 0,
                                                                            nullptr, &RaiseAtOnce, nullptr);
        });
    };
    ScriptedDrag(view, {130, 130}, {190, 170});
    gDrag = nullptr;
    EXPECT_EQ(raised, kVxErrGeneral);
    EXPECT_EQ(TheHostApplication().pageViewHooks.GetSize(kHookDrawing), drawing) << "its outline no longer drawn";
    EXPECT_FALSE(view.IsDragInProgress());
}

TEST_F(PageViewInputTest, ASweepThatTakesInNoWordStillGivesItsText)
{
    View& view = OpenPages(1);
    UseDragTool(view);
    PDText swept = nullptr;
    gDrag = [&](AVPageView pageView, ASInt32 x, ASInt32 y) {
        swept = VX_ENTRY(gZevaDoriHFT, AVPageViewTrackText_Internal)(pageView, x, y, nullptr);
    };
    // Far right of and below the page's one line of text: both ends fall after its last letter.
    const wxSize client = view.GetClientSize();
    ScriptedDrag(view, {client.x - 120, client.y - 80}, {client.x - 60, client.y - 40});
    gDrag = nullptr;
    ASSERT_NE(swept, nullptr);
    EXPECT_EQ(VX_ENTRY(gPDModelHFT, PDModel_PDTextGetNumRanges)(swept), 0);
    VX_ENTRY(gPDModelHFT, PDModel_PDTextDestroy)(swept);
}

TEST_F(PageViewInputTest, APlugInsSnappingRuleShapesTheRectangleAUserDragsOut)
{
    View& view = OpenPages(1);
    UseDragTool(view);
    constexpr int kSnapSlot = vx::SlotOfEntry(kZevaDoriSlotIndex, "AVPageViewSnapPointEx_Internal");
    const auto snapped = [&view](ASInt32 x, ASInt32 y) {
        ASDoublePoint point{};
        view.DevicePointToPage(x, y, &point);
        SnapToHalfInches(nullptr, &point, 0);
        view.PointToDevice(&point, &x, &y);
        return std::array{x, y};
    };
    AVDevRect result{};
    std::array<ASInt32, 2> click{};
    gDrag = [&](AVPageView pageView, ASInt32 x, ASInt32 y) {
        click = {x, y};
        CVxAVPageView::FromHandle(pageView)->DragOutNewRect(x, y, &result);
    };
    const HFTEntry grid = std::exchange(gZevaDoriHFT.table[kSnapSlot], reinterpret_cast<HFTEntry>(&SnapToHalfInches));
    ScriptedDrag(view, {130, 130}, {200, 180});
    gZevaDoriHFT.table[kSnapSlot] = grid;
    gDrag = nullptr;
    const std::array<ASInt32, 2> start = snapped(click[0], click[1]);
    ASSERT_NE(start, click) << "the rule moves the click point";
    EXPECT_EQ((std::array{result.left, result.top}), start);
    // The pulled corner is snapped by the same rule.
    EXPECT_EQ((std::array{result.right, result.bottom}), snapped(start[0] + 70, start[1] + 50));
}

TEST_F(PageViewInputTest, ADragCallbackHearsOnlyOfRectanglesThePointerMade)
{
    View& view = OpenPages(1);
    UseDragTool(view);
    const AVDevRect start{100, 100, 200, 150};
    AVDevRect result{};
    gDrag = [&](AVPageView pageView, ASInt32, ASInt32) {
        CVxAVPageView::FromHandle(pageView)->DragRect(150, 125, &start, &result, 0, nullptr, &EndAtOnce, nullptr);
    };
    ScriptedDrag(view, {130, 130}, {190, 170});
    gDrag = nullptr;
    // Ended at the first answer, which came once the pointer had moved: half way or at the end.
    const auto moved = [&start](ASInt32 dx, ASInt32 dy) {
        return std::array{start.left + dx, start.top + dy, start.right + dx, start.bottom + dy};
    };
    const std::array got{result.left, result.top, result.right, result.bottom};
    EXPECT_TRUE(got == moved(30, 20) || got == moved(60, 40)) << got[0] << "," << got[1];
}

}  // namespace
