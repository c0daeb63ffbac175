// A document's actions: chains along "Next" (stopping when an action closes the document, at an
// invalid action or where the chain comes round again), the catalog's save and close actions, the
// document-level scripts with the "JavaScript" plug-in's event brackets.
#include <string>
#include <vector>

#include "document/CVxAVDocActions.h"
#include "HeadlessDocuments.h"
#include "ObjectPdf.h"
#include "host/PlugInTableCells.h"
#include "VxTableCells.h"
#include "model/ModuleState.h"
#include "tables/COSTable.h"
#include "tables/CoreTable.h"
#include "tables/JavaScriptTable.h"
#include "tables/PDModelTable.h"
#include "tables/ZevaDoriEntries.h"

namespace {

// Names of the test actions in the order they ran. The recording state is global because the
// handlers are plain functions without access to the fixture; SetUp empties it for each test.
std::vector<std::string> gPerformed;
std::vector<std::string> gEvents;
// The action whose run closes its document, and that document.
std::string gClosingAction;
// Points at the fixture's owning pointer and not at the document, so a close made through it also
// leaves m_doc empty, which the tests check.
std::unique_ptr<CVxAVDoc>* gClosing = nullptr;

// Reads the action's /N string with the length the table reports, not up to a terminator. A null
// string gives an empty name.
std::string NameOf(CosObj action)
{
    ASInt32 length = 0;
    const CosObj name = VX_ENTRY(gCOSHFT, COS_DictGet)(action, VX_ENTRY(gCoreHFT, Core_AtomFromString)("N"));
    const char* bytes = VX_ENTRY(gCOSHFT, COS_StringValue)(name, &length);
    return std::string(bytes ? bytes : "", bytes ? static_cast<size_t>(length) : 0);
}

// The handler of the test's own action type: notes the action's name and closes the document on
// the chosen one, as the framework closes it.
void PerformTestAction(void*, CosObj action, AVDoc)
{
    const std::string name = NameOf(action);
    // Noted before the close, because closing runs the catalog's WC action and so enters this
    // handler again. That gives "A", "WC" and not the reverse; the inner call closes nothing, as
    // its name is not the chosen one.
    gPerformed.push_back(name);
    if (name == gClosingAction && gClosing) HeadlessDocuments::Close(*gClosing);
}

void EventBegin(JSEventRecord* event)
{
    // The target is optional: a document script gives "begin Open first", a save without a target
    // gives "begin Will Save" with no trailing space.
    gEvents.push_back(std::string("begin ") + event->eventName + (event->targetName ? std::string(" ") + event->targetName : ""));
}

void EventEnd(JSEventRecord* event)
{
    gEvents.push_back(std::string("end ") + event->eventName);
}

class DocumentActions : public HeadlessDocuments {
protected:
    void SetUp() override
    {
        HeadlessDocuments::SetUp();
        // Static, so that the address handed to the registration stays valid after SetUp returns.
        static AVActionHandlerProcs procs;
        procs.Perform = &PerformTestAction;
        VX_ENTRY(gZevaDoriHFT, AVAppRegisterActionHandler_Internal)(&procs, nullptr, "VxTest", "Test action");
        gPerformed.clear();
        gEvents.clear();
        gClosingAction.clear();
        gClosing = &m_doc;
        m_doc = Open(ActionPdf());
        ASSERT_TRUE(m_doc);
    }
    void TearDown() override
    {
        // Cleared before the close below: the table is an array local to the test body and no
        // longer exists here, while closing may still run the WC action and look for the event
        // entries.
        gJavaScriptHFT.table = nullptr;
        // With no document to close, the handler only records whatever action the close below
        // still runs.
        gClosing = nullptr;
        Close(m_doc);
        HeadlessDocuments::TearDown();
    }

    // Writes one action dictionary as PDF text. The second argument goes in as it stands, so it
    // may be a reference or a whole dictionary: Action("A", "9 0 R") gives "<< /S /VxTest /N (A)
    // /Next 9 0 R >>".
    static std::string Action(const std::string& name, const std::string& next = "")
    {
        return "<< /S /VxTest /N (" + name + ")" + (next.empty() ? "" : " /Next " + next) + " >>";
    }

    std::string ActionPdf() const
    {
        const std::string path = PathOf("actions.pdf");
        // The strings become objects 1, 2, 3 and so on in list order, and the references count on
        // it: a string put in the middle shifts all later numbers. VxChain is A (4), B (9), C
        // (16); VxLoop is X (13), Y (14) and back to 13; VxInvalid is I (15), whose next
        // dictionary has no /S.
        EXPECT_TRUE(ObjectPdf::Write(
            path, {"<< /Type /Catalog /Pages 2 0 R /AA << /WS 5 0 R /DS 6 0 R /WC 7 0 R >>"
                   " /Names << /JavaScript 8 0 R >> /VxChain 4 0 R /VxLoop 13 0 R /VxInvalid 15 0 R >>",
                   "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                   "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] >>",
                   Action("A", "9 0 R"), Action("WS"), Action("DS"), Action("WC"),
                   "<< /Names [(first) 10 0 R (second) 11 0 R (third) 12 0 R] >>",
                   Action("B", "16 0 R"), Action("s1"), Action("s2"), Action("s3"),
                   Action("X", "14 0 R"), Action("Y", "13 0 R"), Action("I", "<< /N (no type) >>"),
                   Action("C")}));
        return path;
    }

    // Runs the action stored under this key of the catalog, through the same table entries a
    // plug-in would use. The key must be one that ActionPdf writes.
    void Perform(const char* entry)
    {
        const CosObj root =
            VX_ENTRY(gCOSHFT, COS_DocGetRoot)(VX_ENTRY(gPDModelHFT, PDModel_DocGetCosDoc)(m_doc->GetPDDoc()));
        const CosObj action = VX_ENTRY(gCOSHFT, COS_DictGet)(root, VX_ENTRY(gCoreHFT, Core_AtomFromString)(entry));
        VX_ENTRY(gZevaDoriHFT, AVDocPerformAction_Internal)(m_doc->Handle(),
                                                           VX_ENTRY(gPDModelHFT, PDModel_ActionFromCosObj)(action));
    }

    std::unique_ptr<CVxAVDoc> m_doc;
};

TEST_F(DocumentActions, AChainRunsAlongItsNextEntriesToTheEndOrWhereItComesRound)
{
    Perform("VxChain");
    Perform("VxLoop");
    Perform("VxInvalid");
    EXPECT_EQ(gPerformed, (std::vector<std::string>{"A", "B", "C", "X", "Y", "I"}));
    EXPECT_TRUE(s_alerts.empty());
}

TEST_F(DocumentActions, AChainStopsWhenAnActionClosesItsDocument)
{
    gClosingAction = "A";
    Perform("VxChain");
    EXPECT_EQ(m_doc, nullptr);
    // WC comes from the close made inside A's handler; B and C are dropped.
    EXPECT_EQ(gPerformed, (std::vector<std::string>{"A", "WC"}));
    EXPECT_EQ(s_alerts, std::vector<std::wstring>{vx::fw::ModuleState::String(530)});
    // The last action of a chain leaves nothing unrun: no message.
    m_doc = Open(ActionPdf());
    ASSERT_TRUE(m_doc);
    s_alerts.clear();
    gPerformed.clear();
    // gClosing still holds the address of m_doc, so it reaches the reopened document without being
    // set again.
    gClosingAction = "C";
    Perform("VxChain");
    EXPECT_EQ(m_doc, nullptr);
    EXPECT_EQ(gPerformed, (std::vector<std::string>{"A", "B", "C", "WC"}));
    EXPECT_TRUE(s_alerts.empty());
}

TEST_F(DocumentActions, SavingAndClosingRunTheCatalogsActionsInTheirEvents)
{
    // The begin and end entries sit third and fourth in the table; the two before them stay null
    // because this test does not need them.
    HFTEntry javaScript[4] = {nullptr, nullptr, reinterpret_cast<HFTEntry>(&EventBegin),
                              reinterpret_cast<HFTEntry>(&EventEnd)};
    gJavaScriptHFT.table = javaScript;
    Change(*m_doc);
    EXPECT_TRUE(m_doc->DoFileSave());
    // Closed here and not left to TearDown, which takes the event table away first; the "Close"
    // events would then go unrecorded.
    Close(m_doc);
    EXPECT_EQ(gPerformed, (std::vector<std::string>{"WS", "DS", "WC"}));
    // Each catalog action is bracketed by its own pair, and a pair ends before the next begins.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"begin Will Save", "end Will Save", "begin Did Save", "end Did Save",
                                                 "begin Close", "end Close"}));
}

TEST_F(DocumentActions, DocumentScriptsRunOnceInTreeOrder)
{
    HFTEntry javaScript[4] = {nullptr, nullptr, reinterpret_cast<HFTEntry>(&EventBegin),
                              reinterpret_cast<HFTEntry>(&EventEnd)};
    gJavaScriptHFT.table = javaScript;
    // Opening the document in this fixture has not run its scripts; the flag changes with the
    // first call below.
    EXPECT_EQ(m_doc->HasJavaScript(), 0);
    CVxAVDocActions::InitializeDocumentJS(*m_doc);
    // The second call must add nothing: three names are expected, not six.
    CVxAVDocActions::InitializeDocumentJS(*m_doc);
    EXPECT_EQ(gPerformed, (std::vector<std::string>{"s1", "s2", "s3"}));
    // The event's target is the script's key in the name tree, while the action's own name is s1,
    // s2 or s3.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"begin Open first", "end Open", "begin Open second", "end Open",
                                                 "begin Open third", "end Open"}));
    EXPECT_EQ(m_doc->HasJavaScript(), 1);
}

TEST_F(DocumentActions, OnlyAJavaScriptActionOfTheCatalogCounts)
{
    // The fixture's catalog has save and close actions as well as document scripts, but the
    // additional actions are of type VxTest, so the answer is still no.
    EXPECT_FALSE(CVxAVDocActions::HasDocumentAction(*m_doc));
    const std::string path = PathOf("print.pdf");
    ASSERT_TRUE(ObjectPdf::Write(path, {"<< /Type /Catalog /Pages 2 0 R /AA << /DP 4 0 R >> >>",
                                        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                                        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] >>",
                                        "<< /S /JavaScript /JS (app.alert(1)) >>"}));
    auto printing = Open(path);
    ASSERT_TRUE(printing);
    EXPECT_TRUE(CVxAVDocActions::HasDocumentAction(*printing));
    // TearDown closes only m_doc, so this second document is closed by hand.
    Close(printing);
}

}  // namespace
