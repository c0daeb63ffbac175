// The document's tab: activation notifications, and the document's active tool.
#include <wx/aui/auibook.h>

#include "DocumentTest.h"
#include "ui/Application.h"
#include "ui/DocumentFrame.h"
#include "ui/DocumentManager.h"
#include "host/HostApplication.h"
#include "VxTableCells.h"
#include "tables/AVNotifications.h"
#include "tables/ZevaDoriEntries.h"

namespace {

// Picks the three kinds of notice about coming to the front and going to the back, and keeps their
// order, which is what the tests compare. All others, such as those about closing, are dropped.
std::vector<std::pair<ASInt32, AVDoc>> Activations(const std::vector<DocumentTest::Notice>& notices)
{
    std::vector<std::pair<ASInt32, AVDoc>> found;
    for (const DocumentTest::Notice& n : notices)
        if (n.selector == FrontDocDidChange_Selector || n.selector == AVDocActivated_Selector ||
            n.selector == AVDocDeactivated_Selector)
            found.emplace_back(n.selector, n.doc);
    return found;
}

using DocumentFrameTest = DocumentTest;

TEST_F(DocumentFrameTest, SwitchingTabsDeactivatesTheOldDocumentBeforeTheNewOneComesToTheFront)
{
    CVxAVDoc* a = Open(TextPdf("a.pdf", {"A"}));
    // Opened last, so b is in front when the switching starts.
    CVxAVDoc* b = Open(TextPdf("b.pdf", {"B"}));
    ASSERT_TRUE(a && b);
    // Drops what opening the two documents sent, so that only the switch is compared.
    s_notices.clear();
    Activate(*a);
    using Step = std::pair<ASInt32, AVDoc>;
    // The old document is told first, while no other has been announced yet. The front document is
    // announced next, and only then is the new one told that it is active.
    EXPECT_EQ(Activations(s_notices),
              (std::vector<Step>{{AVDocDeactivated_Selector, b->Handle()}, {FrontDocDidChange_Selector, a->Handle()},
                                 {AVDocActivated_Selector, a->Handle()}}));
    EXPECT_EQ(TheHostApplication().frontDocument, a->Handle());

    s_notices.clear();
    Activate(*a);
    // Nothing changes, so nobody may be told; a listener would otherwise do its work twice.
    EXPECT_TRUE(Activations(s_notices).empty()) << "activating the active tab again";
    // Back again, to show that the order does not depend on which tab was opened first.
    Activate(*b);
    EXPECT_EQ(Activations(s_notices),
              (std::vector<Step>{{AVDocDeactivated_Selector, a->Handle()}, {FrontDocDidChange_Selector, b->Handle()},
                                 {AVDocActivated_Selector, b->Handle()}}));
    EXPECT_EQ(TheHostApplication().frontDocument, b->Handle());
}

// A click on a document's tab brings it to the front with the same notices.
TEST_F(DocumentFrameTest, ClickingAnotherTabBringsItsDocumentToTheFront)
{
    CVxAVDoc* a = Open(TextPdf("a.pdf", {"A"}));
    CVxAVDoc* b = Open(TextPdf("b.pdf", {"B"}));
    ASSERT_TRUE(a && b);
    // Lets the window settle its layout, as the tab's rectangle is read below.
    Pump();
    vx::fw::DocumentFrame* frame = vx::fw::Application::Get()->Documents().FrameOf(*a);
    wxAuiTabCtrl* row = nullptr;
    // The row of tabs is looked for among the children of the frame's parent, by type. If there
    // were several, the last would be taken; here both documents share one row.
    for (wxWindow* child : frame->GetParent()->GetChildren())
        if (auto* tabs = dynamic_cast<wxAuiTabCtrl*>(child)) row = tabs;
    ASSERT_NE(row, nullptr);
    // This rectangle is relative to the row, so the click below is sent to the row and not to the
    // frame.
    const wxRect tab = row->GetPage(row->GetIdxFromWindow(frame)).rect;
    s_notices.clear();
    // The middle of the tab, well away from its edges.
    ClickAt(row, {tab.x + tab.width / 2, tab.y + tab.height / 2});
    // The click takes effect through the event loop, so the test waits for the front document to
    // change before it looks at the notices.
    ASSERT_TRUE(PumpUntil([&] { return TheHostApplication().frontDocument == a->Handle(); }));
    using Step = std::pair<ASInt32, AVDoc>;
    EXPECT_EQ(Activations(s_notices),
              (std::vector<Step>{{AVDocDeactivated_Selector, b->Handle()}, {FrontDocDidChange_Selector, a->Handle()},
                                 {AVDocActivated_Selector, a->Handle()}}));
}

// Closing the front document: it hears that it is closing, then that it goes to the back, then the
// next one comes to the front, and last the closed one is gone.
TEST_F(DocumentFrameTest, ClosingTheFrontDocumentDeactivatesItBeforeTheNextComesAndBeforeItIsGone)
{
    CVxAVDoc* a = Open(TextPdf("a.pdf", {"A"}));
    CVxAVDoc* b = Open(TextPdf("b.pdf", {"B"}));
    ASSERT_TRUE(a && b);
    // The handles are copied now, because b may not be used any more once it is closed, yet the
    // notices still have to be compared with its handle.
    const AVDoc closing = b->Handle(), next = a->Handle();
    s_notices.clear();
    Close(*b);
    std::vector<std::pair<ASInt32, AVDoc>> told;
    // A filter of its own, because Activations leaves out the closing and closed notices, whose
    // place in the order matters here.
    for (const Notice& n : s_notices)
        if (n.selector == AVDocClosing_Selector || n.selector == AVDocClosed_Selector ||
            n.selector == AVDocDeactivated_Selector || n.selector == FrontDocDidChange_Selector ||
            n.selector == AVDocActivated_Selector)
            told.emplace_back(n.selector, n.doc);
    using Step = std::pair<ASInt32, AVDoc>;
    EXPECT_EQ(told, (std::vector<Step>{{AVDocClosing_Selector, closing}, {AVDocDeactivated_Selector, closing},
                                       {FrontDocDidChange_Selector, next}, {AVDocActivated_Selector, next},
                                       {AVDocClosed_Selector, closing}}));
    // The last one closed goes to the back too, and nothing comes to the front.
    s_notices.clear();
    Close(*a);
    // No notice of a new front document follows, since none is left. The closing and closed
    // notices were sent too, but Activations passes over them.
    EXPECT_EQ(Activations(s_notices), (std::vector<Step>{{AVDocDeactivated_Selector, next}}));
}

// A tool that counts its activations.
struct CountingTool {
    // Must stay the first member: ToolOf turns the address of the record into that of the whole
    // tool.
    AVToolRecord record;
    Atom type;
    int activations = 0, deactivations = 0;
};

// Valid only for tools whose record lies inside a CountingTool, as it casts without checking.
CountingTool& ToolOf(AVTool tool)
{
    return *reinterpret_cast<CountingTool*>(tool);
}

class ToolTest : public DocumentTest {
protected:
    ToolTest()
    {
        // Pairs of pointers, so that the loop fills the members themselves and not copies. The two
        // types only have to differ.
        for (auto [tool, type] : {std::pair(&m_hand, 1), std::pair(&m_zoom, 2)}) {
            tool->type = type;
            // These functions capture nothing, as the record takes plain function pointers; each
            // finds its counters through the tool it is given.
            tool->record.GetType = [](AVTool t) { return ToolOf(t).type; };
            tool->record.Activate = [](AVTool t, ASBool) { ++ToolOf(t).activations; };
            tool->record.Deactivate = [](AVTool t) { ++ToolOf(t).deactivations; };
        }
    }
    void SetUp() override
    {
        DocumentTest::SetUp();
        VX_ENTRY(gZevaDoriHFT, AVAppRegisterTool_Internal)(&m_hand.record);
        VX_ENTRY(gZevaDoriHFT, AVAppRegisterTool_Internal)(&m_zoom.record);
    }
    void TearDown() override
    {
        // The base goes first, so that a document closed there still finds its tool to deactivate.
        DocumentTest::TearDown();
        // The registered records are members of this fixture and vanish with it, so a list that
        // kept them would hand dangling pointers to the next test.
        TheHostApplication().tools.RemoveAll();
        // The default tool is remembered apart from the list, so it is reset as well.
        TheHostApplication().tools.SetToolForNewDocuments(nullptr);
    }

    // Made anew for each test, so the counts begin at 0.
    CountingTool m_hand, m_zoom;
};

TEST_F(ToolTest, ANewDocumentStartsWithTheDefaultToolAndRemembersThePreviousOne)
{
    CVxAVDoc* doc = Open(TextPdf("tools.pdf", {"Tools"}));
    ASSERT_NE(doc, nullptr);
    const AVDoc handle = doc->Handle();
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVDocGetActiveTool_Internal)(handle), &m_hand.record);
    // Exactly once: opening must not activate the tool a second time when the document comes to
    // the front.
    EXPECT_EQ(m_hand.activations, 1);
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVAppGetLastActiveTool_Internal)(), nullptr);
    // The tool a document starts with is not a change, so no notice may speak of one.
    for (const Notice& n : s_notices) EXPECT_NE(n.selector, AVDocActiveToolChanged_Selector);

    VX_ENTRY(gZevaDoriHFT, AVDocSetActiveTool_Internal)(handle, &m_zoom.record, 1);
    EXPECT_EQ(m_hand.deactivations, 1);
    EXPECT_EQ(m_zoom.activations, 1);
    // Asked of the application and not of the document: the answer follows the document in front.
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVAppGetActiveTool_Internal)(), &m_zoom.record);
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVAppGetLastActiveTool_Internal)(), &m_hand.record);

    Close(*doc);
    EXPECT_EQ(m_zoom.deactivations, 1) << "closing deactivates the active tool";
    // With its document gone, the hand is no longer remembered as the previous tool.
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVAppGetLastActiveTool_Internal)(), nullptr);
}

}  // namespace
