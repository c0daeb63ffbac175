// The plug-in library loaded into the program's main window over the real core, with the stand-in
// for Evernote's tool registered: its button in the File column, reached with the mouse as a user
// reaches it, and what the host keeps of it once the plug-in has unloaded.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "backstage/view/BackstageButtonColumn.h"
#include "Cos/CQzCosObj.h"
#include "DocumentTest.h"
#include "EvernoteStandIn.h"
#include "PlugInLibrary.h"
#include "ScratchRegistry.h"
#include "TestPaths.h"
#include "model/CommandState.h"

namespace {

constexpr const char kButton[] = "AVRibbonMain:Evernote:Btn";
// Used both as the backstage index and as the index into the column's items, so the tests notice
// when either order shifts.
constexpr int kPlace = 7;

PluginRecord gPlugIn;
// Doubles as the mark that the plug-in has been started: a second suite set-up returns early when
// it is set.
ScratchRegistry* gRegistry = nullptr;

}  // namespace

// One window and one loaded plug-in serve all these tests, so their order matters: the last one
// unloads it.
class EvernoteMainWindow : public DocumentTest {
protected:
    static void SetUpTestSuite()
    {
        DocumentTest::SetUpTestSuite();
        if (gRegistry) return;
        gRegistry = new ScratchRegistry;
        EvernoteStandIn::Register();
        ASSERT_TRUE(StartPlugInLibrary(vxtest::BuildPath(VPEVERNOTE_PATH).c_str(), gPlugIn)) << dlerror();
    }

    static CVxAVRibbonBar& Ribbon() { return Frame().GetRibbon(); }
    static CVxAVElementResource* Button() { return Ribbon().FindBackstageElement(QzAtom(kButton)); }
    static bool IsEnabled()
    {
        // A new command state is filled in by the ribbon at each call, so the answer follows the
        // document open at that moment.
        vx::fw::CommandState state(static_cast<int>(Button()->commandId));
        Ribbon().UpdateElementCommand(state);
        return state.IsEnabled();
    }

    // The File view opened and its column of buttons on screen; null when it does not show.
    static vx::backstage::BackstageButtonColumn* OpenFileColumn()
    {
        using Column = vx::backstage::BackstageButtonColumn;
        // Stays null when the File view does not open or the column is not found while events are
        // pumped; the lambda stores what it finds here.
        Column* column = nullptr;
        if (Frame().GetBackstage().Open()) PumpUntil([&] { return (column = FindShown<Column>(Frame())) != nullptr; });
        return column;
    }

    // Made anew for each test, so the log of runs starts empty and the exit code is 0.
    EvernoteStandIn m_tool;
};

TEST_F(EvernoteMainWindow, FileColumnShowsTheButtonAtItsPlaceWithItsTextKeyTipAndPicture)
{
    CVxAVElementResource* button = Button();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(Ribbon().GetBackstageIndex(QzAtom(kButton)), kPlace);
    const vx::ribbon::RibbonElement& element = *button->element;
    EXPECT_EQ(element.GetText(), L"Send to Evernote");
    EXPECT_EQ(element.GetToolTipText(), L"Send to Evernote");
    EXPECT_EQ(element.GetDescription(), L"Send a copy of this PDF document to your Evernote account.");
    EXPECT_EQ(element.GetKeys(), L"N");
    ASSERT_NE(element.GetImage(false), nullptr);
    EXPECT_EQ(element.GetImage(false)->width, 16);
    EXPECT_FALSE(IsEnabled()) << "no document open";

    vx::backstage::BackstageButtonColumn* column = OpenFileColumn();
    ASSERT_NE(column, nullptr);
    const vx::backstage::BackstageItem& item = column->Items().at(kPlace);
    EXPECT_EQ(item.id, static_cast<int>(button->commandId));
    EXPECT_EQ(item.text, L"Send to Evernote");
    EXPECT_TRUE(item.icon.IsOk()) << "its picture in the column";
    Frame().GetBackstage().Close();
}

TEST_F(EvernoteMainWindow, AClickInTheFileColumnSendsTheOpenDocument)
{
    const std::string path = TextPdf("note.pdf", {"Note"});
    CVxAVDoc* doc = Open(path);
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(IsEnabled());

    vx::backstage::BackstageButtonColumn* column = OpenFileColumn();
    ASSERT_NE(column, nullptr);
    // Aims at the middle of the item: its top left corner plus half its size. The click has to
    // find the item by position, which running the command by id would not test.
    ClickAt(column, column->GetItemRect(kPlace).GetPosition() + column->GetItemRect(kPlace).GetSize() / 2);
    // Waiting for two runs covers the whole send, since showNotes starts only after createNote
    // succeeded.
    ASSERT_TRUE(PumpUntil([&] { return m_tool.Runs().size() == 2; }));
    const std::vector<std::vector<std::string>> expected{{"createNote", "/s", path}, {"showNotes", "/q", "any:"}};
    EXPECT_EQ(m_tool.Runs(), expected);
    EXPECT_FALSE(Frame().GetBackstage().IsOpen());
    Close(*doc);
}

// Last: the plug-in is gone afterwards.
TEST_F(EvernoteMainWindow, AfterUnloadTheHostKeepsADisabledButtonThatCallsNothing)
{
    // The document stays open across the unload, so a disabled button cannot be explained by a
    // missing document.
    CVxAVDoc* doc = Open(TextPdf("kept.pdf", {"Kept"}));
    ASSERT_NE(doc, nullptr);
    gPlugIn.procedures.unload();
    ASSERT_NE(Button(), nullptr);
    EXPECT_FALSE(IsEnabled());
    // The command is run although the button is disabled; the empty log below shows that it no
    // longer reaches the tool.
    Ribbon().ExecuteElementCommand(Button()->commandId);
    EXPECT_TRUE(m_tool.Runs().empty());
    Close(*doc);
}
