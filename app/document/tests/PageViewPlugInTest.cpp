// The page-view entries as a plug-in reaches them: a test plug-in calls them through the host
// table on a real document in the main window, and shows a menu of its own at a point of the page
// view.
#include <dlfcn.h>
#include <wx/app.h>
#include <wx/uiaction.h>

#include <string>

#include "AVMenuEntries.h"
#include "DocumentTest.h"
#include "VxPlugin.h"
#include "VxTableCells.h"
#include "tables/CoreTable.h"

namespace {

using RunProc = const char* (*)(AVPageView view);
using MenuProc = const char* (*)(AVPageView view, ASInt32 x, ASInt32 y);

void* gLibrary = nullptr;
PluginRecord gPlugin;
HFT gTable = nullptr;

bool LoadPlugIn()
{
    gLibrary = dlopen(PAGE_VIEW_TEST_PLUGIN_PATH, RTLD_NOW | RTLD_LOCAL);
    if (!gLibrary) return false;
    auto setup = reinterpret_cast<PISetupSDKProc>(dlsym(gLibrary, kPISetupSDKExport));
    auto main = reinterpret_cast<VeloxPlugInMainProc>(dlsym(gLibrary, kPIMainExport));
    gPlugin.module = gPlugin.ownerModule = gLibrary;
    gPlugin.coreTables = gCoreHFT.table;
    gPlugin.coreVersion = gCoreHFT.version;
    if (!setup || !main || setup(kPIHandshakeVersion, &gPlugin) != 1 || main(&gPlugin.procedures) != 1 ||
        gPlugin.procedures.exportHFTs() != 1 || gPlugin.procedures.init() != 1)
        return false;
    ASUns32 version = 0;
    gTable = VX_ENTRY(gCoreHFT, Core_GetHFT)(VX_ENTRY(gCoreHFT, Core_AtomFromString)("PageViewTest"), &version);
    return gTable != nullptr;
}

class PageViewPlugInTest : public DocumentTest {
protected:
    static void SetUpTestSuite()
    {
        InstallMenuEntries();
        DocumentTest::SetUpTestSuite();
        if (gLibrary) return;
        ASSERT_TRUE(LoadPlugIn()) << dlerror();
    }
};

TEST_F(PageViewPlugInTest, APlugInWorksThePageViewThroughTheHostTable)
{
    CVxAVDoc* doc = Open(TextPdf("plug.pdf", {"one", "two", "three"}));
    ASSERT_NE(doc, nullptr);
    Pump();
    const std::string answer = reinterpret_cast<RunProc>(gTable[1])(ViewOf(*doc).Handle());
    Pump();
    EXPECT_EQ(answer, "document=1\npage=0\nlayout=1\ngone to=2\nvisible=1\nzoom %=200\nrotation=90\n"
                      "round trip=1\naperture=1\ndrawn=1\n");
}

TEST_F(PageViewPlugInTest, APlugInsMenuShowsAtAPointOfThePageViewAndAnswersTheChosenItem)
{
    CVxAVDoc* doc = Open(TextPdf("menu.pdf", {"menu"}));
    ASSERT_NE(doc, nullptr);
    Pump();
    const auto chooseFirst = [](wxMenuEvent& event) {
        event.Skip();
        wxTheApp->CallAfter([] {
            wxUIActionSimulator keys;
            for (int key : {WXK_DOWN, WXK_RETURN}) keys.Char(key);
        });
    };
    Frame().Bind(wxEVT_MENU_OPEN, chooseFirst);
    PointAt(&ViewOf(*doc));
    const std::string chosen = reinterpret_cast<MenuProc>(gTable[2])(ViewOf(*doc).Handle(), 40, 40);
    Frame().Unbind(wxEVT_MENU_OPEN, chooseFirst);
    EXPECT_EQ(chosen, "PageTest:First");
}

}  // namespace
