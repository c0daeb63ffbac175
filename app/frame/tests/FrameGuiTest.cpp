// The main window with its ribbon over the real core: the built-in categories and their key
// tips, File > New, tab groups and their divider, full screen, zoom keys, dropped files, undo and redo, Save As,
// and the close with the focus in a form field.
#include <wx/aui/auibook.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/dnd.h>
#include <wx/popupwin.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "backstage/view/BackstageView.h"
#include "frame/CVxAVFrameBars.h"
#include "document/CVxAVBuiltInTools.h"
#include "document/CVxAVPageViewScrollBar.h"
#include "frame/CVxAVStatusBar.h"
#include "frame/CVxAVRibbonBar.h"
#include "frame/CVxAVRibbonTooltipCtrl.h"
#include "document/CVxZoomSteps.h"
#include "DocumentTest.h"
#include "FileBytes.h"
#include "NativePath.h"
#include "ObjectPdf.h"
#include "ReadOnlyFolder.h"
#include "ScreenShot.h"
#include "ProgramStringIds.h"
#include "ReplacedEntry.h"
#include "host/CoreLibrary.h"
#include "host/HostApplication.h"
#include "Converters/CASText2CT.h"
#include "Cos/CQzCosObj.h"
#include "Registry/QzRegistryPath.h"
#include "ScratchRegistry.h"
#include "ribbon/view/RibbonBarWindow.h"
#include "ribbon/view/RibbonFloatyWindow.h"
#include "ribbon/model/RibbonButton.h"
#include "ribbon/model/RibbonKeyTips.h"
#include "statusbar/view/RibbonStatusBarWindow.h"
#include "ribbon/model/RibbonUndoButton.h"
#include "Utf8.h"
#include "VxTableCells.h"
#include "model/ModuleState.h"
#include "model/StandardIds.h"
#include "ReplacedEntry.h"
#include "tables/ASExtraTable.h"
#include "tables/ASTable.h"
#include "tables/CoreTable.h"
#include "tables/ZevaDoriSlots.h"
#include "tables/COSTable.h"
#include "tables/PDModelTable.h"
#include "tables/ZevaDoriEntries.h"
#include "ui/Application.h"
#include "ui/DocumentFrame.h"
#include "ui/DocumentGroupArea.h"
#include "ui/DocumentManager.h"
#include "ui/GroupDivider.h"
#include "ProgramCommandIds.h"

namespace {

// Drives the main window with simulated mouse and key input or direct commands, pumps events until
// the expected state appears, and reads the result back from the ribbon, the tab groups, the page
// view and the host application. The fixture adds shortcuts to the front document, its tab and its
// keys. The frame, ribbon and host are reached through static functions, so tests that split
// groups, add panels or load preferences mostly undo that at their end. Where a dialog or alert
// would wait for a user, a plain function takes its place in the function table and records its
// calls in globals, which a test has to reset before it relies on them.
class FrameGuiTest : public DocumentTest {
protected:
    void TearDown() override
    {
        // A fatal assertion leaves a test in the middle, so full screen or the backstage may still
        // be up here. Both are ended before the base class does its own teardown.
        if (Frame().IsFullScreen()) Frame().GetFullScreen().End();
        Frame().GetBackstage().Close();
        DocumentTest::TearDown();
    }

    static CVxAVRibbonBar& Ribbon() { return Frame().GetRibbon(); }
    static size_t DocumentCount() { return vx::fw::Application::Get()->Documents().Documents().size(); }
    static CVxAVDoc* FrontDoc() { return CVxAVDoc::FromHandle(TheHostApplication().frontDocument); }
    // The Undo or Redo button the user sees: the quick-access toolbar's copy.
    static const vx::ribbon::RibbonUndoButton* ShownUndoButton(int command)
    {
        // Several elements can carry the same command, and the last one found is taken. The result
        // is null when there is none, or when that element is not an undo button, so callers check
        // it before use.
        const std::vector<vx::ribbon::RibbonElement*> found = Ribbon().GetElementsByID(command);
        return found.empty() ? nullptr : dynamic_cast<const vx::ribbon::RibbonUndoButton*>(found.back());
    }

    // Keys go to the window under the pointer.
    static void Press(int key, int modifiers = wxMOD_NONE)
    {
        // Needs an open document, since FrontDoc() is dereferenced. The pump afterwards handles
        // the key's events before the caller looks at the result, though slower effects still need
        // PumpUntil.
        PointAt(ViewOf(*FrontDoc()).GetParent());
        wxUIActionSimulator().Char(key, modifiers);
        Pump();
    }

    // The frame's tab in its group's tab row, in screen coordinates; empty when it has none.
    static wxRect TabOnScreen(vx::fw::DocumentFrame& frame)
    {
        // The tab row is a sibling of the document frame under the same parent, so the search goes
        // through the parent's children for a tab control that lists this frame. The page's
        // rectangle is relative to that row and has to be converted to screen coordinates.
        for (wxWindow* child : frame.GetParent()->GetChildren()) {
            auto* row = dynamic_cast<wxAuiTabCtrl*>(child);
            if (!row || row->GetIdxFromWindow(&frame) == wxNOT_FOUND) continue;
            const wxRect tab = row->GetPage(row->GetIdxFromWindow(&frame)).rect;
            return wxRect(row->ClientToScreen(tab.GetPosition()), tab.GetSize());
        }
        return wxRect();
    }

    // Makes a document whose pages read "Page 1", "Page 2" and so on, and opens it. A failed open
    // is reported but not fatal here, so a null result still reaches the caller, which must check
    // it before dereferencing.
    CVxAVDoc* OpenText(const std::string& name, int pages = 1)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < pages; ++i) texts.push_back("Page " + std::to_string(i + 1));
        CVxAVDoc* doc = Open(TextPdf(name, texts));
        EXPECT_NE(doc, nullptr);
        Pump();
        return doc;
    }
};

TEST_F(FrameGuiTest, TheBuiltInCategoriesShowWithTheirKeyTips)
{
    CVxAVRibbonBar& ribbon = Ribbon();
    const std::pair<const wchar_t*, const wchar_t*> expected[] = {
        {L"Home", L"H"}, {L"Edit", L"E"}, {L"Review", L"R"}, {L"Forms", L"M"},
        {L"Security", L"T"}, {L"Cloud", L"C"}, {L"Help", L"P"}};
    // Fatal, because the loop uses the category index for the expected table too: an eighth
    // category would read past its seven entries.
    ASSERT_EQ(ribbon.GetCategoryCount(), static_cast<int>(std::size(expected)));
    for (int i = 0; i < ribbon.GetCategoryCount(); ++i) {
        EXPECT_EQ(ribbon.GetCategory(i)->GetName(), expected[i].first);
        EXPECT_EQ(ribbon.GetCategory(i)->GetKeys(), expected[i].second);
        EXPECT_FALSE(ribbon.GetCategory(i)->GetTabRect().IsEmpty()) << "tab " << i << " is not shown";
    }
    // Alt shows the badges of the File button and the tabs; a tab's key opens its tab.
    PointAt(Frame().GetRibbonWindow());
    wxUIActionSimulator keys;
    // Alt has to go down and up with no other key between, as a lone press is what brings up the
    // badges.
    keys.KeyDown(WXK_ALT);
    keys.KeyUp(WXK_ALT);
    ASSERT_TRUE(PumpUntil([] { return Frame().GetRibbonWindow()->AreKeyTipsShown(); }));
    std::set<std::wstring> shown;
    for (const vx::ribbon::RibbonKeyTip& tip : ribbon.GetKeyTips().GetVisibleTips()) shown.insert(tip.keys);
    for (const wchar_t* key : {L"F", L"H", L"E", L"R", L"M", L"T", L"C", L"P"}) EXPECT_TRUE(shown.count(key)) << key;
    keys.Char('r');
    // Category 2 is Review, the third entry above, whose key is R. The lower-case letter is sent,
    // so the match does not depend on case.
    EXPECT_TRUE(PumpUntil([&] { return ribbon.GetActiveCategory() == ribbon.GetCategory(2); }));
    // A tab's key leads on to the keys of the buttons in that tab, so Escape is sent twice to back
    // out of both levels. The first category is then made active again for whatever runs next.
    keys.Char(WXK_ESCAPE);
    keys.Char(WXK_ESCAPE);
    Pump();
    ribbon.SetActiveCategory(ribbon.GetCategory(0));
    // The zoom presets carry their key tips in every category.
    const CVxAVElementResource* preset = ribbon.FindElement(QzAtom("AVRibbon:Zoom75:Btn"));
    ASSERT_NE(preset, nullptr);
    EXPECT_EQ(preset->element->GetKeys(), L"75");
}

TEST_F(FrameGuiTest, AltHZOpensTheZoomMenuWhoseItemsTakeTheirKeys)
{
    // The Zoom button stands for the zoom tool, as in the program.
    CVxAVBuiltInTools::Register();
    CVxAVDoc* doc = OpenText("keys.pdf");
    ASSERT_NE(doc, nullptr);
    CVxAVPageView& view = ViewOf(*doc);
    vx::ribbon::RibbonBarWindow* window = Frame().GetRibbonWindow();
    // Keys go to the window under the pointer: not where the menu opens.
    wxUIActionSimulator keys;
    keys.MouseMove(view.GetParent()->GetScreenRect().GetBottomRight() - wxPoint(30, 30));
    Pump();
    keys.KeyDown(WXK_ALT);
    keys.KeyUp(WXK_ALT);
    ASSERT_TRUE(PumpUntil([&] { return window->AreKeyTipsShown(); }));
    keys.Char('h');
    keys.Char('z');
    // Waits for the menu itself before reading the tips, since H and Z are handled one after the
    // other and the visible set changes with each level.
    ASSERT_TRUE(PumpUntil([&] { return window->GetKeyTipMenus().size() == 1; }));
    std::set<std::wstring> shown;
    for (const vx::ribbon::RibbonKeyTip& tip : Ribbon().GetKeyTips().GetVisibleTips()) shown.insert(tip.keys);
    // All the tips in the menu are two characters long, so one key can narrow the choice but not
    // complete it. Of these, 50 alone starts with 5, and it still takes the 0 to choose it.
    EXPECT_EQ(shown, (std::set<std::wstring>{L"ZJ", L"ZK", L"ZA", L"25", L"50", L"75", L"10", L"12", L"15", L"20",
                                             L"40", L"80", L"16"}));
    keys.Char('5');
    keys.Char('0');
    // 50 percent is a zoom of 0.5, which a double holds exactly, so a plain comparison will do.
    EXPECT_TRUE(PumpUntil([&] { return view.GetZoom() == 0.5; }));
    EXPECT_TRUE(window->GetKeyTipMenus().empty());
    EXPECT_FALSE(window->AreKeyTipsShown());
}

// The Select and zoom tool buttons exist in both Home and Edit, so each is looked up by category,
// panel and name. Choosing either of a button's two commands must change the picture on the button
// in question.
TEST_F(FrameGuiTest, TheToolSplitButtonsOfEveryCategoryShowTheLastChoice)
{
    CVxAVDoc* doc = OpenText("split.pdf");
    ASSERT_NE(doc, nullptr);
    const Atom home = TheHostApplication().ribbonCategoryAtoms[0];
    const Atom edit = TheHostApplication().ribbonCategoryAtoms[1];
    struct Button {
        Atom category;
        const char* panel;
        const char* name;
        int first, second;
    };
    const Button buttons[] = {
        {home, "AVRibbon:Tools:Panel", "AVRibbon:Select:Btn", 33094, 33095},
        {edit, "AVRibbon:Tools:Panel", "AVRibbon:Select:Btn", 33094, 33095},
        {home, "AVRibbon:View:Panel", "AVRibbon:ZoomTool:Btn", 33013, 33014},
        {edit, "AVRibbon:Tools:Panel", "AVRibbon:ZoomTool:Btn", 33013, 33014},
    };
    for (const Button& button : buttons) {
        const CVxAVElementResource* record =
            Ribbon().FindElement(button.category, QzAtom(button.panel), QzAtom(button.name));
        ASSERT_NE(record, nullptr) << button.name;
        // The first choice is taken to be current when the picture is read. Each pass ends by
        // choosing it again, which the next row relies on when it shares the same commands, as the
        // first two rows share 33094 and 33095.
        const int firstImage = record->element->GetImageIndex(false);
        Frame().ExecuteCommand({button.second, vx::fw::CommandOrigin::Mouse});
        Pump();
        // The picture of the second choice directly follows that of the first, so the index must
        // rise by exactly one and fall back after the first command.
        EXPECT_EQ(record->element->GetImageIndex(false), firstImage + 1) << button.name << " after " << button.second;
        Frame().ExecuteCommand({button.first, vx::fw::CommandOrigin::Mouse});
        Pump();
        EXPECT_EQ(record->element->GetImageIndex(false), firstImage) << button.name << " after " << button.first;
    }
    Close(*doc);
}

TEST_F(FrameGuiTest, ALaunchButtonsTooltipShowsThePictureItsOwnerGaveThePanel)
{
    Ribbon().SetActiveCategory(Ribbon().GetCategory(0));
    const AVRibbonBar bar = Ribbon().Handle();
    const Atom home = TheHostApplication().ribbonCategoryAtoms[0];
    const Atom name = QzAtom("Test:Pictured:Panel");
    const AVRibbonPanel panel = VX_ENTRY(gZevaDoriHFT, AVRibbonBarAddPanelName_Internal)(bar, home, name, "Pictured", nullptr);
    ASSERT_NE(panel, nullptr);
    VX_ENTRY(gZevaDoriHFT, AVRibbonPanelEnableLaunchButton_Internal)(panel);
    VX_ENTRY(gZevaDoriHFT, AVRibbonPanelSetLaunchButtonToolTip_Internal)(panel, "Pictured options");
    VX_ENTRY(gZevaDoriHFT, AVRibbonPanelSetLaunchButtonDescription_Internal)(panel, "Opens the pictured options.");
    VX_ENTRY(gZevaDoriHFT, AVRibbonPanelSetImage_Internal)(panel, 727, nullptr);
    // The new panel needs its place in the layout before the loop can aim the pointer at the
    // launch button's rectangle.
    Ribbon().ForceRecalcLayout();
    Pump();

    // With a picture for the launch button, without one for the Hand button.
    const vx::ribbon::RibbonElement* launch = CVxAVRibbonPanel::FromHandle(panel)->panel->GetLaunchButton();
    const CVxAVElementResource* handRecord = Ribbon().FindElement(QzAtom("AVRibbon:Hand:Btn"));
    ASSERT_NE(launch, nullptr);
    ASSERT_NE(handRecord, nullptr);
    const vx::ribbon::RibbonElement* hand = handRecord->element;
    vx::ribbon::RibbonBarWindow* window = Frame().GetRibbonWindow();
    for (const auto& [element, pictured] : {std::pair{launch, true}, std::pair{hand, false}}) {
        // The pointer first goes down to the document area and the old tooltip must be gone.
        // Otherwise the wait for a shown tooltip further down could be met by the one belonging to
        // the previous element.
        wxUIActionSimulator().MouseMove(Frame().Groups()->GetScreenRect().GetPosition() + wxPoint(40, 40));
        ASSERT_TRUE(PumpUntil([&] { return window->GetToolTip() == nullptr; }));
        const vx::ribbon::RibbonRect rect = element->GetRect();
        wxUIActionSimulator().MouseMove(window->ClientToScreen(wxPoint(rect.Centre().x, rect.Centre().y)));
        ASSERT_TRUE(PumpUntil([&] { return window->GetToolTip() != nullptr && window->GetToolTip()->IsShown(); }));
        const auto* tip = dynamic_cast<const CVxAVRibbonTooltipCtrl*>(window->GetToolTip());
        ASSERT_NE(tip, nullptr) << "the program's tooltip";
        // The icon size is empty exactly when the tooltip has no picture: the launch button must
        // have one, the Hand button must not.
        EXPECT_EQ(!tip->GetIconSize().IsEmpty(), pictured) << vx::Utf8::FromWide(tip->GetTitle(), vx::Utf8Policy::Replace);
    }
    // The ribbon outlives this test, so the added panel is taken out again, after the pointer has
    // left it.
    wxUIActionSimulator().MouseMove(Frame().Groups()->GetScreenRect().GetPosition() + wxPoint(40, 40));
    VX_ENTRY(gZevaDoriHFT, AVRibbonBarRemovePanel_Internal)(bar, home, name);
    Pump();
}

TEST_F(FrameGuiTest, ARightClickOnARibbonButtonOpensItsMenuWithoutTheTooltip)
{
    Ribbon().SetActiveCategory(Ribbon().GetCategory(0));
    const CVxAVElementResource* hand = Ribbon().FindElement(QzAtom("AVRibbon:Hand:Btn"));
    ASSERT_NE(hand, nullptr);
    vx::ribbon::RibbonBarWindow* window = Frame().GetRibbonWindow();
    wxUIActionSimulator mouse;
    mouse.MouseMove(Frame().Groups()->GetScreenRect().GetPosition() + wxPoint(40, 40));
    ASSERT_TRUE(PumpUntil([&] { return window->GetToolTip() == nullptr; }));
    const vx::ribbon::RibbonRect rect = hand->element->GetRect();
    mouse.MouseMove(window->ClientToScreen(wxPoint(rect.Centre().x, rect.Centre().y)));
    ASSERT_TRUE(PumpUntil([&] { return window->GetToolTip() != nullptr && window->GetToolTip()->IsShown(); }));

    bool menuOpened = false, tipOverMenu = false;
    // The tooltip is sampled inside the menu's opening event, since looking after the menu has
    // closed would prove nothing about the two overlapping. Skip lets the other handlers of the
    // event run as usual.
    const auto opened = [&](wxMenuEvent& event) {
        event.Skip();
        menuOpened = true;
        tipOverMenu = window->GetToolTip() != nullptr && window->GetToolTip()->IsShown();
        // An open popup menu holds up the code that showed it until it closes. Escape is therefore
        // queued to arrive once the menu is up, so that the wait below can return.
        wxTheApp->CallAfter([] { wxUIActionSimulator().Char(WXK_ESCAPE); });
    };
    window->Bind(wxEVT_MENU_OPEN, opened);
    mouse.MouseClick(wxMOUSE_BTN_RIGHT);
    EXPECT_TRUE(PumpUntil([&] { return menuOpened; }));
    // The handler refers to this test's local variables, so it must be unbound before they go out
    // of scope.
    window->Unbind(wxEVT_MENU_OPEN, opened);
    EXPECT_FALSE(tipOverMenu) << "the tooltip went when the menu opened";
    mouse.MouseMove(Frame().Groups()->GetScreenRect().GetPosition() + wxPoint(40, 40));
    Pump();
}

// A floaty a plug-in shows (slot 844) closes, and its window frees it, once the pointer leaves
// it straight from a highlighted button and goes far, when another popup opens, and at a click
// elsewhere.
TEST_F(FrameGuiTest, AFloatyClosesWhenLeftFromAButtonAnotherPopupOpensOrAClickLandsElsewhere)
{
    vx::ribbon::RibbonBarWindow* ribbon = Frame().GetRibbonWindow();
    // Searches the ribbon's children afresh on each call and returns null when no floaty is shown.
    // A kept pointer would dangle once the window has closed and been destroyed.
    const auto floatyWindow = [&]() -> wxWindow* {
        for (wxWindow* child : ribbon->GetChildren())
            if (dynamic_cast<vx::ribbon::RibbonFloatyWindow*>(child) && child->IsShown()) return child;
        return nullptr;
    };
    const wxPoint origin = Frame().Groups()->GetScreenRect().GetPosition() + wxPoint(100, 100);
    enum class Way { LeftFromButton, AnotherPopup, ClickElsewhere };
    for (Way way : {Way::LeftFromButton, Way::AnotherPopup, Way::ClickElsewhere}) {
        wxUIActionSimulator input;
        input.MouseMove(origin - wxPoint(20, 20));
        Pump();
        AVRibbonFloaty floaty = VX_ENTRY(gZevaDoriHFT, AVRibbonFloatyNew_Internal)(1);
        VX_ENTRY(gZevaDoriHFT, AVRibbonFloatyAddCommand_Internal)(floaty, QzAtom("AVRibbon:Hand:Btn"));
        VX_ENTRY(gZevaDoriHFT, AVRibbonFloatyShow_Internal)(floaty, origin.x, origin.y);
        ASSERT_TRUE(PumpUntil([&] { return floatyWindow() && floatyWindow()->IsShownOnScreen(); }));
        // Taken while the floaty is known to be up, because the positions below are needed when it
        // may already have gone.
        const wxRect shown = floatyWindow()->GetScreenRect();
        // Within the distance at which the floaty stays opaque.
        const wxPoint near(shown.x + shown.width / 2, shown.GetBottom() + 20);
        // Declared outside the switch so that the other popup still exists while the test waits
        // for the floaty to go.
        std::unique_ptr<wxPopupWindow> other;
        switch (way) {
        case Way::LeftFromButton:
            input.MouseMove(shown.GetPosition() + wxPoint(shown.width / 2, shown.height / 2));
            Pump();
            // One jump from the middle to 400 pixels below the bottom edge, with no stop on the
            // way, so that the floaty gets no moves between the button and the distant point.
            input.MouseMove(shown.GetPosition() + wxPoint(shown.width / 2, shown.height + 400));
            break;
        case Way::AnotherPopup:
            input.MouseMove(near);
            Pump();
            other = std::make_unique<wxPopupWindow>(&Frame());
            other->SetSize(wxRect(origin + wxPoint(300, 0), wxSize(80, 60)));
            other->Show();
            break;
        case Way::ClickElsewhere:
            input.MouseMove(near);
            Pump();
            input.MouseClick();
            break;
        }
        EXPECT_TRUE(PumpUntil([&] { return floatyWindow() == nullptr; })) << static_cast<int>(way);
        if (other) other->Hide();
        Pump();
    }
}

TEST_F(FrameGuiTest, FileNewShowsABlankPageInATab)
{
    const size_t before = DocumentCount();
    Ribbon().OpenBackstage();
    ASSERT_TRUE(PumpUntil([] { return Frame().GetBackstage().IsOpen(); }));
    vx::backstage::BackstageView* view = nullptr;
    // The backstage view is one of the frame's children and is recognised by its type.
    for (wxWindow* child : Frame().GetChildren())
        if (auto* backstage = dynamic_cast<vx::backstage::BackstageView*>(child)) view = backstage;
    ASSERT_NE(view, nullptr);
    const std::vector<vx::backstage::BackstageItem>& items = view->GetColumn()->Items();
    const auto item = std::find_if(items.begin(), items.end(), [](const auto& i) { return i.id == 57600; });
    ASSERT_NE(item, items.end());
    // The column gives rectangles by position, not by id, so the position is worked out from the
    // iterator. That is valid only after the check above that the item was found.
    const wxRect rect = view->GetColumn()->GetItemRect(static_cast<size_t>(item - items.begin()));
    ClickAt(view->GetColumn(), rect.GetPosition() + wxPoint(20, rect.height / 2));

    ASSERT_TRUE(PumpUntil([&] { return DocumentCount() == before + 1; }));
    EXPECT_FALSE(Frame().GetBackstage().IsOpen());
    CVxAVDoc* made = FrontDoc();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(VX_ENTRY(gPDModelHFT, PDModel_DocGetNumPages)(made->GetPDDoc()), 1);
    EXPECT_NE(made->IsTemporary(), 0) << "a new document has no file of its own yet";
    // The page's data is there only after the view has got to it, so the test waits before reading
    // the size.
    ASSERT_TRUE(PumpUntil([&] { return ViewOf(*made).GetPageData(0, true) != nullptr; }));
    const PageData& page = *ViewOf(*made).GetPageData(0, true);
    // 612 by 792 is US Letter in points: 8.5 times 72 and 11 times 72.
    EXPECT_EQ(page.width, 612);
    EXPECT_EQ(page.height, 792);
    EXPECT_EQ(Frame().Groups()->Frames().size(), before + 1) << "the new document has a tab of its own";
}

TEST_F(FrameGuiTest, TabGroupsSplitAndComeTogether)
{
    OpenText("one.pdf");
    OpenText("two.pdf");
    vx::fw::DocumentGroupArea& groups = *Frame().Groups();
    ASSERT_EQ(groups.GroupCount(), 1);
    // With two documents open, the split moves the active one into a new group and leaves the
    // other behind, so neither group is empty. 32838 puts the groups side by side and 32839 one
    // above the other, 32840 moves the document back a group, and 32843 brings all groups
    // together.
    Frame().ExecuteCommand({32838, vx::fw::CommandOrigin::Mouse});
    EXPECT_EQ(groups.GroupCount(), 2);
    EXPECT_EQ(groups.Arrangement(), wxHORIZONTAL) << "a vertical group stands beside the first";
    Frame().ExecuteCommand({32840, vx::fw::CommandOrigin::Mouse});
    EXPECT_EQ(groups.GroupCount(), 1) << "moving back leaves the new group empty";
    Frame().ExecuteCommand({32839, vx::fw::CommandOrigin::Mouse});
    EXPECT_EQ(groups.Arrangement(), wxVERTICAL);
    Frame().ExecuteCommand({32843, vx::fw::CommandOrigin::Mouse});
    EXPECT_EQ(groups.GroupCount(), 1);
}

TEST_F(FrameGuiTest, ANewGroupTakesHalfTheAreaEvenFromADocumentShownBefore)
{
    OpenText("one.pdf");
    OpenText("two.pdf");
    vx::fw::DocumentGroupArea& groups = *Frame().Groups();
    vx::fw::DocumentFrame* first = groups.FramesIn(0).at(0);
    vx::fw::DocumentFrame* second = groups.FramesIn(0).at(1);
    // Shown once, the first document's page view has the whole area's size.
    groups.Activate(first);
    Pump();
    groups.Activate(second);
    Pump();
    Frame().ExecuteCommand({32838, vx::fw::CommandOrigin::Mouse});
    Pump();
    ASSERT_EQ(groups.GroupCount(), 2);
    // A document frame's parent is the window of its group, so the parents' widths are the widths
    // of the two groups.
    const int left = first->GetParent()->GetSize().x, right = second->GetParent()->GetSize().x;
    EXPECT_GT(right, 100) << "the moved document is out of sight";
    // A few pixels are allowed, as the room need not divide evenly.
    EXPECT_NEAR(left, right, 4) << "the groups share the area";
}

// Side by side the divider moves across, one above the other it moves up and down.
TEST_F(FrameGuiTest, TheDividerBetweenTabGroupsSharesTheirRoomAsTheMouseDragsIt)
{
    OpenText("one.pdf");
    OpenText("two.pdf");
    vx::fw::DocumentGroupArea& groups = *Frame().Groups();
    // Runs the whole drag once for each arrangement. The flag says whether the divider moves along
    // x or along y, and the two helpers below keep the rest of the test free of that choice.
    for (const auto& [command, across] : {std::pair{32838, true}, std::pair{32839, false}}) {
        SCOPED_TRACE(across ? "vertical groups" : "horizontal groups");
        // The binding is copied into the lambda under its own name because C++17 does not allow
        // structured bindings to be captured directly.
        const auto along = [across = across](const wxSize& size) { return across ? size.x : size.y; };
        // Turns a distance into an offset along the moving axis: step(40) is (40, 0) for groups
        // side by side and (0, 40) for groups one above the other.
        const auto step = [across = across](int by) { return across ? wxPoint(by, 0) : wxPoint(0, by); };
        Frame().ExecuteCommand({command, vx::fw::CommandOrigin::Mouse});
        ASSERT_EQ(groups.GroupCount(), 2);
        wxWindow* first = groups.FramesIn(0).at(0)->GetParent();
        wxWindow* second = groups.FramesIn(1).at(0)->GetParent();
        vx::fw::GroupDivider* divider = nullptr;
        ASSERT_TRUE(PumpUntil([&] { return (divider = FindShown<vx::fw::GroupDivider>(groups)) != nullptr; }));
        const int firstBefore = along(first->GetSize()), secondBefore = along(second->GetSize());
        const wxRect bar = divider->GetScreenRect();
        // Measured from the first group's corner, the divider must begin exactly where that group
        // ends and be level with it on the other axis.
        EXPECT_EQ(bar.GetTopLeft() - first->GetScreenRect().GetTopLeft(), step(firstBefore))
            << "the divider is the gap between the groups";

        bool entered = false;
        // The press below must not come before the pointer has reached the divider, or the button
        // would go down over something else. The enter event is the sign that it has arrived.
        divider->Bind(wxEVT_ENTER_WINDOW, [&](wxMouseEvent& event) {
            entered = true;
            event.Skip();
        });
        const wxPoint grip(bar.x + bar.width / 2, bar.y + bar.height / 2);
        wxUIActionSimulator mouse;
        mouse.MouseMove(grip);
        ASSERT_TRUE(PumpUntil([&] { return entered; }));
        mouse.MouseDown();
        ASSERT_TRUE(PumpUntil([&] { return divider->HasCapture(); })) << "the press takes the divider, not the document";
        for (int moves = 1; moves <= 3; ++moves) {
            // Positions are counted from the original grip, not from the last one: 40, 80, then
            // 120 pixels back. Each is compared with the size before the drag, so a small error in
            // one move would not be carried into the next.
            mouse.MouseMove(grip - step(40 * moves));
            EXPECT_TRUE(PumpUntil([&] { return along(first->GetSize()) == firstBefore - 40 * moves; })) << "move " << moves;
        }
        mouse.MouseUp();
        ASSERT_TRUE(PumpUntil([&] { return !divider->HasCapture(); }));
        EXPECT_EQ(along(first->GetSize()), firstBefore - 120);
        // What the first group loses the second gains, give or take a pixel of rounding.
        EXPECT_NEAR(along(second->GetSize()), secondBefore + 120, 1);

        // A smaller window keeps the groups' proportion.
        const auto share = [&] { return double(along(first->GetSize())) / (along(first->GetSize()) + along(second->GetSize())); };
        // The first group's part of the shared room. With groups of 500 and 500, the drag makes
        // them 380 and 620, a share of 0.38; if the room then shrinks to 900, the first should
        // have about 342.
        const double dragged = share();
        const wxSize frameSize = Frame().GetSize();
        Frame().SetSize(frameSize - wxSize(step(100).x, step(100).y));
        // The frame loses 100 pixels along the axis, and the wait is satisfied with 80 of them. It
        // makes sure that the new size has reached the groups before the share is compared.
        EXPECT_TRUE(PumpUntil([&] { return along(first->GetSize()) + along(second->GetSize()) <= firstBefore + secondBefore - 80; }));
        EXPECT_NEAR(share(), dragged, 0.01);
        Frame().SetSize(frameSize);
        EXPECT_TRUE(PumpUntil([&] { return along(first->GetSize()) + along(second->GetSize()) == firstBefore + secondBefore; }));
        // Back to one group, so that the second arrangement starts as the first did and the last
        // test of the pass leaves no split behind.
        Frame().ExecuteCommand({32843, vx::fw::CommandOrigin::Mouse});
        ASSERT_EQ(groups.GroupCount(), 1);
    }
}

TEST_F(FrameGuiTest, AGroupThatGoesFromTheMiddleTakesItsDividerAlong)
{
    OpenText("one.pdf");
    CVxAVDoc* two = OpenText("two.pdf");
    OpenText("three.pdf");
    vx::fw::DocumentGroupArea& groups = *Frame().Groups();
    // Builds the order one, two, three: the active third document moves out first, then the second
    // is activated and moves into a new group directly after the first. Only then is there a group
    // with a neighbour on both sides.
    Frame().ExecuteCommand({32838, vx::fw::CommandOrigin::Mouse});
    Activate(*two);
    Frame().ExecuteCommand({32838, vx::fw::CommandOrigin::Mouse});
    ASSERT_EQ(groups.GroupCount(), 3);
    ASSERT_EQ(groups.GroupOf(groups.ActiveFrame()), 1) << "the new group stands after the one it came from";
    // Moves the second document back to the first group. The middle group is left empty and goes
    // away, and one of the two dividers must go with it.
    Frame().ExecuteCommand({32840, vx::fw::CommandOrigin::Mouse});
    ASSERT_EQ(groups.GroupCount(), 2);

    std::vector<wxWindow*> shown;
    // The area for "no documents" is a child as well, so it is left out of the count, as are
    // children that are hidden.
    for (wxWindow* child : groups.GetChildren())
        if (child->IsShown() && child != groups.EmptyArea()) shown.push_back(child);
    ASSERT_EQ(shown.size(), 3u) << "two groups and one divider";
    // Children are listed in no promised screen order, so they are sorted from left to right
    // before the middle one is taken to be the divider.
    std::sort(shown.begin(), shown.end(), [](wxWindow* a, wxWindow* b) { return a->GetPosition().x < b->GetPosition().x; });
    EXPECT_NE(dynamic_cast<vx::fw::GroupDivider*>(shown[1]), nullptr) << "the divider stands between the groups";
    // GetRight() names the last pixel inside the rectangle, hence the minus one: in an area 800
    // wide the last group ends at 799.
    EXPECT_TRUE(PumpUntil([&] { return shown[2]->GetRect().GetRight() == groups.GetClientSize().x - 1; }))
        << "the groups and their divider fill the area";
    Frame().ExecuteCommand({32843, vx::fw::CommandOrigin::Mouse});
}

TEST_F(FrameGuiTest, AMiddleClickOnATabClosesItsDocument)
{
    OpenText("one.pdf");
    CVxAVDoc* front = OpenText("two.pdf");
    // The first document opened stands first in the group, behind the one opened after it.
    // Clicking the tab of the document behind shows that the click closes the tab it lands on and
    // not the front document.
    vx::fw::DocumentFrame* behind = Frame().Groups()->FramesIn(0).at(0);
    ASSERT_NE(behind, Frame().Groups()->ActiveFrame());
    const wxRect tab = TabOnScreen(*behind);
    ASSERT_FALSE(tab.IsEmpty());
    const size_t before = DocumentCount();
    wxUIActionSimulator mouse;
    mouse.MouseMove(tab.GetPosition() + wxPoint(tab.width / 3, tab.height / 2));
    mouse.MouseClick(wxMOUSE_BTN_MIDDLE);
    ASSERT_TRUE(PumpUntil([&] { return DocumentCount() == before - 1; }));
    EXPECT_EQ(FrontDoc(), front) << "the document behind its tab closed, the front one stays";
}

// Picks the first item of the menu that opens.
void ChooseFirstMenuItem(wxMenuEvent&)
{
    // Queued, so that the keys arrive when the menu is up and taking input instead of before it is
    // shown. Down highlights the first item and Return takes it.
    wxTheApp->CallAfter([] {
        wxUIActionSimulator keys;
        for (int key : {WXK_DOWN, WXK_RETURN}) keys.Char(key);
    });
}

TEST_F(FrameGuiTest, ATabDraggedOntoTheDocumentOffersTheTabGroups)
{
    OpenText("one.pdf");
    OpenText("two.pdf");
    vx::fw::DocumentGroupArea& groups = *Frame().Groups();
    vx::fw::DocumentFrame* dragged = groups.ActiveFrame();
    const wxRect tab = TabOnScreen(*dragged);
    ASSERT_FALSE(tab.IsEmpty());
    const wxPoint from(tab.x + tab.width / 2, tab.y + tab.height / 2);
    // A point 120 pixels below the top of the document's frame, well away from the tab row, so
    // that letting go there counts as a drop on the document.
    const wxPoint to = dragged->GetScreenRect().GetPosition() + wxPoint(tab.width, 120);
    // The menu's first item after a drag is New Vertical Tab Group.
    Frame().Bind(wxEVT_MENU_OPEN, &ChooseFirstMenuItem);
    wxUIActionSimulator mouse;
    mouse.MouseMove(from);
    Pump();
    mouse.MouseDown();
    Pump();
    for (int step = 1; step <= 4; ++step) {
        // The way is covered in quarters with the button held down, since a drag is recognised
        // from movement during the press. For an offset of (80, 160) the pointer passes (20, 40),
        // (40, 80) and (60, 120) before it reaches the end.
        mouse.MouseMove(from + (to - from) * step / 4);
        Pump();
    }
    mouse.MouseUp();
    // The result is kept and asserted only after the unbinding. A fatal failure here would
    // otherwise leave the handler on the frame, choosing items in the menus of later tests.
    const bool split = PumpUntil([&] { return groups.GroupCount() == 2; });
    Frame().Unbind(wxEVT_MENU_OPEN, &ChooseFirstMenuItem);
    ASSERT_TRUE(split);
    EXPECT_EQ(groups.Arrangement(), wxHORIZONTAL);
    // Group indices start at 0, so 1 is the second group, where the dragged document now is.
    EXPECT_EQ(groups.GroupOf(dragged), 1) << "the dragged document leads the new group";
    Frame().ExecuteCommand({32843, vx::fw::CommandOrigin::Mouse});
}

TEST_F(FrameGuiTest, F11AndEscapeToggleFullScreenAndTheViewComesBack)
{
    CVxAVDoc* doc = OpenText("pages.pdf", 3);
    CVxAVPageView& view = ViewOf(*doc);
    // Layout and zoom type are noted before full screen changes them, for comparison once it has
    // been left.
    const ASInt16 layout = view.GetLayoutMode();
    const ASInt32 zoomType = view.GetZoomType();
    Press(WXK_F11);
    ASSERT_TRUE(PumpUntil([] { return Frame().IsFullScreen(); }));
    EXPECT_EQ(view.GetLayoutMode(), 1);
    EXPECT_EQ(view.GetZoomType(), 1) << "whole pages";
    // While the screen is full the ribbon turns down a request to show a category, so the call
    // returns false and the ribbon window stays hidden.
    EXPECT_FALSE(Ribbon().ShowContextCategory(QzAtom("AVRibbon:Home:Category"), true));
    EXPECT_FALSE(Frame().GetRibbonWindow()->IsShown()) << "only the documents fill the screen";
    // Within the notebook's border of the document area's top: no tab row above the page.
    const auto pageOnTop = [] {
        // Compares the top of the document with the top of the whole group area. A tab row above
        // the page would push the document down by far more than four pixels, so the same check
        // also tells, negated, that the tabs have returned.
        return Frame().Groups()->ActiveFrame()->GetScreenRect().GetTop() - Frame().Groups()->GetScreenRect().GetTop() < 4;
    };
    EXPECT_TRUE(PumpUntil(pageOnTop)) << "no tab row above the page";
    EXPECT_FALSE(view.ScrollBar(wxVERTICAL)->IsShown());
    Press(WXK_ESCAPE);
    ASSERT_TRUE(PumpUntil([] { return !Frame().IsFullScreen(); }));
    EXPECT_TRUE(Frame().GetRibbonWindow()->IsShown());
    EXPECT_TRUE(PumpUntil([&] { return !pageOnTop(); })) << "the tabs are back";
    EXPECT_TRUE(view.ScrollBar(wxVERTICAL)->IsShown());
    EXPECT_EQ(view.GetLayoutMode(), layout);
    EXPECT_EQ(view.GetZoomType(), zoomType);
    // F11 leaves it again too.
    Press(WXK_F11);
    ASSERT_TRUE(PumpUntil([] { return Frame().IsFullScreen(); }));
    Press(WXK_F11);
    EXPECT_TRUE(PumpUntil([] { return !Frame().IsFullScreen(); }));
}

TEST_F(FrameGuiTest, FullScreenFromTheStatusBarShowsThePageOverTheWholeScreenAndClicksTurnIt)
{
    CVxAVDoc* doc = OpenText("screen.pdf", 3);
    CVxAVPageView& view = ViewOf(*doc);
    ASSERT_TRUE(PumpUntil([] { return Frame().GetBars()->GetStatusBarWindow()->IsShownOnScreen(); }));
    // Elements of the status bar are drawn, not windows of their own. The click is therefore aimed
    // at the centre of the element's rectangle, converted by the status bar's window to screen
    // coordinates.
    const vx::ribbon::RibbonElement* button = Frame().GetBars()->GetStatusBar().FindByID(ProgramCommandIds::kFullScreen);
    ASSERT_NE(button, nullptr);
    const vx::ribbon::RibbonPoint centre = button->GetRect().Centre();
    wxUIActionSimulator user;
    user.MouseMove(Frame().GetBars()->GetStatusBarWindow()->ClientToScreen(wxPoint(centre.x, centre.y)));
    user.MouseClick();
    ASSERT_TRUE(PumpUntil([] { return Frame().IsFullScreen(); }));
    // The geometry is the full display, including any part kept for panels or a task bar, so a
    // page view that fills just the usable area would not pass.
    const wxRect screen = wxDisplay(&Frame()).GetGeometry();
    EXPECT_TRUE(PumpUntil([&] { return view.GetScreenRect().Contains(screen); }))
        << "the page view covers the screen, without tab rows or borders around it";
    // What the screen shows along the view's top is what the view drew there: a tab row left with
    // no height went on showing where it stood, over the top of the page.
    const auto topAsDrawn = [&] {
        // Paints what is still pending, so that the screen is not compared with drawing it has yet
        // to receive.
        view.Update();
        const ScreenShot shot = ScreenShot::Take(testing::TempDir());
        int differing = 0;
        for (int y : {1, view.FromDIP(15)})
            for (int x = 0; x < view.GetClientSize().x; x += 8) {
                const wxPoint at = view.ClientToScreen(wxPoint(x, y));
                const Rgb shown = shot.At(at.x, at.y);
                // The mask drops the top byte, and the sampled colour is packed the same way: red
                // 0x12, green 0x34 and blue 0x56 give 0x123456.
                const std::uint32_t drawn = view.PixelAt(x, y) & 0xFFFFFFu;
                differing += drawn != (std::uint32_t(shown.r) << 16 | std::uint32_t(shown.g) << 8 | shown.b);
            }
        // A picture without width does not count as a match, even though no differing sample was
        // counted.
        return shot.Width() && differing == 0;
    };
    EXPECT_TRUE(PumpUntil(topAsDrawn)) << "nothing covers the top of the page";
    // A left click turns to the next page, a right click back; Escape leaves.
    user.MouseMove(view.GetScreenRect().GetPosition() + view.GetClientSize() / 2);
    user.MouseClick();
    EXPECT_TRUE(PumpUntil([&] { return view.GetPageNum() == 1; }));
    user.MouseClick(wxMOUSE_BTN_RIGHT);
    EXPECT_TRUE(PumpUntil([&] { return view.GetPageNum() == 0; }));
    user.Char(WXK_ESCAPE);
    ASSERT_TRUE(PumpUntil([] { return !Frame().IsFullScreen(); }));
    // Needs both a tab and a page below it. An empty rectangle means that the tab row is not back
    // yet, and the wait goes on.
    const auto tabAbovePage = [&] {
        const wxRect tab = TabOnScreen(*Frame().Groups()->ActiveFrame());
        return !tab.IsEmpty() && tab.GetBottom() < view.GetScreenRect().GetTop();
    };
    EXPECT_TRUE(PumpUntil(tabAbovePage)) << "the tab row is back above the page";
}

TEST_F(FrameGuiTest, AfterARibbonOrStatusBarButtonIsClickedPageDownStillTurnsThePage)
{
    CVxAVDoc* doc = OpenText("keys.pdf", 8);
    CVxAVPageView& view = ViewOf(*doc);
    // The view has the focus before the first click, so the test can tell whether a click on
    // either bar takes the keyboard away from it.
    view.SetFocus();
    ASSERT_TRUE(PumpUntil([] { return Frame().GetBars()->GetStatusBarWindow()->IsShownOnScreen(); }));
    struct Button {
        wxWindow* window;
        const vx::ribbon::RibbonElement* element;
    };
    const Button buttons[] = {
        {Frame().GetRibbonWindow(), Ribbon().FindByID(ProgramCommandIds::kHandTool, true)},
        {Frame().GetBars()->GetStatusBarWindow(), Frame().GetBars()->GetStatusBar().FindByID(ProgramCommandIds::kNextPage)},
    };
    for (const Button& button : buttons) {
        ASSERT_NE(button.element, nullptr);
        const vx::ribbon::RibbonPoint centre = button.element->GetRect().Centre();
        wxUIActionSimulator user;
        user.MouseMove(button.window->ClientToScreen(wxPoint(centre.x, centre.y)));
        user.MouseClick();
        Pump();
        // Read after the click, because the Next Page button scrolls the view by itself and that
        // movement must not be mistaken for the key's. Eight pages leave room to go further down
        // on both passes.
        const wxPoint before = view.GetScrollPos();
        user.Char(WXK_PAGEDOWN);
        EXPECT_TRUE(PumpUntil([&] { return view.GetScrollPos().y > before.y; })) << button.element->GetID();
    }
}

TEST_F(FrameGuiTest, CtrlPlusAndCtrlMinusZoomTheFrontDocument)
{
    OpenText("back.pdf");
    CVxAVDoc* front = OpenText("front.pdf");
    CVxAVPageView& view = ViewOf(*front);
    const double fitted = view.GetZoom();
    // StepIn gives an empty result when there is no larger step, so the value is checked before it
    // is dereferenced.
    const std::optional<double> larger = CVxZoomSteps::StepIn(fitted);
    ASSERT_TRUE(larger);
    // The equals key stands for plus, since on many keyboards they share a key and plus would need
    // Shift. The plus of the number pad is tried separately below.
    Press('=', wxMOD_CONTROL);
    ASSERT_TRUE(PumpUntil([&] { return view.GetZoom() == *larger; }));
    // Type 0 is a zoom of a fixed size: stepping ends whatever fitting the document was opened
    // with.
    EXPECT_EQ(view.GetZoomType(), 0);
    Press(WXK_NUMPAD_ADD, wxMOD_CONTROL);
    EXPECT_TRUE(PumpUntil([&] { return view.GetZoom() == *CVxZoomSteps::StepIn(*larger); }));
    const double zoomed = view.GetZoom();
    Press('-', wxMOD_CONTROL);
    EXPECT_TRUE(PumpUntil([&] { return view.GetZoom() == *CVxZoomSteps::StepOut(zoomed); }));
}

TEST_F(FrameGuiTest, ADroppedPdfOpens)
{
    const std::string path = TextPdf("dropped.pdf", {"Dropped"});
    const size_t before = DocumentCount();
    wxArrayString files;
    files.Add(path);
    ASSERT_NE(Frame().GetDropTarget(), nullptr);
    // Calls the target's drop method directly, which spares the test a real drag from another
    // program. The frame's drop target must therefore be a wxFileDropTarget, because the cast is
    // not checked.
    static_cast<wxFileDropTarget*>(Frame().GetDropTarget())->OnDropFiles(10, 10, files);
    ASSERT_TRUE(PumpUntil([&] { return DocumentCount() == before + 1; }));
    EXPECT_EQ(FrontDoc()->Title(), L"dropped");
}

// The undo callbacks are plain functions and are registered with null data, so they have no other
// place to note their calls. The test clears the log before it registers them.
std::vector<std::string> gUndoLog;

ASInt32 LogUndo(void*)
{
    gUndoLog.emplace_back("undo");
    return 1;
}

ASInt32 LogRedo(void*)
{
    gUndoLog.emplace_back("redo");
    return 1;
}

TEST_F(FrameGuiTest, UndoAndRedoFollowTheFrontDocumentsHistoryOnTheirKeys)
{
    // Both sit on the quick-access toolbar by default.
    const std::vector<std::uint32_t> toolbar = Ribbon().GetQuickAccessCommands();
    EXPECT_EQ(toolbar, (std::vector<std::uint32_t>{327, 57603, 57607, 57643, 57644}));
    OpenText("undo.pdf");
    for (int command : {57643, 57644}) EXPECT_FALSE(Frame().QueryCommand(command).IsEnabled()) << command;
    // The commands are sent even though they are disabled. With nothing to undo or redo, each
    // answers with one message, 523 for undo and 522 for redo, in the order sent.
    Frame().ExecuteCommand({57643, vx::fw::CommandOrigin::Program});
    Frame().ExecuteCommand({57644, vx::fw::CommandOrigin::Program});
    ASSERT_EQ(s_alerts.size(), 2u);
    EXPECT_EQ(s_alerts[0], vx::fw::ModuleState::String(523));
    EXPECT_EQ(s_alerts[1], vx::fw::ModuleState::String(522));

    gUndoLog.clear();
    ASSERT_EQ(VX_ENTRY(gZevaDoriHFT, AVUndoBeginSection_Internal)("Stamp"), 1);
    // The callback pair is filed under the section begun above, whose name "Stamp" becomes the
    // text of the entry in the button's list.
    ASSERT_EQ(VX_ENTRY(gZevaDoriHFT, AVUndoAddCallback_Internal)(&LogUndo, &LogRedo, nullptr, nullptr), 1);
    EXPECT_TRUE(Frame().QueryCommand(57643).IsEnabled());
    EXPECT_FALSE(Frame().QueryCommand(57644).IsEnabled());
    ASSERT_NE(ShownUndoButton(57643), nullptr);
    EXPECT_EQ(ShownUndoButton(57643)->GetActions(), std::vector<std::wstring>{L"Stamp"});

    Press('z', wxMOD_CONTROL);
    // The log is the proof that the key reached the callback. After that the entry has changed
    // sides: undo is disabled, redo is enabled, and "Stamp" is listed on the Redo button.
    ASSERT_TRUE(PumpUntil([] { return gUndoLog.size() == 1; }));
    EXPECT_FALSE(Frame().QueryCommand(57643).IsEnabled());
    EXPECT_TRUE(Frame().QueryCommand(57644).IsEnabled());
    EXPECT_EQ(ShownUndoButton(57644)->GetActions(), std::vector<std::wstring>{L"Stamp"});
    Press('y', wxMOD_CONTROL);
    ASSERT_TRUE(PumpUntil([] { return gUndoLog.size() == 2; }));
    EXPECT_EQ(gUndoLog, (std::vector<std::string>{"undo", "redo"}));
    EXPECT_TRUE(Frame().QueryCommand(57643).IsEnabled());
    EXPECT_EQ(s_alerts.size(), 2u) << "nothing more to say";
}

TEST_F(FrameGuiTest, TheQuickAccessSaveAndTheFileColumnsSaveAsSaveTheFrontDocument)
{
    const std::string original = TextPdf("original.pdf", {"Original"});
    CVxAVDoc* doc = Open(original);
    ASSERT_NE(doc, nullptr);
    EXPECT_FALSE(Frame().QueryCommand(ProgramCommandIds::kSave).IsEnabled()) << "nothing changed";
    // Read before the save, so that a larger file afterwards shows that the change went to disk
    // and not just that the modified mark was cleared.
    const auto before = std::filesystem::file_size(original);
    // The last argument is the length of the text: "Changed" has 7 characters. The edit is what
    // makes Save available.
    VX_ENTRY(gPDModelHFT, PDModel_DocSetInfoText)(doc->GetPDDoc(), "Title", "Changed", 7);
    ASSERT_TRUE(Frame().QueryCommand(ProgramCommandIds::kSave).IsEnabled());
    Ribbon().ExecuteCommand(ProgramCommandIds::kSave);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_GT(std::filesystem::file_size(original), before);

    const std::string copy = PathOf("copy.pdf");
    // Replaces the file dialog by a fixed answer. The path is captured by value, so the prompt
    // kept by the document does not depend on this test's local variable.
    doc->SetSaveAsPrompt([copy](vx::fw::Document&) { return vx::NativePath::FromBytes(copy); });
    ASSERT_TRUE(Frame().QueryCommand(ProgramCommandIds::kSaveAsBackstage).IsEnabled());
    Ribbon().ExecuteCommand(ProgramCommandIds::kSaveAsBackstage);
    EXPECT_TRUE(Frame().GetBackstage().IsOpen()) << "on its Save As page";
    // The backstage command only opens the Save As page; this second command does the saving, and
    // asks the prompt set above for the path.
    Frame().ExecuteCommand({vx::fw::StandardIds::FileSaveAs, vx::fw::CommandOrigin::Mouse});
    EXPECT_TRUE(std::filesystem::exists(copy));
    EXPECT_EQ(doc->PathName(), vx::NativePath::FromBytes(copy));
    EXPECT_TRUE(s_alerts.empty());
}

// A form field as the forms plug-in keeps it: it takes the focus, and the text typed in reaches the
// document (the field's value) only as the field loses the focus, unless the field refuses it.
PDDoc gFieldDoc = nullptr;
// Read by the handler each time the field is asked to give up the focus, so a test can change the
// field's behaviour without registering it again.
bool gFieldGivesUp = true;

// Fills in the type and two of the procedures of an annotation handler record. The lambdas capture
// nothing, and the plus sign turns them into ordinary function pointers, which the cast to an
// untyped pointer needs.
struct FieldHandler {
    AVAnnotHandlerRecord record;
    FieldHandler()
    {
        record.GetType = [](AVAnnotHandler) { return QzAtom("Widget"); };
        record.procs2[kAnnotOperationQueryProc] =
            reinterpret_cast<void*>(+[](AVAnnotHandler, PDAnnot, AVPageView, ASInt32, intptr_t) { return ASBool{1}; });
        record.procs2[kAnnotOperationProc] = reinterpret_cast<void*>(
            +[](AVAnnotHandler, PDAnnot field, AVPageView, ASInt32 operation, intptr_t) {
                constexpr ASInt32 kLoseFocus = 1;
                // Losing the focus is the one operation with an effect here; for any other the
                // answer is 1 and nothing happens.
                if (operation != kLoseFocus) return ASBool{1};
                if (!gFieldGivesUp) return ASBool{0};
                const CosDoc cos = VX_ENTRY(gPDModelHFT, PDModel_DocGetCosDoc)(gFieldDoc);
                // Puts the typed text, 5 bytes long, into the field's value. Changing the document
                // at this point is what makes it modified, and so what brings up the question to
                // save.
                VX_ENTRY(gCOSHFT, COS_DictPut)(VX_ENTRY(gPDModelHFT, PDModel_AnnotGetCosObj)(field), QzAtom("V"),
                                               VX_ENTRY(gCOSHFT, COS_NewString)(cos, 0, "Typed", 5));
                return ASBool{1};
            });
    }
};

// Answers the program's alerts with Cancel (closed without a button), without showing them, and
// keeps their texts.
std::vector<std::wstring> gAlertTexts;

ASInt32 CancelAlert(AVAlertParams* params)
{
    const CASText2CT text(params->message);
    // The text can be null, and a std::wstring must not be built from a null pointer, so an empty
    // string is recorded instead.
    gAlertTexts.push_back(text.Get() ? text.Get() : L"");
    return 0;
}

// Closing the program with the focus in a field: the field first gives its text to the document,
// so the question to save comes; a field that cannot give up the focus keeps the program open.
TEST_F(FrameGuiTest, ClosingWithTheFocusInAFieldAsksToSaveWhatWasTyped)
{
    // Static, because the application is given the address of the record and this test does not
    // withdraw it, so the record has to outlive the test.
    static FieldHandler fields;
    VX_ENTRY(gZevaDoriHFT, AVAppRegisterAnnotHandler_Internal)(&fields.record);
    const std::string path = PathOf("form.pdf");
    // The objects are numbered from 1 in the order given, which is what the references rely on: 3
    // 0 R is the page and 4 0 R is its single text field.
    ASSERT_TRUE(ObjectPdf::Write(
        path, {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
               "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Annots [4 0 R] >>",
               "<< /Type /Annot /Subtype /Widget /FT /Tx /T (Name) /Rect [100 600 300 630] /P 3 0 R >>"}));
    CVxAVDoc* doc = Open(path);
    ASSERT_NE(doc, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return ViewOf(*doc).IsUpToDate(); }));
    gFieldDoc = doc->GetPDDoc();
    const PDPage page = VX_ENTRY(gPDModelHFT, PDModel_DocAcquirePage)(gFieldDoc, 0);
    const PDAnnot field = VX_ENTRY(gPDModelHFT, PDModel_PageGetAnnot)(page, 0);
    VX_ENTRY(gPDModelHFT, PDModel_PageRelease)(page);

    struct Case {
        bool givesUp;
        size_t questions;
        bool modified;
    };
    // The refusing field has to come first. Each pass starts by asserting that the document is
    // unmodified, and the second pass leaves it modified because the field hands over its text.
    for (const Case c : {Case{false, 0, false}, Case{true, 1, true}}) {
        gFieldGivesUp = c.givesUp;
        // As a click into the field gives it the focus.
        ASSERT_TRUE(VX_ENTRY(gZevaDoriHFT, AVPageViewSetFocusAnnot_Internal)(ViewOf(*doc).Handle(), field, 0));
        ASSERT_FALSE(doc->IsModified());
        gAlertTexts.clear();
        const ReplacedEntry answer(gZevaDoriHFT, kZevaDoriSlotCount, AVAlertWithParams_Internal_Slot,
                                   reinterpret_cast<HFTEntry>(&CancelAlert));
        // False in both passes, for different reasons: first the field keeps the focus and no
        // question is asked, then the question is asked and cancelled. The number of questions
        // below tells the two apart.
        ASSERT_FALSE(static_cast<vx::fw::MainFrame&>(Frame()).CanCloseFrame()) << "the program stays open";
        ASSERT_EQ(gAlertTexts.size(), c.questions) << c.givesUp;
        if (c.questions) EXPECT_NE(gAlertTexts[0].find(L"form.pdf"), std::wstring::npos) << gAlertTexts[0];
        EXPECT_EQ(doc->IsModified(), c.modified);
        EXPECT_EQ(DocumentCount(), 1u);
    }
    // From here on the field gives up its focus when asked, so that it does not hold up the
    // closing of the document after the test.
    gFieldGivesUp = true;
}

// Close All and Close Others go through the documents once; one whose save question is
// cancelled stays open, and the ones after it still close.
TEST_F(FrameGuiTest, ClosingAllOrTheOtherDocumentsPassesOverOneThatIsKept)
{
    // Lists the documents in the order the application holds them, as a copy, so the result can be
    // compared in order and walked through while documents are being closed.
    const auto openDocuments = [] {
        std::vector<CVxAVDoc*> open;
        HostApplication& app = TheHostApplication();
        for (int i = 0; i < app.documents.GetSize(); ++i) open.push_back(static_cast<CVxAVDoc*>(app.documents.ElementAt(i)));
        return open;
    };
    for (const int command : {ProgramCommandIds::kCloseAllDocuments, ProgramCommandIds::kCloseOtherDocuments}) {
        CVxAVDoc* first = OpenText("first.pdf");
        CVxAVDoc* kept = OpenText("kept.pdf");
        CVxAVDoc* last = OpenText("last.pdf");
        ASSERT_TRUE(first && kept && last);
        ASSERT_EQ(FrontDoc(), last);
        const char* note = "changed";
        VX_ENTRY(gPDModelHFT, PDModel_DocSetInfoText)(kept->GetPDDoc(), "Subject", note,
                                                      static_cast<ASInt32>(std::strlen(note)));
        ASSERT_TRUE(kept->IsModified());
        // Close All spares only the document whose question was cancelled. Close Others also
        // leaves the front document, the last one opened.
        const std::vector<CVxAVDoc*> expected = command == ProgramCommandIds::kCloseAllDocuments
                                                    ? std::vector<CVxAVDoc*>{kept}
                                                    : std::vector<CVxAVDoc*>{kept, last};
        {
            gAlertTexts.clear();
            // The replaced alert lives only in this inner block, so the closing of the remaining
            // documents below is outside its reach.
            const ReplacedEntry alert(gZevaDoriHFT, kZevaDoriSlotCount, AVAlertWithParams_Internal_Slot,
                                      reinterpret_cast<HFTEntry>(&CancelAlert));
            Frame().ExecuteCommand({command, vx::fw::CommandOrigin::Mouse});
            EXPECT_TRUE(PumpUntil([&] { return openDocuments().size() == expected.size(); })) << command;
            EXPECT_EQ(gAlertTexts.size(), 1u) << "only the changed document asks, once";
        }
        EXPECT_EQ(openDocuments(), expected) << command;
        // Takes back the mark that the document needs saving, so that closing it below raises no
        // question.
        VX_ENTRY(gPDModelHFT, PDModel_DocClearFlags)(kept->GetPDDoc(), kPDDocNeedsSave);
        for (CVxAVDoc* doc : openDocuments()) Close(*doc);
        Pump();
    }
}

// The close question's answer, and whether its check box comes back ticked.
ASInt32 gCloseAnswer = 0;
int gCloseQuestions = 0;

// The box comes back ticked whatever the answer is. The cases show that the tick is kept only
// along with the answer to close all: answers 0 and 2 leave the preference off.
ASInt32 AnswerCloseQuestion(AVAlertParams* params)
{
    ++gCloseQuestions;
    params->checkBoxState = 1;
    return gCloseAnswer;
}

// With several documents open, closing the program asks first: close all (the tick is kept),
// close only the front document and stay, or stay. One document is never asked about.
TEST_F(FrameGuiTest, ClosingTheProgramWithSeveralDocumentsAsksHowFirst)
{
    const ScratchRegistry registry;
    TheHostApplication().preferences.Initialize(9);
    const Cab preferences = TheHostApplication().preferences.GetCab("kPreferences");
    const auto alwaysCloseAll = [&] {
        return VX_ENTRY(gASExtraHFT, ASExtra_CabGetBool)(preferences, "kPrefAlwaysCloseAllDocuments", false) != 0;
    };
    // Set explicitly, since a preference that is already on would answer the question and the
    // first case would count none.
    VX_ENTRY(gASExtraHFT, ASExtra_CabPutBool)(preferences, "kPrefAlwaysCloseAllDocuments", false);
    const ReplacedEntry alert(gZevaDoriHFT, kZevaDoriSlotCount, AVAlertWithParams_Internal_Slot,
                              reinterpret_cast<HFTEntry>(&AnswerCloseQuestion));
    struct Case {
        int documents;
        ASInt32 answer;  // 0: the question was dismissed
        int questions;
        bool closes;
        size_t left;
        bool ticked;
    } const cases[] = {
        {2, 0, 1, false, 2, false}, {2, 2, 1, false, 1, false}, {1, 1, 0, true, 0, false}, {2, 1, 1, true, 0, true},
        // The kept tick answers the question from then on.
        {2, 2, 0, true, 0, true},
    };
    // The cases depend on their order, because the preference carries over from one to the next.
    // Answer 0 keeps both documents, 2 closes one and stays, and a single document closes unasked.
    // Answer 1 then closes both and turns the preference on, so in the last case answer 2 is never
    // requested and both documents close.
    for (const Case& c : cases) {
        std::vector<CVxAVDoc*> opened;
        for (int i = 0; i < c.documents; ++i) opened.push_back(OpenText("close" + std::to_string(i) + ".pdf"));
        CVxAVDoc* front = FrontDoc();
        gCloseAnswer = c.answer;
        gCloseQuestions = 0;
        const std::string which = "answer " + std::to_string(c.answer) + " with " + std::to_string(c.documents);
        EXPECT_EQ(static_cast<vx::fw::MainFrame&>(Frame()).CanCloseFrame(), c.closes) << which;
        Pump();
        EXPECT_EQ(gCloseQuestions, c.questions) << which;
        EXPECT_EQ(DocumentCount(), c.left) << which;
        // After closing only the front document, the new front one must be among those opened here
        // and differ from the old one.
        if (c.answer == 2 && c.questions == 1)
            EXPECT_TRUE(std::find(opened.begin(), opened.end(), FrontDoc()) != opened.end() && FrontDoc() != front)
                << "only the front document closed";
        EXPECT_EQ(alwaysCloseAll(), c.ticked) << which;
        while (DocumentCount() > 0) Close(*CVxAVDoc::FromHandle(TheHostApplication().frontDocument));
        Pump();
    }
    // The preferences were set up under the scratch registry, so they are torn down here while it
    // still exists.
    TheHostApplication().preferences.Destroy();
}

// The Save dialog as the user answers it: each call notes its flags, where it started and how many
// alerts came before it, and chooses the next path (none left: Cancel).
struct ScriptedSaves {
    // The vectors run side by side: entry 0 of each belongs to the first call of the dialog, entry
    // 1 to the second. The number of flags is therefore also the number of calls.
    std::vector<std::wstring> answers;
    std::vector<ASUns32> flags;
    std::vector<std::wstring> startFolders;
    std::vector<size_t> alertsBefore;
};
ScriptedSaves gSaves;

ASBool ScriptedSaveDialog(AVOpenSaveDialogParams* params, ASFileSys* fileSys, ASPathName* path, ASInt16*)
{
    const ASFileSys system = VX_ENTRY(gASHFT, AS_GetDefaultFileSys)();
    std::wstring folder;
    // The starting folder is optional. Without one the recorded folder stays empty, so the vectors
    // keep the same length.
    if (params->initialPathName) {
        const ASText text = VX_ENTRY(gASExtraHFT, ASExtra_TextNew)();
        VX_ENTRY(gASHFT, AS_FileSysDisplayASTextFromPath)(system, params->initialPathName, text);
        folder = CASText2CT(text).Get();
        // Destroyed only after its characters have been copied into the folder string.
        VX_ENTRY(gASExtraHFT, ASExtra_TextDestroy)(text);
    }
    gSaves.flags.push_back(params->flags);
    gSaves.startFolders.push_back(folder);
    gSaves.alertsBefore.push_back(DocumentTest::s_alerts.size());
    // The call has just been recorded, so its index is the size less one. With two answers, calls
    // 0 and 1 choose a path, and a third returns 0 as Cancel does, which keeps repeated dialogs
    // from going on without end.
    const size_t call = gSaves.flags.size() - 1;
    if (call >= gSaves.answers.size()) return 0;
    *fileSys = system;
    *path = VX_ENTRY(gASHFT, AS_FileSysCreatePathName)(system, VX_ENTRY(gCoreHFT, Core_AtomFromString)("Wstring"),
                                                       gSaves.answers[call].c_str(), nullptr);
    return 1;
}

// The questions asked with Yes and No, each answered No.
std::vector<std::wstring> gQuestions;

// Any question leaves its text behind, so the test can show that nothing was asked about replacing
// a file.
ASBool RefusingConfirm(ASText message)
{
    gQuestions.push_back(CASText2CT(message).Get());
    return 0;
}

// Ctrl+S on a document whose folder cannot be written: the user is told first, then Save As is
// offered somewhere else; a folder that cannot be written chosen there is said before anything
// else, and the dialog comes again until a place that can be written is chosen.
TEST_F(FrameGuiTest, CtrlSWhereTheFolderCannotBeWrittenSaysSoFirstAndThenOffersSaveAs)
{
    const std::filesystem::path locked = PathOf("locked");
    std::filesystem::create_directories(locked);
    const std::filesystem::path original = locked / "report.pdf";
    // The copy has to be made before the folder becomes read-only, since afterwards nothing could
    // be put into it.
    std::filesystem::copy_file(TextPdf("report.pdf", {"Report"}), original);
    const ReadOnlyFolder readOnly(locked.string());
    // Some accounts can write to a folder whatever its permissions say. The test could not show
    // anything there, so it is skipped.
    if (!readOnly.Made()) GTEST_SKIP() << "no folder here can be made read-only";
    // The dialogs start where the preferences say.
    const ScratchRegistry registry;
    TheHostApplication().preferences.Initialize(9);
    CVxAVDoc* doc = Open(original.string());
    ASSERT_NE(doc, nullptr);
    // Kept to show at the end that the failed attempt left the original file byte for byte as it
    // was.
    const std::string before = vxtest::FileBytes(original.string());
    VX_ENTRY(gPDModelHFT, PDModel_DocSetInfoText)(doc->GetPDDoc(), "Title", "Changed", 7);
    const std::filesystem::path saved = std::filesystem::path(PathOf("report.pdf"));
    // Removes any file already at the destination, so that the final save has nothing to replace.
    std::filesystem::remove(saved);
    gSaves = ScriptedSaves{};
    // The first answer lies in the locked folder and must be turned down; the second lies outside
    // it and must be accepted.
    gSaves.answers = {vx::NativePath::FromPath(locked / "copy.pdf"), vx::NativePath::FromPath(saved)};
    gQuestions.clear();
    const ReplacedEntry dialog(gZevaDoriHFT, kZevaDoriSlotCount, AVAppSaveDialog_Internal_Slot,
                               reinterpret_cast<HFTEntry>(&ScriptedSaveDialog));
    const ReplacedEntry confirm(gZevaDoriHFT, kZevaDoriSlotCount, AVAlertConfirmW_Internal_Slot,
                                reinterpret_cast<HFTEntry>(&RefusingConfirm));
    s_alerts.clear();
    Press('s', wxMOD_CONTROL);
    // The document stops being modified once a save has succeeded, so this wait covers both
    // messages and both dialogs.
    ASSERT_TRUE(PumpUntil([&] { return !doc->IsModified(); }))
        << s_alerts.size() << " messages, " << gSaves.flags.size() << " dialogs";
    using vx::fw::ModuleState;
    EXPECT_EQ(s_alerts, (std::vector<std::wstring>{
                            ModuleState::FormatString(ProgramStringIds::kSaveFolderNotWritable, L"report.pdf"),
                            ModuleState::FormatString(ProgramStringIds::kChosenFolderNotWritable, vx::NativePath::FromPath(locked).c_str())}));
    // One message had been shown before the first dialog and two before the second. Had a dialog
    // come ahead of its message, the numbers would start at 0.
    EXPECT_EQ(gSaves.alertsBefore, (std::vector<size_t>{1, 2})) << "each message before its dialog";
    ASSERT_EQ(gSaves.startFolders.size(), 2u);
    for (const std::wstring& folder : gSaves.startFolders) EXPECT_NE(folder, vx::NativePath::FromPath(locked)) << "a place that can be written";
    EXPECT_TRUE(gQuestions.empty()) << "nothing asked about replacing";
    // The flag tells the dialog to leave the question about replacing to its caller, so a folder
    // that cannot be written is reported before that question could come up.
    EXPECT_TRUE(gSaves.flags[0] & kAVOpenSaveCallerAsksToReplace);
    EXPECT_EQ(doc->PathName(), vx::NativePath::FromPath(saved));
    EXPECT_EQ(vxtest::FileBytes(original.string()), before);
    EXPECT_NE(vxtest::FileBytes(saved.string()).find("Changed"), std::string::npos);
    Close(*doc);
    TheHostApplication().preferences.Destroy();
}

TEST_F(FrameGuiTest, EveryHelpButtonHasItsWork)
{
    // Takes the command id from the button's own record, so the test follows the ribbon and not a
    // list of numbers. A button that is not found counts as disabled.
    auto enabled = [](const char* name) {
        const CVxAVElementResource* record = Ribbon().FindElement(QzAtom(name));
        return record && Frame().QueryCommand(static_cast<int>(record->commandId)).IsEnabled();
    };
    EXPECT_TRUE(enabled("AVRibbon:Btn:CheckForUpdates"));
    EXPECT_TRUE(enabled("AVRibbon:Btn:KnowledgeBase"));
    EXPECT_TRUE(enabled("AVRibbon:Btn:UserGuide"));
    EXPECT_TRUE(enabled("AVRibbon:Btn:About"));
    EXPECT_TRUE(enabled("AVRibbon:Btn:LearningCenter"));
}

std::vector<std::string> gHelpTopics;

ASBool RecordHelpTopic(const char* topic)
{
    gHelpTopics.emplace_back(topic);
    return 1;
}

TEST_F(FrameGuiTest, TheUserGuideButtonOpensItsHelpTopic)
{
    const CVxAVElementResource* guide = Ribbon().FindElement(QzAtom("AVRibbon:Btn:UserGuide"));
    ASSERT_NE(guide, nullptr);
    // The table entry is swapped by hand and put back before the check. The command calls through
    // the table, so for this one call the topic is recorded instead of help being opened.
    HFTEntry& entry = gZevaDoriHFT.table[AVAppOpenHelpTopic_Internal_Slot];
    const HFTEntry kept = entry;
    entry = reinterpret_cast<HFTEntry>(&RecordHelpTopic);
    Frame().ExecuteCommand({static_cast<int>(guide->commandId), vx::fw::CommandOrigin::Mouse});
    entry = kept;
    EXPECT_EQ(gHelpTopics, std::vector<std::string>{"00000005"});
}

// Support Tools start the installation's own program, or that beside the program where no
// installation folder is recorded; when there is none, the note says only that they could not be
// opened (no path the user cannot act on).
TEST_F(FrameGuiTest, SupportToolsStartTheInstallationsProgramOrSaySoWithTheirNote)
{
    const CVxAVElementResource* tools = Ribbon().FindElement(QzAtom("AVRibbon:Btn:SupportTools"));
    ASSERT_NE(tools, nullptr);
    // A folder name with accents and Japanese characters, so the recorded path has to survive the
    // conversions between wide and byte strings for the program to be found.
    const std::filesystem::path installed = PathOf("Installé/日本");
    const std::filesystem::path started = PathOf("support-tools-started");
    std::filesystem::create_directories(installed);
    // A marker left from an earlier run would make the tools look started when they were not.
    std::filesystem::remove(started);
    std::ofstream(installed / "VeloxPDFSupportTools.exe") << "#!/bin/sh\ntouch '" << started.string() << "'\n";
    // Gives the owner the right to execute the file, which a newly written file does not have.
    std::filesystem::permissions(installed / "VeloxPDFSupportTools.exe", std::filesystem::perms::owner_all);
    const struct {
        std::filesystem::path recorded;  // empty: none is recorded
        bool starts;
    } cases[] = {{installed, true}, {PathOf("without-tools"), false}, {{}, false}};
    for (const auto& [recorded, starts] : cases) {
        SCOPED_TRACE(recorded.string());
        // Made anew for each case, so the folder recorded in one pass is not meant to carry over
        // into the next; the last case depends on none being recorded.
        const ScratchRegistry registry;
        if (!recorded.empty())
            ScratchRegistry::SetMachineString(QzRegistryPathOf(kQzRegSettings).c_str(), L"installpath",
                                              vx::NativePath::FromPath(recorded).c_str());
        s_alerts.clear();
        Frame().ExecuteCommand({static_cast<int>(tools->commandId), vx::fw::CommandOrigin::Mouse});
        if (starts) {
            // The tools run as a process of their own, so their marker appears some time after the
            // command has returned.
            EXPECT_TRUE(PumpUntil([&] { return std::filesystem::exists(started); })) << "the tools did not start";
            EXPECT_TRUE(s_alerts.empty());
        } else {
            // Compares the whole list, so a second message, or one with a path added to it, would
            // fail.
            EXPECT_EQ(s_alerts, std::vector<std::wstring>{vx::fw::ModuleState::String(ProgramStringIds::kSupportToolsMissing)});
        }
    }
}

}  // namespace
