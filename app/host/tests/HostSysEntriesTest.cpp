// The input and cursor entries reached through "ZevaDori", centring the main window, and the
// plug-in loader's command to the main frame.
#include <gtest/gtest.h>

#include <wx/cursor.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/mstream.h>

#include <vector>

#include "host/CVxAVCursors.h"
#include "host/ProgramModuleScope.h"
#include "host/CVxAVUtils.h"
#include "host/HostApplication.h"
#include "GuiTest.h"
#include "HostCore.h"
#include "host/HostPluginLoaderHost.h"
#include "VxTableCells.h"
#include "model/ModuleState.h"
#include "model/ModuleStateScope.h"
#include "model/ResourceRegistry.h"
#include "ui/ImageResources.h"
#include "ui/MainFrame.h"
#include "tables/ZevaDoriEntries.h"

namespace {

class SysEntries : public GuiTest {
protected:
    void SetUp() override { HostCore::Started().Reset(); }
};

TEST_F(SysEntries, StandardCursorsAreSharedSystemCursorsAndTheToolsOnesTheProgramsOwn)
{
    // Fetched from the table, so the test takes the same route as a caller that knows only the
    // slot.
    auto standard = VX_ENTRY(gZevaDoriHFT, AVSysGetStandardCursor_Internal);
    struct SystemCase {
        ASInt32 id;
        wxStockCursor cursor;
    };
    for (const SystemCase& c :
         {SystemCase{213, wxCURSOR_ARROW}, {221, wxCURSOR_CROSS}, {226, wxCURSOR_SIZING}, {244, wxCURSOR_SIZING},
          {228, wxCURSOR_SIZENESW}, {229, wxCURSOR_SIZEWE}, {230, wxCURSOR_SIZENS}, {231, wxCURSOR_SIZENWSE},
          {239, wxCURSOR_IBEAM}, {240, wxCURSOR_HAND}, {247, wxCURSOR_NO_ENTRY}, {258, wxCURSOR_WAIT}}) {
        EXPECT_EQ(CVxAVCursors::SystemCursorOf(c.id), c.cursor) << c.id;
        AVCursor cursor = standard(c.id);
        ASSERT_NE(cursor, nullptr) << c.id;
        EXPECT_TRUE(reinterpret_cast<wxCursor*>(cursor)->IsOk()) << c.id;
        // Asking twice gives the same handle: cursors are shared, and a caller must not destroy
        // the one it gets.
        EXPECT_EQ(standard(c.id), cursor) << c.id;
    }
    // Both ids stand for wxCURSOR_SIZING and share one handle, so a handle does not tell which id
    // was asked for.
    EXPECT_EQ(standard(226), standard(244));

    // Every other id is the program's cursor resource of that id, drawn with its hot spot.
    vx::fw::ResourceModule* const previous = vx::fw::ModuleState::Current();
    // The image lookup below names no module, so the program's module is made the current one for
    // it and the previous one is put back at the end.
    vx::fw::ModuleState::SetCurrent(&vx::fw::ResourceRegistry::Module(L"VeloxPDF"));
    struct OwnCase {
        ASInt32 id;
        wxPoint hotSpot;
    };
    for (const OwnCase& c :
         {OwnCase{212, {11, 11}}, {215, {0, 0}}, {225, {16, 18}}, {232, {16, 16}}, {250, {0, 0}}, {260, {11, 11}},
          {261, {11, 11}}, {457, {0, 0}}, {722, {16, 16}}}) {
        // wxCURSOR_NONE here means that the id has no system cursor, which sends the request to
        // the program's resources.
        EXPECT_EQ(CVxAVCursors::SystemCursorOf(c.id), wxCURSOR_NONE) << c.id;
        AVCursor cursor = standard(c.id);
        ASSERT_NE(cursor, nullptr) << c.id;
        EXPECT_TRUE(reinterpret_cast<wxCursor*>(cursor)->IsOk()) << c.id;
        // The cursor is made from this image, its hot spot among the image's options.
        const wxImage image = vx::fw::ImageResources::Image(vx::fw::ResourceKind::Cursor, c.id);
        EXPECT_EQ(image.GetSize(), wxSize(32, 32)) << c.id;
        EXPECT_TRUE(image.IsTransparent(31, 0)) << c.id << ": only the drawing shows";
        EXPECT_EQ(wxPoint(image.GetOptionInt(wxIMAGE_OPTION_CUR_HOTSPOT_X),
                          image.GetOptionInt(wxIMAGE_OPTION_CUR_HOTSPOT_Y)), c.hotSpot) << c.id;
        EXPECT_EQ(standard(c.id), cursor) << c.id;
    }
    EXPECT_EQ(standard(214), nullptr) << "no resource of that id";
    vx::fw::ModuleState::SetCurrent(previous);
}

// Encodes a plain square in memory. The PNG handler has to be installed first, which the calling
// test sees to.
std::vector<std::uint8_t> PngBytes(int size)
{
    wxImage image(size, size);
    image.SetRGB(wxRect(0, 0, size, size), 200, 10, 10);
    wxMemoryOutputStream out;
    image.SaveFile(out, wxBITMAP_TYPE_PNG);
    std::vector<std::uint8_t> bytes(out.GetSize());
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

// A plug-in that asks from inside its own module gets the program's cursor of an id, never its own.
TEST_F(SysEntries, OtherIdsAreTheProgramsOwnCursorResourcesSharedWhoeverAsks)
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxInitAllImageHandlers();
    const std::vector<std::uint8_t> png = PngBytes(32);
    // Id 500 exists only in the program's module and 501 only in the plug-in's, so each answer
    // shows which module was searched.
    vx::fw::ResourceRegistry::Module(kProgramModuleName).AddData(vx::fw::ResourceKind::Cursor, 500, png);
    vx::fw::ResourceModule plugIn(L"TestPlugIn");
    plugIn.AddData(vx::fw::ResourceKind::Cursor, 501, png);
    // Makes the plug-in's module current until the test ends. It is declared after plugIn and so
    // is undone before that module is destroyed.
    const vx::fw::ModuleStateScope inPlugIn(&plugIn);

    auto standard = VX_ENTRY(gZevaDoriHFT, AVSysGetStandardCursor_Internal);
    const AVCursor own = standard(500);
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(reinterpret_cast<wxCursor*>(own)->IsOk());
    EXPECT_EQ(standard(500), own);
    EXPECT_EQ(standard(501), nullptr) << "the plug-in's own cursor is not the program's";
    // The entry may look in the program's module for its own work, but the caller's module has to
    // be current again when it returns.
    EXPECT_EQ(vx::fw::ModuleState::Current(), &plugIn);
}

TEST_F(SysEntries, TheCursorSetLastIsTheCurrentOne)
{
    AVCursor hand = VX_ENTRY(gZevaDoriHFT, AVSysGetStandardCursor_Internal)(240);
    VX_ENTRY(gZevaDoriHFT, AVSysSetCursor_Internal)(hand);
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVSysGetCursor_Internal)(), hand);
    // Null is accepted and reads back as null; the hand set before does not stay current.
    VX_ENTRY(gZevaDoriHFT, AVSysSetCursor_Internal)(nullptr);
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVSysGetCursor_Internal)(), nullptr);
}

TEST_F(SysEntries, TheMainWindowIsCentredInItsWorkAreaWithItsSize)
{
    // With no main window set yet the call answers false and moves nothing.
    EXPECT_FALSE(CVxAVUtils::CenterMainWindow());
    auto* frame = new wxFrame(nullptr, wxID_ANY, "main", wxPoint(3, 5), wxSize(301, 201));
    // The cast to wxWindow* comes first so that the handle holds the address of the window base
    // and not that of the derived frame.
    TheHostApplication().mainWindow = reinterpret_cast<HWND>(static_cast<wxWindow*>(frame));
    const wxSize size = frame->GetSize();
    EXPECT_TRUE(CVxAVUtils::CenterMainWindow());
    const wxRect work = wxDisplay(0u).GetClientArea();
    // Half of the space left over goes on each side, rounded down. In a work area of 1920 by 1080
    // at 0,0 a window of 301 by 201 lands at (1920 - 301) / 2 = 809 and (1080 - 201) / 2 = 439.
    EXPECT_EQ(frame->GetPosition(), wxPoint(work.x + (work.width - size.x) / 2, work.y + (work.height - size.y) / 2));
    EXPECT_EQ(frame->GetSize(), size);
    // Cleared before the frame goes, because the application object outlives this test and would
    // keep a handle to a destroyed window.
    TheHostApplication().mainWindow = nullptr;
    frame->Destroy();
}

class LoaderHostGui : public GuiTest {};

TEST_F(LoaderHostGui, TheLoaderRunsItsCommandOnTheMainFrameOnlyAndAtOnce)
{
    auto* frame = new vx::fw::MainFrame(L"main");
    int ran = 0;
    frame->Commands().On(118, [&ran](const vx::fw::CommandEvent&) { ++ran; });
    HostPluginLoaderHost host;
    host.SendCommand(static_cast<wxWindow*>(frame), 118);
    // Checked right after the call with no event loop run between, so the command must be handled
    // before SendCommand returns; a posted event would leave the count at 0.
    EXPECT_EQ(ran, 1);
    auto* other = new wxFrame(nullptr, wxID_ANY, "other");
    host.SendCommand(static_cast<wxWindow*>(other), 118);
    // The second window is a plain wxFrame and not a MainFrame, so the command is dropped and the
    // count stays at 1.
    EXPECT_EQ(ran, 1);
    other->Destroy();
    frame->Destroy();
}

TEST_F(SysEntries, NoKeyAndNoButtonIsDownWithoutInput)
{
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVSysGetModifiers_Internal)(), 0);
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVSysMouseIsStillDown_Internal)(), 0);
}

}  // namespace
