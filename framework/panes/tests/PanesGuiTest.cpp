/*
 * Drives a real docking host in a shown frame, partly by simulated mouse input, and checks panes,
 * tabs and panel tool bars by what the windows then report. The fixture adds two left panes and
 * one bottom pane, all hidden at first. Tests click tabs or call the host, let pending events run,
 * then compare visibility, sizes and the side's current pane. The pumping in between matters, as
 * simulated input and layout changes take effect only once events are handled.
 */
#include <memory>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/uiaction.h>

#include "panes/view/DockingHost.h"
#include "GuiTest.h"
#include "panes/view/PanelToolBar.h"

namespace vx::panes {
namespace {

constexpr int kOutline = 23501;
constexpr int kPages = 23502;
constexpr int kOutput = 23551;

class PanesTest : public GuiTest {
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "panes", wxPoint(10, 10), wxSize(900, 600));
        host = new DockingHost(frame);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(host, 1, wxEXPAND);
        frame->SetSizer(sizer);
        // The frame is only a first parent; SetCenter moves the window into the host's own area.
        host->SetCenter(new wxWindow(frame, wxID_ANY));
        outline = host->AddPane(kOutline, DockSide::Left, 10, L"Outline", L"Document outline");
        pages = host->AddPane(kPages, DockSide::Left, 20, L"Pages", L"Page thumbnails");
        output = host->AddPane(kOutput, DockSide::Bottom, 20, L"Output", L"Messages");
        frame->Show();
        // The tabs need their final places before a test reads a tab's rectangle to aim at.
        frame->Layout();
        Pump();
    }
    void TearDown() override
    {
        frame->Destroy();
        // A frame's Destroy only queues it for deletion at idle time, so events run once more
        // before the next test.
        Pump();
    }

    void ClickTab(int id)
    {
        // The left bar also holds the bottom panes' tabs, so this works for all three ids. The
        // assertion leaves only this helper, not the calling test.
        const wxRect tab = host->GetTabBar(DockSide::Left)->GetTabRect(id);
        ASSERT_FALSE(tab.IsEmpty());
        ClickAt(host->GetTabBar(DockSide::Left), tab.GetPosition() + wxPoint(tab.width / 2, tab.height / 2));
    }

    wxFrame* frame = nullptr;
    DockingHost* host = nullptr;
    DockingPane* outline = nullptr;
    DockingPane* pages = nullptr;
    DockingPane* output = nullptr;
};

TEST_F(PanesTest, TwoPanesShareTheLeftPlaceAndTheTabBarSwitchesThem)
{
    VerticalTabBar* tabs = host->GetTabBar(DockSide::Left);
    ASSERT_TRUE(tabs->IsShown());
    // Left panes from the top, bottom panes at the bottom of the same bar.
    EXPECT_LT(tabs->GetTabRect(kOutline).y, tabs->GetTabRect(kPages).y);
    // GetBottom is the last row inside the tab, and one pixel stays free below it: in a bar 500
    // high that row is 498.
    EXPECT_EQ(tabs->GetTabRect(kOutput).GetBottom(), tabs->GetClientSize().y - 2);

    int activations = 0;
    pages->SetActivationHandler([&] { ++activations; });
    ClickTab(kOutline);
    ASSERT_TRUE(PumpUntil([&] { return outline->IsShownOnScreen(); }));
    const wxRect place = outline->GetScreenRect();

    ClickTab(kPages);
    ASSERT_TRUE(PumpUntil([&] { return pages->IsShownOnScreen(); }));
    EXPECT_FALSE(outline->IsShown());
    // Apply stores the size of the pane it hides and gives it to the next one, in the same dock
    // position.
    EXPECT_EQ(pages->GetScreenRect(), place);
    EXPECT_EQ(host->GetCurrentPane(DockSide::Left), kPages);
    // Showing activates the pane and so does each resize while it is current, so the exact count
    // depends on the layout.
    EXPECT_GE(activations, 1);

    // The bottom side has a place of its own.
    ClickTab(kOutput);
    EXPECT_TRUE(PumpUntil([&] { return output->IsShownOnScreen(); }));
    EXPECT_TRUE(pages->IsShown());

    ClickTab(kPages);
    EXPECT_TRUE(PumpUntil([&] { return !pages->IsShown(); }));
    EXPECT_EQ(host->GetCurrentPane(DockSide::Left), -1);
}

TEST_F(PanesTest, ATabTogglesItsPaneOnlyWhenPressedAndReleasedOnIt)
{
    VerticalTabBar* tabs = host->GetTabBar(DockSide::Left);
    const wxRect from = tabs->GetTabRect(kPages);
    const wxRect to = tabs->GetTabRect(kOutline);
    wxUIActionSimulator input;
    // Press and release are sent apart here, since ClickTab would do both on one tab.
    MovePointer(input, tabs, from.GetPosition() + wxPoint(from.width / 2, from.height / 2));
    input.MouseDown();
    Settle();
    MovePointer(input, tabs, to.GetPosition() + wxPoint(to.width / 2, to.height / 2));
    input.MouseUp();
    Settle();
    EXPECT_EQ(host->GetCurrentPane(DockSide::Left), -1);

    // Had the release above counted on the Outline tab, this click would hide the pane again.
    ClickTab(kOutline);
    EXPECT_TRUE(PumpUntil([&] { return outline->IsShownOnScreen(); }));
    EXPECT_FALSE(pages->IsShown());
}

TEST_F(PanesTest, TheCloseButtonHidesThePaneAndTellsTheProgram)
{
    int closed = -1;
    // This handler only records the id and hides nothing, so the pane disappears through the
    // host's own check after the command.
    host->SetCommandHandler([&](int id) { closed = id; });
    host->ShowPane(kOutline, true);
    ASSERT_TRUE(PumpUntil([&] { return outline->IsShownOnScreen(); }));
    // The caption with its close button sits just above the pane's window.
    const wxRect pane = outline->GetScreenRect();
    wxUIActionSimulator input;
    // wxAUI draws the caption itself, with no window to ask for a position, so the button is aimed
    // at from the pane's top right corner.
    input.MouseMove(wxPoint(pane.GetRight() - 8, pane.y - 9));
    Pump();
    input.MouseClick();
    EXPECT_TRUE(PumpUntil([&] { return closed == kOutline; }));
    EXPECT_FALSE(outline->IsShown());
    EXPECT_EQ(host->GetCurrentPane(DockSide::Left), -1);
    EXPECT_TRUE(host->FindPane(kOutline));
}

TEST_F(PanesTest, APaneSizeHoldsForTheSidesNextPaneToo)
{
    host->ShowPane(kOutline, true);
    Pump();
    // Only the width counts for a left dock; -1 leaves the height open. The 260 is kept as the
    // side's place size as well.
    host->SetPaneSize(kOutline, wxSize(260, -1));
    Pump();
    EXPECT_EQ(outline->GetSize().x, 260);
    host->ShowPane(kPages, true);
    Pump();
    EXPECT_EQ(pages->GetSize().x, 260);
}

TEST_F(PanesTest, ADestroyedPaneLeavesItsSideAndItsTab)
{
    host->ShowPane(kPages, true);
    Pump();
    // A child window is deleted at once, so the pointer must not be used after this; the host
    // learns of it through the destroy event.
    pages->Destroy();
    Pump();
    EXPECT_EQ(host->FindPane(kPages), nullptr);
    EXPECT_TRUE(host->GetTabBar(DockSide::Left)->GetTabRect(kPages).IsEmpty());
    EXPECT_EQ(host->GetCurrentPane(DockSide::Left), -1);
    // An id the host no longer knows is ignored, and the tab click after it must still work.
    host->TogglePane(kPages);
    ClickTab(kOutline);
    EXPECT_TRUE(PumpUntil([&] { return outline->IsShownOnScreen(); }));
}

TEST_F(PanesTest, PanelToolBarRunsButtonsFollowsQueriesAndOpensMenus)
{
    PanelToolBar* bar = output->CreateToolBar();
    EXPECT_EQ(output->CreateToolBar(), bar);
    int cleared = 0;
    bool canClear = false;
    auto clear = std::make_unique<PanelToolBarButton>(23701, L"Clear", wxBitmap(16, 16));
    clear->SetExecute([&] { ++cleared; });
    // The query reads canClear by reference, but the tool changes only when the bar's update asks
    // again.
    clear->SetComputeEnabled([&] { return canClear; });
    output->AddToolBarButton(std::move(clear));
    int menus = 0;
    output->AddToolBarButton(std::make_unique<PanelToolBarButton>(23702, L"More", wxBitmap(16, 16),
                                                                  [&](const wxPoint&) { ++menus; }));
    // A null button is dropped, so the count below stays at two.
    output->AddToolBarButton(nullptr);
    EXPECT_EQ(bar->GetToolsCount(), 2u);
    EXPECT_TRUE(host->FindPanelToolBarButton(23702)->HasMenu());
    EXPECT_EQ(host->FindPanelToolBarButton(23799), nullptr);

    host->ShowPane(kOutput, true);
    output->SetToolBarSize(output->GetClientSize().x, output->GetToolBarHeight());
    Pump();
    bar->UpdateWindowUI();
    EXPECT_FALSE(bar->GetToolEnabled(23701));
    canClear = true;
    bar->UpdateWindowUI();
    ASSERT_TRUE(bar->GetToolEnabled(23701));

    ClickAt(bar, wxPoint(10, bar->GetSize().y / 2));  // the first tool
    EXPECT_EQ(cleared, 1);

    // GTK cannot say where a tool sits, so the clicks on the menu button are tool events.
    for (const wxEventType type : {wxEVT_TOOL, wxEVT_TOOL_DROPDOWN}) {
        // Both event types must open the menu: the click on the button itself and the one on its
        // arrow.
        wxCommandEvent click(type, 23702);
        click.SetEventObject(bar);
        bar->ProcessWindowEvent(click);
    }
    EXPECT_EQ(menus, 2);
}

TEST_F(PanesTest, APanelToolBarButtonShowsCheckedWhenItsMarkedQueryCameAfterIt)
{
    PanelToolBar* bar = output->CreateToolBar();
    output->AddToolBarButton(std::make_unique<PanelToolBarButton>(23703, L"Wrap é", wxBitmap(16, 16)));
    output->AddToolBarButton(std::make_unique<PanelToolBarButton>(23704, L"Next", wxBitmap(16, 16)));
    host->ShowPane(kOutput, true);
    Pump();
    bool marked = true;
    // The button was added as a plain tool. The next update finds the query and puts a check tool
    // in its place, which must keep position and label.
    host->FindPanelToolBarButton(23703)->SetComputeMarked([&] { return marked; });
    bar->UpdateWindowUI();
    EXPECT_TRUE(bar->GetToolState(23703));
    EXPECT_EQ(bar->GetToolPos(23703), 0) << "the button keeps its place";
    EXPECT_EQ(bar->FindById(23703)->GetLabel().ToStdWstring(), L"Wrap é");
    marked = false;
    bar->UpdateWindowUI();
    EXPECT_FALSE(bar->GetToolState(23703));
}

}  // namespace
}  // namespace vx::panes
