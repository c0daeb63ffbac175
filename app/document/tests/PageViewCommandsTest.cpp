// The page-view commands in the main window as the ribbon's buttons run them: the selection
// server an edit command falls back to, a Delete the selection refuses going on to the page view
// as its key, and which layout command is marked.
#include <string>
#include <vector>

#include <wx/button.h>

#include "document/CVxAVPageViewCommands.h"
#include "DocumentTest.h"
#include "host/HostApplication.h"
#include "VxErrors.h"
#include "VxTableCells.h"
#include "model/CommandEvent.h"
#include "tables/ASExtraTable.h"
#include "tables/CoreTable.h"
#include "tables/ZevaDoriEntries.h"
#include "ProgramCommandIds.h"

namespace {

namespace Commands = ProgramCommandIds;

// The servers and the key procedure append here in call order. Tests compare the whole list, so a
// missing, extra or misplaced call fails them; it is cleared before each case for the same reason.
std::vector<std::string> gEvents;
// The servers' lambdas read this and the next flag when they are called, so a test can change the
// answer after the servers are registered.
ASBool gAnnotationCanPaste = 1;
ASBool gDeletes = 1;

Atom AtomOf(const char* name)
{
    return VX_ENTRY(gCoreHFT, Core_AtomFromString)(name);
}

// Named arrays because a string literal cannot be a template argument. PastingServer takes its
// type name as one, which leaves its lambdas nothing to capture.
constexpr char kAnnotation[] = "Annotation";
constexpr char kText[] = "Text";
const ASBool gTextCanPaste = 1;

// A server of the type that pastes when its flag says it can, and tells so.
template <const char* Type, const ASBool& CanPaste>
AVSelectionServerRecord PastingServer()
{
    AVSelectionServerRecord r;
    r.GetType = [] { return AtomOf(Type); };
    r.CanPaste = [](AVDoc) { return CanPaste; };
    r.Paste = [](AVDoc) -> ASBool {
        gEvents.push_back(std::string(Type) + " pastes");
        return 1;
    };
    return r;
}

// CanDelete agrees whatever gDeletes says, so a refusal shows only once Delete runs. The event is
// logged before the answer, so a refused delete leaves its trace too.
AVSelectionServerRecord DeletingServer()
{
    AVSelectionServerRecord r;
    r.GetType = [] { return AtomOf("VxTestDeletable"); };
    r.CanDelete = [](AVDoc, void*) -> ASBool { return 1; };
    r.Delete = [](AVDoc, void*) {
        gEvents.push_back("server deletes");
        return gDeletes;
    };
    return r;
}

// A plug-in's server whose copy query fails; it can select all.
AVSelectionServerRecord FailingServer()
{
    AVSelectionServerRecord r;
    r.GetType = [] { return AtomOf("VxTestFailing"); };
    r.CanCopy = [](AVDoc, void*) -> ASBool {
        // The raise leaves the query here; the return after it only satisfies the signature. If
        // the raise did come back, the server would claim it can copy and the test on kCopy would
        // fail.
        VX_ENTRY(gCoreHFT, Core_RaiseError)(kVxErrGeneral, "PageViewCommandsTest", __LINE__, "CanCopy");
        return 1;
    };
    r.CanSelectAll = [](AVDoc, void*) -> ASBool { return 1; };
    return r;
}

ASBool RecordKey(AVPageView, ASUns16 key, ASInt16, void*)
{
    gEvents.push_back("key " + std::to_string(key));
    return 0;
}

// Registered by address, so the records live as long as the program. Building them during static
// initialization calls no host table: AtomOf runs only when a server is asked for its type.
AVSelectionServerRecord gAnnotation = PastingServer<kAnnotation, gAnnotationCanPaste>();
AVSelectionServerRecord gText = PastingServer<kText, gTextCanPaste>();
AVSelectionServerRecord gDeleting = DeletingServer();
AVSelectionServerRecord gFailing = FailingServer();

class PageViewCommandsTest : public DocumentTest {
protected:
    // Registers the servers once for the whole suite, after the base has set up, since
    // registration goes through a host table. This function hides the base's static one, hence the
    // explicit call.
    static void SetUpTestSuite()
    {
        DocumentTest::SetUpTestSuite();
        for (AVSelectionServer server : {&gAnnotation, &gText, &gDeleting, &gFailing})
            VX_ENTRY(gZevaDoriHFT, AVDocRegisterSelectionServer_Internal)(server);
    }

    void SetUp() override
    {
        DocumentTest::SetUp();
        gEvents.clear();
        m_doc = Open(TextPdf("commands.pdf", {"One", "Two", "Three"}));
        ASSERT_NE(m_doc, nullptr);
        ASSERT_TRUE(PumpUntil([&] { return ViewOf(*m_doc).IsUpToDate(); }));
        // Whether edit commands go to the page view depends on the focus, so each test starts with
        // the focus there.
        ViewOf(*m_doc).SetFocus();
    }

    static bool Run(int id) { return Frame().ExecuteCommand({id, vx::fw::CommandOrigin::Mouse}); }

    CVxAVDoc* m_doc = nullptr;
};

}  // namespace

TEST_F(PageViewCommandsTest, PasteFallsBackToTheAnnotationServerWhenItCanPasteElseToText)
{
    struct Case {
        ASBool annotationCanPaste;
        const char* pasted;
    };
    // With 1 both servers can paste and the annotation server must win; with 0 only the text
    // server can. Nothing is selected, so no selection's own server takes the paste.
    for (const Case c : {Case{1, "Annotation pastes"}, Case{0, "Text pastes"}}) {
        gAnnotationCanPaste = c.annotationCanPaste;
        gEvents.clear();
        EXPECT_TRUE(Frame().QueryCommand(Commands::kPaste).IsEnabled());
        Run(Commands::kPaste);
        EXPECT_EQ(gEvents, std::vector<std::string>{c.pasted});
    }
}

TEST_F(PageViewCommandsTest, ADeleteTheSelectionRefusesReachesThePageViewAsTheDeleteKey)
{
    CVxAVPageViewHooks& hooks = TheHostApplication().pageViewHooks;
    hooks.Register(kHookKeyDown, reinterpret_cast<void*>(&RecordKey), nullptr, "test");
    // Only the address matters, as something for the selection to point to; the test servers
    // ignore the data they are passed.
    static char selected = 's';
    VX_ENTRY(gZevaDoriHFT, AVDocSetSelection_Internal)(m_doc->Handle(), AtomOf("VxTestDeletable"), &selected, 0);
    struct Case {
        ASBool deletes;
        std::vector<std::string> events;
    };
    // The page view's key procedures know Delete as key code 127.
    const Case cases[] = {{1, {"server deletes"}}, {0, {"server deletes", "key 127"}}};
    // With 1 the server's event stands alone. With 0 the same event comes first, then RecordKey
    // logs "key 127", which proves both the forwarding and its order.
    for (const Case& c : cases) {
        gDeletes = c.deletes;
        gEvents.clear();
        EXPECT_TRUE(Frame().QueryCommand(Commands::kDeleteSelection).IsEnabled());
        Run(Commands::kDeleteSelection);
        EXPECT_EQ(gEvents, c.events) << "the server answers " << c.deletes;
    }
    VX_ENTRY(gZevaDoriHFT, AVDocClearSelection_Internal)(m_doc->Handle(), 0);
    // The hooks belong to the host application, not to this test; left in place, RecordKey would
    // go on logging keys into the events of later tests.
    hooks.Unregister(kHookKeyDown, reinterpret_cast<void*>(&RecordKey), false, nullptr, "test");
}

TEST_F(PageViewCommandsTest, AServerWhoseQueryFailsLeavesItsCommandDisabledAndTheOthersUpToDate)
{
    static char selected = 's';
    VX_ENTRY(gZevaDoriHFT, AVDocSetSelection_Internal)(m_doc->Handle(), AtomOf("VxTestFailing"), &selected, 0);
    EXPECT_FALSE(Frame().QueryCommand(Commands::kCopy).IsEnabled());
    // Asked after the failing copy query, about the same selection, so it shows that the error did
    // not spoil the next command's state.
    EXPECT_TRUE(Frame().QueryCommand(Commands::kSelectAll).IsEnabled());
    VX_ENTRY(gZevaDoriHFT, AVDocClearSelection_Internal)(m_doc->Handle(), 0);
}

TEST_F(PageViewCommandsTest, AFacingLayoutIsMarkedOnlyInItsModeWithTheFirstPageAlone)
{
    CVxAVAppPreference& stored = TheHostApplication().preferences;
    // Preferences of their own, empty: the defaults.
    stored.Load("Software\\Velox\\Zenit\\LayoutTest\\Preferences", nullptr);
    const Cab preferences = stored.GetCab("kPreferences");
    ASSERT_NE(preferences, nullptr);
    struct Case {
        ASInt32 firstPageAlone;
        int command;
        ASInt16 mode;
        bool marked;
    };
    // Each facing command appears with the preference on and off: kTwoColumns gives mode 4 and a
    // mark with 1, but mode 3 and no mark with 0. kOneColumn is marked even with 0.
    const Case cases[] = {{1, Commands::kTwoColumns, 4, true}, {0, Commands::kTwoColumns, 3, false},
                          {1, Commands::kTwoPages, 6, true},   {0, Commands::kTwoPages, 5, false},
                          {0, Commands::kOneColumn, 2, true}};
    for (const Case& c : cases) {
        // Must be stored before the command runs, because the mode expected from the command
        // depends on it.
        VX_ENTRY(gASExtraHFT, ASExtra_CabPutInt)(preferences, "kPrefPageViewFacingPagesDefault", c.firstPageAlone);
        Run(c.command);
        EXPECT_EQ(ViewOf(*m_doc).GetLayoutMode(), c.mode) << c.command << " " << c.firstPageAlone;
        const auto check = Frame().QueryCommand(c.command).GetCheck();
        EXPECT_EQ(check == vx::fw::CommandState::Checked, c.marked) << c.command << " " << c.firstPageAlone;
    }
    stored.Destroy();
}

TEST_F(PageViewCommandsTest, EditCommandsOutsideThePageViewsAreLeftToTheFocusedWindow)
{
    // No selection: in the page view there is nothing to copy, clear or select.
    wxButton button(&Frame(), wxID_ANY, "Elsewhere");
    struct Case {
        wxWindow* focus;
        bool enabled;
    };
    for (const Case& c : {Case{&ViewOf(*m_doc), false}, Case{&button, true}}) {
        c.focus->SetFocus();
        // Focus may change only once events are handled, and the queries below depend on it, so
        // wait until it has really moved.
        ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == c.focus; }));
        for (int id : {Commands::kCopy, Commands::kClear})
            EXPECT_EQ(Frame().QueryCommand(id).IsEnabled(), c.enabled) << id << " focus in the page view " << !c.enabled;
    }
}
