// The host's own notification handlers over the real core: how a document is first shown, full
// screen from its catalog, the front document and closing, page-view changes for the status
// bar, saves for the open-document log, and preferences that take effect at once. The page
// view, full screen and the bars are recorded where the program's other parts would act.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/CVxAVAppNotificationHandlers.h"
#include "services/CVxDocLog.h"
#include "CVxException.h"
#include "FileBytes.h"
#include "services/DocOpenView.h"
#include "host/HostApplication.h"
#include "HostDocumentsEnvironment.h"
#include "host/HostFrameBars.h"
#include "Registry/QzPreferenceText.h"
#include "Converters/QzText.h"
#include "NativePath.h"
#include "VxTableCells.h"
#include "tables/ASExtraTable.h"
#include "tables/ASTable.h"
#include "tables/AVNotifications.h"
#include "tables/CoreTable.h"
#include "tables/ZevaDoriEntries.h"

namespace {

// The recorders append here in the order they are called, and the tests compare the whole list, so
// an extra, missing or reordered call fails a test.
std::vector<std::string> gCalls;
// What IsFullScreen answers. The two full-screen recorders change it, and a test may set it
// directly to start in full screen without a recorded call.
bool gFullScreen = false;

void Record(const std::string& call)
{
    gCalls.push_back(call);
}

std::string Number(double value)
{
    // to_string writes six decimals, so there is a point to stop at: 1.5 goes from "1.500000" to
    // "1.5", and 100 from "100.000000" over "100." to "100", keeping its own zeros.
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

ASBool BeginFullScreen(const AVColorValue*)
{
    Record("full screen");
    // Assigns and answers true in one step, so the host sees full screen as begun from the next
    // IsFullScreen on.
    return gFullScreen = true;
}
void EndFullScreen()
{
    Record("end full screen");
    gFullScreen = false;
}
ASBool IsFullScreen()
{
    // Not recorded, so the expected lists hold actions and not the questions asked before them.
    return gFullScreen;
}
void PerformAction(AVDoc, PDAction)
{
    Record("open action");
}
void ZoomTo(AVPageView, ASInt32 type, double zoom)
{
    Record("zoom " + std::to_string(type) + " " + Number(zoom));
}
void DrawNow(AVPageView)
{
    Record("draw now");
}
void SetLayoutMode(AVPageView, ASInt16 mode)
{
    Record("layout " + std::to_string(mode));
}
void InvalidateRect(AVPageView, AVDevRect* rect)
{
    // A null rectangle is recorded as the whole view, so the tests can tell a full repaint from a
    // partial one.
    Record(rect ? "invalidate part" : "invalidate");
}
ASInt32 SetPageNum(AVPageView, ASInt32 page)
{
    Record("page " + std::to_string(page));
    return page;
}

// Saves the document's core document to the path, as the host's and the plug-ins' saves end.
void SaveTo(AVDoc doc, ASInt32 flags, const std::string& path)
{
    const ASFileSys fileSys = VX_ENTRY(gASHFT, AS_GetDefaultFileSys)();
    ASPathName name = VX_ENTRY(gASHFT, AS_FileSysCreatePathName)(
        fileSys, VX_ENTRY(gCoreHFT, Core_AtomFromString)("Cstring"), path.c_str(), nullptr);
    // The core reports a failed save by throwing. The path name is released on that way out too,
    // and the exception goes on to the test that expects it.
    try {
        VX_ENTRY(gPDModelHFT, PDModel_DocSave)(hostdocs::PDDocOf(doc), flags, name, fileSys, nullptr, nullptr);
    } catch (...) {
        VX_ENTRY(gASHFT, AS_FileSysReleasePathName)(fileSys, name);
        throw;
    }
    VX_ENTRY(gASHFT, AS_FileSysReleasePathName)(fileSys, name);
}

// The open-document log's lines, as the paths' bytes.
std::vector<std::string> LogLines()
{
    const std::string bytes = vxtest::FileBytes(vx::NativePath::ToPath(CVxDocLog::Instance().LogPath()));
    std::vector<std::string> lines;
    // The text starts after the first two bytes, so a file with fewer counts as a log without
    // lines, as does one that cannot be converted.
    if (bytes.size() < 2) return lines;
    std::wstring wide;
    if (!QzUtf16LEToWide(bytes.substr(2), wide)) return lines;
    const std::string text = vx::NativePath::ToBytes(wide);
    for (size_t start = 0;;) {
        // The last piece counts as a line even without a line feed after it; there end is npos and
        // substr stops at the end of the text. A text ending in a line feed would give one more,
        // empty line.
        const size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return lines;
        start = end + 1;
    }
}

// Stands in for the frame's bars and turns their updates into entries of gCalls. The progress bar,
// the progress element and the text width stay silent, so they cannot disturb an expected list.
class RecordingBars : public HostFrameBars {
public:
    void UpdateForActiveDoc() override { Record("status"); }
    void UpdatePageEdit(AVDoc) override { Record("page box"); }
    void UpdateZoom(AVDoc) override { Record("zoom box"); }
    void UpdateProgressBar(AVDoc) override {}
    CVxASProgressMonitor* GetProgressElement() override { return nullptr; }
    int TextWidth(const std::wstring&) override { return 0; }
    void ShowDocMessage(AVDoc) override { Record("info bar"); }
    void RemoveDocMessages(AVDoc) override { Record("info bar cleared"); }
    void UpdateCondition(const char* key, AVDoc) override { Record(std::string("condition ") + key); }
    void SetHighlightFormFields(bool on) override { Record(on ? "highlight on" : "highlight off"); }
    void FrontDocDidChange(AVDoc) override { Record("bars follow"); }
    void ShowPanesForFrontDoc() override { Record("panes follow"); }
    void ActiveToolChanged(AVTool) override { Record("tool buttons"); }
};

// Each test gets recording functions in the table, recording bars and freshly registered handlers.
// The host application, the table and the preferences outlive the test, so TearDown has to undo
// what was changed in them.
class HostHandlers : public ::testing::Test {
protected:
    void SetUp() override
    {
        HFT t = gZevaDoriHFT.table;
        // The whole table is copied before the first Put, so TearDown can bring back the
        // environment's functions without knowing which slots a test changed.
        m_saved.assign(t, t + kZevaDoriSlotCount);
        Put(AVAppBeginFullScreen_Internal_Slot, &BeginFullScreen);
        Put(AVAppEndFullScreen_Internal_Slot, &EndFullScreen);
        Put(AVAppIsFullScreen_Internal_Slot, &IsFullScreen);
        Put(AVDocPerformAction_Internal_Slot, &PerformAction);
        Put(AVPageViewZoomTo_Internal_Slot, &ZoomTo);
        Put(AVPageViewDrawNow_Internal_Slot, &DrawNow);
        Put(AVPageViewSetLayoutMode_Internal_Slot, &SetLayoutMode);
        Put(AVPageViewInvalidateRect_Internal_Slot, &InvalidateRect);
        Put(AVPageViewSetPageNum_Internal_Slot, &SetPageNum);
        // The bars and the log are ready before the handlers are registered, since the handlers
        // use both.
        HostFrameBars::Set(&m_bars);
        CVxDocLog::Instance().Initialize();
        RegisterHostNotificationHandlers();
        // Cleared after the registration, so a test starts from an empty list whatever the set-up
        // recorded.
        gCalls.clear();
        gFullScreen = false;
    }
    void TearDown() override
    {
        // The handlers go first, because m_bars ends with the fixture and a notification arriving
        // later must not reach it.
        UnregisterHostNotificationHandlers();
        HostFrameBars::Set(nullptr);
        std::copy(m_saved.begin(), m_saved.end(), gZevaDoriHFT.table);
        // The host application is shared by the tests, so a front document left here would be
        // taken for the next test's.
        TheHostApplication().frontDocument = nullptr;
        // These two preferences decide layout and zoom; left in the cabinet, they would change
        // what the next test expects of a plain document.
        for (const char* key : {"kPrefGeneralDefaultPageView", "kPrefGeneralDefaultZoom"})
            VX_ENTRY(gASExtraHFT, ASExtra_CabRemove)(hostdocs::Preferences(), key);
    }

    template <typename Proc>
    static void Put(int slot, Proc proc)
    {
        gZevaDoriHFT.table[slot] = reinterpret_cast<HFTEntry>(proc);
    }
    static void Broadcast(ASInt32 selector, AVDoc doc) { TheHostApplication().BroadcastNotification(selector, doc); }
    // The calls an opening makes.
    static std::vector<std::string> Opened(AVDoc doc)
    {
        // Drops what earlier steps recorded, so the copy returned holds the calls of this opening
        // alone.
        gCalls.clear();
        Broadcast(AVDocDidOpen_Selector, doc);
        return gCalls;
    }

    RecordingBars m_bars;
    std::vector<HFTEntry> m_saved;
};

using Calls = std::vector<std::string>;

TEST(DocOpenView, ChoosesLayoutAndZoomFromTheCatalogThePreferencesAndTheFirstPage)
{
    EXPECT_EQ(DocOpenView::LayoutOfName("TwoColumnLeft"), 3);
    EXPECT_EQ(DocOpenView::LayoutOfName("TwoPageRight"), 6);
    EXPECT_EQ(DocOpenView::LayoutOfName("UseNone"), DocOpenView::kKeepLayout);
    // Indexed by the preference value. Only value 0 looks at the page: layout 2 for an upright
    // one, layout 1 for a wide one. Values 1 to 5 give the same layout either way.
    const ASInt16 upright[] = {2, 1, 2, 6, 4, 1};
    const ASInt16 wide[] = {1, 1, 2, 6, 4, 1};
    for (ASInt32 pref = 0; pref <= 5; ++pref) {
        EXPECT_EQ(DocOpenView::LayoutOfPreference(pref, true), upright[pref]) << pref;
        EXPECT_EQ(DocOpenView::LayoutOfPreference(pref, false), wide[pref]) << pref;
    }
    const DocOpenView::ZoomNames names{L"Automatic", L"Actual Size", L"Fit Page", L"Fit Width"};
    struct Case {
        std::wstring text;
        ASInt32 pageView;
        bool upright;
        DocOpenView::Zoom zoom;
    };
    // Each row is text, page-view preference, upright page and the expected zoom. A known name
    // decides by itself, "150" and "75%" become type 0 with factors 1.5 and 0.75, and an empty
    // text leaves the choice to the page-view preference. There 0 follows the page's shape, 3
    // gives type 1, 4 gives type 2, and 7 is out of range and applies nothing.
    const Case cases[] = {
        {L"", 0, true, {true, 2, 1.0}},          {L"Automatic", 0, false, {true, 1, 1.0}},
        {L"", 3, true, {true, 1, 1.0}},          {L"", 4, false, {true, 2, 1.0}},
        {L"", 7, true, {false, 0, 1.0}},         {L"Actual Size", 2, true, {true, 0, 1.0}},
        {L"Fit Page", 0, true, {true, 1, 1.0}},  {L"Fit Width", 0, false, {true, 2, 1.0}},
        {L"150", 0, true, {true, 0, 1.5}},       {L"75%", 0, true, {true, 0, 0.75}},
        // No number would make the page vanish: automatic instead.
        {L"big", 1, true, {true, 1, 1.0}},       {L"0", 2, true, {true, 2, 1.0}},
    };
    for (const Case& c : cases) {
        const DocOpenView::Zoom zoom = DocOpenView::ZoomOfPreference(c.text, names, c.pageView, c.upright);
        EXPECT_EQ(zoom.apply, c.zoom.apply);
        EXPECT_EQ(zoom.type, c.zoom.type);
        EXPECT_DOUBLE_EQ(zoom.zoom, c.zoom.zoom);
    }
    // A page turned sideways counts by what is shown.
    EXPECT_TRUE(DocOpenView::IsUpright({0, 200, 100, 0}, 0));
    // The page is 100 wide and 200 high; turned by 90 degrees it shows 200 by 100 and is no longer
    // upright. The next line is the reverse case, 200 by 100 shown as 100 by 200.
    EXPECT_FALSE(DocOpenView::IsUpright({0, 200, 100, 0}, 90));
    EXPECT_TRUE(DocOpenView::IsUpright({0, 100, 200, 0}, 270));
}

TEST_F(HostHandlers, AFreshDocumentGetsItsLayoutZoomFirstPageAndInfoBar)
{
    // The default page is 100 by 100, so this also settles that a square page counts as upright:
    // layout 2 and zoom type 2.
    const AVDoc plain = hostdocs::Document("plain.pdf");
    EXPECT_EQ(Opened(plain), (Calls{"layout 2", "zoom 2 1", "info bar", "page 0"}));
    const AVDoc wide = hostdocs::Document("wide.pdf", 1, "", "/MediaBox [0 0 300 100]");
    EXPECT_EQ(Opened(wide), (Calls{"layout 1", "zoom 1 1", "info bar", "page 0"}));
    // The catalog's layout wins over the preference.
    VX_ENTRY(gASExtraHFT, ASExtra_CabPutInt)(hostdocs::Preferences(), "kPrefGeneralDefaultPageView", 4);
    // Preference 4 alone would give layout 4, so the layout 3 expected below can only come from
    // the catalog. The zoom has no rival there, and L"150" arrives as type 0 with factor 1.5.
    CabPutWideText(hostdocs::Preferences(), "kPrefGeneralDefaultZoom", L"150");
    const AVDoc columns = hostdocs::Document("columns.pdf", 2, "/PageLayout /TwoColumnLeft");
    EXPECT_EQ(Opened(columns), (Calls{"layout 3", "zoom 0 1.5", "info bar", "page 0"}));
    // A layout name that is not known does not fall back on the preference: no layout call is
    // expected, although preference 4 is still set.
    const AVDoc unknown = hostdocs::Document("unknown.pdf", 1, "/PageLayout /Sideways");
    EXPECT_EQ(Opened(unknown), (Calls{"zoom 0 1.5", "info bar", "page 0"}));
}

TEST_F(HostHandlers, AnOpenActionDecidesTheViewInsteadOfZoomAndFirstPage)
{
    // Static, because the test never takes the registration back and the address given to it must
    // stay good after the test ends.
    static AVActionHandlerProcs procs;
    VX_ENTRY(gZevaDoriHFT, AVAppRegisterActionHandler_Internal)(&procs, nullptr, "VxServed", "Served");
    const AVDoc doc = hostdocs::Document("action.pdf", 2, "/OpenAction << /S /VxServed /D [3 0 R /Fit] >>");
    // The layout is still set before the action runs; the zoom and "page 0" are missing, since
    // they would undo the place the action went to.
    EXPECT_EQ(Opened(doc), (Calls{"layout 2", "open action", "info bar"}));
    // An action nobody serves leaves the default view.
    const AVDoc unserved = hostdocs::Document("unserved.pdf", 2, "/OpenAction << /S /VxUnserved >>");
    // With nobody registered for the action's type the list equals that of a document without any
    // open action.
    EXPECT_EQ(Opened(unserved), (Calls{"layout 2", "zoom 2 1", "info bar", "page 0"}));
}

TEST_F(HostHandlers, ThePageViewsMissingPartsArePassedOver)
{
    // Brings back the environment's functions, which accept the layout and zoom calls without
    // recording them. Only the page number gets its recorder again, so it and the info bar are all
    // that shows.
    std::copy(m_saved.begin(), m_saved.end(), gZevaDoriHFT.table);
    Put(AVPageViewSetPageNum_Internal_Slot, &SetPageNum);
    EXPECT_EQ(Opened(hostdocs::Document("bare.pdf")), (Calls{"info bar", "page 0"}));
}

TEST_F(HostHandlers, FullScreenFromTheCatalogBeginsOnceWhenTheDocumentComesToTheFront)
{
    const AVDoc doc = hostdocs::Document("show.pdf", 1, "/PageMode /FullScreen");
    // The opening comes first, as it would in the program, and its own calls are dropped; full
    // screen is expected only from the front-document notification below.
    Opened(doc);
    gCalls.clear();
    Broadcast(FrontDocDidChange_Selector, doc);
    EXPECT_EQ(gCalls, (Calls{"bars follow", "panes follow", "full screen"}));
    EXPECT_EQ(TheHostApplication().frontDocument, doc);
    gCalls.clear();
    // The recorder set gFullScreen the first time, so the second notification finds full screen
    // on: no "bars follow" and no second "full screen".
    Broadcast(FrontDocDidChange_Selector, doc);
    // In full screen the bars stay as they are; the panes follow the document's choices.
    EXPECT_EQ(gCalls, Calls{"panes follow"});
}

TEST_F(HostHandlers, ClosingTheFrontDocumentLeavesFullScreenAndClearsItsMessages)
{
    HostApplication& app = TheHostApplication();
    const AVDoc front = hostdocs::Document("front.pdf"), back = hostdocs::Document("back.pdf");
    // Put into the host's list by hand, so that the size of 0 at the end shows that each closing
    // took its document out.
    for (AVDoc doc : {back, front}) app.documents.Add(doc);
    Broadcast(FrontDocDidChange_Selector, front);
    // Set directly, without a recorded call, so that there is a full screen to end.
    gFullScreen = true;
    gCalls.clear();
    // Closing a document behind the front one must leave full screen, the info bar and the front
    // document alone; only the status is brought up to date.
    Broadcast(AVDocClosed_Selector, back);
    EXPECT_EQ(gCalls, Calls{"status"});
    EXPECT_EQ(app.frontDocument, front);
    gCalls.clear();
    Broadcast(AVDocClosed_Selector, front);
    EXPECT_EQ(gCalls, (Calls{"end full screen", "info bar cleared", "status"}));
    EXPECT_EQ(app.frontDocument, nullptr);
    EXPECT_EQ(app.documents.GetSize(), 0);
}

TEST_F(HostHandlers, OnlyTheFrontDocumentsViewAndToolReachTheBars)
{
    const AVDoc front = hostdocs::Document("shown.pdf"), other = hostdocs::Document("hidden.pdf");
    Broadcast(FrontDocDidChange_Selector, front);
    gCalls.clear();
    HostApplication& app = TheHostApplication();
    // Carries both bits that reach the bars further down, so the empty list is due to the document
    // and not to the flags.
    app.BroadcastNotification(AVPageViewChanged_Selector, hostdocs::PageViewOf(other), 0x2 | 0x8);
    app.BroadcastNotification(AVDocActiveToolChanged_Selector, other, nullptr, nullptr);
    EXPECT_EQ(gCalls, Calls{});
    app.BroadcastNotification(AVPageViewChanged_Selector, hostdocs::PageViewOf(front), 0x2);
    // Bit 0x2 led to the page box and 0x8 leads to the zoom box; 0x4 beside it adds no call of its
    // own.
    app.BroadcastNotification(AVPageViewChanged_Selector, hostdocs::PageViewOf(front), 0x8 | 0x4);
    app.BroadcastNotification(AVDocActiveToolChanged_Selector, front, nullptr, nullptr);
    EXPECT_EQ(gCalls, (Calls{"page box", "zoom box", "tool buttons"}));
}

TEST_F(HostHandlers, PreferencesOfTheMainCabinetTakeEffectAtOnce)
{
    const AVDoc front = hostdocs::Document("prefs.pdf");
    Broadcast(FrontDocDidChange_Selector, front);
    HostApplication& app = TheHostApplication();
    // Clears the list before each broadcast and returns a copy, so each expectation stands for one
    // preference alone.
    const auto changed = [&app](const char* cabinet, const char* key) {
        gCalls.clear();
        app.BroadcastNotification(AVAppPreferenceChanged_Selector, cabinet, key);
        return gCalls;
    };
    EXPECT_EQ(changed("kPreferences", "kPrefGridLineColor"), (Calls{"invalidate", "draw now"}));
    EXPECT_EQ(changed("kPreferences", "kPrefColorManagementCMYK"), (Calls{"invalidate", "draw now"}));
    // The same key as in the first case, in another cabinet: the cabinet's name has to match as
    // well.
    EXPECT_EQ(changed("kOther", "kPrefGridLineColor"), Calls{});
    // The condition passed on is not the changed key but the info bar's own key for disabled
    // JavaScript; in the next case the changed key is itself the condition.
    EXPECT_EQ(changed("kPreferences", "kPrefDisableJavaScript"),
              Calls{"condition kPrefInterfaceShowInfoBarIfJavaScriptDisabled"});
    EXPECT_EQ(changed("kPreferences", "kPrefInterfaceShowInfoBarIfDocSecured"),
              Calls{"condition kPrefInterfaceShowInfoBarIfDocSecured"});
    // The test stores no value for this key, so "highlight on" is what the preference reads as
    // when left alone.
    EXPECT_EQ(changed("kPreferences", "kPrefFormsHighlightFormFields"), Calls{"highlight on"});
    EXPECT_EQ(changed("kPreferences", "kPrefSomethingElse"), Calls{});
    // The recent-file list takes its new length at once.
    app.setRecentFileListSize = [](int length) { gCalls.push_back("recent " + std::to_string(length)); };
    // The value is stored before the broadcast because the notification carries only the cabinet
    // and the key; the handler has to read the 4 itself.
    VX_ENTRY(gASExtraHFT, ASExtra_CabPutInt)(hostdocs::Preferences(), "kPrefInterfaceRecentlyUsedListLength", 4);
    EXPECT_EQ(changed("kPreferences", "kPrefInterfaceRecentlyUsedListLength"), Calls{"recent 4"});
    // The callback belongs to the shared host application and TearDown does not reset it, so it is
    // taken out here.
    app.setRecentFileListSize = nullptr;
}

TEST_F(HostHandlers, TheOpenDocumentLogFollowsTheFrontDocumentClosingAndSaving)
{
    const AVDoc first = hostdocs::Document("log first.pdf"), second = hostdocs::Document("log second.pdf");
    const auto front = [] { return CVxDocLog::Instance().GetFrontDocument(); };
    const auto wide = [](AVDoc doc) {
        // PathOf gives the path as bytes, while the log answers wide text, so both sides are
        // brought to the same form.
        const std::string path = hostdocs::PathOf(doc);
        return vx::NativePath::FromBytes(path);
    };
    Broadcast(FrontDocDidChange_Selector, first);
    Broadcast(FrontDocDidChange_Selector, second);
    EXPECT_EQ(front(), wide(second));
    // The log keeps the order in which documents came to the front, so with the second one gone
    // the first moves up again.
    Broadcast(AVDocClosing_Selector, second);
    EXPECT_EQ(front(), wide(first));
    // The core tells of a completed save: the front document saved under a new name takes the first line.
    Broadcast(FrontDocDidChange_Selector, second);
    const std::string renamed = (hostdocs::Scratch() / "log second renamed.pdf").string();
    SaveTo(second, kPDSaveFull, renamed);
    // Compared with the new path itself, because PathOf still answers the path the document was
    // opened with.
    EXPECT_EQ(front(), vx::NativePath::FromBytes(renamed));
    // Another document's saves, a copy of it as automatic recovery writes one among them, leave
    // the front document first.
    SaveTo(first, kPDSaveFull | kPDSaveCopy, (hostdocs::Scratch() / "log first (Recovered).pdf").string());
    // No path and no file system: a save of the document to where it already is. It completes like
    // the others, but for a document that is not in front.
    VX_ENTRY(gPDModelHFT, PDModel_DocSave)(hostdocs::PDDocOf(first), kPDSaveFull, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(front(), vx::NativePath::FromBytes(renamed));
    // A save that fails leaves the document's name, and the log, as they were.
    EXPECT_THROW(SaveTo(second, kPDSaveFull, "/no such folder/second.pdf"), CVxException*);
    EXPECT_EQ(front(), vx::NativePath::FromBytes(renamed));
}

TEST_F(HostHandlers, ADocumentBehindSavedUnderANewNameKeepsItsPlaceInTheLogUnderThatName)
{
    const AVDoc behind = hostdocs::Document("log behind.pdf"), shown = hostdocs::Document("log shown.pdf");
    const AVDoc third = hostdocs::Document("log third.pdf");
    // Brought to the front in this order, the log reads shown, behind, third, which puts the
    // document to be renamed in the middle, where a move up or down would show.
    Broadcast(FrontDocDidChange_Selector, third);
    Broadcast(FrontDocDidChange_Selector, behind);
    Broadcast(FrontDocDidChange_Selector, shown);
    const std::string renamed = (hostdocs::Scratch() / "log behind renamed.pdf").string();
    SaveTo(behind, kPDSaveFull, renamed);
    // The whole log is compared, so this also fails if the old name stays beside the new one or if
    // lines of an earlier test are left over.
    EXPECT_EQ(LogLines(), (std::vector<std::string>{hostdocs::PathOf(shown), renamed, hostdocs::PathOf(third)}));
    // Closed, it leaves under the name it has now; the others stay.
    Broadcast(AVDocClosing_Selector, behind);
    EXPECT_EQ(LogLines(), (std::vector<std::string>{hostdocs::PathOf(shown), hostdocs::PathOf(third)}));
}

}  // namespace
