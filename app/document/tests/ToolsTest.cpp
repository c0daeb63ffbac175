// The built-in tools, selection servers, search and view history over real documents in the
// main window: drag-select and copy, the copy permission, Find, Back and Forward, Snapshot, and
// the page-view entries of the host table.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/dialog.h>
#include <wx/uiaction.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/timer.h>

#include "document/CVxAVBuiltInTools.h"
#include "document/CVxAVDocSelectionServerImage.h"
#include "host/CVxAVGlobalMenu.h"
#include "frame/CVxAVMenuItem.h"
#include "document/CVxAVToolMenus.h"
#include "document/CVxAVToolSelectMenu.h"
#include "document/CVxFindOptionsDlg.h"
#include "BrowserStandIn.h"
#include "ContentPdf.h"
#include "FileBytes.h"
#include "ObjectPdf.h"
#include "host/PlugInTableCells.h"
#include "document/PreferenceFlag.h"
#include "ReplacedEntry.h"
#include "NativePath.h"
#include "tables/AnnotsTable.h"
#include "tables/BookmarksTable.h"
#include "tables/EvernoteTable.h"
#include "document/CVxAVDocSelectionServerText.h"
#include "document/CVxAVPageViewCommands.h"
#include "document/CVxAVPageViewHistory.h"
#include "document/CVxAVPageViewScrollBar.h"
#include "document/CVxAVSearchCommands.h"
#include "document/CVxAVToolHand.h"
#include "document/CVxAVToolSelect.h"
#include "document/CVxAVToolSnapshot.h"
#include "DocumentTest.h"
#include "EncryptedPdf.h"
#include "host/HostApplication.h"
#include "PageViewChecks.h"
#include "Converters/CASText2CT.h"
#include "Converters/CPDF2CT.h"
#include "VxErrors.h"
#include "VxTableCells.h"
#include "model/ModuleState.h"
#include "model/ModuleStateScope.h"
#include "model/ResourceRegistry.h"
#include "tables/ASExtraTable.h"
#include "tables/CoreTable.h"
#include "tables/PDModelTable.h"
#include "tables/ZevaDoriEntries.h"
#include "ui/ClipboardAccess.h"
#include "ui/TrackingLoop.h"
#include "ProgramCommandIds.h"

namespace {

using vx::fw::ClipboardAccess;

// Alerts with a check box are recorded (their message) instead of shown.
ASInt32 RecordAlertWithParams(AVAlertParams* params)
{
    // The converted text can be null; an empty string is recorded then, so the alert still counts
    // in s_alerts.
    const CASText2CT text(params->message);
    DocumentTest::s_alerts.push_back(text.Get() ? text.Get() : L"");
    // The alert is answered at once, so no modal box holds up the test that caused it.
    return 1;
}

// The fixture drives the real main window: a test opens a small generated PDF, chooses a tool,
// sends simulated mouse and key input and pumps events until the program has reacted. Menus are
// either read through the host table, by name, or opened on screen and recorded from the menu-open
// event. Page coordinates are in points from the foot of the page and follow the view's working
// page, so SetPageNum comes before ClientPoint.
class ToolsTest : public DocumentTest {
protected:
    // The base class goes first, since the steps after it use the program it sets up. The replaced
    // alert entry then serves the whole suite, so an alert with a check box raised in any of these
    // tests lands in s_alerts.
    static void SetUpTestSuite()
    {
        // As at start-up: the global selection items the tools' menus copy.
        DocumentTest::SetUpTestSuite();
        CVxAVGlobalMenu::Create();
        CVxAVBuiltInTools::Register();
        gZevaDoriHFT.table[AVAlertWithParams_Internal_Slot] = reinterpret_cast<HFTEntry>(&RecordAlertWithParams);
    }

    void SetUp() override
    {
        DocumentTest::SetUp();
    }

    // The type must be the name of a registered tool, such as "Hand", "Select", "Zoom" or
    // "Snapshot", because the result of the lookup is passed on unchecked.
    static void UseTool(CVxAVDoc& doc, const char* type)
    {
        doc.SetActiveTool(TheHostApplication().tools.GetToolByType(VX_ENTRY(gCoreHFT, Core_AtomFromString)(type)), 1);
    }

    // A page with one annotation of the pointing handler's kind at [150 450 250 550], under the
    // Select tool; the device point of its centre.
    CVxAVPageView& OpenPointedUnderSelect(const std::string& name, wxPoint& centre);
    // A page of the text under the Hand tool, the pointer come from below onto the page point
    // (h, v), as a hand moves onto text; `at` is that point in the view.
    CVxAVPageView& OpenWithPointerOnText(const std::string& name, const std::string& text, double h, double v,
                                         wxPoint& at);

    // Puts plain text alone on the clipboard, without rich text or bitmap. Tests put "before"
    // there ahead of an action, so that a later look tells a fresh copy from leftovers and an
    // untouched clipboard from a changed one.
    static void PutText(const std::wstring& text) { ClipboardAccess::Put({text, std::nullopt, std::nullopt}); }

    // All text of the document's first two pages, made its selection.
    static void SelectFirstTwoPages(CVxAVDoc& doc)
    {
        // The largest signed 32-bit number, beyond the last word of any page, so a range from word
        // 0 to it covers the page whatever its length. The end character -1 takes the last word to
        // its end.
        constexpr ASInt32 kWholePage = 0x7FFFFFFF;
        const PDText text = VX_ENTRY(gPDModelHFT, PDModel_PDTextNew)(
            VX_ENTRY(gZevaDoriHFT, AVPageViewGetPage_Internal)(doc.GetAVPageView()));
        const PDTextRange pages[] = {{0, kWholePage, 0, -1, 0}, {0, kWholePage, 0, -1, 1}};
        // The count must match the array: one range for page 0 and one for page 1, so the document
        // needs at least two pages.
        VX_ENTRY(gPDModelHFT, PDModel_PDTextSelectRects)(text, pages, 2);
        doc.SetSelection(CVxAVDocSelectionServerText::Type(), text, 1);
    }

    // Presses the button at `from` and, once the sweep's loop runs, calls `step` on timer ticks
    // `interval` ms apart while it returns true; then lets the button go (also when no loop ran).
    static void ScriptedSweep(CVxAVPageView& view, const wxPoint& from, int interval, const std::function<bool()>& step)
    {
        // Counts the ticks spent waiting for the sweep's loop. After 99 further waits of 20 ms,
        // about two seconds, the handler falls through to the release, so a press that starts no
        // loop cannot hang the test.
        int tries = 0;
        wxTimer script;
        script.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            if (!vx::fw::TrackingLoop::IsTracking() && ++tries < 100) {
                script.StartOnce(20);
                return;
            }
            // The loop is looked at again before each step, since it may have ended between two
            // ticks; the step is then skipped and the button released. A one-shot timer is started
            // anew only after a step returns, so steps never overlap.
            if (vx::fw::TrackingLoop::IsTracking() && step())
                script.StartOnce(interval);
            else
                wxUIActionSimulator().MouseUp();
        });
        wxUIActionSimulator input;
        input.MouseMove(view.ClientToScreen(from));
        // The pointer's move is handled before the press, so the button goes down with the view
        // already aware of where the pointer is.
        Pump();
        // Armed before the press: the sweep's loop may run inside the calls that follow, and from
        // then on the script gets its turn only through timer ticks.
        script.StartOnce(20);
        input.MouseDown();
        // Waits for the loop's end and also for the button to read as up, so the next input does
        // not begin with a button held. A failure here leaves only this helper, which is why
        // callers check their own step count afterwards.
        ASSERT_TRUE(PumpUntil([] { return !vx::fw::TrackingLoop::IsTracking() && !wxGetMouseState().LeftIsDown(); }));
    }

    // The names of a context menu's items, in order.
    static std::vector<std::string> ItemNames(const char* menuName)
    {
        // An unknown menu and a menu without items both give an empty list. The acquired menu is
        // released on the one path that got it.
        std::vector<std::string> names;
        const AVMenu menu = VX_ENTRY(gZevaDoriHFT, AVMenubarAcquireMenuByName_Internal)(menuName);
        if (!menu) return names;
        for (ASInt32 i = 0; i < VX_ENTRY(gZevaDoriHFT, AVMenuGetNumMenuItems_Internal)(menu); ++i) {
            const Atom name = VX_ENTRY(gZevaDoriHFT, AVMenuItemGetName_Internal)(
                VX_ENTRY(gZevaDoriHFT, AVMenuGetNthMenuItem_Internal)(menu, i));
            // An item without a name is listed as an empty string, so positions in the list stay
            // those in the menu.
            names.push_back(name == kNoAtom ? "" : VX_ENTRY(gCoreHFT, Core_AtomToString)(name));
        }
        VX_ENTRY(gZevaDoriHFT, AVMenuRelease_Internal)(menu);
        return names;
    }

    // The named item of the named menu given to the check, or nothing when there is none.
    static void WithItem(const char* menuName, const std::string& itemName, const std::function<void(AVMenuItem)>& check)
    {
        const AVMenu menu = VX_ENTRY(gZevaDoriHFT, AVMenubarAcquireMenuByName_Internal)(menuName);
        // The loop's condition covers a missing menu too: the check is then not called and nothing
        // is released.
        for (ASInt32 i = 0; menu && i < VX_ENTRY(gZevaDoriHFT, AVMenuGetNumMenuItems_Internal)(menu); ++i) {
            const AVMenuItem item = VX_ENTRY(gZevaDoriHFT, AVMenuGetNthMenuItem_Internal)(menu, i);
            const Atom name = VX_ENTRY(gZevaDoriHFT, AVMenuItemGetName_Internal)(item);
            if (name == kNoAtom || itemName != VX_ENTRY(gCoreHFT, Core_AtomToString)(name)) continue;
            check(item);
            // Leaves the loop and not the function, so the release below is still reached. Of
            // several items with the same name only the first is used.
            break;
        }
        if (menu) VX_ENTRY(gZevaDoriHFT, AVMenuRelease_Internal)(menu);
    }

    // Whether the named item of the menu is enabled, after running it when asked.
    static bool ItemEnabled(const char* menuName, const std::string& itemName, bool run = false)
    {
        // Stays false when the menu or the item does not exist, so false alone does not tell a
        // disabled item from a missing one.
        bool enabled = false;
        WithItem(menuName, itemName, [&](AVMenuItem item) {
            // The state is read before the item runs, because running it may change what it
            // depends on. With run set the item is executed whatever its state was.
            enabled = VX_ENTRY(gZevaDoriHFT, AVMenuItemIsEnabled_Internal)(item) != 0;
            if (run) VX_ENTRY(gZevaDoriHFT, AVMenuItemExecute_Internal)(item);
        });
        return enabled;
    }

    // The width and height of the named item's icon; 0 x 0 without one.
    static std::pair<int, int> IconSize(const char* menuName, const std::string& itemName)
    {
        // Starts as 0 x 0 and stays so for a missing item, an item without an icon and an empty
        // icon.
        std::pair<int, int> size;
        WithItem(menuName, itemName, [&](AVMenuItem item) {
            const vx::ribbon::RibbonImage* icon = CVxAVMenuItem::FromHandle(item)->GetIcon();
            if (icon && !icon->IsEmpty()) size = {icon->width, icon->height};
        });
        return size;
    }

    // An item of a context menu as shown: its label, whether it is a check item and checked.
    struct ShownItem {
        wxString label;
        bool check = false;
        // Filled in only for check items and false for a plain one, so both flags are needed to
        // tell an unchecked mark from no mark.
        bool checked = false;
        bool enabled = false;
    };

    // The items of the next context menu that opens while action runs; the menu is closed unchosen.
    static std::vector<ShownItem> ItemsOfMenuOpenedBy(const std::function<void()>& action)
    {
        // Showing a menu blocks in a loop of its own, so its items are read from the menu-open
        // event while it is up. The action may open the menu at once or only cause it to open
        // later, since events are pumped until the opening was seen.
        std::vector<ShownItem> items;
        bool opened = false;
        const auto record = [&](wxMenuEvent& event) {
            // Skipped so that the program's own handlers of the event still run.
            event.Skip();
            // Only the first menu counts; a submenu or a second menu opening later would otherwise
            // add its items to the list.
            if (opened || !event.GetMenu()) return;
            opened = true;
            for (const wxMenuItem* item : event.GetMenu()->GetMenuItems())
                if (!item->IsSeparator())
                    items.push_back({item->GetItemLabelText(), item->IsCheckable(), item->IsCheckable() && item->IsChecked(),
                                     item->IsEnabled()});
            // Escape is sent from the event loop and not from inside this handler, as the menu is
            // only about to open when the event comes. Without it the menu would stay up and block
            // the test.
            wxTheApp->CallAfter([] { wxUIActionSimulator().Char(WXK_ESCAPE); });
        };
        Frame().Bind(wxEVT_MENU_OPEN, record);
        action();
        EXPECT_TRUE(PumpUntil([&] { return opened; }));
        // Gives the closed menu's remaining events their turn before the handler goes.
        Pump();
        // The handler refers to locals of this function, so it must be gone before the return.
        // wxWidgets finds a bound functor by its identity, hence the named lambda passed to both
        // calls.
        Frame().Unbind(wxEVT_MENU_OPEN, record);
        return items;
    }

    // A page of three lines of 12 pt text from (72, 700) down, `gap` points apart, open under the
    // tool with its page the view's working page; null when it did not open.
    CVxAVDoc* OpenBodyText(const std::string& name, double gap, const char* tool)
    {
        ContentPdf::Page page;
        const char* const lines[] = {"Hello world again and again", "second line of the text", "third line of the text"};
        // The gap is the distance between baselines: with 20 the lines stand at 700, 680 and 660,
        // with 14 at 700, 686 and 672. Text of 12 points then has leading between its lines in the
        // first case and hardly any in the second.
        for (int i = 0; i < 3; ++i) page.lines.push_back({72, 700 - gap * i, 12, lines[i], ""});
        CVxAVDoc* doc = Open(ContentPdf::Write(PathOf(name), {page}));
        if (!doc) return nullptr;
        Pump();
        UseTool(*doc, tool);
        ViewOf(*doc).SetPageNum(0);
        return doc;
    }

    // The move is handled before the click, so whatever the program does on pointer motion, such
    // as choosing a cursor, has happened when the button goes down.
    static void RightClickAt(wxWindow& window, const wxPoint& client)
    {
        wxUIActionSimulator mouse;
        mouse.MouseMove(window.ClientToScreen(client));
        Pump();
        mouse.MouseClick(wxMOUSE_BTN_RIGHT);
    }

    // Separators are left out already, so an index into the result counts real items only.
    static std::vector<wxString> LabelsOfMenuOpenedBy(const std::function<void()>& action)
    {
        std::vector<wxString> labels;
        for (const ShownItem& item : ItemsOfMenuOpenedBy(action)) labels.push_back(item.label);
        return labels;
    }

    // The result points into the list that was passed in, so that list must be a named variable
    // that outlives it. Null means no item has the label.
    static const ShownItem* Find(const std::vector<ShownItem>& items, const wxString& label)
    {
        for (const ShownItem& item : items)
            if (item.label == label) return &item;
        return nullptr;
    }

    // A page with one 2 x 2 RGB image placed at (100, 500), 100 points wide and high.
    std::string ImagePdf(const std::string& name) const
    {
        const std::string path = PathOf(name);
        // Objects are numbered by their place in the list, from 1, which the references rely on:
        // the page is object 3, its contents 4 and the image 5. The matrix stretches the image's
        // unit square to 100 by 100 points with its lower left corner at (100, 500). The pixel
        // data holds zero bytes, so its length is given as 12, for 2 x 2 pixels of 3 bytes.
        ObjectPdf::Write(path, {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                                "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R "
                                "/Resources << /XObject << /Im0 5 0 R >> >> >>",
                                ObjectPdf::Stream("", "q 100 0 0 100 100 500 cm /Im0 Do Q"),
                                ObjectPdf::Stream("/Type /XObject /Subtype /Image /Width 2 /Height 2 "
                                                  "/ColorSpace /DeviceRGB /BitsPerComponent 8",
                                                  std::string("\xFF\x00\x00\x00\xFF\x00\x00\x00\xFF\xFF\xFF\xFF", 12))});
        return path;
    }

    // Makes the image of an ImagePdf page the document's "Image" selection; false when not hit.
    static bool SelectTheImage(CVxAVDoc& doc)
    {
        CVxAVPageView& view = ViewOf(doc);
        view.SetPageNum(0);
        const PDImageSelection image = VX_ENTRY(gPDModelHFT, PDModel_ImageSelectionNew)(view.GetPageData(0, true)->page);
        // The middle of the image an ImagePdf page shows, which spans 100 to 200 across and 500 to
        // 600 up.
        const ASDoublePoint inside{150, 550};
        if (VX_ENTRY(gPDModelHFT, PDModel_ImageSelectionSelectInRect)(image, &inside, 0) != 1) {
            // Without a hit the document is not given the selection object, so it is destroyed
            // here. After a hit it is handed to the document and must not be destroyed by this
            // function.
            VX_ENTRY(gPDModelHFT, PDModel_ImageSelectionDestroy)(image);
            return false;
        }
        doc.SetSelection(CVxAVDocSelectionServerImage::Type(), image, 1);
        return true;
    }
};

// What the fake "Annots" and "Bookmarks" tables and the URL check were asked.
struct TableCalls {
    std::string subtype;
    // Kept only to be compared with the document's selection; it is never read through.
    PDText text = nullptr;
    std::string bookmarkTitle;
    // Stays empty as long as the URL check is not asked, which some tests check and others wait on
    // to end.
    std::string url;
};
// Shared by all the fakes below. A test resets it before the action it watches, since a value left
// by an earlier one would pass for a new call.
TableCalls gCalls;

PDAnnot MarkUpText(AVPageView, PDText text, Atom subtype)
{
    gCalls.text = text;
    gCalls.subtype = VX_ENTRY(gCoreHFT, Core_AtomToString)(subtype);
    return PDAnnot{};
}

PDBookmark NewBookmark(AVDoc, const char* title, ASInt32 bytes)
{
    // The title is taken by its byte count and not up to a terminator, so zero bytes inside an
    // encoded title survive. A null title gives an empty string whatever the count says.
    gCalls.bookmarkTitle.assign(title ? title : "", title ? static_cast<size_t>(bytes) : 0);
    return PDBookmark{};
}

ASBool RefuseUrl(const char* url)
{
    gCalls.url = url;
    // Refuses each address after noting it, so a click on a link can be checked without a browser
    // opening.
    return 0;
}

// Checks the default tool first and then the commands. Each command runs through the frame as a
// key would start it, and the document's active tool must have changed when ExecuteCommand
// returns, as no events are pumped in between.
TEST_F(ToolsTest, ToolsAreRegisteredHandFirstAndTheCommandsChooseThem)
{
    const CVxAVToolRegistry& tools = TheHostApplication().tools;
    ASSERT_GE(tools.GetSize(), 4);
    EXPECT_EQ(tools.GetDefaultTool(), CVxAVToolHand::Record());
    CVxAVDoc* doc = Open(TextPdf("a.pdf", {"Hello"}));
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->GetActiveTool(), CVxAVToolHand::Record());
    Frame().ExecuteCommand({ProgramCommandIds::kSelectTool, vx::fw::CommandOrigin::Accelerator});
    EXPECT_EQ(doc->GetActiveTool(), CVxAVToolSelect::Record());
    Frame().ExecuteCommand({ProgramCommandIds::kSnapshotTool, vx::fw::CommandOrigin::Accelerator});
    EXPECT_EQ(doc->GetActiveTool(), CVxAVToolSnapshot::Record());
    Frame().ExecuteCommand({ProgramCommandIds::kHandTool, vx::fw::CommandOrigin::Accelerator});
    EXPECT_EQ(doc->GetActiveTool(), CVxAVToolHand::Record());
}

TEST_F(ToolsTest, DragSelectThenCopyPutsTheTextAndRichTextOnTheClipboard)
{
    CVxAVDoc* doc = Open(TextPdf("a.pdf", {"Hello world again"}));
    ASSERT_NE(doc, nullptr);
    CVxAVPageView& view = ViewOf(*doc);
    Pump();
    UseTool(*doc, "Select");
    view.SetPageNum(0);
    // 48 pt Helvetica from (72, 700): "Hello world" ends near x = 330.
    ScriptedDrag(view, ClientPoint(view, 74, 712), ClientPoint(view, 325, 712));
    // Checked before copying, so a drag that selected nothing is reported as that and not as a
    // clipboard mismatch.
    ASSERT_EQ(doc->GetSelectionType(), CVxAVDocSelectionServerText::Type());
    PutText(L"before");
    view.SetFocus();
    Frame().ExecuteCommand({ProgramCommandIds::kCopy, vx::fw::CommandOrigin::Accelerator});
    const vx::fw::ClipboardContent copied = ClipboardAccess::Get();
    ASSERT_TRUE(copied.text);
    EXPECT_EQ(*copied.text, L"Hello world");
    ASSERT_TRUE(copied.rtf);
    EXPECT_NE(copied.rtf->find("Hello"), std::string::npos);
    // RTF gives font sizes in half points, so text of 48 points reads \fs96.
    EXPECT_NE(copied.rtf->find("\\fs96"), std::string::npos);  // 48 pt
}

TEST_F(ToolsTest, ASweepHeldAboveTheWindowScrollsOnlyOnceThePointerHasStayedOutForAMoment)
{
    CVxAVDoc* doc = Open(TextPdf("sweep.pdf", {"First page", "Second page", "Third page"}));
    ASSERT_NE(doc, nullptr);
    CVxAVPageView& view = ViewOf(*doc);
    Pump();
    UseTool(*doc, "Select");
    // Page numbers start at 0, so this is the third page. The view has to be scrolled down
    // already, or there would be nothing above to scroll to.
    view.GoToPage(2, CVxAVPageView::kRedrawNow);
    Pump();
    view.SetPageNum(2);
    const wxPoint from = ClientPoint(view, 74, 712);
    const int startY = view.GetScrollPos().y;
    ASSERT_GT(startY, 0);
    using Clock = std::chrono::steady_clock;
    Clock::time_point wentOut;
    // -1 marks a position not read yet. The step count tells at the end whether the script went
    // through both waits: 0 sends the pointer out, 1 reads and arms, and the last call reads once
    // more and ends the sweep.
    int beforeArming = -1, afterArming = -1, step = 0;
    bool early = false;
    // Once the sweep runs: the pointer goes above the window; a little later the delay is over
    // (its timer's work done here), then the button goes up.
    ScriptedSweep(view, from, 120, [&] {
        if (step == 0) {
            wxUIActionSimulator().MouseMove(view.ClientToScreen(wxPoint(from.x, -60)));
            wentOut = Clock::now();
        } else if (step == 1) {
            beforeArming = view.GetScrollPos().y;
            // The steps are about 120 ms apart, but a slow machine may take longer. Past 400 ms
            // the scrolling could rightly have begun, so the check that the view stood still is
            // made only when this pass came early.
            early = Clock::now() - wentOut < std::chrono::milliseconds(400);
            view.ArmSweepScrolling();
        } else {
            afterArming = view.GetScrollPos().y;
            // Returning false makes ScriptedSweep release the button, which ends the sweep.
            return false;
        }
        ++step;
        return true;
    });
    ASSERT_EQ(step, 2) << "the sweep ran";
    // Passes went by with the pointer out, but too soon to scroll.
    if (early) EXPECT_EQ(beforeArming, startY);
    // A smaller y is further up the document, so the view has to have moved up since the delay was
    // over.
    EXPECT_LT(afterArming, beforeArming);
}

TEST_F(ToolsTest, ASweepStepRepaintsOnlyTheTextItGainedOrLostAndTintsItAsAWholeRepaintWould)
{
    // Three lines of 36 pt Helvetica. The sweep starts at "beta", goes down into the last line, then
    // back up past its start into "Alpha": the second step takes all the text of the first, and the
    // text it gives lies within the area of the text it takes.
    const ContentPdf::Page page{{{72, 700, 36, "Alpha beta gamma", ""}, {72, 650, 36, "delta epsilon zeta", ""},
                                 {72, 600, 36, "eta theta iota", ""}},
                                {}};
    CVxAVDoc* doc = Open(ContentPdf::Write(PathOf("steps.pdf"), {page}));
    ASSERT_NE(doc, nullptr);
    CVxAVPageView& view = ViewOf(*doc);
    Pump();
    UseTool(*doc, "Select");
    view.SetPageNum(0);
    // With baselines at 700, 650 and 600, the sweep starts in the first line at x = 180, goes to
    // the third line at x = 150 and returns to the first at x = 100, left of where it began.
    const wxPoint from = ClientPoint(view, 180, 710), ahead = ClientPoint(view, 150, 610), behind = ClientPoint(view, 100, 710);
    const wxRect lines(ClientPoint(view, 60, 750), ClientPoint(view, 420, 585));
    // A blank place away from the text: a repaint there clears the mark.
    const wxRect mark(ClientPoint(view, 300, 400), wxSize(4, 4));
    // The picture before any selection, read before the button goes down. The later pictures cover
    // the same rectangle, so they can be compared pixel by pixel.
    const std::vector<std::uint32_t> untinted = view.ReadPixels(lines);
    std::vector<std::uint32_t> first, second, repainted;
    bool markKept = false;
    int step = 0, tries = 0;
    // Each step waits (a bounded number of ticks) for the loop to show the pointer's last move.
    ScriptedSweep(view, from, 20, [&] {
        // The loop shows a move some time after the pointer made it. Step 1 waits until the
        // picture differs from the untinted one, step 2 until it differs from the first tint;
        // reading sooner would compare a picture that has not changed yet.
        const bool waiting = (step == 1 && view.ReadPixels(lines) == untinted) || (step == 2 && view.ReadPixels(lines) == first);
        if (waiting && ++tries < 300) return true;
        // Each step has its own 300 ticks. When they run out the script goes on, and the
        // comparisons at the end report what did not change.
        tries = 0;
        if (step == 0) {
            wxUIActionSimulator().MouseMove(view.ClientToScreen(ahead));
        } else if (step == 1) {
            first = view.ReadPixels(lines);
            // Painted straight into the view's picture, after the first step has been drawn:
            // multiplying white by red gives red. It lasts only until that spot is painted again.
            view.MultiplyRect(mark, *wxRED);
            wxUIActionSimulator().MouseMove(view.ClientToScreen(behind));
        } else {
            second = view.ReadPixels(lines);
            // Read before the whole repaint two lines below, which wipes the mark. The mask drops
            // the top byte and compares colour alone.
            markKept = (view.PixelAt(mark.x, mark.y) & 0xFFFFFF) == 0xFF0000u;
            // Everything is drawn again with the same selection, which gives the picture that the
            // partial repaint has to match exactly.
            view.InvalidateBuffer(wxRect(view.DrawingSize()));
            repainted = view.ReadPixels(lines);
            return false;
        }
        ++step;
        return true;
    });
    ASSERT_EQ(step, 2) << "the sweep ran";
    // The pictures are compared inside EXPECT_TRUE, since EXPECT_EQ would print long lists of
    // pixels when it fails.
    EXPECT_TRUE(first != untinted) << "the first step tints the text";
    EXPECT_TRUE(second != first) << "the second step moves the tint";
    EXPECT_TRUE(second != untinted) << "the second step tints the text it gave";
    EXPECT_TRUE(second == repainted) << "the step leaves the picture a whole repaint shows";
    EXPECT_TRUE(markKept) << "the step repaints only the text it changed";
}

TEST_F(ToolsTest, CopyIsRefusedOnANoCopyDocumentEvenWithAnotherDocumentInFront)
{
    // Clears bit 5 of the PDF permission flags, value 0x10, which allows copying text; the other
    // permissions stay.
    CVxAVDoc* noCopy = Open(RestrictedPdf("locked.pdf", "owner", vxtest::kAllPermissions & ~0x10));
    ASSERT_NE(noCopy, nullptr);
    CVxAVDoc* open = Open(TextPdf("open.pdf", {"Free text"}));
    ASSERT_NE(open, nullptr);
    Activate(*open);
    Pump();
    ASSERT_EQ(TheHostApplication().frontDocument, open->Handle());
    // Selecting is still possible in the locked document. Only the copy is refused, by the
    // permission of the document that holds the selection and not of the one in front.
    PDText secret = CVxAVDocSelectionServerText::SelectAll(*noCopy);
    ASSERT_NE(secret, nullptr);
    EXPECT_EQ(CVxAVDocSelectionServerText::CanCopy(noCopy->Handle(), secret), 0);
    PutText(L"before");
    // Asked of the document behind. The clipboard must keep "before", although the document in
    // front would allow a copy.
    noCopy->CopySelection();
    EXPECT_EQ(ClipboardAccess::Get().text, std::wstring(L"before"));
    ASSERT_NE(CVxAVDocSelectionServerText::SelectAll(*open), nullptr);
    // The same call on the open document does replace the clipboard, so the refusal above comes
    // from the permission and not from copying being out of work.
    open->CopySelection();
    EXPECT_EQ(ClipboardAccess::Get().text, std::wstring(L"Free text"));
}

TEST_F(ToolsTest, FindWalksTheMatchesTellsTheEndAndWraps)
{
    CVxAVDoc* doc = Open(TextPdf("cats.pdf", {"cat one", "no match", "two cat"}));
    ASSERT_NE(doc, nullptr);
    Pump();
    std::wstring text = L"cat";
    // The callback refers to the local text, so assigning to that variable changes what the next
    // command looks for, as typing in the box would.
    CVxAVSearchCommands::SetFindBox({[&] { return text; }, nullptr, nullptr});
    // Runs one Find Next and gives the page of the selected match, or -1 when the document's
    // selection is not text.
    const auto findNext = [&] {
        CVxAVSearchCommands::OnSearchID(ProgramCommandIds::kFindNext);
        Pump();
        return doc->GetSelectionType() == CVxAVDocSelectionServerText::Type()
                   ? VX_ENTRY(gPDModelHFT, PDModel_PDTextGetPageNumber)(static_cast<PDText>(doc->GetSelection()))
                   : -1;
    };
    // The matches are on pages 0 and 2. The first two finds go there without an alert, the third
    // meets the end and says so with string 226, and the one after that starts again on page 0.
    EXPECT_EQ(findNext(), 0);
    EXPECT_EQ(findNext(), 2);
    EXPECT_TRUE(s_alerts.empty());
    findNext();
    ASSERT_EQ(s_alerts.size(), 1u);
    EXPECT_EQ(s_alerts.back(), vx::fw::ModuleState::String(226));
    EXPECT_EQ(findNext(), 0);
    text = L"dog";
    // Text that occurs nowhere gives another message, 227, instead of the one for the end of the
    // document.
    findNext();
    EXPECT_EQ(s_alerts.back(), vx::fw::ModuleState::String(227));
    // The box's callback refers to a local of this test, so it is taken away before the local
    // goes.
    CVxAVSearchCommands::SetFindBox({});
}

// A new search starts from the page shown: forward at its first match there or after, backward
// at its last match there or before; with none that way it wraps round.
TEST_F(ToolsTest, ANewFindStartsFromThePageShownAndWrapsRoundPastTheEnd)
{
    CVxAVDoc* doc = Open(TextPdf("pages.pdf", {"cat", "none", "cat", "none", "cat", "none"}));
    ASSERT_NE(doc, nullptr);
    Pump();
    CVxAVSearchCommands::SetFindBox({[] { return std::wstring(L"cat"); }, nullptr, nullptr});
    struct Case {
        ASInt32 shown;
        int command;
        ASInt32 found;
    };
    // The matches are on pages 0, 2 and 4. From page 3 the next is 4 and the previous 2; page 2
    // finds its own match, as the shown page counts; page 5 has none after it and wraps to 0; from
    // page 1 backward the match is on 0.
    for (const Case& c : {Case{3, ProgramCommandIds::kFindNext, 4}, Case{3, ProgramCommandIds::kFindPrevious, 2},
                          Case{2, ProgramCommandIds::kFindNext, 2}, Case{5, ProgramCommandIds::kFindNext, 0},
                          Case{1, ProgramCommandIds::kFindPrevious, 0}}) {
        // Another page shown, a search forgotten, as when the user turns to another document and back.
        CVxAVSearchCommands::FrontDocDidChange(doc);
        doc->GetPageView()->GoToPage(c.shown, CVxAVPageView::kRedrawNow);
        Pump();
        // The case means nothing unless the view really shows the page it starts from, so this is
        // checked before the search.
        ASSERT_EQ(doc->GetPageView()->GetPageNum(), c.shown);
        CVxAVSearchCommands::OnSearchID(c.command);
        Pump();
        ASSERT_EQ(doc->GetSelectionType(), CVxAVDocSelectionServerText::Type()) << c.shown;
        EXPECT_EQ(VX_ENTRY(gPDModelHFT, PDModel_PDTextGetPageNumber)(static_cast<PDText>(doc->GetSelection())), c.found)
            << "from page " << c.shown;
    }
    // The case that wraps from page 5 to page 0 raises no alert either, unlike a running search
    // that reaches the end.
    EXPECT_TRUE(s_alerts.empty());
    CVxAVSearchCommands::SetFindBox({});
}

// A find Next that comes while the front document is closing (a later listener of the closing
// lets it through) finds nothing there: the search never outlives its document.
TEST_F(ToolsTest, AFindWhileTheFrontDocumentClosesLeavesNoSearchBehind)
{
    // Only the address of this variable is used: it is the owner under which the notification is
    // registered, and the unregistering call has to name the same one.
    static int owner;
    // The plus sign turns the lambda, which captures nothing, into a plain function pointer; only
    // that can be cast to the notification's type.
    const auto findNext = reinterpret_cast<AVNotificationProc>(
        +[](AVDoc, void*) { CVxAVSearchCommands::OnSearchID(ProgramCommandIds::kFindNext); });
    CVxAVSearchCommands::SetFindBox({[] { return std::wstring(L"cat"); }, nullptr, nullptr});
    CVxAVDoc* closing = Open(TextPdf("closing.pdf", {"cat"}));
    ASSERT_NE(closing, nullptr);
    Pump();
    VX_ENTRY(gZevaDoriHFT, AVAppRegisterNotification_Internal)(AVDocClosing_Selector, &owner, findNext, nullptr);
    // The notification comes from inside this call, so the find runs while the document is still
    // in front but already closing.
    Close(*closing);
    // Unregistered before the next document, whose own closing would otherwise start a find as
    // well.
    VX_ENTRY(gZevaDoriHFT, AVAppUnregisterNotification_Internal)(AVDocClosing_Selector, &owner, findNext, nullptr);
    CVxAVDoc* next = Open(TextPdf("next.pdf", {"none", "cat"}));
    ASSERT_NE(next, nullptr);
    Pump();
    CVxAVSearchCommands::OnSearchID(ProgramCommandIds::kFindNext);
    Pump();
    ASSERT_EQ(next->GetSelectionType(), CVxAVDocSelectionServerText::Type());
    // The new document's only match is on page 1. Landing there shows that the search began afresh
    // and was not carried over from the closed document.
    EXPECT_EQ(VX_ENTRY(gPDModelHFT, PDModel_PDTextGetPageNumber)(static_cast<PDText>(next->GetSelection())), 1);
    CVxAVSearchCommands::SetFindBox({});
}

TEST_F(ToolsTest, FindingBackwardsMovesTheScrollBarWithThePage)
{
    // Matches at the top and at the foot of three pages, in single-page and continuous layout.
    const ContentPdf::Page page{{{72, 740, 12, "cat top", ""}, {72, 40, 12, "cat foot", ""}}, {}};
    const std::string path = ContentPdf::Write(PathOf("back.pdf"), {page, page, page});
    std::wstring text = L"cat";
    CVxAVSearchCommands::SetFindBox({[&] { return text; }, nullptr, nullptr});
    // The file is opened anew for each layout, so each round starts with its own view, search and
    // scroll position.
    for (ASInt16 layout : {1, 2}) {
        CVxAVDoc* doc = Open(path);
        ASSERT_NE(doc, nullptr);
        CVxAVPageView& view = *doc->GetPageView();
        view.SetLayoutMode(layout);
        // At twice the size the matches at the top and at the foot of a page lie far apart, so
        // steps between them make the view scroll as well as turn pages.
        view.ZoomTo(0, 2.0, CVxAVPageView::kRedrawLater);
        Pump();
        const CVxAVPageViewScrollBar& bar = *view.ScrollBar(wxVERTICAL);
        // There are six matches, two on each of the three pages. Five steps forward end at the top
        // of the last page, four back return to the first match, and the fifth has none before it,
        // so page 0 must be shown at the end.
        std::vector<int> commands(5, ProgramCommandIds::kFindNext);
        commands.insert(commands.end(), 5, ProgramCommandIds::kFindPrevious);
        for (size_t i = 0; i < commands.size(); ++i) {
            CVxAVSearchCommands::OnSearchID(commands[i]);
            Pump();
            // Compared after every step and not only at the end, so the message names the first
            // step at which bar and view differ. The bar may follow a little later, hence the
            // wait.
            EXPECT_TRUE(PumpUntil([&] { return bar.GetThumbPosition() == view.GetScrollPos().y; }))
                << "layout " << layout << ", step " << i << ": bar " << bar.GetThumbPosition() << ", view "
                << view.GetScrollPos().y;
        }
        EXPECT_EQ(view.GetPageNum(), 0) << layout;
        Close(*doc);
    }
    CVxAVSearchCommands::SetFindBox({});
}

TEST_F(ToolsTest, BackAndForwardStayWithinTheFrontDocumentAndItsHistoryStartsAfreshWhenItOpens)
{
    // The history begins with a document's first picture.
    const auto shown = [](CVxAVDoc& doc) { return PumpUntil([&] { return doc.ViewHistory().Size() == 1; }); };
    CVxAVDoc* a = Open(TextPdf("first.pdf", {"1", "2", "3"}));
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(shown(*a));
    // Gives the first document a second view in its history, on page 2, which the presses made in
    // the second document must leave alone.
    CVxAVPageViewCommands::Execute(ProgramCommandIds::kLastPage);
    Pump();
    const std::string second = TextPdf("second.pdf", {"x", "y"});
    CVxAVDoc* b = Open(second);
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(shown(*b));
    CVxAVPageViewCommands::Execute(ProgramCommandIds::kLastPage);
    Pump();
    const auto press = [&](int command) {
        Frame().ExecuteCommand({command, vx::fw::CommandOrigin::Accelerator});
        Pump();
    };
    press(ProgramCommandIds::kPreviousView);
    EXPECT_EQ(TheHostApplication().frontDocument, b->Handle());
    // Back returns the second document from its last page, 1, to page 0. The first document stays
    // on its page 2, as its history is separate.
    EXPECT_EQ(ViewOf(*b).GetCurrentPageByPosition(), 0);
    EXPECT_EQ(ViewOf(*a).GetCurrentPageByPosition(), 2);
    // The first view of the second document is as far back as it goes: the first one is not behind it.
    EXPECT_FALSE(b->ViewHistory().CanMovePrev());
    // Pressed once more at the start of the history: it has to change nothing, above all not bring
    // the other document to the front.
    press(ProgramCommandIds::kPreviousView);
    EXPECT_EQ(TheHostApplication().frontDocument, b->Handle());
    EXPECT_EQ(ViewOf(*a).GetCurrentPageByPosition(), 2);

    Activate(*a);
    Pump();
    // With the first document active the same command now moves that one, from page 2 to page 0,
    // and the second stays where it was.
    press(ProgramCommandIds::kPreviousView);
    EXPECT_EQ(TheHostApplication().frontDocument, a->Handle());
    EXPECT_EQ(ViewOf(*a).GetCurrentPageByPosition(), 0);
    EXPECT_EQ(ViewOf(*b).GetCurrentPageByPosition(), 0);
    press(ProgramCommandIds::kNextView);
    EXPECT_EQ(ViewOf(*a).GetCurrentPageByPosition(), 2);

    Close(*b);
    Pump();
    b = Open(second);
    ASSERT_NE(b, nullptr);
    Pump();
    // Zero or one, depending on whether the first picture has been drawn by now. What matters is
    // that none of the views from before the closing came back.
    EXPECT_LE(b->ViewHistory().Size(), 1);
    EXPECT_FALSE(b->ViewHistory().CanMovePrev());
    EXPECT_FALSE(b->ViewHistory().CanMoveNext());
}

// A view stored before a Save As under another name belongs to the old file: once that file is
// gone, Back to it changes nothing, says nothing, and later views are stored as before.
TEST_F(ToolsTest, BackToAViewOfAFileThatIsGoneLeavesTheViewAsItIsAndSaysNothing)
{
    // The names hold accents and Japanese characters, so the paths stored with the views have to
    // survive the change between bytes and wide text.
    const std::string old = TextPdf("avant é.pdf", {"1", "2", "3"});
    CVxAVDoc* doc = Open(old);
    ASSERT_NE(doc, nullptr);
    const CVxAVPageViewHistory& history = doc->ViewHistory();
    ASSERT_TRUE(PumpUntil([&] { return history.Size() == 1; }));
    const std::wstring renamed = vx::NativePath::FromBytes(PathOf("après 日本.pdf"));
    // Answers the Save As question without a dialog. The document has to carry the new path
    // afterwards, which is checked before the old file is removed.
    doc->SetSaveAsPrompt([&](vx::fw::Document&) { return std::optional<std::wstring>(renamed); });
    doc->OnFileSaveAs();
    ASSERT_EQ(doc->PathName(), renamed);
    ASSERT_TRUE(std::filesystem::remove(vx::NativePath::ToPath(vx::NativePath::FromBytes(old))));
    const auto press = [&](int command) {
        Frame().ExecuteCommand({command, vx::fw::CommandOrigin::Accelerator});
        // Waits for the view to be drawn as well, since a view enters the history with its picture
        // and the index is read right after a press.
        PumpUntil([&] { return ViewOf(*doc).IsUpToDate(); });
    };
    press(ProgramCommandIds::kLastPage);
    const int index = history.CurrentIndex();
    // Entry 0 is the view stored under the old name and entry 1 the last page under the new one,
    // so one step back would lead to the removed file.
    ASSERT_EQ(index, 1);
    s_alerts.clear();
    press(ProgramCommandIds::kPreviousView);
    EXPECT_TRUE(s_alerts.empty());
    EXPECT_EQ(TheHostApplication().frontDocument, doc->Handle());
    // The failed step must not move the index either, or Forward and Back would start from a view
    // that is not shown.
    EXPECT_EQ(history.CurrentIndex(), index);
    EXPECT_EQ(ViewOf(*doc).GetCurrentPageByPosition(), 2);
    press(ProgramCommandIds::kFirstPage);
    EXPECT_EQ(history.CurrentIndex(), index + 1) << "views are stored again";
}

// A zoom-in click on the page below the current one goes to that page, as a page turn does
// (AVPageViewChanged with the page flag, the page's actions, a view in the history), though the
// view it ends in, with the clicked point still under the pointer, keeps the first page current.
TEST_F(ToolsTest, AZoomInClickGoesToThePageItWasGivenOn)
{
    CVxAVDoc* doc = Open(TextPdf("zoom-in.pdf", {"1", "2", "3"}));
    ASSERT_NE(doc, nullptr);
    CVxAVPageView& view = ViewOf(*doc);
    // A page three quarters of the window high; the second page's top near the window's foot,
    // the first page whole above it.
    view.ZoomTo(0, 1.0, CVxAVPageView::kRedrawNow);
    // Scales from the height the page has at zoom 1. With a window of 800 pixels and a page 1000
    // pixels high, the zoom becomes 0.75 * 800 / 1000 = 0.6 and the page 600 pixels high.
    view.ZoomTo(0, 0.75 * view.GetClientSize().y / view.GetPageData(0, true)->deviceHeight, CVxAVPageView::kRedrawNow);
    Pump();
    const int top = view.GetPageData(1, true)->y;
    // Puts the top of the second page at 85 percent of the window's height: at 680 of 800 pixels
    // in that example, which leaves room for the first page's 600 above it.
    view.ScrollToInfo(view.GetScrollPos().x, top - view.GetClientSize().y * 85 / 100, CVxAVPageView::kRedrawNow);
    Pump();
    // The click has to land on a page that is not the current one, otherwise no page turn could be
    // seen.
    ASSERT_EQ(view.GetCurrentPageByPosition(), 0);
    view.SetPageNum(1);
    // The middle of a page 612 points wide and 12 points below its top, so the point lies in the
    // narrow strip of the second page that shows.
    const wxPoint at = ClientPoint(view, 306, 780);
    UseTool(*doc, "Zoom");
    // Opening, zooming and scrolling sent notices of their own, so only those caused by the click
    // are kept.
    s_notices.clear();
    wxUIActionSimulator input;
    input.MouseMove(view.ClientToScreen(at));
    Pump();
    input.MouseClick();
    const double zoom = view.GetZoom();
    ASSERT_TRUE(PumpUntil([&] { return view.GetZoom() > zoom && !wxGetMouseState().LeftIsDown(); }));
    Pump();
    EXPECT_TRUE(std::any_of(s_notices.begin(), s_notices.end(), [&](const Notice& n) {
        // The flags are compared for equality, so a notice that carries other change flags beside
        // the page flag does not count.
        return n.selector == AVPageViewChanged_Selector && n.doc == doc->Handle() && n.flags == CVxAVPageView::kChangedPages;
    }));
    EXPECT_EQ(view.GetCurrentPageByPosition(), 0);
    view.SetPageNum(1);
    // Two pixels are allowed for rounding between page points and device pixels.
    EXPECT_NEAR(ClientPoint(view, 306, 780).y, at.y, 2) << "the clicked point stays under the pointer";
    UseTool(*doc, "Hand");
    Close(*doc);
}

TEST_F(ToolsTest, ASnapshotDragPutsABitmapOfTheAreaOnTheClipboard)
{
    CVxAVDoc* doc = Open(TextPdf("snap.pdf", {"Snap"}));
    ASSERT_NE(doc, nullptr);
    CVxAVPageView& view = ViewOf(*doc);
    Pump();
    UseTool(*doc, "Snapshot");
    view.SetPageNum(0);
    PutText(L"before");
    const wxPoint from = ClientPoint(view, 100, 600);
    ScriptedDrag(view, from, from + wxPoint(60, 40));
    ASSERT_TRUE(ClipboardAccess::HasBitmap());
    const vx::fw::ClipboardContent copied = ClipboardAccess::Get();
    ASSERT_TRUE(copied.bitmap);
    // The drag is given in pixels and the bitmap has exactly its size, so the picture is taken at
    // the resolution of the screen.
    EXPECT_EQ(copied.bitmap->GetWidth(), 60);
    EXPECT_EQ(copied.bitmap->GetHeight(), 40);
    // A single alert, the program's string 524, comes with a successful copy; the next test relies
    // on its absence when nothing was copied.
    ASSERT_EQ(s_alerts.size(), 1u);
    EXPECT_EQ(s_alerts.back(), vx::fw::ModuleState::String(524));
}

TEST_F(ToolsTest, ASnapshotDragWithoutWidthOrHeightCopiesNothing)
{
    CVxAVDoc* doc = Open(TextPdf("flat.pdf", {"Flat"}));
    ASSERT_NE(doc, nullptr);
    CVxAVPageView& view = ViewOf(*doc);
    Pump();
    UseTool(*doc, "Snapshot");
    view.SetPageNum(0);
    // A click without a drag, a drag straight across and one straight down: each leaves at least
    // one side at zero.
    for (const wxPoint& drag : {wxPoint(0, 0), wxPoint(60, 0), wxPoint(0, 40)}) {
        // Text put there in every round takes the place of a bitmap from earlier, so HasBitmap can
        // only be true through this drag.
        PutText(L"before");
        s_alerts.clear();
        const wxPoint from = ClientPoint(view, 100, 600);
        ScriptedDrag(view, from, from + drag);
        EXPECT_FALSE(ClipboardAccess::HasBitmap()) << drag.x << " by " << drag.y;
        EXPECT_TRUE(s_alerts.empty()) << drag.x << " by " << drag.y;
    }
}

TEST_F(ToolsTest, TheToolsContextMenusAreViewerMenusOfTheirItems)
{
    for (const char* name : {CVxAVToolMenus::kHand, CVxAVToolMenus::kZoom, CVxAVToolMenus::kSnapshot,
                             CVxAVToolMenus::kTextSelect, CVxAVToolMenus::kTextSelection, CVxAVToolMenus::kImageSelection})
        EXPECT_FALSE(ItemNames(name).empty()) << name;
    const std::vector<std::string> hand = ItemNames(CVxAVToolMenus::kHand);
    // A lower bound and not an exact count: the checks below pin the first and the last item, and
    // others may be added between them.
    ASSERT_GE(hand.size(), 13u);
    EXPECT_EQ(hand.front(), "Zoom_In");
    EXPECT_EQ(hand.back(), "Document_Properties");
    EXPECT_EQ(ItemNames(CVxAVToolMenus::kZoom).back(), "Document_Properties");
    const std::vector<std::string> text = ItemNames(CVxAVToolMenus::kTextSelection);
    // Only the presence of these items is checked, not their order, while the image menu below
    // must start with its two in this order.
    for (const char* item : {"CopyText", "HighlightText", "UnderlineText", "StrikeOutText", "ReplaceText",
                             "AddNoteToText", "AddBookmark", "CreateLink", "GoogleSearch"})
        EXPECT_NE(std::find(text.begin(), text.end(), item), text.end()) << item;
    const std::vector<std::string> image = ItemNames(CVxAVToolMenus::kImageSelection);
    ASSERT_GE(image.size(), 2u);
    EXPECT_EQ(image[0], "CopyImage");
    EXPECT_EQ(image[1], "ExtractImage");
}

TEST_F(ToolsTest, ThePageViewMenuOfPlugInsSelectsAndClearsTheDocumentsText)
{
    CVxAVDoc* doc = Open(TextPdf("a.pdf", {"Menu text"}));
    ASSERT_NE(doc, nullptr);
    Pump();
    // The whole menu in order, separators included, as these are items with names too. Plug-ins
    // find items by name, so a renamed or moved item shows up here.
    const std::vector<std::string> expected = {"Add_Note", "Add_Bookmark", "Sep1",       "Hand",         "Zoom_In",
                                               "Zoom_Out", "Sep2",         "Next_Page",  "Prev_Page",    "Sep3",
                                               "Select_All", "Deselect_All", "Sep4",     "Print"};
    EXPECT_EQ(ItemNames(CVxAVToolMenus::kPageView), expected);
    ViewOf(*doc).SetFocus();
    Pump();
    // The returned state is not used; the call is made to run the item, and the document's
    // selection afterwards is what counts.
    ItemEnabled(CVxAVToolMenus::kPageView, "Select_All", true);
    EXPECT_EQ(doc->GetSelectionType(), CVxAVDocSelectionServerText::Type());
    ItemEnabled(CVxAVToolMenus::kPageView, "Deselect_All", true);
    EXPECT_EQ(doc->GetSelection(), nullptr);
}

// With text selected, Copy is the first item of the Select tool's menu on empty page space and of
// the Hand's menu on the selected text, right after the pointer came there.
TEST_F(ToolsTest, CopyIsOfferedBesideTheSelectionAndOnItUnderTheHand)
{
    struct Case {
        const char* tool;
        double h, v;
    };
    // The first point is blank page far below the three lines. The second lies in "Hello", inside
    // the stretch from x = 73 to 130 that the drag selects.
    const Case cases[] = {{"Select", 300, 400}, {"Hand", 85, 703}};
    for (const Case& c : cases) {
        CVxAVDoc* doc = OpenBodyText("copy.pdf", 20, "Select");
        ASSERT_NE(doc, nullptr);
        CVxAVPageView& view = ViewOf(*doc);
        ScriptedDrag(view, ClientPoint(view, 73, 703), ClientPoint(view, 130, 703));
        ASSERT_EQ(doc->GetSelectionType(), CVxAVDocSelectionServerText::Type()) << c.tool;
        UseTool(*doc, c.tool);
        // Changing from Select to Hand must keep the selection, or there would be nothing for Copy
        // to act on.
        ASSERT_NE(doc->GetSelection(), nullptr) << c.tool;
        const std::vector<ShownItem> items = ItemsOfMenuOpenedBy([&] { RightClickAt(view, ClientPoint(view, c.h, c.v)); });
        ASSERT_FALSE(items.empty()) << c.tool;
        EXPECT_EQ(items.front().label, "Copy") << c.tool;
        EXPECT_TRUE(items.front().enabled) << c.tool;
        // Both rounds write the same file name, so the document is closed before the file is
        // written again.
        Close(*doc);
    }
}

// The page views' menu is made once per run: taken out of the menu list by a plug-in (which
// destroys it), it does not come back with the next page view. It stays out for the tests after.
TEST_F(ToolsTest, ThePageViewMenuTakenOutOfTheListStaysOut)
{
    ASSERT_NE(Open(TextPdf("first.pdf", {"First"})), nullptr);
    Pump();
    const AVMenu menu = VX_ENTRY(gZevaDoriHFT, AVMenubarAcquireMenuByName_Internal)(CVxAVToolMenus::kPageView);
    ASSERT_NE(menu, nullptr);
    // The reference from the acquire call is given back first. The removal then destroys the menu,
    // so the handle is not used after it.
    VX_ENTRY(gZevaDoriHFT, AVMenuRelease_Internal)(menu);
    VX_ENTRY(gZevaDoriHFT, AVMenuRemove_Internal)(menu);
    ASSERT_NE(Open(TextPdf("second.pdf", {"Second"})), nullptr);
    Pump();
    // A second page view has been made by now, which is the moment the menu would have come back.
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVMenubarAcquireMenuByName_Internal)(CVxAVToolMenus::kPageView), nullptr);
}

TEST_F(ToolsTest, FullScreenStartsWithoutTheSelection)
{
    CVxAVDoc* doc = Open(TextPdf("full.pdf", {"Whole text"}));
    ASSERT_NE(doc, nullptr);
    // With the focus in the page view, Select All goes to the document and not to some other
    // control.
    ViewOf(*doc).SetFocus();
    Pump();
    Frame().ExecuteCommand({ProgramCommandIds::kSelectAll, vx::fw::CommandOrigin::Accelerator});
    ASSERT_NE(doc->GetSelection(), nullptr);
    ASSERT_TRUE(VX_ENTRY(gZevaDoriHFT, AVAppBeginFullScreen_Internal)(nullptr));
    EXPECT_EQ(doc->GetSelection(), nullptr);
    // Ends full screen for the tests that follow, which use the same main window.
    VX_ENTRY(gZevaDoriHFT, AVAppEndFullScreen_Internal)();
    Pump();
}

TEST_F(ToolsTest, NoteAndMarkupItemsShowSixteenPixelIcons)
{
    const std::pair<int, int> small{16, 16};
    for (const char* menu : {CVxAVToolMenus::kHand, CVxAVToolMenus::kSnapshot})
        EXPECT_EQ(IconSize(menu, "AddNote"), small) << menu;
    for (const char* item : {"HighlightText", "UnderlineText", "StrikeOutText", "ReplaceText", "AddNoteToText"})
        EXPECT_EQ(IconSize(CVxAVToolMenus::kTextSelection, item), small) << item;
    // Not every item has a picture: a plain command of the same menu gives 0 x 0.
    EXPECT_EQ(IconSize(CVxAVToolMenus::kHand, "Print"), std::make_pair(0, 0));
}

TEST_F(ToolsTest, ARightClickShowsTheToolsMenuAtThePointerAndRunsTheChosenItem)
{
    CVxAVDoc* doc = Open(TextPdf("right.pdf", {"Right"}));
    ASSERT_NE(doc, nullptr);
    CVxAVPageView& view = ViewOf(*doc);
    Pump();
    UseTool(*doc, "Zoom");
    // The Zoom tool's menu opens; its first item makes the Hand tool active.
    bool opened = false;
    const auto chooseFirst = [&](wxMenuEvent& event) {
        event.Skip();
        // Keys are sent for the first menu only, so a second one opening would not be answered
        // with another Down and Return.
        if (opened) return;
        opened = true;
        // Put off to the event loop, since the menu is not yet up while its opening event is
        // handled. Down marks the first item and Return runs it.
        wxTheApp->CallAfter([] {
            wxUIActionSimulator keys;
            for (int key : {WXK_DOWN, WXK_RETURN}) keys.Char(key);
        });
    };
    Frame().Bind(wxEVT_MENU_OPEN, chooseFirst);
    wxUIActionSimulator mouse;
    mouse.MouseMove(view.ClientToScreen(wxPoint(150, 150)));
    Pump();
    mouse.MouseClick(wxMOUSE_BTN_RIGHT);
    // The tool changes some time after the key press, so the test waits for the effect itself and
    // not for the menu to close.
    EXPECT_TRUE(PumpUntil([&] { return doc->GetActiveTool() == CVxAVToolHand::Record(); }));
    EXPECT_TRUE(opened);
    Frame().Unbind(wxEVT_MENU_OPEN, chooseFirst);
}

TEST_F(ToolsTest, ThePageMenuShowsZoomInAndOutAsPlainItemsAndTheZoomMenuMarksTheModeInUse)
{
    CVxAVDoc* doc = Open(TextPdf("marks.pdf", {"Marks"}));
    ASSERT_NE(doc, nullptr);
    CVxAVPageView& view = ViewOf(*doc);
    Pump();
    // Away from the text, where the Hand does not turn to selecting.
    const auto rightClick = [&] { RightClickAt(view, wxPoint(150, 400)); };
    const std::vector<ShownItem> hand = ItemsOfMenuOpenedBy(rightClick);
    for (const wxString& label : {wxString("Zoom In"), wxString("Zoom Out")}) {
        // The pointer leads into the list kept in hand, which lives to the end of the test.
        const ShownItem* item = Find(hand, label);
        ASSERT_NE(item, nullptr) << label;
        EXPECT_FALSE(item->check) << label << " is a plain command of the Hand tool's menu";
    }
    for (const ShownItem& item : hand) EXPECT_FALSE(item.check) << item.label;

    // The command makes the Zoom tool active in its zoom-in mode, which is what the tool's own
    // menu has to mark.
    Frame().ExecuteCommand({ProgramCommandIds::kZoomIn, vx::fw::CommandOrigin::Mouse});
    ASSERT_EQ(doc->GetActiveTool(), TheHostApplication().tools.GetToolByType(VX_ENTRY(gCoreHFT, Core_AtomFromString)("Zoom")));
    const std::vector<ShownItem> zoom = ItemsOfMenuOpenedBy(rightClick);
    const ShownItem* in = Find(zoom, "Zoom In");
    const ShownItem* out = Find(zoom, "Zoom Out");
    ASSERT_TRUE(in && out);
    EXPECT_TRUE(in->check && in->checked) << "the zoom tool's mode in use";
    // The mode not in use is a plain item, not a check item without its mark, so only one of the
    // two shows the state.
    EXPECT_FALSE(out->check);
}

TEST_F(ToolsTest, EveryContextMenuOfTheToolsShowsALabelOnEachItem)
{
    CVxAVDoc* doc = Open(TextPdf("labels.pdf", {"Labels"}));
    ASSERT_NE(doc, nullptr);
    CVxAVPageView& view = ViewOf(*doc);
    Pump();
    // The Select tool's short menu from a right-click on the page, as the user opens it.
    UseTool(*doc, "Select");
    // Opened by a real right-click, as the tool decides which menu to show; the menus in the loop
    // below are shown by name instead.
    const std::vector<wxString> selectMenu = LabelsOfMenuOpenedBy([&] {
        wxUIActionSimulator mouse;
        mouse.MouseMove(view.ClientToScreen(wxPoint(150, 400)));
        Pump();
        mouse.MouseClick(wxMOUSE_BTN_RIGHT);
    });
    ASSERT_GE(selectMenu.size(), 3u);
    EXPECT_EQ(selectMenu[0], "Copy");
    EXPECT_EQ(selectMenu[1], "Select All");
    EXPECT_EQ(selectMenu[2], "Deselect All");
    for (const char* name : {CVxAVToolMenus::kHand, CVxAVToolMenus::kZoom, CVxAVToolMenus::kSnapshot,
                             CVxAVToolMenus::kTextSelect, CVxAVToolMenus::kTextSelection, CVxAVToolMenus::kImageSelection}) {
        // Show is put off to the event loop, so the action returns at once and the wait inside the
        // helper sees the menu open. The captured name stays valid because the helper does not
        // return before that.
        const std::vector<wxString> labels =
            LabelsOfMenuOpenedBy([&] { wxTheApp->CallAfter([&] { CVxAVToolMenus::Show(view.Handle(), name, 150, 150); }); });
        EXPECT_FALSE(labels.empty()) << name;
        for (const wxString& label : labels) EXPECT_FALSE(label.empty()) << name;
    }
}

TEST_F(ToolsTest, TextSelectionItemsRunThroughTheirTablesAndAreDisabledWithoutThem)
{
    CVxAVDoc* doc = Open(TextPdf("menu.pdf", {"Hello world", "Second page"}));
    ASSERT_NE(doc, nullptr);
    Pump();
    const char* menu = CVxAVToolMenus::kTextSelection;
    // Nothing is selected yet, so the search item is disabled; after SelectAll below it is enabled
    // without any plug-in table.
    EXPECT_FALSE(ItemEnabled(menu, "GoogleSearch"));
    ASSERT_NE(CVxAVDocSelectionServerText::SelectAll(*doc), nullptr);
    ASSERT_EQ(doc->GetSelectionType(), CVxAVDocSelectionServerText::Type());
    EXPECT_TRUE(ItemEnabled(menu, "GoogleSearch"));
    // The annotation and bookmark plug-ins are outside: no table, no item.
    for (const char* item : {"HighlightText", "StrikeOutText", "ReplaceText", "AddBookmark", "CreateLink"})
        EXPECT_FALSE(ItemEnabled(menu, item)) << item;

    gCalls = {};
    // Zeroed tables with a single entry each: a slot that is not filled reads as null. Pointing
    // the global tables at them is what makes a plug-in count as present.
    HFTEntry annots[8] = {}, bookmarks[4] = {};
    annots[Annots_MarkUpText_Slot] = reinterpret_cast<HFTEntry>(&MarkUpText);
    bookmarks[Bookmarks_NewBookmark_Slot] = reinterpret_cast<HFTEntry>(&NewBookmark);
    gAnnotsHFT.table = annots;
    gBookmarksHFT.table = bookmarks;
    {
        // The block limits how long the URL check is replaced, as ReplacedEntry puts the former
        // entry back when it is destroyed.
        const ReplacedEntry urlCheck(gZevaDoriHFT, kZevaDoriSlotCount, AVAppCheckURLAccess_Internal_Slot,
                                     reinterpret_cast<HFTEntry>(&RefuseUrl));
        EXPECT_TRUE(ItemEnabled(menu, "StrikeOutText", true));
        EXPECT_EQ(gCalls.subtype, "StrikeOut");
        // The plug-in is handed the very selection of the document and not a copy of it.
        EXPECT_EQ(gCalls.text, doc->GetSelection());
        // The search page is the program's own: it opens without the policy for documents' addresses,
        // the text encoded into the query.
        const BrowserStandIn browser;
        ItemEnabled(menu, "GoogleSearch", true);
        EXPECT_TRUE(PumpUntil([&] { return std::filesystem::exists(browser.Opened()); }));
        Pump();
        EXPECT_EQ(vxtest::FileBytes(browser.Opened()), "https://www.google.com/search?q=Hello+world\n");
        // Still empty, so the URL check was never asked about the search page.
        EXPECT_EQ(gCalls.url, "");
        // A bookmark is titled with the whole selection's text, every page of it.
        SelectFirstTwoPages(*doc);
        EXPECT_TRUE(ItemEnabled(menu, "AddBookmark", true));
        // The title arrives as encoded bytes with a length and is turned back into wide text
        // before the comparison; the pages are joined by a line break.
        const CPDF2CT title(reinterpret_cast<const unsigned char*>(gCalls.bookmarkTitle.data()),
                            static_cast<int>(gCalls.bookmarkTitle.size()));
        ASSERT_NE(title.Get(), nullptr);
        EXPECT_EQ(std::wstring(title.Get()), L"Hello world\nSecond page");
    }
    // The tables are local arrays, so the globals have to let go of them before the test returns.
    gAnnotsHFT.table = nullptr;
    gBookmarksHFT.table = nullptr;
    // The reserved characters are escaped, & as %26 and = as %3D, so they cannot end the query; a
    // space becomes + and the accented letter its two UTF-8 bytes, %C3%A9.
    EXPECT_EQ(CVxAVToolSelectMenu::WebSearchAddress(L"a&b=c d\u00e9"),
              L"https://www.google.com/search?q=a%26b%3Dc+d%C3%A9");
}

// The Evernote plug-in failing whatever it is asked.
[[noreturn]] void EvernoteFails()
{
    // The raised error leaves the function without a return. The abort after it only keeps the
    // promise of noreturn.
    VX_ENTRY(gCoreHFT, Core_RaiseError)(kVxErrGeneral, "ToolsTest", __LINE__, "Evernote");
    std::abort();
}

ASBool EvernoteFailsToAnswer()
{
    // The availability slot returns a value, so it needs a function of that type; the failure
    // itself is the same.
    EvernoteFails();
}

TEST_F(ToolsTest, AFailingEvernotePlugInLeavesItsItemsDisabledAndTheProgramGoingOn)
{
    CVxAVDoc* doc = Open(TextPdf("evernote.pdf", {"Hello world"}));
    ASSERT_NE(doc, nullptr);
    Pump();
    ASSERT_NE(CVxAVDocSelectionServerText::SelectAll(*doc), nullptr);
    // Sized by the availability slot, so that slot is the last one this table can hold.
    HFTEntry evernote[EvernoteIsAvailable_Slot + 1] = {};
    for (int slot : {EvernoteSendTextProc_Slot, EvernoteSendImageProc_Slot})
        evernote[slot] = reinterpret_cast<HFTEntry>(&EvernoteFails);
    evernote[EvernoteIsAvailable_Slot] = reinterpret_cast<HFTEntry>(&EvernoteFailsToAnswer);
    gEvernoteHFT.table = evernote;
    // The error raised while the plug-in is asked must be caught inside these functions and read
    // as "not available". For the two senders below nothing may get out either.
    EXPECT_EQ(CVxAVToolSelectMenu::CanSendTextToEvernote(nullptr), 0);
    EXPECT_EQ(CVxAVToolSelectMenu::CanSendImageToEvernote(nullptr), 0);
    EXPECT_EQ(CVxAVToolSelectMenu::CanSendPDFToEvernote(nullptr), 0);
    EXPECT_NO_THROW(CVxAVToolSelectMenu::OnSendToEvernoteText(nullptr));
    EXPECT_NO_THROW(CVxAVToolSelectMenu::OnSendToEvernoteImage(nullptr));
    // The table is a local array, so the global pointer is cleared before it goes.
    gEvernoteHFT.table = nullptr;
}

int gReplaceQuestions = 0;

ASBool RefuseReplacing(ASText)
{
    // Counted so that the test can tell one refusal from a question asked again or not asked at
    // all.
    ++gReplaceQuestions;
    return 0;
}

// A name typed without an extension is saved as JPEG; a file already there under that name is
// replaced only when the user says so, else the dialog comes back with the name as typed.
TEST_F(ToolsTest, AnImageExtractedUnderANameWithoutExtensionIsAJpegThatReplacesNothingUnasked)
{
    CVxAVDoc* doc = Open(ImagePdf("shots.pdf"));
    ASSERT_NE(doc, nullptr);
    Pump();
    ASSERT_TRUE(SelectTheImage(*doc));
    const std::string typed = PathOf("shot");
    std::vector<std::wstring> proposed;
    // How many more times the prompt gives the typed name; at 0 it cancels. Set to 1, a second
    // prompt in the same run is recorded and then ends the command, so a refused replacement
    // cannot go round for ever.
    int typings = 0;
    CVxAVToolSelectMenu::SetSavePathPrompt([&](const std::wstring& name) -> std::optional<std::wstring> {
        proposed.push_back(name);
        if (typings == 0) return std::nullopt;
        --typings;
        return vx::NativePath::FromBytes(typed);
    });
    typings = 1;
    ItemEnabled(CVxAVToolMenus::kImageSelection, "ExtractImage", true);
    wxImage written;
    // Loading it as JPEG checks the format as well as the name, so another format under that
    // extension would fail.
    EXPECT_TRUE(written.LoadFile(typed + ".jpg", wxBITMAP_TYPE_JPEG));
    EXPECT_FALSE(std::filesystem::exists(typed));
    // Typed again, No to replacing: asked again with the name as typed, then cancelled.
    std::ofstream(typed + ".jpg", std::ios::binary | std::ios::trunc) << "kept";
    proposed.clear();
    typings = 1;
    gReplaceQuestions = 0;
    {
        // Replaced for the second run only: in the first no file was there, so no question was
        // due.
        const ReplacedEntry refuse(gZevaDoriHFT, kZevaDoriSlotCount, AVAlertConfirmW_Internal_Slot,
                                   reinterpret_cast<HFTEntry>(&RefuseReplacing));
        ItemEnabled(CVxAVToolMenus::kImageSelection, "ExtractImage", true);
    }
    // The prompt refers to locals of this test and is taken away before they go.
    CVxAVToolSelectMenu::SetSavePathPrompt({});
    EXPECT_EQ(gReplaceQuestions, 1);
    // The first name offered comes from the document, shots.pdf; the second is what was typed,
    // without the .jpg that was added for saving.
    EXPECT_EQ(proposed, (std::vector<std::wstring>{L"shots", L"shot"}));
    EXPECT_EQ(vxtest::FileBytes(typed + ".jpg"), "kept");
}

// A copy over several pages that a plug-in asks for from inside its own module.
std::vector<std::wstring> gProgressTexts;
// Only the procedure for the text is set here. Each text is kept in order, so the list shows one
// entry per page copied.
ProgressMonitorProcs gRecordingMonitor = [] {
    ProgressMonitorProcs procs;
    procs.setText = [](ASText text, void*) { gProgressTexts.push_back(CASText2CT(text).Get()); };
    return procs;
}();

ProgressMonitorProcs* RecordingMonitor(void** clientData)
{
    // The caller may leave out the client data; when it asks for it, it gets null, which setText
    // above ignores.
    if (clientData) *clientData = nullptr;
    return &gRecordingMonitor;
}

TEST_F(ToolsTest, APlugInsCopyOfSeveralPagesShowsTheProgramsProgressText)
{
    CVxAVDoc* doc = Open(TextPdf("Dossier é café-日本.pdf", {"First", "Second"}));
    ASSERT_NE(doc, nullptr);
    Pump();
    SelectFirstTwoPages(*doc);
    gProgressTexts.clear();
    PutText(L"before");
    {
        const ReplacedEntry monitor(gZevaDoriHFT, kZevaDoriSlotCount, AVAppGetDocProgressMonitor_Internal_Slot,
                                    reinterpret_cast<HFTEntry>(&RecordingMonitor));
        // While this scope lasts the plug-in's module is the current one for resources. The
        // program's texts must come out all the same, so they may not be looked up in the current
        // module.
        const vx::fw::ModuleStateScope plugIn(&vx::fw::ResourceRegistry::Module(L"TestPlugIn"));
        VX_ENTRY(gZevaDoriHFT, AVDocCopySelection_Internal)(doc->Handle());
    }
    EXPECT_EQ(gProgressTexts, (std::vector<std::wstring>{L"Copying page 1 of 2...", L"Copying page 2 of 2..."}));
    // The copy itself is complete too: one text, with a line break between the pages.
    EXPECT_EQ(ClipboardAccess::Get().text, std::wstring(L"First\nSecond"));
}

TEST_F(ToolsTest, ExtractImageSavesTheSelectedImageWhereTheUserChose)
{
    CVxAVDoc* doc = Open(ImagePdf("pictures.pdf"));
    ASSERT_NE(doc, nullptr);
    Pump();
    // Without an image selected the item is disabled.
    EXPECT_FALSE(ItemEnabled(CVxAVToolMenus::kImageSelection, "ExtractImage"));
    ASSERT_TRUE(SelectTheImage(*doc));
    std::wstring proposed;
    const std::string saved = PathOf("picture.png");
    CVxAVToolSelectMenu::SetSavePathPrompt([&](const std::wstring& name) {
        proposed = name;
        return std::optional<std::wstring>(vx::NativePath::FromBytes(saved));
    });
    EXPECT_TRUE(ItemEnabled(CVxAVToolMenus::kImageSelection, "ExtractImage", true));
    CVxAVToolSelectMenu::SetSavePathPrompt({});
    // The name offered is the document's without its extension; the one the user chose,
    // picture.png, decides both place and format.
    EXPECT_EQ(proposed, L"pictures");
    wxImage written;
    ASSERT_TRUE(written.LoadFile(saved, wxBITMAP_TYPE_PNG));
    EXPECT_EQ(written.GetWidth(), 2);
    // Only the last extension goes, so report.final.pdf gives report.final, and the dot in the
    // folder name a.b is left out of account.
    EXPECT_EQ(CVxAVToolSelectMenu::ProposedImageName(L"/home/a.b/report.final.pdf"), L"report.final");
}

TEST_F(ToolsTest, AnImageSelectionEndsWhenItsOwnPageChangesAndLeavesOtherDocumentsSelectionsAlone)
{
    CVxAVDoc* pictures = Open(ImagePdf("selected.pdf"));
    ASSERT_NE(pictures, nullptr);
    CVxAVDoc* words = Open(TextPdf("words.pdf", {"Other words"}));
    ASSERT_NE(words, nullptr);
    Pump();
    // The page itself and not its number is kept, since both documents have a page 0 and only the
    // page tells them apart.
    const PDPage picturePage = ViewOf(*pictures).GetPageData(0, true)->page;
    const PDImageSelection image = VX_ENTRY(gPDModelHFT, PDModel_ImageSelectionNew)(picturePage);
    const ASDoublePoint inside{150, 550};
    ASSERT_EQ(VX_ENTRY(gPDModelHFT, PDModel_ImageSelectionSelectInRect)(image, &inside, 0), 1);
    pictures->SetSelection(CVxAVDocSelectionServerImage::Type(), image, 1);
    const PDText text = CVxAVDocSelectionServerText::SelectAll(*words);
    ASSERT_NE(text, nullptr);

    // The same page number in another document.
    VX_ENTRY(gPDModelHFT, PDModel_PageNotifyContentsChanged)(ViewOf(*words).GetPageData(0, true)->page);
    EXPECT_EQ(pictures->GetSelection(), image);
    // A change of its own page's contents leaves a text selection in place; an image selection, as
    // the lines below show, ends with it.
    EXPECT_EQ(words->GetSelection(), text);

    VX_ENTRY(gPDModelHFT, PDModel_PageNotifyContentsChanged)(picturePage);
    // From here on the image handle is not used any more.
    EXPECT_EQ(pictures->GetSelection(), nullptr);
    EXPECT_EQ(words->GetSelection(), text);
}

TEST_F(ToolsTest, GridCommandsTogglePreferencesAndSnapAsksFirst)
{
    CVxAVAppPreference& preferences = TheHostApplication().preferences;
    // Loaded from a key of its own, so the toggles here start without values of other tests;
    // Destroy at the end closes them again.
    preferences.Load("Software\\Velox\\Zenit\\GridCommandsTest\\Preferences", nullptr);
    CVxAVDoc* doc = Open(TextPdf("grid.pdf", {"Grid"}));
    ASSERT_NE(doc, nullptr);
    Pump();
    const auto checked = [](int id) {
        // A command counts as checked only when it is enabled too, so a disabled command with a
        // mark would fail the checks.
        vx::fw::CommandState state = Frame().QueryCommand(id);
        return state.IsEnabled() && state.GetCheck() == vx::fw::CommandState::Checked;
    };
    Frame().ExecuteCommand({ProgramCommandIds::kShowGrid, vx::fw::CommandOrigin::Mouse});
    // The default passed is the opposite of what is expected, so the answer can only come from a
    // stored value.
    EXPECT_TRUE(PreferenceFlag("kPreferences", "kPrefGridShow", false));
    EXPECT_TRUE(checked(ProgramCommandIds::kShowGrid));
    {
        // Static because the replaced entry has to be a plain function pointer, and a lambda that
        // captures cannot become one.
        static ASBool answer = 0;
        const ReplacedEntry confirm(gZevaDoriHFT, kZevaDoriSlotCount, AVAlertConfirmW_Internal_Slot,
                                    reinterpret_cast<HFTEntry>(+[](ASText) { return answer; }));
        Frame().ExecuteCommand({ProgramCommandIds::kSnapToGrid, vx::fw::CommandOrigin::Mouse});
        // The question was answered with No, so the command leaves the preference as it was.
        EXPECT_FALSE(checked(ProgramCommandIds::kSnapToGrid));
        answer = 1;
        Frame().ExecuteCommand({ProgramCommandIds::kSnapToGrid, vx::fw::CommandOrigin::Mouse});
        EXPECT_TRUE(checked(ProgramCommandIds::kSnapToGrid));
        // Saying Yes turns the other alignment preference off as well. Its default here is true,
        // so false shows that it was written.
        EXPECT_FALSE(PreferenceFlag("kPreferences", "kPrefGeneralUseTypeTextAlignmentTool", true));
    }
    Frame().ExecuteCommand({ProgramCommandIds::kSnapToGrid, vx::fw::CommandOrigin::Mouse});
    EXPECT_FALSE(checked(ProgramCommandIds::kSnapToGrid));
    preferences.Destroy();
}

TEST_F(ToolsTest, TheFindOptionsOpenAndCloseWithTheirCommandAndKeepTheBoxes)
{
    CVxAVAppPreference& preferences = TheHostApplication().preferences;
    preferences.Load("Software\\Velox\\Zenit\\FindOptionsTest\\Preferences", nullptr);
    CVxAVDoc* doc = Open(TextPdf("find.pdf", {"Find"}));
    ASSERT_NE(doc, nullptr);
    Pump();
    // Checked before any event turn: the options close by themselves a moment after, away from the pointer.
    Frame().ExecuteCommand({ProgramCommandIds::kFindOptions, vx::fw::CommandOrigin::Mouse});
    ASSERT_TRUE(CVxAVSearchCommands::IsFindOptionsOpen());
    // Looked up by its id among all windows, since the options are a window of their own; null
    // would mean they opened without that box.
    auto* wholeWords = dynamic_cast<wxCheckBox*>(wxWindow::FindWindowById(CVxFindOptionsDlg::kWholeWords));
    ASSERT_NE(wholeWords, nullptr);
    EXPECT_FALSE(wholeWords->GetValue());
    wholeWords->SetValue(true);
    // The same command closes the options when they are open, and closing is what stores the
    // boxes.
    Frame().ExecuteCommand({ProgramCommandIds::kFindOptions, vx::fw::CommandOrigin::Mouse});
    PumpUntil([] { return !CVxAVSearchCommands::IsFindOptionsOpen(); });
    EXPECT_FALSE(CVxAVSearchCommands::IsFindOptionsOpen());
    EXPECT_TRUE(PreferenceFlag("kFindText", "kFindTextWholeWords", false));
    // The box left alone is stored as well: with a default of true, false can only be a written
    // value.
    EXPECT_FALSE(PreferenceFlag("kFindText", "kFindTextCaseSensitive", true));
    preferences.Destroy();
}

TEST_F(ToolsTest, TheFindOptionsCloseByThemselvesAfterAMomentAwayFromThePointer)
{
    CVxAVDoc* doc = Open(TextPdf("find.pdf", {"Find"}));
    ASSERT_NE(doc, nullptr);
    Pump();
    // Puts the pointer into a corner of the page before the options open, so that it does not rest
    // on them and keep them open.
    wxUIActionSimulator().MouseMove(ViewOf(*doc).ClientToScreen(wxPoint(10, 10)));
    Frame().ExecuteCommand({ProgramCommandIds::kFindOptions, vx::fw::CommandOrigin::Mouse});
    ASSERT_TRUE(CVxAVSearchCommands::IsFindOptionsOpen());
    EXPECT_TRUE(PumpUntil([] { return !CVxAVSearchCommands::IsFindOptionsOpen(); }));
}

ASInt16 gHeldModifiers = 0;
// The table entry takes no arguments, so the modifiers a case wants are passed through the global
// variable.
ASInt16 HeldModifiers()
{
    return gHeldModifiers;
}

AVCursor StandardCursor(ASInt32 id)
{
    return VX_ENTRY(gZevaDoriHFT, AVSysGetStandardCursor_Internal)(id);
}

bool CursorIs(ASInt32 id)
{
    // Compares handles, which works because the table gives the same handle each time for one
    // cursor id.
    return VX_ENTRY(gZevaDoriHFT, AVSysGetCursor_Internal)() == StandardCursor(id);
}

// A handler of its own annotation kind that takes the focus, shows the link cursor over its
// annotations and fails on a right-click.
int gPointedCursorCalls = 0;
// Both counters are set to 0 by the tests before the action they watch, since the handler serves
// several tests.
int gPointedRightClicks = 0;
struct PointingHandler {
    AVAnnotHandlerRecord record;
    PointingHandler()
    {
        // The name matches the Subtype of the annotation that OpenPointedUnderSelect writes, which
        // is how the two come together.
        record.GetType = [](AVAnnotHandler) { return VX_ENTRY(gCoreHFT, Core_AtomFromString)("VxPointed"); };
        record.procs2[kAnnotAdjustCursorProc] =
            reinterpret_cast<void*>(+[](AVAnnotHandler, PDAnnot, AVPageView, ASInt32, ASInt32) {
                ++gPointedCursorCalls;
                // Sets a cursor that the test can recognise, 240, and returns 1; the Select tool
                // must then leave that cursor alone.
                VX_ENTRY(gZevaDoriHFT, AVSysSetCursor_Internal)(StandardCursor(240));
                return ASBool{1};
            });
        record.procs2[kAnnotRightClickProc] =
            reinterpret_cast<void*>(+[](AVAnnotHandler, PDAnnot, AVPageView, AVAnnotEventRecord*) -> ASBool {
                ++gPointedRightClicks;
                // The error leaves the procedure here, after the click was counted, so the return
                // below only satisfies the type.
                VX_ENTRY(gCoreHFT, Core_RaiseError)(kVxErrGeneral, __FILE__, __LINE__, "RightClick");
                return 1;
            });
        // One function serves both as the query and as the operation, since the two slots are
        // called alike; it agrees to whatever it is asked.
        const auto agree = +[](AVAnnotHandler, PDAnnot, AVPageView, ASInt32, intptr_t) { return ASBool{1}; };
        record.procs2[kAnnotOperationQueryProc] = reinterpret_cast<void*>(agree);
        record.procs2[kAnnotOperationProc] = reinterpret_cast<void*>(agree);
    }
};

CVxAVPageView& ToolsTest::OpenPointedUnderSelect(const std::string& name, wxPoint& centre)
{
    // Static, because the registered record must stay valid after this function returns.
    static PointingHandler handler;
    VX_ENTRY(gZevaDoriHFT, AVAppRegisterAnnotHandler_Internal)(&handler.record);
    const std::string path = PathOf(name);
    EXPECT_TRUE(ObjectPdf::Write(path, {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                                        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Annots [4 0 R] >>",
                                        "<< /Type /Annot /Subtype /VxPointed /Rect [150 450 250 550] >>"}));
    CVxAVDoc* doc = Open(path);
    CVxAVPageView& view = ViewOf(*doc);
    Pump();
    UseTool(*doc, "Select");
    view.SetPageNum(0);
    // The middle of the annotation's rectangle: halfway from 150 to 250 and from 450 to 550.
    const ASDoublePoint point{200, 500};
    view.PointToDevice(&point, &centre.x, &centre.y);
    return view;
}

CVxAVPageView& ToolsTest::OpenWithPointerOnText(const std::string& name, const std::string& text, double h, double v,
                                                wxPoint& at)
{
    CVxAVDoc* doc = Open(TextPdf(name, {text}));
    CVxAVPageView& view = ViewOf(*doc);
    Pump();
    EXPECT_EQ(doc->GetActiveTool(), CVxAVToolHand::Record());
    view.SetPageNum(0);
    at = ClientPoint(view, h, v);
    wxUIActionSimulator input;
    // Starting 80 pixels below makes the second move a real one, even if an earlier test left the
    // pointer on the same spot; without motion no hover would begin.
    input.MouseMove(view.ClientToScreen(at + wxPoint(0, 80)));
    Pump();
    input.MouseMove(view.ClientToScreen(at));
    Pump();
    return view;
}

TEST_F(ToolsTest, TheSelectToolLeavesTheCursorToAnAnnotationsHandlerUnlessCtrlIsHeld)
{
    wxPoint centre;
    CVxAVPageView& view = OpenPointedUnderSelect("pointed.pdf", centre);
    const ASInt32 x = centre.x, y = centre.y;
    const ReplacedEntry modifiers(gZevaDoriHFT, kZevaDoriSlotCount, AVSysGetModifiers_Internal_Slot,
                                  reinterpret_cast<HFTEntry>(&HeldModifiers));
    struct Case {
        ASInt16 modifiers;
        bool handlerAsked;
        ASInt32 cursor;
    };
    // With Ctrl the tool's own cursor: nothing to select there.
    const Case cases[] = {{0, true, 240}, {2, false, 215}};
    // The tool's procedure is called directly, so the result does not depend on when motion events
    // arrive. The counter shows whether the handler was asked, the cursor whether its choice was
    // kept.
    for (const Case& c : cases) {
        gHeldModifiers = c.modifiers;
        gPointedCursorCalls = 0;
        const AVTool select = CVxAVToolSelect::Record();
        select->AdjustCursor(select, view.Handle(), x, y);
        EXPECT_EQ(gPointedCursorCalls > 0, c.handlerAsked) << "modifiers " << c.modifiers;
        EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVSysGetCursor_Internal)(), StandardCursor(c.cursor)) << "modifiers " << c.modifiers;
    }
}

TEST_F(ToolsTest, ACtrlRightClickOnAFocusedAnnotationShowsTheMenuAndClearsTheFocus)
{
    wxPoint centre;
    CVxAVPageView& view = OpenPointedUnderSelect("focused.pdf", centre);
    const PDAnnot annot = VX_ENTRY(gPDModelHFT, PDModel_PageGetAnnot)(
        VX_ENTRY(gZevaDoriHFT, AVPageViewGetPage_Internal)(view.Handle()), 0);
    // The test rests on the annotation holding the focus before the click, so this is asserted and
    // not assumed.
    ASSERT_TRUE(VX_ENTRY(gZevaDoriHFT, AVPageViewSetFocusAnnot_Internal)(view.Handle(), annot, 0));
    const AVTool select = CVxAVToolSelect::Record();
    const std::vector<wxString> labels =
        LabelsOfMenuOpenedBy([&] { select->DoRightClick(select, view.Handle(), centre.x, centre.y, 2, 1); });
    // A menu opened although an annotation lies under the pointer, so with Ctrl held the click was
    // not left to its handler.
    EXPECT_FALSE(labels.empty());
    PDAnnot focused{};
    EXPECT_FALSE(VX_ENTRY(gZevaDoriHFT, AVPageViewGetFocusAnnot_Internal)(view.Handle(), &focused));
}

TEST_F(ToolsTest, ARightClickThatFailsInAnAnnotationsHandlerOpensNoMenu)
{
    wxPoint centre;
    CVxAVPageView& view = OpenPointedUnderSelect("failing.pdf", centre);
    bool opened = false;
    const auto record = [&](wxMenuEvent& event) {
        event.Skip();
        if (opened) return;
        opened = true;
        // Only a guard: if a menu does open against expectation, it is closed again and the test
        // fails instead of hanging.
        wxTheApp->CallAfter([] { wxUIActionSimulator().Char(WXK_ESCAPE); });
    };
    Frame().Bind(wxEVT_MENU_OPEN, record);
    gPointedRightClicks = 0;
    wxUIActionSimulator mouse;
    mouse.MouseMove(view.ClientToScreen(ClientPoint(view, 200, 500)));
    Pump();
    mouse.MouseClick(wxMOUSE_BTN_RIGHT);
    // Waits until the handler was really reached. The pump after it gives a menu time to appear,
    // so that finding none means something.
    EXPECT_TRUE(PumpUntil([] { return gPointedRightClicks > 0; }));
    Pump();
    Frame().Unbind(wxEVT_MENU_OPEN, record);
    EXPECT_FALSE(opened);
}

TEST_F(ToolsTest, TheHandSelectsAfterRestingOverTextAndGoesOnSelectingWhereTheDragEnded)
{
    wxPoint from;
    CVxAVPageView& view = OpenWithPointerOnText("rest.pdf", "Hello world again", 74, 712, from);
    CVxAVDoc* doc = view.GetAVDoc();
    // Into "world", to end on selected text.
    const wxPoint to = ClientPoint(view, 280, 712);
    wxUIActionSimulator input;
    // The Hand turns to selecting only after the pointer has rested, so the drag must not begin
    // before the I-beam shows.
    ASSERT_TRUE(PumpUntil([] { return CursorIs(239); })) << "the I-beam after a rest over the text";
    ScriptedDrag(view, from, to);
    ASSERT_EQ(doc->GetSelectionType(), CVxAVDocSelectionServerText::Type());
    // A small move after the drag: the selection's cursor, not the open hand.
    VX_ENTRY(gZevaDoriHFT, AVSysSetCursor_Internal)(StandardCursor(213));
    input.MouseMove(view.ClientToScreen(to - wxPoint(4, 0)));
    // Waits for either of the two cursors, so the wrong one ends the wait at once and the next
    // line reports it. The cursor was set to the open hand just before, so an old one cannot pass
    // for the answer.
    ASSERT_TRUE(PumpUntil([] { return CursorIs(250) || CursorIs(232); }));
    EXPECT_TRUE(CursorIs(250));
}

// The hover timer runs on under a modal prompt (a password asked for while another start hands a
// document over): a rest over text just before it leaves the Hand selecting. Over a web address the
// pointer shows the link all the same, and the click follows the link instead of selecting.
TEST_F(ToolsTest, AClickOnAWebAddressFollowsItAfterTheHandTurnedToSelectingUnderAPrompt)
{
    wxPoint rest;
    CVxAVPageView& view = OpenWithPointerOnText("link.pdf", "Hello www.example.org", 90, 712, rest);
    const wxPoint link = ClientPoint(view, 300, 712);
    wxDialog prompt(&Frame(), wxID_ANY, "Password");
    int ticks = 0;
    wxTimer watch;
    watch.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        // Ends the prompt when the I-beam shows or after about two seconds of 20 ms ticks. The
        // second way keeps the modal loop from running for ever, and the assertion after it then
        // fails.
        if (CursorIs(239) || ++ticks > 100) prompt.EndModal(wxID_CANCEL);
    });
    watch.Start(20);
    prompt.ShowModal();
    watch.Stop();
    ASSERT_TRUE(CursorIs(239)) << "the Hand turned to selecting while the prompt was up";

    gCalls = {};
    const ReplacedEntry urlCheck(gZevaDoriHFT, kZevaDoriSlotCount, AVAppCheckURLAccess_Internal_Slot,
                                 reinterpret_cast<HFTEntry>(&RefuseUrl));
    wxUIActionSimulator input;
    input.MouseMove(view.ClientToScreen(link));
    // The link's cursor has to show before the click, as the view must have handled the move onto
    // the address first.
    ASSERT_TRUE(PumpUntil([] { return CursorIs(240); })) << "the pointer shows the link";
    input.MouseClick();
    EXPECT_TRUE(PumpUntil([] { return !gCalls.url.empty(); })) << "the click asked to open the link";
    EXPECT_EQ(gCalls.url, "http://www.example.org");
    Close(*view.GetAVDoc());
}

// Two pages of body text as the user met them: dense lines whose boxes touch (a generated book),
// and lines of a typeset document with leading between their boxes and wide gaps between words.
struct BodyText {
    const char* name;
    // The distance between baselines in points, for text of 12 points: 14 leaves the boxes of the
    // lines touching, 20 leaves a strip free between them.
    double lineGap;
};
const BodyText kBodyTexts[] = {{"dense.pdf", 14}, {"leaded.pdf", 20}};


// The Hand turns to selecting after a rest wherever the Select tool would select: on a word, and
// in the leading between two lines; the drag from there then selects instead of scrolling.
TEST_F(ToolsTest, TheHandSelectsAfterARestOnAWordOrInTheLeadingBetweenLines)
{
    struct Case {
        BodyText body;
        double v;
    };
    // A point in "Hello" of the first line, and one 6 points below its baseline: in the leading.
    const Case cases[] = {{kBodyTexts[0], 703}, {kBodyTexts[1], 703}, {kBodyTexts[1], 694}};
    for (const Case& c : cases) {
        CVxAVDoc* doc = OpenBodyText(c.body.name, c.body.lineGap, "Hand");
        ASSERT_NE(doc, nullptr);
        CVxAVPageView& view = ViewOf(*doc);
        const wxPoint rest = ClientPoint(view, 85, c.v);
        // Read before the drag: had the Hand scrolled instead of selecting, this position would
        // have changed.
        const int scrolled = view.GetScrollPos().y;
        wxUIActionSimulator input;
        input.MouseMove(view.ClientToScreen(rest + wxPoint(0, 80)));
        Pump();
        input.MouseMove(view.ClientToScreen(rest));
        EXPECT_TRUE(PumpUntil([] { return CursorIs(239); })) << c.body.name << " at " << c.v << ": the I-beam after a rest";
        // The drag ends 30 points lower and further right, so it covers more than one line and
        // would be long enough to scroll the page visibly.
        ScriptedDrag(view, rest, ClientPoint(view, 160, c.v - 30));
        EXPECT_EQ(doc->GetSelectionType(), CVxAVDocSelectionServerText::Type()) << c.body.name << " at " << c.v;
        EXPECT_EQ(view.GetScrollPos().y, scrolled) << c.body.name << " at " << c.v << ": the page stayed";
        Close(*doc);
    }
}

// A double click selects the word under the pointer and a third click its line, with the Select
// tool and with the Hand once it selects. Each run lands on the spot of the run before, in the
// next document's view, and starts its own count there.
TEST_F(ToolsTest, ADoubleClickSelectsTheWordUnderThePointerAndATripleClickItsLine)
{
    const auto selected = [](CVxAVDoc& doc) {
        // Gives an empty string when the selection is missing or is not text, so the waits below
        // can call it at any time.
        return doc.GetSelectionType() == CVxAVDocSelectionServerText::Type() && doc.GetSelection()
                   ? CVxAVDocSelectionServerText::EnumText(static_cast<PDText>(doc.GetSelection()))
                   : std::wstring();
    };
    for (const BodyText& body : kBodyTexts) {
        for (const char* tool : {"Select", "Hand"}) {
            CVxAVDoc* doc = OpenBodyText(body.name, body.lineGap, tool);
            ASSERT_NE(doc, nullptr);
            CVxAVPageView& view = ViewOf(*doc);
            // Inside "world" of the first line, from 103 to 131.
            const wxPoint word = ClientPoint(view, 117, 703);
            wxUIActionSimulator input;
            input.MouseMove(view.ClientToScreen(word + wxPoint(0, 80)));
            Pump();
            input.MouseMove(view.ClientToScreen(word));
            // Both tools show the I-beam here, but the Hand only after a rest, and clicks before
            // that would not select.
            ASSERT_TRUE(PumpUntil([] { return CursorIs(239); })) << body.name << " " << tool;
            input.MouseDblClick();
            EXPECT_TRUE(PumpUntil([&] { return selected(*doc) == L"world"; })) << body.name << " " << tool;
            // Sent as soon as the word is selected, so that it still counts as the third click of
            // the same run and widens the selection to the line.
            input.MouseClick();
            EXPECT_TRUE(PumpUntil([&] { return selected(*doc) == L"Hello world again and again"; }))
                << body.name << " " << tool;
            Close(*doc);
        }
    }
}

// The text of the X primary selection as another program would paste it; nothing when no program
// offers it.
std::optional<std::wstring> PrimaryText()
{
    // Stays empty when the clipboard cannot be opened or offers no text, so a comparison with a
    // real text then differs.
    std::optional<std::wstring> text;
    wxTheClipboard->UsePrimarySelection(true);
    if (wxTheClipboard->Open()) {
        wxTextDataObject data;
        if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT) && wxTheClipboard->GetData(data))
            text = data.GetText().ToStdWstring();
        wxTheClipboard->Close();
    }
    // The clipboard object is shared by the whole program, so it is set back to the ordinary
    // clipboard on every path.
    wxTheClipboard->UsePrimarySelection(false);
    return text;
}

// A dragged selection is the primary selection, as the clipboard's copy gives it, until it
// goes; the selection of a document that forbids copying is never offered.
TEST_F(ToolsTest, TheTextSelectedIsThePrimarySelectionWhileItLastsUnlessCopyingIsForbidden)
{
    CVxAVDoc* doc = OpenBodyText("primary.pdf", 20, "Select");
    ASSERT_NE(doc, nullptr);
    CVxAVPageView& view = ViewOf(*doc);
    ScriptedDrag(view, ClientPoint(view, 73, 703), ClientPoint(view, 110, 683));
    ASSERT_EQ(doc->GetSelectionType(), CVxAVDocSelectionServerText::Type());
    view.SetFocus();
    Frame().ExecuteCommand({ProgramCommandIds::kCopy, vx::fw::CommandOrigin::Accelerator});
    // Taken from the ordinary clipboard, so the primary selection is compared with what Copy gives
    // and not with a fixed text.
    const std::optional<std::wstring> selected = ClipboardAccess::Get().text;
    ASSERT_TRUE(selected);
    EXPECT_NE(selected->find(L"Hello world"), std::wstring::npos) << *selected;
    EXPECT_EQ(PrimaryText(), selected);
    // Other programs on the display may offer theirs meanwhile: only this one's text must be gone.
    doc->ClearSelection(1);
    EXPECT_NE(PrimaryText(), selected);

    CVxAVDoc* noCopy = Open(RestrictedPdf("locked.pdf", "owner", vxtest::kAllPermissions & ~0x10));
    ASSERT_NE(noCopy, nullptr);
    const PDText locked = CVxAVDocSelectionServerText::SelectAll(*noCopy);
    ASSERT_NE(locked, nullptr);
    // Compared with the text of the locked document's own selection: the selection exists, but its
    // text must not be on offer.
    EXPECT_NE(PrimaryText(), std::optional<std::wstring>(CVxAVDocSelectionServerText::EnumText(locked)));
    Close(*noCopy);
    Close(*doc);
}

// An address in brackets or quotes is followed without them, whichever encloses it.
TEST_F(ToolsTest, AClickOnAnAddressInBracketsFollowsTheAddressAlone)
{
    const struct {
        const char* line;
        const char* url;
    } cases[] = {
        {"Go (http://www.freedesktop.org)", "http://www.freedesktop.org"},
        {"Go [https://example.net/x]", "https://example.net/x"},
        {"Go \"www.example.org\".", "http://www.example.org"},
    };
    const ReplacedEntry urlCheck(gZevaDoriHFT, kZevaDoriSlotCount, AVAppCheckURLAccess_Internal_Slot,
                                 reinterpret_cast<HFTEntry>(&RefuseUrl));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        wxPoint rest;
        CVxAVPageView& view = OpenWithPointerOnText("enclosed.pdf", c.line, 90, 712, rest);
        // Reset in each round, because the address of the round before would end the wait below at
        // once.
        gCalls = {};
        wxUIActionSimulator input;
        // The pointer first rested on "Go" at the start of the line; x = 300 lies inside the
        // address in all three lines.
        input.MouseMove(view.ClientToScreen(ClientPoint(view, 300, 712)));
        EXPECT_TRUE(PumpUntil([] { return CursorIs(240); })) << "the pointer shows no link";
        input.MouseClick();
        EXPECT_TRUE(PumpUntil([] { return !gCalls.url.empty(); })) << "the click opened nothing";
        EXPECT_EQ(gCalls.url, c.url);
        Close(*view.GetAVDoc());
    }
}

TEST_F(ToolsTest, EveryPageViewEntryRefusesANullHandle)
{
    const AVDevRect rect{0, 0, 10, 10};
    AVDevRect out{};
    ASInt32 x = 0, y = 0;
    AVColorValue color;
    PageViewDestInfo info;
    // Each entry is called with a null view, and the order of the list gives the number in the
    // failure message.
    const std::function<void()> calls[] = {
        [&] { VX_ENTRY(gZevaDoriHFT, AVPageViewGetColor_Internal)(nullptr, &color); },
        [&] { VX_ENTRY(gZevaDoriHFT, AVPageViewGoBack_Internal)(nullptr); },
        [&] { VX_ENTRY(gZevaDoriHFT, AVPageViewGoForward_Internal)(nullptr); },
        [&] { VX_ENTRY(gZevaDoriHFT, AVPageViewHighlightText_Internal)(nullptr, nullptr); },
        [&] { VX_ENTRY(gZevaDoriHFT, AVPageViewUseDestInfo_Internal)(nullptr, &info); },
        [&] { VX_ENTRY(gZevaDoriHFT, AVPageViewInvertRect_Internal)(nullptr, &rect, 1); },
        [&] { VX_ENTRY(gZevaDoriHFT, AVPageViewDrawRect_Internal)(nullptr, &rect); },
        [&] { VX_ENTRY(gZevaDoriHFT, AVPageViewDragOutNewRect_Internal)(nullptr, 0, 0, &out); },
        [&] { VX_ENTRY(gZevaDoriHFT, AVPageViewTrackText_Internal)(nullptr, 0, 0, nullptr); },
        [&] { VX_ENTRY(gZevaDoriHFT, AVPageViewPointInText_Internal)(nullptr, 0, 0, nullptr); },
        [&] { VX_ENTRY(gZevaDoriHFT, AVPageViewSnapPoint_Internal)(nullptr, &x, &y, 0); },
        [&] { VX_ENTRY(gZevaDoriHFT, AVPageViewShowTooltip_Internal)(nullptr, 0, 0, nullptr, nullptr, 0); },
        [&] { VX_ENTRY(gZevaDoriHFT, AVPageViewHideTooltip_Internal)(nullptr); },
        [&] { VX_ENTRY(gZevaDoriHFT, AVPageViewDrawInvertedRect_Internal)(nullptr, &rect); },
        [&] { VX_ENTRY(gZevaDoriHFT, AVPageViewHighlightImage_Internal)(nullptr, nullptr); },
        [&] { VX_ENTRY(gZevaDoriHFT, AVPageViewDoPopupMenu_Internal)(nullptr, nullptr, 0, 0, 0, 0); },
        [&] { VX_ENTRY(gZevaDoriHFT, AVPageViewDragRectEx_Internal)(nullptr, 0, 0, &rect, &out, 0, nullptr); },
        [&] {
            VX_ENTRY(gZevaDoriHFT, AVPageViewDragRectExWithCallback_Internal)(nullptr, 0, 0, &rect, &out, 0, nullptr,
                                                                             nullptr);
        },
        [&] { VX_ENTRY(gZevaDoriHFT, AVPageViewInvalidateRgn_Internal)(nullptr, nullptr); },
    };
    // RaisedBy gives the code of the error that the call raised. The test expects the same code
    // from every entry, whatever its other arguments are.
    for (size_t i = 0; i < std::size(calls); ++i) EXPECT_EQ(RaisedBy(calls[i]), kVxErrBadParameter) << "call " << i;
    CVxAVDoc* doc = Open(TextPdf("a.pdf", {"Hello"}));
    ASSERT_NE(doc, nullptr);
    Pump();
    const AVPageView view = ViewOf(*doc).Handle();
    // With a valid view a missing text is no error for this entry: it answers 0.
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVPageViewPointInText_Internal)(view, 0, 0, nullptr), 0);
    // The calls from here on have a valid view, so the error comes from the missing second object:
    // a destination, menu, rectangle, region or text.
    EXPECT_EQ(RaisedBy([&] { VX_ENTRY(gZevaDoriHFT, AVPageViewUseDestInfo_Internal)(view, nullptr); }),
              kVxErrBadParameter);
    EXPECT_EQ(RaisedBy([&] { VX_ENTRY(gZevaDoriHFT, AVPageViewDoPopupMenu_Internal)(view, nullptr, 0, 0, 0, 0); }),
              kVxErrBadParameter);
    EXPECT_EQ(RaisedBy([&] { VX_ENTRY(gZevaDoriHFT, AVPageViewDragRectEx_Internal)(view, 0, 0, nullptr, &out, 0, nullptr); }),
              kVxErrBadParameter);
    EXPECT_EQ(RaisedBy([&] { VX_ENTRY(gZevaDoriHFT, AVPageViewInvalidateRgn_Internal)(view, nullptr); }),
              kVxErrBadParameter);
    EXPECT_EQ(RaisedBy([&] { VX_ENTRY(gZevaDoriHFT, AVPageViewHighlightText_Internal)(view, nullptr); }),
              kVxErrBadParameter);
    EXPECT_EQ(RaisedBy([&] { VX_ENTRY(gZevaDoriHFT, AVPageViewInvalidateText_Internal)(view, nullptr); }),
              kVxErrBadParameter);
}

}  // namespace
