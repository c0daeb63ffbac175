// The page view's view changes over real documents: zoom keeping its anchor, layout modes and
// rotation, going to a page with its page actions, and scrolling with its page turns and the
// wheel.
#include <algorithm>
#include <cstdlib>
#include <optional>

#include "host/CVxAVAccelerators.h"
#include "services/CVxAVAppNotificationHandlers.h"
#include "document/CVxAVPageViewCommands.h"
#include "document/CVxAVPageViewScrollBar.h"
#include "DocumentTest.h"
#include "ObjectPdf.h"
#include "host/PlugInTableCells.h"
#include "Registry/CQzRegKey.h"
#include "VxTableCells.h"
#include "model/Accelerator.h"
#include "tables/AVNotifications.h"
#include "tables/COSTable.h"
#include "tables/CoreTable.h"
#include "tables/JavaScriptTable.h"
#include "tables/PDModelTable.h"
#include "tables/ZevaDoriEntries.h"
#include "ProgramCommandIds.h"

namespace {

using View = CVxAVPageView;

// The index of the entry that the tests below swap for a recorder. Replacing it affects every
// caller going through the table, so each test puts the old entry back.
constexpr int kPerformActionSlot = vx::SlotOfEntry(kZevaDoriSlotIndex, "AVDocPerformAction_Internal");

// The object numbers of the actions the document performed, in order.
std::vector<ASInt32> gPerformed;

// Stands in for the table's entry, so its parameters must match what callers pass. It only notes
// the action and does not carry it out, which keeps the NextPage and PrevPage actions of the test
// documents from moving the view.
void RecordAction(AVDoc, PDAction action)
{
    // The object number identifies the action in the file, so it can be compared with OpenAction
    // and CloseAction.
    gPerformed.push_back(VX_ENTRY(gCOSHFT, COS_ObjGetID)(VX_ENTRY(gPDModelHFT, PDModel_ActionGetCosObj)(action)));
}

// What the "JavaScript" plug-in heard around the actions: the event, its object, begin or end.
std::vector<std::string> gEvents;

// The text reads like "begin Close Page": phase, event name, object type. One list for both phases
// lets a test check how begin and end interleave.
void EventBegin(JSEventRecord* event)
{
    gEvents.push_back(std::string("begin ") + event->eventName + " " + event->objectType);
}

void EventEnd(JSEventRecord* event)
{
    gEvents.push_back(std::string("end ") + event->eventName + " " + event->objectType);
}

// Sets an environment variable for the scope and puts back what was there.
class EnvironmentSetting {
public:
    EnvironmentSetting(const char* name, const std::string& value) : m_name(name)
    {
        // The old value is copied before setenv runs, because the text getenv returns may change
        // with the environment.
        if (const char* old = std::getenv(name)) m_old = old;
        setenv(name, value.c_str(), 1);
    }
    ~EnvironmentSetting()
    {
        // A variable that was unset is removed again rather than left empty, since the two can
        // mean different things to a reader.
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    // Not copied, so the text must outlive the object. The string literal passed below does.
    const char* m_name;
    // Empty when the variable did not exist before.
    std::optional<std::string> m_old;
};

// Builds the documents and reads back what the view announced. Page indexes in the tests count
// from 0, while the generated texts count from 1.
class PageViewChangesTest : public DocumentTest {
protected:
    // Returns once the view has finished its work, so a test starts without pending redraws that
    // could add notices or paints. The checks are EXPECT because ASSERT cannot be used in a
    // function that returns a value.
    CVxAVPageView& OpenText(int pages)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < pages; ++i) texts.push_back("Page " + std::to_string(i + 1));
        // The page count is part of the file name, so documents of different lengths do not share
        // a file.
        CVxAVDoc* doc = Open(TextPdf("pages" + std::to_string(pages) + ".pdf", texts));
        EXPECT_NE(doc, nullptr);
        CVxAVPageView& view = ViewOf(*doc);
        EXPECT_TRUE(PumpUntil([&] { return view.IsUpToDate(); }));
        return view;
    }

    // Pages whose open and close actions are objects 3 + n + 2i and 4 + n + 2i; US Letter, or of
    // the heights given.
    std::string PdfWithPageActions(int pages, const std::vector<int>& heights = {})
    {
        std::string kids;
        // Objects are numbered from 1 in list order: the catalog is 1, the page tree 2, so page i
        // is object 3 + i.
        for (int i = 0; i < pages; ++i) kids += std::to_string(3 + i) + " 0 R ";
        std::vector<std::string> objects = {"<< /Type /Catalog /Pages 2 0 R >>",
                                            "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages) + " >>"};
        // When heights are given there must be one for each page, as they are indexed without a
        // check.
        for (int i = 0; i < pages; ++i)
            objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 " +
                              std::to_string(heights.empty() ? 792 : heights[i]) + "] /AA << /O " +
                              std::to_string(OpenAction(pages, i)) + " 0 R /C " + std::to_string(CloseAction(pages, i)) +
                              " 0 R >> >>");
        // The open action must come before the close action of the same page, and the pairs must
        // follow after all the pages. OpenAction and CloseAction compute their numbers from this
        // order.
        for (int i = 0; i < pages; ++i) {
            objects.push_back("<< /Type /Action /S /Named /N /NextPage >>");
            objects.push_back("<< /Type /Action /S /Named /N /PrevPage >>");
        }
        const std::string path = PathOf("actions.pdf");
        EXPECT_TRUE(ObjectPdf::Write(path, objects));
        return path;
    }
    // For six pages the page objects are 3 to 8, so page 0 opens with 9 and closes with 10, and
    // page 4 opens with 3 + 6 + 8 = 17.
    static ASInt32 OpenAction(int pages, int page) { return 3 + pages + 2 * page; }
    static ASInt32 CloseAction(int pages, int page) { return 4 + pages + 2 * page; }

    // Picks the view change notices out of everything recorded, in the order they came. Tests
    // clear s_notices just before the step they examine.
    static std::vector<ASInt32> ChangeFlags()
    {
        std::vector<ASInt32> flags;
        for (const Notice& n : s_notices)
            if (n.selector == AVPageViewChanged_Selector) flags.push_back(n.flags);
        return flags;
    }

    // The corner in page coordinates rather than pixels, which makes positions taken at different
    // zooms comparable.
    static ASDoublePoint TopLeftPoint(View& view)
    {
        AVDevRect aperture;
        view.GetAperture(&aperture);
        ASDoublePoint point;
        view.DevicePointToPage(aperture.left, aperture.top, &point);
        return point;
    }
};

TEST_F(PageViewChangesTest, ZoomingKeepsThePagePointAtTheTopLeftCornerOrThePagesTop)
{
    View& view = OpenText(3);
    // At 200 % the page is wider than the window: no centring moves the corner's point.
    view.ZoomTo(0, 2.0, View::kRedrawNow);
    // The reference is read again after later zooms, so the test relies on the record staying in
    // place while the layout rewrites its numbers.
    const PageData& second = *view.GetPageData(1, true);
    ASSERT_GT(second.deviceWidth, view.GetClientSize().x);
    // The offset of 50 and 120 pixels puts the corner well inside the second page, away from its
    // margins, so this half tests the anchor point and not the rule for a page's top.
    view.ScrollToInfo(second.x + 50, second.y + 120, View::kRedrawNow);
    const ASDoublePoint before = TopLeftPoint(view);
    s_notices.clear();
    // Even with the redraw put off, zoom, page and scroll position must be right when the call
    // returns: nothing is pumped before they are read.
    view.ZoomTo(0, 4.0, View::kRedrawLater);
    EXPECT_DOUBLE_EQ(view.GetZoom(), 4.0);
    EXPECT_EQ(view.GetPageNum(), 1);
    const ASDoublePoint after = TopLeftPoint(view);
    // One pixel at 200 % is 0.375 points; the anchor was placed at 200 %.
    EXPECT_NEAR(after.h, before.h, 0.375);
    EXPECT_NEAR(after.v, before.v, 0.375);
    const std::vector<ASInt32> flags = ChangeFlags();
    EXPECT_NE(std::find(flags.begin(), flags.end(), View::kChangedZoom), flags.end());

    // The frame's top is an offset from the page's own position. Adding it places the view at the
    // start of the page's margin.
    view.ScrollToInfo(second.x + second.frame.left, second.y + second.frame.top, View::kRedrawNow);
    view.ZoomTo(0, 0.5, View::kRedrawNow);
    // The expected value uses the page's position after the zoom to 50 %, so the view must follow
    // the page to its new place.
    EXPECT_EQ(view.GetScrollPos().y, second.y + second.frame.top) << "a view at the page's top stays there";

    // A factor of 100 is beyond the limit and is cut to 64 instead of being refused.
    view.ZoomTo(0, 100, View::kRedrawNow);
    EXPECT_EQ(view.GetZoom(), 64);
    // Lets the redraws still outstanding finish before the test ends.
    EXPECT_TRUE(PumpUntil([&] { return view.IsUpToDate(); }));
}

// A page coming into view is laid out and announced as a layout change, one of the same size as
// the others too; one that changes the fitted zoom is announced as a zoom change, and the view
// scrolls at once to keep its corner.
TEST_F(PageViewChangesTest, PagesComingIntoViewAreLaidOutAndAnnounced)
{
    for (const bool wider : {false, true}) {
        std::string kids;
        // The page tree's entry is left blank until the loop has gathered the list of kids, yet
        // must keep its place as object 2.
        std::vector<std::string> objects = {"<< /Type /Catalog /Pages 2 0 R >>", ""};
        for (int i = 0; i < 9; ++i) {
            kids += std::to_string(3 + i) + " 0 R ";
            // In the second round page index 6 is twice as wide as the others. It lies far enough
            // down not to be in view at the start.
            const bool wide = wider && i == 6;
            objects.push_back(std::string("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 ") + (wide ? "1224" : "612") +
                              " 792] >>");
        }
        objects[1] = "<< /Type /Pages /Kids [" + kids + "] /Count 9 >>";
        const std::string path = PathOf(wider ? "wider.pdf" : "even.pdf");
        ASSERT_TRUE(ObjectPdf::Write(path, objects));
        CVxAVDoc* doc = Open(path);
        ASSERT_NE(doc, nullptr);
        View& view = ViewOf(*doc);
        ASSERT_TRUE(PumpUntil([&] { return view.IsUpToDate(); }));
        // The first argument selects the kind of zoom: 0 is a plain factor, 1 fits the page and 2
        // fits the width.
        view.ZoomTo(2, 0.5, View::kRedrawNow);
        ASSERT_EQ(view.GetZoomType(), 2) << "fit width";
        // Asking with false reads the record as it is. The null page shows that its real size is
        // not yet known to the layout.
        ASSERT_EQ(view.GetPageData(6, false)->page, nullptr) << "page 7 has not been in view";
        const double zoom = view.GetZoom();

        // Cleared right before the scroll, and the flags are read right after it without pumping,
        // so the notices must be sent within the call.
        s_notices.clear();
        const PageData& seventh = *view.GetPageData(6, false);
        view.ScrollToInfo(seventh.x, seventh.y, View::kRedrawNow);
        const std::vector<ASInt32> flags = ChangeFlags();
        const auto count = [&](ASInt32 flag) { return std::count(flags.begin(), flags.end(), flag); };
        // The wide page lowers the fitted zoom, which moves the pages again. That calls for two
        // scroll notices at least: one for the requested move and one for restoring the corner.
        if (wider) {
            EXPECT_LT(view.GetZoom(), zoom) << "the widest page fits";
            EXPECT_GE(count(View::kChangedZoom), 1);
            EXPECT_GE(count(View::kChangedScrolled), 2) << "the corner kept by a scroll of its own";
        } else {
            EXPECT_GE(count(View::kChangedLayout), 1) << "pages of the same size are announced too";
        }
        EXPECT_TRUE(PumpUntil([&] { return view.IsUpToDate(); }));
        // Each round ends with its document closed, so the next starts with a view of its own.
        Close(*doc);
    }
}

TEST_F(PageViewChangesTest, LayoutModeAndRotationChangeOnlyWhenTheyDiffer)
{
    View& view = OpenText(4);
    s_notices.clear();
    // Layout 2 and rotation 0 are what a freshly opened view has, so setting them again must send
    // no notice at all.
    view.SetLayoutMode(2);
    view.SetViewRotation(0);
    EXPECT_TRUE(s_notices.empty());

    // Rotations are brought into 0 to 270: -90 is stored as 270, and 450 further down as 90.
    view.SetViewRotation(-90);
    EXPECT_EQ(view.GetViewRotation(), 270);
    const std::vector<ASInt32> turned = ChangeFlags();
    EXPECT_NE(std::find(turned.begin(), turned.end(), View::kChangedRotation), turned.end());
    // Reading and setting through the table must reach the same state as the member functions.
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVPageViewGetViewRotation_Internal)(view.Handle()), 270);
    VX_ENTRY(gZevaDoriHFT, AVPageViewSetViewRotation_Internal)(view.Handle(), 450);
    EXPECT_EQ(view.GetViewRotation(), 90);
    const PageData& page = *view.GetPageData(0, true);
    EXPECT_GT(page.deviceWidth, page.deviceHeight) << "a turned portrait page lies on its side";

    s_notices.clear();
    VX_ENTRY(gZevaDoriHFT, AVPageViewSetLayoutMode_Internal)(view.Handle(), 3);
    EXPECT_EQ(view.GetLayoutMode(), 3);
    // The last notice is the one checked, so other changes may be announced before it.
    EXPECT_EQ(ChangeFlags().back(), View::kChangedLayout);
    // An unknown layout is ignored and the one set before, 3, stays in force.
    view.SetLayoutMode(7);
    EXPECT_EQ(view.GetLayoutMode(), 3) << "no such layout";
    EXPECT_TRUE(PumpUntil([&] { return view.IsUpToDate(); }));
}

// The program's default view shortcuts, as the main window translates and runs them.
class ViewShortcuts {
public:
    // The shortcuts are loaded into the frame's table once per process, on first use. Later
    // objects rely on the same frame and table still being there.
    explicit ViewShortcuts(CVxAVAppFrame& frame) : m_frame(frame)
    {
        static bool installed = false;
        if (!installed)
            CVxAVAccelerators(frame.Accelerators().Table(vx::fw::AcceleratorManager::DefaultTable), nullptr)
                .LoadAccelerators();
        installed = true;
    }
    // False when the key has no command or its command is disabled.
    bool Press(std::uint8_t modifiers, std::uint16_t key)
    {
        // Takes the same steps as a real key: translate it to a command, ask whether the command
        // is enabled, then run it. Asking first is what makes Press fail when no document is open.
        const std::optional<int> command =
            m_frame.Accelerators().Translate(vx::fw::Accelerator::VirtualKey | modifiers, key);
        if (!command || !m_frame.QueryCommand(*command).IsEnabled()) return false;
        return m_frame.ExecuteCommand({*command, vx::fw::CommandOrigin::Accelerator});
    }
    // The check state is taken from the command's query, the same source that decides whether it
    // is enabled.
    std::optional<int> Check(int command) { return m_frame.QueryCommand(command).GetCheck(); }

private:
    CVxAVAppFrame& m_frame;
};

TEST_F(PageViewChangesTest, TheShortcutsFitThePageOrItsWidthShowActualSizeAndTurnTheView)
{
    using vx::fw::Accelerator;
    ViewShortcuts keys(Frame());
    View& view = OpenText(2);
    struct Case {
        std::uint16_t key;
        ASInt32 zoomType;
        int command;
    };
    // Two key codes lead to each of fit page and actual size. The order makes the zoom type differ
    // from one row to the next (1, 0, 2, 0, 1), so a key that did nothing would fail.
    for (const Case& c : {Case{'0', 1, ProgramCommandIds::kFitPage}, Case{0x61, 0, ProgramCommandIds::kActualSize},
                          Case{'2', 2, ProgramCommandIds::kFitWidth}, Case{'1', 0, ProgramCommandIds::kActualSize},
                          Case{0x60, 1, ProgramCommandIds::kFitPage}}) {
        ASSERT_TRUE(keys.Press(Accelerator::Control, c.key)) << c.key;
        EXPECT_EQ(view.GetZoomType(), c.zoomType) << c.key;
        EXPECT_EQ(keys.Check(c.command), vx::fw::CommandState::Checked) << c.key;
    }
    const PageData& page = *view.GetPageData(0, true);
    EXPECT_LE(page.deviceHeight, view.GetClientSize().y) << "fit page shows the whole page";

    // Each press adds a quarter turn, and the fourth comes back to 0. The two key codes take
    // turns: 0xBB for 90 and 270, where turn % 180 is not zero, and 0x6B for 180 and 0.
    for (int turn : {90, 180, 270, 0}) {
        ASSERT_TRUE(keys.Press(Accelerator::Control | Accelerator::Shift, turn % 180 ? 0xBB : 0x6B));
        EXPECT_EQ(view.GetViewRotation(), turn);
    }
    EXPECT_TRUE(PumpUntil([&] { return view.IsUpToDate(); }));
    // The view goes with its document, so the reference must not be used after this. Only the
    // frame's commands are asked.
    Close(*view.GetAVDoc());
    EXPECT_FALSE(keys.Press(Accelerator::Control, '0')) << "no document, no fit";
}

TEST_F(PageViewChangesTest, TheMainWindowsOwnKeysLeaveTheHostsDefaultsTheirCommands)
{
    // Constructing this loads the program's shortcuts, so the lookups below see the table with
    // both sets in it.
    ViewShortcuts keys(Frame());
    struct Case {
        std::uint16_t key;
        int command;
    };
    // The keys are only translated, not run, so no command takes effect here.
    for (const Case& c : {Case{'J', 33013}, Case{'K', 33014}, Case{'Q', 137}})
        EXPECT_EQ(Frame().Accelerators().Translate(vx::fw::Accelerator::VirtualKey | vx::fw::Accelerator::Control, c.key),
                  c.command)
            << static_cast<char>(c.key);
}

TEST_F(PageViewChangesTest, GoingToAnotherPageRunsItsActionsOnce)
{
    constexpr int kPages = 6;
    CVxAVDoc* doc = Open(PdfWithPageActions(kPages));
    ASSERT_NE(doc, nullptr);
    View& view = ViewOf(*doc);
    const HFTEntry perform = gZevaDoriHFT.table[kPerformActionSlot];
    // Installed after the document is open, so only page changes made from here on are recorded.
    gZevaDoriHFT.table[kPerformActionSlot] = reinterpret_cast<HFTEntry>(&RecordAction);
    gPerformed.clear();
    view.SetLayoutMode(1);
    // Gives the test a known page to leave. What this move runs is not of interest and is cleared.
    view.GoToPage(1, View::kRedrawLater);
    gPerformed.clear();
    s_notices.clear();

    // Slots 2 and 3 hold the begin and end handlers. The array lives on the stack, so the table
    // pointer must be reset before the test returns.
    HFTEntry javaScript[4] = {nullptr, nullptr, reinterpret_cast<HFTEntry>(&EventBegin),
                              reinterpret_cast<HFTEntry>(&EventEnd)};
    gJavaScriptHFT.table = javaScript;
    gEvents.clear();
    VX_ENTRY(gZevaDoriHFT, AVPageViewGoTo_Internal)(view.Handle(), 4);
    gJavaScriptHFT.table = nullptr;
    EXPECT_EQ(view.GetPageNum(), 4);
    // With six pages, leaving page 1 runs object 4 + 6 + 2 = 12 and entering page 4 runs object
    // 17, in that order. The events must bracket each action separately.
    EXPECT_EQ(gPerformed, (std::vector<ASInt32>{CloseAction(kPages, 1), OpenAction(kPages, 4)}));
    EXPECT_EQ(gEvents, (std::vector<std::string>{"begin Close Page", "end Close Page", "begin Open Page", "end Open Page"}));
    const std::vector<ASInt32> flags = ChangeFlags();
    // An exact count: the jump over pages 2 and 3 is one change, not one for each page passed.
    EXPECT_EQ(std::count(flags.begin(), flags.end(), View::kChangedPages), 1);

    gPerformed.clear();
    // Both going to the current page and scrolling a little within it must leave the page's
    // actions alone.
    VX_ENTRY(gZevaDoriHFT, AVPageViewGoTo_Internal)(view.Handle(), 4);
    view.ScrollVertical(View::kLineDown, 5);
    EXPECT_TRUE(gPerformed.empty()) << "the same page: nothing runs";
    // The table is shared by the whole program, so the old entry has to be back before another
    // test runs.
    gZevaDoriHFT.table[kPerformActionSlot] = perform;
}

// A plug-in registers its handlers before the host does: when AVDocDidOpen reaches it, nothing
// of the document's view has run yet; the first page's open action runs once, after.
TEST_F(PageViewChangesTest, APlugInHearsTheDocumentOpenBeforeTheFirstPageRunsAnything)
{
    // Static because the lambdas below become plain function pointers and so cannot capture
    // anything.
    static std::vector<ASInt32> heard;
    // Only its address matters: it names the owner of the registration, and the same address is
    // used to remove it.
    static int owner;
    heard.clear();
    const auto plugIn = reinterpret_cast<AVNotificationProc>(+[](AVDoc, void*) { heard.push_back(0); });
    // Handlers are called in the order they were registered. Taking the host's out and putting
    // them back after the plug-in's makes the plug-in the first to hear.
    UnregisterHostNotificationHandlers();
    VX_ENTRY(gZevaDoriHFT, AVAppRegisterNotification_Internal)(AVDocDidOpen_Selector, &owner, plugIn, nullptr);
    RegisterHostNotificationHandlers();
    const HFTEntry perform = gZevaDoriHFT.table[kPerformActionSlot];
    // In place before the document opens, since the first page's action belongs to the opening. It
    // adds the object number to the same list as the notification's 0, which makes the order
    // visible.
    gZevaDoriHFT.table[kPerformActionSlot] = reinterpret_cast<HFTEntry>(+[](AVDoc doc, PDAction action) {
        RecordAction(doc, action);
        heard.push_back(gPerformed.back());
    });
    gPerformed.clear();
    CVxAVDoc* doc = Open(PdfWithPageActions(3));
    // A failed opening does not leave the test early, so the table entry and the registration are
    // still put back below.
    EXPECT_NE(doc, nullptr);
    if (doc) EXPECT_TRUE(PumpUntil([&] { return ViewOf(*doc).IsUpToDate(); }));
    gZevaDoriHFT.table[kPerformActionSlot] = perform;
    VX_ENTRY(gZevaDoriHFT, AVAppUnregisterNotification_Internal)(AVDocDidOpen_Selector, &owner, plugIn, nullptr);
    // With three pages the first open action is object 6, so the list must be 0, 6: one
    // notification, then one action.
    EXPECT_EQ(heard, (std::vector<ASInt32>{0, OpenAction(3, 0)}));
}

// A page put in through the core in front of the pages the window shows moves them, but the view
// goes nowhere: it tells the layout and the change of pages and runs no page's actions. The pages
// that now lie in the window are painted: low pages, then a tall one, so that the new page stands
// in with the tallest size.
TEST_F(PageViewChangesTest, InsertedPagesAreToldOnceRunNoPagesActionsAndThePagesInTheWindowArePainted)
{
    CVxAVDoc* doc = Open(PdfWithPageActions(6, {300, 300, 300, 300, 300, 1584}));
    ASSERT_NE(doc, nullptr);
    View& view = ViewOf(*doc);
    // Visiting the last page first makes its height of 1584 known to the layout. The second call
    // then returns to the low pages.
    view.GoToPage(5, View::kRedrawNow);
    view.GoToPage(3, View::kRedrawNow);
    ASSERT_TRUE(PumpUntil([&] { return view.IsUpToDate(); }));
    // At least two pages must lie above the window, otherwise the insertion would not be in front
    // of what is shown.
    ASSERT_GE(view.GetFirstVisiblePage(), 2);
    const HFTEntry perform = gZevaDoriHFT.table[kPerformActionSlot];
    gZevaDoriHFT.table[kPerformActionSlot] = reinterpret_cast<HFTEntry>(&RecordAction);
    gPerformed.clear();
    s_notices.clear();
    const ASDoubleRect letter{0, 792, 612, 0};
    // Position -1 puts the page before the first one. The call hands back a page that the caller
    // must release.
    VX_ENTRY(gPDModelHFT, PDModel_PageRelease)(VX_ENTRY(gPDModelHFT, PDModel_DocCreatePage)(doc->GetPDDoc(), -1, &letter));
    gZevaDoriHFT.table[kPerformActionSlot] = perform;
    // The whole list is compared, so a repeated notice or an extra one, such as a scroll, fails as
    // well.
    EXPECT_EQ(ChangeFlags(), (std::vector<ASInt32>{View::kChangedLayout, View::kChangedPages}));
    EXPECT_TRUE(gPerformed.empty());
    // The window in the same coordinates as the page records, so the two can be intersected
    // directly.
    const wxRect shown(view.GetScrollPos(), view.GetClientSize());
    for (ASInt32 i = 0; i < view.PageRecordCount(); ++i) {
        const PageData& page = *view.GetPageData(i, false);
        // Checks one direction only: a page that touches the window must be in the visible range,
        // but the range may be wider.
        if (shown.Intersects(wxRect(page.x, page.y, page.deviceWidth, page.deviceHeight)))
            EXPECT_TRUE(i >= view.GetFirstVisiblePage() && i <= view.GetLastVisiblePage()) << "page " << i << " is painted";
    }
}

// The scroll positions the view was painted at.
std::vector<ASInt32> gPaintedAt;

// Called on the drawn notification. It notes where the view stood at that moment, which shows
// positions that last for one picture only.
void RecordPaint(AVPageView pageView, void*)
{
    gPaintedAt.push_back(CVxAVPageView::FromHandle(pageView)->GetScrollPos().y);
}

TEST_F(PageViewChangesTest, SinglePageScrollingTurnsToTheNextPagesTopAndThePreviousPagesBottom)
{
    View& view = OpenText(4);
    // In layout 1 the scroll limits belong to the current page, so running past them turns the
    // page.
    view.SetLayoutMode(1);
    view.ZoomTo(0, 2.0, View::kRedrawNow);
    view.GoToPage(1, View::kRedrawNow);
    const PageViewScrollState& state = view.ScrollState();
    // Copied as numbers, while state keeps following the view. All pages have the same size, so
    // the values still hold when page 1 comes back.
    const ASInt32 top = state.GetLowerLimit().y, bottom = state.GetUpperLimit().y;
    ASSERT_GT(bottom, top) << "the page is taller than the window";

    // A direct scroll stops at the limit and does not turn the page, however far it aims.
    view.ScrollToInfo(state.GetPos().x, bottom + 5000, View::kRedrawNow);
    EXPECT_EQ(state.GetPos().y, bottom) << "the upper limit holds";
    // The view already stands at the lower end, so one line further leads to the next page.
    view.ScrollVertical(View::kLineDown, 0);
    EXPECT_EQ(view.GetPageNum(), 2);
    EXPECT_EQ(state.GetPos().y, view.GetPageData(2, false)->y) << "the next page from its top";

    // The view entered page 2 below its top margin, so the first line up uses up that margin. Only
    // the next one turns back.
    view.ScrollVertical(View::kLineUp, 0);
    EXPECT_EQ(state.GetPos().y, state.GetLowerLimit().y) << "up to the margin above the page";
    // Finishes painting page 2 before the recorder is registered, otherwise its positions would be
    // in the list.
    ASSERT_TRUE(PumpUntil([&] { return view.IsUpToDate(); }));
    static int owner;
    const auto paint = reinterpret_cast<AVNotificationProc>(&RecordPaint);
    VX_ENTRY(gZevaDoriHFT, AVAppRegisterNotification_Internal)(AVPageViewDrawn_Selector, &owner, paint, nullptr);
    gPaintedAt.clear();
    view.ScrollVertical(View::kLineUp, 0);
    PumpUntil([&] { return view.IsUpToDate(); });
    VX_ENTRY(gZevaDoriHFT, AVAppUnregisterNotification_Internal)(AVPageViewDrawn_Selector, &owner, paint, nullptr);
    EXPECT_EQ(view.GetPageNum(), 1);
    EXPECT_EQ(state.GetPos().y, bottom) << "the previous page from its bottom";
    // Without at least one paint the loop below would check nothing and pass.
    EXPECT_FALSE(gPaintedAt.empty());
    // Every picture shows the page's end: its top never flashes up first.
    for (ASInt32 y : gPaintedAt) EXPECT_EQ(y, bottom);
    // Away from a limit a line simply scrolls within the page.
    view.ScrollVertical(View::kLineUp, 0);
    EXPECT_EQ(state.GetPos().y, bottom - 40) << "a line is 40 pixels";
    EXPECT_TRUE(PumpUntil([&] { return view.IsUpToDate(); }));
}

TEST_F(PageViewChangesTest, StorageClearedLeavesTheScrollStateAndItsBarsAtTheTop)
{
    View& view = OpenText(3);
    view.ZoomTo(0, 3.0, View::kRedrawNow);
    const PageViewScrollState& state = view.ScrollState();
    // Half of the maximum in both directions. The asserts that follow make sure that the zeros
    // checked later are the result of clearing.
    view.ScrollToInfo(state.GetMaximum().x / 2, state.GetMaximum().y / 2, View::kRedrawNow);
    ASSERT_GT(view.GetScrollPos().x, 0);
    ASSERT_GT(view.GetScrollPos().y, 0);
    ASSERT_GT(view.ScrollBar(wxVERTICAL)->GetThumbPosition(), 0);
    view.ClearStorage();
    // The limits are cleared along with the position, so no range of the old document is left to
    // scroll in.
    for (const wxPoint point : {state.GetPos(), state.GetMaximum(), state.GetLowerLimit(), state.GetUpperLimit()})
        EXPECT_EQ(point, wxPoint());
    for (const int orientation : {wxHORIZONTAL, wxVERTICAL}) EXPECT_EQ(view.ScrollBar(orientation)->GetThumbPosition(), 0);
}

TEST_F(PageViewChangesTest, PairsTurnTwoPagesAtATime)
{
    View& view = OpenText(6);
    view.SetLayoutMode(5);
    view.GoToPage(0, View::kRedrawNow);
    // Going to the bottom and the top crosses all pages, although the scroll limits cover just one
    // pair at a time.
    view.ScrollVertical(View::kBottom, 0);
    EXPECT_EQ(view.GetLastVisiblePage(), 5) << "the last pair";
    view.ScrollVertical(View::kTop, 0);
    EXPECT_EQ(view.GetFirstVisiblePage(), 0);
    // Brings the view to the end of the first pair, pages 0 and 1, so that the next line down
    // turns to pages 2 and 3.
    view.ScrollToInfo(0, view.ScrollState().GetUpperLimit().y, View::kRedrawNow);
    view.ScrollVertical(View::kLineDown, 0);
    EXPECT_EQ(view.GetFirstVisiblePage(), 2);
    EXPECT_EQ(view.GetLastVisiblePage(), 3);
    EXPECT_TRUE(PumpUntil([&] { return view.IsUpToDate(); }));
}

TEST_F(PageViewChangesTest, TheWheelScrollsTheDesktopsLinesPerNotch)
{
    View& view = OpenText(3);
    // Points the registry at a directory of this test, so no setting outside it is read or
    // changed. The variable is put back when the test ends.
    const EnvironmentSetting registry("VELOX_REGISTRY_DIR", PathOf("registry"));
    struct Case {
        // Null stands for a value that is not in the registry at all.
        const wchar_t* lines;
        ASInt32 moved;
    };
    const ASInt32 screen = view.GetClientSize().y;
    // The scroll call passes 16 as the height of a line. Without a setting three lines apply, 3 *
    // 16 = 48. Five lines make 80, and -1 means a whole window height.
    const Case cases[] = {{nullptr, 48}, {L"5", 80}, {L"-1", screen}};
    for (const Case& c : cases) {
        CQzRegKey key;
        // The view stays open while the value changes, so each wheel step has to use the value
        // that is current then.
        ASSERT_TRUE(key.Create(HKEY_CURRENT_USER, L"Control Panel\\Desktop"));
        if (c.lines)
            key.SetString(L"WheelScrollLines", c.lines);
        else
            key.DeleteValue(L"WheelScrollLines");
        // Each round scrolls on from where the last one stopped, so only the difference is
        // compared.
        const ASInt32 before = view.GetScrollPos().y;
        view.ScrollVertical(View::kWheelDown, 16);
        EXPECT_EQ(view.GetScrollPos().y - before, c.moved) << (c.lines ? "set" : "missing");
    }
    EXPECT_TRUE(PumpUntil([&] { return view.IsUpToDate(); }));
}

TEST_F(PageViewChangesTest, LineLeftTurnsThePageOnlyWithoutTheHorizontalBar)
{
    View& view = OpenText(4);
    view.SetLayoutMode(1);
    view.GoToPage(2, View::kRedrawNow);
    // On the horizontal axis kLineUp means left and kLineDown right.
    view.OnHScroll(View::kLineUp, 0);
    EXPECT_EQ(view.GetPageNum(), 1) << "nothing to scroll sideways: the page turns";

    // At 400 % the page is wider than the window and the horizontal bar appears. From then on
    // sideways lines scroll, even at the left edge, where there is nothing left to scroll.
    view.ZoomTo(0, 4.0, View::kRedrawNow);
    ASSERT_TRUE(view.ScrollBar(wxHORIZONTAL)->IsShown());
    view.ScrollToInfo(0, view.GetScrollPos().y, View::kRedrawNow);
    view.OnHScroll(View::kLineUp, 0);
    EXPECT_EQ(view.GetPageNum(), 1);
    view.OnHScroll(View::kLineDown, 0);
    // A sideways line is 40 pixels, counted here from 0 at the left edge.
    EXPECT_EQ(view.GetScrollPos().x, 40);
    EXPECT_TRUE(PumpUntil([&] { return view.IsUpToDate(); }));
}

}  // namespace

TEST_F(PageViewChangesTest, AnXyzDestinationWithoutAPointStopsAtThePagesOwnMargin)
{
    View& view = OpenText(3);
    view.SetLayoutMode(2);
    ASSERT_TRUE(PumpUntil([&] { return view.IsUpToDate(); }));
    PageViewDestInfo info;
    info.pageNum = 1;
    info.fitType = VX_ENTRY(gCoreHFT, Core_AtomFromString)("XYZ");
    // Neither coordinate is given, so the position has to come from the page itself.
    info.left = info.top = PageViewDestInfo::kPageViewDestUnspecified;
    // The info lives on the test's stack, so unlike one from ToDestInfo it is not passed to
    // AVDestInfoDestroy_Internal.
    view.UseDestInfo(&info);
    const PageData& page = *view.GetPageData(1, true);
    // In one column a page's margin reaches 2 pixels above it: the previous page stays out of view.
    EXPECT_EQ(view.GetScrollPos().y, page.y + page.frame.top);
}

TEST_F(PageViewChangesTest, AViewStoredWithTheMarginLeftOfThePageComesBackToTheSamePixel)
{
    View& view = OpenText(3);
    view.ZoomTo(0, 2.0, View::kRedrawNow);
    ASSERT_TRUE(view.ScrollBar(wxHORIZONTAL)->IsShown());
    const PageData& page = *view.GetPageData(1, true);
    ASSERT_GT(page.x, 0) << "the margin lies left of the page";
    // The view's left edge lies at 0, left of where the page begins.
    const wxPoint stored(0, page.y + 100);
    view.ScrollToInfo(stored.x, stored.y, View::kRedrawNow);
    // The destination is expressed relative to the view's current page, so that has to be page 1
    // before it is taken.
    view.SetPageNum(1);
    PageViewDestInfo* info = view.ToDestInfo(VX_ENTRY(gCoreHFT, Core_AtomFromString)("XYZ"));
    // In page coordinates the margin is negative. Cutting it to 0 would bring the view back at the
    // page's edge instead of at the stored position.
    ASSERT_LT(info->left, 0);
    // Moves away in both directions, so the match below can only come from using the destination.
    view.ScrollToInfo(stored.x + 30, stored.y + 200, View::kRedrawNow);
    view.UseDestInfo(info);
    // ToDestInfo hands over a structure that the caller must destroy through the table.
    VX_ENTRY(gZevaDoriHFT, AVDestInfoDestroy_Internal)(info);
    EXPECT_EQ(view.GetScrollPos(), stored);
    EXPECT_TRUE(PumpUntil([&] { return view.IsUpToDate(); }));
}
