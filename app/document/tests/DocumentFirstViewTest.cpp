// A document's own first view in the main window: its scripts run, each inside its event for the
// "JavaScript" plug-in, before its open action; an open action that a handler serves decides the
// page and zoom, one that no handler serves leaves the default view on the first page; a document
// carrying JavaScript says in the info bar that it was not run while JavaScript is switched off.
#include <algorithm>
#include <string>
#include <vector>

#include "frame/CVxAVInfoBar.h"
#include "DocumentTest.h"
#include "host/HostApplication.h"
#include "ObjectPdf.h"
#include "host/PlugInTableCells.h"
#include "ProgramStringIds.h"
#include "Registry/QzPreferenceText.h"
#include "Utf8.h"
#include "VxTableCells.h"
#include "model/ModuleState.h"
#include "tables/ASExtraTable.h"
#include "tables/AVNotifications.h"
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

    // One upright page under a catalog with these further entries.
    std::string CatalogPdf(const std::string& name, const std::string& entries) const
    {
        const std::string path = PathOf(name);
        EXPECT_TRUE(ObjectPdf::Write(path, {"<< /Type /Catalog /Pages 2 0 R " + entries + " >>",
                                            "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                                            "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 300] >>"}));
        return path;
    }

    // As the preferences dialog switches JavaScript on or off.
    static void SwitchJavaScriptOff(bool off)
    {
        VX_ENTRY(gASExtraHFT, ASExtra_CabPutBool)(TheHostApplication().preferences.Main(), "kPrefDisableJavaScript", off);
        TheHostApplication().BroadcastNotification(AVAppPreferenceChanged_Selector, "kPreferences",
                                                   "kPrefDisableJavaScript");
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

// The first page is in view when a document opens, in every layout, also where two pages side
// by side are wider than the window (the first one alone on the right).
TEST_F(DocumentFirstView, TheFirstPageIsInViewInEveryLayout)
{
    const Cab preferences = TheHostApplication().preferences.Main();
    for (const wchar_t* zoom : {L"75%", L"125%"}) {
        CabPutWideText(preferences, "kPrefGeneralDefaultZoom", zoom);
        for (const char* layout : {"SinglePage", "OneColumn", "TwoPageLeft", "TwoPageRight", "TwoColumnLeft",
                                   "TwoColumnRight"}) {
            const std::string page = "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] >>";
            const std::string path = PathOf(std::string(layout) + ".pdf");
            ASSERT_TRUE(ObjectPdf::Write(path, {"<< /Type /Catalog /Pages 2 0 R /PageLayout /" + std::string(layout) + " >>",
                                                "<< /Type /Pages /Kids [3 0 R 4 0 R 5 0 R] /Count 3 >>", page, page, page}));
            CVxAVDoc* doc = Open(path);
            ASSERT_NE(doc, nullptr);
            CVxAVPageView& view = ViewOf(*doc);
            ASSERT_TRUE(PumpUntil([&] { return view.IsUpToDate(); }));
            AVDevRect aperture{};
            view.GetAperture(&aperture);
            const wxRect window(0, 0, aperture.right - aperture.left, aperture.bottom - aperture.top);
            const PageData& first = *view.GetPageData(0, true);
            const wxRect shown = window.Intersect(
                wxRect(wxPoint(first.x, first.y) - view.GetScrollPos(), wxSize(first.deviceWidth, first.deviceHeight)));
            // All of its width, or from its left edge on where it is wider than the window.
            const int left = first.x - view.GetScrollPos().x;
            const int wanted = first.deviceWidth <= window.width ? first.deviceWidth : window.width - std::max(left, 0);
            EXPECT_GE(shown.width, wanted) << layout << " at " << vx::Utf8::FromWide(zoom, vx::Utf8Policy::Replace);
            EXPECT_FALSE(shown.IsEmpty()) << layout;
            Close(*doc);
        }
    }
    CabPutWideText(preferences, "kPrefGeneralDefaultZoom", L"");
}

TEST_F(DocumentFirstView, ADocumentCarryingJavaScriptSaysItWasNotRunWhileJavaScriptIsOff)
{
    CVxAVInfoBar& bar = *CVxAVInfoBar::FromHandle(VX_ENTRY(gZevaDoriHFT, AVAppGetInfoBar_Internal)());
    const std::wstring notice = vx::fw::ModuleState::String(ProgramStringIds::kJavaScriptNotRun);
    constexpr int kJavaScriptOff = 7;
    struct Case {
        std::string name;
        std::string catalog;
        bool switchedOff;
        bool noted;
    };
    const std::string scripts = "/Names << /JavaScript << /Names [(one) << /S /VxScript >>] >> >>";
    const Case cases[] = {
        {"scripts.pdf", scripts, true, true},
        {"print-script.pdf", "/AA << /DP << /S /JavaScript /JS (1) >> >>", true, true},
        {"no-script.pdf", "/AA << /DP << /S /Named /N /NextPage >> >>", true, false},
        {"plain.pdf", "", true, false},
        // Noted for the document, but the bar keeps it to itself while JavaScript may run.
        {"scripts-on.pdf", scripts, false, true},
    };
    for (const Case& c : cases) {
        SwitchJavaScriptOff(c.switchedOff);
        CVxAVDoc* doc = Open(CatalogPdf(c.name, c.catalog));
        ASSERT_NE(doc, nullptr) << c.name;
        Pump();
        EXPECT_EQ(doc->GetInfoBarMessageID(kJavaScriptOff) != -1, c.noted) << c.name;
        EXPECT_EQ(bar.IsShown() && bar.GetText() == notice, c.noted && c.switchedOff) << c.name;
        Close(*doc);
        Pump();
    }
    SwitchJavaScriptOff(false);
}

}  // namespace
