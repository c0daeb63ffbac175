// A document's own first view in the main window: its scripts run, each inside its event for the
// "JavaScript" plug-in, before its open action; an open action that a handler serves decides the
// page and zoom, one that no handler serves leaves the default view on the first page.
#include <string>
#include <vector>

#include "DocumentTest.h"
#include "HostApplication.h"
#include "ObjectPdf.h"
#include "PlugInTableCells.h"
#include "VxTableCells.h"
#include "tables/JavaScriptTable.h"
#include "tables/ZevaDoriEntries.h"

namespace {

std::vector<std::string> gRun;

void RunScript(void*, CosObj, AVDoc)
{
    gRun.push_back("script");
}

// Opens at the third page, whole, as a go-to action with a fit-page destination would.
void GoToThirdPageWhole(void*, CosObj, AVDoc doc)
{
    gRun.push_back("open action");
    const AVPageView view = VX_ENTRY(gZevaDoriHFT, AVDocGetPageView_Internal)(doc);
    VX_ENTRY(gZevaDoriHFT, AVPageViewGoTo_Internal)(view, 2);
    VX_ENTRY(gZevaDoriHFT, AVPageViewZoomTo_Internal)(view, 1, 1.0);
}

void EventBegin(JSEventRecord* event)
{
    gRun.push_back(std::string("begin ") + event->eventName + " " + (event->targetName ? event->targetName : ""));
}

void EventEnd(JSEventRecord* event)
{
    gRun.push_back(std::string("end ") + event->eventName);
}

class DocumentFirstView : public DocumentTest {
protected:
    static void SetUpTestSuite()
    {
        DocumentTest::SetUpTestSuite();
        // Preferences of their own, empty: the defaults decide the view.
        TheHostApplication().preferences.Load("Software\\Velox\\Zenit\\FirstViewTest\\Preferences", nullptr);
        static AVActionHandlerProcs script{.Perform = &RunScript};
        static AVActionHandlerProcs goTo{.Perform = &GoToThirdPageWhole};
        VX_ENTRY(gZevaDoriHFT, AVAppRegisterActionHandler_Internal)(&script, nullptr, "VxScript", "Test script");
        VX_ENTRY(gZevaDoriHFT, AVAppRegisterActionHandler_Internal)(&goTo, nullptr, "VxGoTo", "Test go-to");
    }
    void SetUp() override
    {
        DocumentTest::SetUp();
        gRun.clear();
        gJavaScriptHFT.table = m_javaScript;
    }
    void TearDown() override
    {
        gJavaScriptHFT.table = nullptr;
        DocumentTest::TearDown();
    }

    // Four upright pages, two document scripts and an open action of that type.
    std::string ScriptedPdf(const std::string& openActionType) const
    {
        const std::string path = PathOf(openActionType + ".pdf");
        const std::string page = "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 300] >>";
        EXPECT_TRUE(ObjectPdf::Write(
            path, {"<< /Type /Catalog /Pages 2 0 R /Names << /JavaScript 7 0 R >> /OpenAction 8 0 R >>",
                   "<< /Type /Pages /Kids [3 0 R 4 0 R 5 0 R 6 0 R] /Count 4 >>", page, page, page, page,
                   "<< /Names [(first) 9 0 R (second) 10 0 R] >>", "<< /S /" + openActionType + " >>",
                   "<< /S /VxScript >>", "<< /S /VxScript >>"}));
        return path;
    }

    HFTEntry m_javaScript[4] = {nullptr, nullptr, reinterpret_cast<HFTEntry>(&EventBegin),
                                reinterpret_cast<HFTEntry>(&EventEnd)};
};

using Steps = std::vector<std::string>;

TEST_F(DocumentFirstView, ScriptsRunBeforeTheOpenActionThatChoosesPageAndZoom)
{
    CVxAVDoc* doc = Open(ScriptedPdf("VxGoTo"));
    ASSERT_NE(doc, nullptr);
    Pump();
    EXPECT_EQ(gRun, (Steps{"begin Open first", "script", "end Open", "begin Open second", "script",
                         "end Open", "open action"}));
    EXPECT_EQ(doc->HasJavaScript(), 1);
    EXPECT_EQ(ViewOf(*doc).GetPageNum(), 2);
    EXPECT_EQ(ViewOf(*doc).GetZoomType(), 1);
}

TEST_F(DocumentFirstView, AnOpenActionNoHandlerServesLeavesTheDefaultView)
{
    CVxAVDoc* doc = Open(ScriptedPdf("VxUnserved"));
    ASSERT_NE(doc, nullptr);
    Pump();
    EXPECT_EQ(gRun, (Steps{"begin Open first", "script", "end Open", "begin Open second", "script",
                         "end Open"}));
    EXPECT_EQ(ViewOf(*doc).GetPageNum(), 0);
    // Automatic zoom on an upright page: its width fills the window.
    EXPECT_EQ(ViewOf(*doc).GetZoomType(), 2);
}

}  // namespace
