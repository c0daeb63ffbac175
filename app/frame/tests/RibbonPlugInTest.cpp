// A plug-in's ribbon panel, menu and shortcut in the program's main window: each element's
// procedure runs on a click, a context-menu item runs before the popup returns, a gallery's
// icons offer the gallery's own menu, a removed item
// takes its shortcut with it, an item's shortcut does not take Save's key, and the colour scheme
// repaints the ribbon.
#include <dlfcn.h>
#include <wx/app.h>
#include <wx/uiaction.h>

#include <filesystem>
#include <memory>
#include <string>
#include <tuple>

#include "frame/CVxAVColorScheme.h"
#include "frame/CVxAVRibbonEdit.h"
#include "frame/CVxVisualManagerVelox2013.h"
#include "BrowserStandIn.h"
#include "DocumentTest.h"
#include "FileBytes.h"
#include "host/HostApplication.h"
#include "Cos/CQzCosObj.h"
#include "ribbon/view/RibbonBarWindow.h"
#include "ribbon/model/RibbonColourButton.h"
#include "ribbon/model/RibbonComboBox.h"
#include "ribbon/model/RibbonPaletteButton.h"
#include "ribbon/view/RibbonGridPopup.h"
#include "ScreenShot.h"
#include "TestPaths.h"
#include "TestPlugIn.h"
#include "VxTableCells.h"
#include "model/StandardIds.h"
#include "tables/CoreTable.h"
#include "tables/PDModelTable.h"
#include "tables/ZevaDoriEntries.h"
#include "ProgramCommandIds.h"

namespace {

using EventsProc = const char* (*)();
using OpenLinkProc = ASInt32 (*)();

// Both pointers stay null until LoadPlugIn has read the plug-in's table. A set gEvents also tells
// SetUpTestSuite that the plug-in is already loaded.
EventsProc gEvents = nullptr;
OpenLinkProc gOpenLink = nullptr;
// While set, a popup menu that opens is answered with Down and Return.
bool gChooseFirstItem = false;

// The casts must match the signatures the plug-in puts at entries 1 and 2, since the table carries
// no types. A null table leaves both pointers null, and one missing entry is enough to return
// false.
bool LoadPlugIn()
{
    const HFT table = TestPlugIn::Load(vxtest::BuildPath(RIBBON_TEST_PLUGIN_PATH).c_str(), "RibbonTest");
    gEvents = table ? reinterpret_cast<EventsProc>(table[1]) : nullptr;
    gOpenLink = table ? reinterpret_cast<OpenLinkProc>(table[2]) : nullptr;
    return gEvents && gOpenLink;
}

class RibbonPlugInTest : public DocumentTest {
protected:
    // The early return keeps the plug-in from being loaded twice and the menu handler from being
    // bound twice when the suite is set up again in one process. A second handler would answer
    // each popup with two pairs of keys.
    static void SetUpTestSuite()
    {
        DocumentTest::SetUpTestSuite();
        if (gEvents) return;
        ASSERT_TRUE(LoadPlugIn()) << dlerror();
        Frame().Bind(wxEVT_MENU_OPEN, [](wxMenuEvent& event) {
            event.Skip();
            if (!gChooseFirstItem) return;
            // The keys are queued so that they are sent after this handler has returned. The flag
            // is read when the menu opens, so clearing it later does not take back keys already
            // queued.
            wxTheApp->CallAfter([] {
                wxUIActionSimulator keys;
                for (int key : {WXK_DOWN, WXK_RETURN}) keys.Char(key);
            });
        });
    }

    // The text is copied into a string, so a test can hold it while the plug-in goes on logging.
    // The tests poll this repeatedly and then compare the whole log, so a read must not clear it.
    static std::string Events() { return gEvents(); }
    static CVxAVRibbonBar& Ribbon() { return Frame().GetRibbon(); }
    // Gives null when the panel has no record of that name. A dynamic_cast of null is null too, so
    // the tests catch a missing element and one of the wrong type with the same assertion.
    static vx::ribbon::RibbonElement* Element(const char* name)
    {
        CVxAVElementResource* record = Ribbon().FindElement(QzAtom("AVRibbon:PlugTest:Category"),
                                                             QzAtom("AVRibbon:PlugTest:Panel"), QzAtom(name));
        return record ? record->element : nullptr;
    }
    static void ClickOn(const vx::ribbon::RibbonRect& rect, int dy = 0)
    {
        ClickAt(Frame().GetRibbonWindow(), {rect.Centre().x, rect.Centre().y + dy});
    }
};

TEST_F(RibbonPlugInTest, EveryElementOfThePlugInsPanelRunsItsProcedure)
{
    ASSERT_TRUE(Ribbon().ActivateCategory(QzAtom("AVRibbon:PlugTest:Category")));
    // The clicks below aim at element rectangles, so the newly activated category has to be laid
    // out before they are read.
    Frame().GetRibbonWindow()->RecalcLayout();
    Pump();
    vx::ribbon::RibbonElement* button = Element("AVRibbon:PlugTest:Button");
    vx::ribbon::RibbonElement* check = Element("AVRibbon:PlugTest:Check");
    auto* edit = dynamic_cast<CVxAVRibbonEdit*>(Element("AVRibbon:PlugTest:Edit"));
    auto* combo = dynamic_cast<vx::ribbon::RibbonComboBox*>(Element("AVRibbon:PlugTest:Combo"));
    auto* colour = dynamic_cast<vx::ribbon::RibbonColourButton*>(Element("AVRibbon:PlugTest:Colour"));
    auto* gallery = dynamic_cast<vx::ribbon::RibbonPaletteButton*>(Element("AVRibbon:PlugTest:Gallery"));
    ASSERT_TRUE(button && check && edit && combo && colour && gallery);
    EXPECT_GE(button->GetID(), 21000u);
    EXPECT_LE(button->GetID(), 21999u);
    EXPECT_TRUE(edit->HasSpinButtons());

    ClickOn(button->GetRect());
    ClickOn(check->GetRect());
    // The upper half of the spin buttons steps up by 0.5.
    const vx::ribbon::RibbonRect spin = edit->GetSpinRect();
    ClickAt(Frame().GetRibbonWindow(), {spin.Centre().x, spin.top + 2});
    // Waits for the edit's own entry, so that the combo's entry cannot get into the log ahead of
    // it.
    PumpUntil([] { return Events().find("edit") != std::string::npos; });
    // The combo, colour button and gallery are driven through their own methods, without opening a
    // drop-down. The index 1 passed here comes back in the log as "combo 1".
    combo->OnSelectItem(1);
    colour->PickColour(vx::ribbon::RibbonColour::Rgb(0, 128, 0));
    gallery->OnPickItem(0);
    Pump();
    // Comparing the whole log checks the order as well, and that each procedure ran exactly once.
    // One step of 0.5 ending at 2.5 means the edit held 2 before the click.
    EXPECT_EQ(Events(), "button;check;edit 2.500000;combo 1;colour;gallery;");
    EXPECT_EQ(edit->GetEditText(), L"2.5");
}

TEST_F(RibbonPlugInTest, AHyperlinkOpenedThroughTheTableShowsItsAddressInTheBrowser)
{
    const BrowserStandIn browser;
    EXPECT_EQ(gOpenLink(), 1);
    // The file may appear after the call has returned, so the test waits for it before reading.
    ASSERT_TRUE(PumpUntil([&] { return std::filesystem::exists(browser.Opened()); }));
    Pump();
    EXPECT_EQ(vxtest::FileBytes(browser.Opened()), "https://example.org/plug-test\n");
}

TEST_F(RibbonPlugInTest, AContextMenuItemRunsBeforeThePopupReturns)
{
    AVMenu menu = VX_ENTRY(gZevaDoriHFT, AVMenubarAcquireMenuByName_Internal)("PlugTest:Menu");
    ASSERT_NE(menu, nullptr);
    PointAt(&Frame());
    const wxPoint at = Frame().GetScreenPosition() + wxPoint(200, 200);
    // The flag has to be set before the call, because the popup does not return until the menu is
    // done with. It is cleared straight afterwards so that later menus are not answered.
    gChooseFirstItem = true;
    AVMenuItem chosen = VX_ENTRY(gZevaDoriHFT, AVMenuShowPopup_Internal)(menu, at.x, at.y, 0, 0);
    gChooseFirstItem = false;
    // The log is read with no Pump after the popup call. A procedure that was merely queued would
    // not have run yet, and the last expectation would fail.
    const std::string seen = Events();
    // Released ahead of the assertion on chosen, whose failure would leave the test early and keep
    // the acquired menu.
    VX_ENTRY(gZevaDoriHFT, AVMenuRelease_Internal)(menu);
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVMenuItemGetName_Internal)(chosen), QzAtom("PlugTest:Say"));
    EXPECT_NE(seen.find("menu item;"), std::string::npos);
}

// A right click on an icon of the open gallery selects it, runs the chosen item of the menu the
// plug-in attached to the gallery, and closes the gallery.
TEST_F(RibbonPlugInTest, ARightClickOnAGalleryIconShowsTheGallerysOwnMenu)
{
    ASSERT_TRUE(Ribbon().ActivateCategory(QzAtom("AVRibbon:PlugTest:Category")));
    vx::ribbon::RibbonBarWindow* window = Frame().GetRibbonWindow();
    window->RecalcLayout();
    Pump();
    auto* gallery = dynamic_cast<vx::ribbon::RibbonPaletteButton*>(Element("AVRibbon:PlugTest:Gallery"));
    ASSERT_NE(gallery, nullptr);
    ASSERT_GT(gallery->GetItemCount(), 0);
    // Clears the selection, which an earlier test may have left on icon 0. The index 0 expected at
    // the end can then come only from the right click.
    gallery->SelectItem(-1);
    window->OpenDropDown(*gallery, window->ScreenRect(gallery->GetRect()));
    ASSERT_TRUE(PumpUntil([&] { return window->GetOpenPopup() != nullptr && window->GetOpenPopup()->IsShown(); }));
    auto* grid = static_cast<vx::ribbon::RibbonGridPopup*>(window->GetOpenPopup());
    const vx::ribbon::RibbonRect cell = grid->CellRect(0);
    // The log may already hold entries from other tests, so only what follows this length is
    // compared.
    const size_t before = Events().size();
    wxUIActionSimulator mouse;
    mouse.MouseMove(grid->ClientToScreen(wxPoint(cell.Centre().x, cell.Centre().y)));
    // Lets the popup handle the pointer's move to the icon before the button goes down.
    Pump();
    gChooseFirstItem = true;
    mouse.MouseClick(wxMOUSE_BTN_RIGHT);
    // The grid pointer is not used from here on, because the click ends with the popup closing;
    // the window is asked for its open popup instead.
    const bool ran = PumpUntil([&] { return Events().size() > before; });
    gChooseFirstItem = false;
    ASSERT_TRUE(ran);
    EXPECT_EQ(Events().substr(before), "menu item;");
    EXPECT_EQ(gallery->GetSelectedItem(), 0);
    EXPECT_TRUE(PumpUntil([&] { return window->GetOpenPopup() == nullptr; })) << "the gallery closed";
}

// Nothing here puts the item back, so the tests that choose "PlugTest:Say" from a menu must run
// before this one, as they do in the order of definition.
TEST_F(RibbonPlugInTest, ARemovedItemTakesItsShortcutWithIt)
{
    vx::fw::AcceleratorTable& table = Frame().Accelerators().Table(vx::fw::AcceleratorManager::DefaultTable);
    AVMenuItem item = VX_ENTRY(gZevaDoriHFT, AVMenubarAcquireMenuItemByName_Internal)("PlugTest:Say");
    ASSERT_NE(item, nullptr);
    // The command id is read while the item still exists, since the lookup by name finds nothing
    // once it is removed.
    const auto command = static_cast<int>(TheHostApplication().menus.FindMenuItemByName(QzAtom("PlugTest:Say"))->GetCommandId());
    EXPECT_EQ(table.Find(vx::fw::Accelerator::Control, 'Q'), command);
    VX_ENTRY(gZevaDoriHFT, AVMenuItemRemove_Internal)(item);
    EXPECT_FALSE(table.Find(vx::fw::Accelerator::Control, 'Q').has_value());
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVMenubarAcquireMenuItemByName_Internal)("PlugTest:Say"), nullptr);
}

// The plug-in's Ctrl+S comes after Save's: the key keeps saving, and the item's removal leaves
// Save its key.
TEST_F(RibbonPlugInTest, APlugInItemsShortcutLeavesSavesCtrlSToSave)
{
    vx::fw::AcceleratorTable& table = Frame().Accelerators().Table(vx::fw::AcceleratorManager::DefaultTable);
    const std::string path = TextPdf("kept.pdf", {"Kept"});
    CVxAVDoc* doc = Open(path);
    ASSERT_NE(doc, nullptr);
    // Setting the title marks the document as modified, so the mark going away again shows that
    // the key saved. The 7 is the length of "Changed".
    const auto pressCtrlS = [&] {
        VX_ENTRY(gPDModelHFT, PDModel_DocSetInfoText)(doc->GetPDDoc(), "Title", "Changed", 7);
        ASSERT_TRUE(doc->IsModified());
        PointAt(ViewOf(*doc).GetParent());
        wxUIActionSimulator().Char('s', wxMOD_CONTROL);
        EXPECT_TRUE(PumpUntil([&] { return !doc->IsModified(); })) << "saved";
    };
    // Counted while the plug-in's own Ctrl+S entry is still in the table. Find returns Save's
    // command both before and after the removal, so the drop by one is what shows that the
    // plug-in's entry existed and went.
    const int entries = table.Count();
    EXPECT_EQ(table.Find(vx::fw::Accelerator::Control, 'S'), vx::fw::StandardIds::FileSave);
    pressCtrlS();
    EXPECT_EQ(Events().find("keep"), std::string::npos);

    AVMenuItem item = VX_ENTRY(gZevaDoriHFT, AVMenubarAcquireMenuItemByName_Internal)("PlugTest:Keep");
    ASSERT_NE(item, nullptr);
    VX_ENTRY(gZevaDoriHFT, AVMenuItemRemove_Internal)(item);
    EXPECT_EQ(table.Count(), entries - 1) << "the item's own entry went";
    EXPECT_EQ(table.Find(vx::fw::Accelerator::Control, 'S'), vx::fw::StandardIds::FileSave);
    pressCtrlS();
    Close(*doc);
}

TEST_F(RibbonPlugInTest, SwitchingTheStyleRepaintsTheRibbonInItsColours)
{
    vx::ribbon::RibbonVisualManager::SetDefault(std::make_unique<CVxVisualManagerVelox2013>());
    vx::ribbon::RibbonBarWindow* window = Frame().GetRibbonWindow();
    // A point of the tab row left of the minimize button: the bar's own fill.
    const vx::ribbon::RibbonRect tabs = Ribbon().GetTabRowRect();
    // The probe is converted to screen coordinates because the shot is indexed by them.
    const wxPoint probe = window->ClientToScreen({Ribbon().GetMinimizeButtonRect().left - 20, tabs.top + 3});
    const auto fillAt = [&](int scheme) {
        // The scheme's command, as the ribbon sends it.
        Frame().ExecuteCommand({scheme, vx::fw::CommandOrigin::Mouse});
        window->Refresh();
        window->Update();
        // Repeated pumping gives the repaint time to reach the screen before the shot is taken.
        for (int i = 0; i < 30; ++i) Pump();
        const ScreenShot shot = ScreenShot::Take(testing::TempDir());
        // A shot without width gives black, which matches neither expected colour, so a failed
        // capture cannot pass as a repaint.
        return shot.Width() ? shot.At(probe.x, probe.y) : Rgb{0, 0, 0};
    };
    const Rgb white = fillAt(ProgramCommandIds::kColorSchemeWhite);
    const Rgb dark = fillAt(ProgramCommandIds::kColorSchemeDarkGray);
    // Puts the white scheme back for the tests that share this frame.
    Frame().ExecuteCommand({ProgramCommandIds::kColorSchemeWhite, vx::fw::CommandOrigin::Mouse});
    EXPECT_EQ(std::make_tuple(white.r, white.g, white.b), std::make_tuple(255, 255, 255));
    EXPECT_EQ(std::make_tuple(dark.r, dark.g, dark.b), std::make_tuple(222, 222, 222));
}

}  // namespace
