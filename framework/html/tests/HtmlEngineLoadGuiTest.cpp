// The browser engine stays out of a program until its first HTML view, which loads it and shows
// a page. A program of its own: no other test may have loaded the engine first.
#include <cstdlib>

#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/sizer.h>

#include "GuiTest.h"
#include "html/view/HtmlView.h"
#include "MappedLibraries.h"
#include "html/view/ModuleFolder.h"
#include "ScratchFolder.h"

namespace vx::html {
namespace {

using vxtest::MappedLibraries;

class HtmlEngineLoadTest : public GuiTest {
protected:
    static void SetUpTestSuite()
    {
        // Xvfb has no GL: WebKit must draw without compositing.
        setenv("WEBKIT_DISABLE_COMPOSITING_MODE", "1", 1);
        GuiTest::SetUpTestSuite();
    }
};

TEST_F(HtmlEngineLoadTest, TheFirstViewLoadsTheBrowserEngineAndShowsAPage)
{
    EXPECT_EQ(MappedLibraries().Naming(MappedLibraries::WebAndTransferParts()), std::vector<std::string>{});
    ModuleFolder::Set(std::getenv("VX_BIN_DIR"));
    ScratchFolder folder;
    folder.Write("page.html", "<html><body><p>Shown</p></body></html>");

    auto* frame = new wxFrame(nullptr, wxID_ANY, "html", wxPoint(40, 40), wxSize(600, 400));
    auto* view = new HtmlView(frame);
    frame->SetSizer(new wxBoxSizer(wxVERTICAL));
    frame->GetSizer()->Add(view, 1, wxEXPAND);
    EXPECT_NE(MappedLibraries().Naming({"webkit"}), std::vector<std::string>{});
    ASSERT_NE(view->GetWebView(), nullptr);

    std::wstring completed;
    view->SetDocumentCompleteHandler([&completed](const std::wstring& url) { completed = url; });
    frame->Show();
    const std::wstring url = wxFileName::FileNameToURL(wxFileName(folder.File("page.html"))).ToStdWstring();
    view->Navigate(url);
    EXPECT_TRUE(PumpUntil([&] { return completed == url; }));
    EXPECT_EQ(view->GetReadyState(), HtmlReadyState::Complete);
    frame->Destroy();
    Pump();
}

}  // namespace
}  // namespace vx::html
