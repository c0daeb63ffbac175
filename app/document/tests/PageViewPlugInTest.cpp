// The page-view entries as a plug-in reaches them: a test plug-in calls them through the host
// table on a real document in the main window, and shows a menu of its own at a point of the page
// view.
#include <dlfcn.h>
#include <wx/app.h>
#include <wx/uiaction.h>

#include <string>

#include "DocumentTest.h"
#include "TestPaths.h"
#include "TestPlugIn.h"

namespace {

using RunProc = const char* (*)(AVPageView view);
using MenuProc = const char* (*)(AVPageView view, ASInt32 x, ASInt32 y);

HFT gTable = nullptr;

class PageViewPlugInTest : public DocumentTest {
protected:
    static void SetUpTestSuite()
    {
        DocumentTest::SetUpTestSuite();
        if (gTable) return;
        gTable = TestPlugIn::Load(vxtest::BuildPath(PAGE_VIEW_TEST_PLUGIN_PATH).c_str(), "PageViewTest");
        ASSERT_NE(gTable, nullptr) << dlerror();
    }
};

TEST_F(PageViewPlugInTest, APlugInWorksThePageViewThroughTheHostTable)
{
    CVxAVDoc* doc = Open(TextPdf("plug.pdf", {"one", "two", "three"}));
    ASSERT_NE(doc, nullptr);
    Pump();
    const std::string answer = reinterpret_cast<RunProc>(gTable[1])(ViewOf(*doc).Handle());
    Pump();
    EXPECT_EQ(answer, "document=1\npage=0\ncolour space=1\ncolour kept=1\nlayout=1\ngone to=2\nvisible=1\nzoom %=200\nrotation=90\n"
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
