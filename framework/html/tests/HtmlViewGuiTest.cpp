#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/uiaction.h>
#include <wx/webview.h>

#include "GuiTest.h"
#include "HtmlView.h"

namespace vx::html {
namespace {

class HtmlViewTest : public GuiTest {
protected:
    static void SetUpTestSuite()
    {
        // Xvfb has no GL: WebKit must draw without compositing.
        setenv("WEBKIT_DISABLE_COMPOSITING_MODE", "1", 1);
        GuiTest::SetUpTestSuite();
    }

    void SetUp() override
    {
        folder = wxFileName::CreateTempFileName("vxhtml");
        wxRemoveFile(folder);
        wxMkdir(folder, 0700);
        frame = new wxFrame(nullptr, wxID_ANY, "html", wxPoint(40, 40), wxSize(600, 400));
        view = new HtmlView(frame);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(view, 1, wxEXPAND);
        frame->SetSizer(sizer);
        view->SetDocumentCompleteHandler([this](const std::wstring& url) { completed.push_back(url); });
        view->SetBrowserLauncher([this](const std::wstring& url) { launched.push_back(url); });
        frame->Show();
        Pump();
    }
    void TearDown() override
    {
        frame->Destroy();
        Pump();
        wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
    }

    std::wstring WritePage(const std::string& name, const std::string& html)
    {
        const wxString path = folder + "/" + name;
        std::ofstream(path.ToStdString()) << html;
        return wxFileName::FileNameToURL(wxFileName(path)).ToStdWstring();
    }
    bool LoadAndWait(const std::wstring& url)
    {
        completed.clear();
        view->Navigate(url);
        return PumpUntil([&] { return !completed.empty() && completed.back() == url; });
    }

    wxString folder;
    wxFrame* frame = nullptr;
    HtmlView* view = nullptr;
    std::vector<std::wstring> completed;
    std::vector<std::wstring> launched;
};

TEST_F(HtmlViewTest, LoadsALocalPageAndReportsDocumentComplete)
{
    EXPECT_EQ(view->GetReadyState(), HtmlReadyState::Uninitialized);
    const std::wstring url = WritePage("start.html", "<html><body><p id=t>Welcome</p></body></html>");
    ASSERT_TRUE(LoadAndWait(url));
    EXPECT_EQ(completed.back(), url);
    EXPECT_EQ(view->GetLocationUrl(), url);
    EXPECT_EQ(view->GetReadyState(), HtmlReadyState::Complete);
    EXPECT_FALSE(view->QueryEdit(HtmlEditCommand::Cut));
}

TEST_F(HtmlViewTest, SelectAllFromTheKeyboardIsSwallowed)
{
    ASSERT_TRUE(LoadAndWait(WritePage("text.html", "<html><body><p>Some text to select</p></body></html>")));
    auto selected = [this] {
        wxString text;
        view->GetWebView()->RunScript("window.getSelection().toString()", &text);
        return text;
    };
    ClickAt(view, {5, view->GetClientSize().y - 5});
    wxUIActionSimulator().Char('a', wxMOD_CONTROL);
    Pump();
    EXPECT_EQ(selected(), "");
    // The page can still be selected otherwise, so the key was what did nothing.
    view->GetWebView()->SelectAll();
    EXPECT_TRUE(PumpUntil([&] { return selected() == "Some text to select"; }));
}

TEST_F(HtmlViewTest, BeforeNavigateMayRefuseAndFailuresAreReported)
{
    const std::wstring start = WritePage("start.html", "<p>start</p>");
    const std::wstring refused = WritePage("refused.html", "<p>refused</p>");
    view->SetBeforeNavigateHandler([&](const std::wstring& url) { return url != refused; });
    ASSERT_TRUE(LoadAndWait(start));
    completed.clear();
    view->Navigate(refused);
    Pump();
    EXPECT_TRUE(completed.empty());
    EXPECT_EQ(view->GetLocationUrl(), start);

    std::wstring failed;
    view->SetNavigateErrorHandler([&](const std::wstring& url, int) { failed = url; });
    const std::wstring missing = start.substr(0, start.rfind(L'/')) + L"/missing.html";
    view->Navigate(missing);
    EXPECT_TRUE(PumpUntil([&] { return !failed.empty(); }));
    EXPECT_EQ(view->GetReadyState(), HtmlReadyState::Complete);
}

TEST_F(HtmlViewTest, NewWindowsOpenInTheBrowserOnlyForWebAddresses)
{
    std::vector<std::wstring> told;
    view->SetNewWindowHandler([&](const std::wstring& url) { told.push_back(url); });
    const std::wstring secret = WritePage("secret.html", "<p>local</p>");
    const std::string link = "style='display:block;height:50vh' target='_blank'";
    const std::wstring page = WritePage(
        "links.html", "<html><body style='margin:0'><a id=f " + link + " href='" + wxString(secret).ToStdString() +
                          "'>file</a><a id=w " + link + " href='https://example.invalid/help'>web</a></body></html>");
    ASSERT_TRUE(LoadAndWait(page));
    std::vector<std::wstring> requested;
    view->GetWebView()->Bind(wxEVT_WEBVIEW_NEWWINDOW, [&](wxWebViewEvent& event) {
        requested.push_back(event.GetURL().ToStdWstring());
        event.Skip();
    });
    const wxSize size = view->GetClientSize();
    ClickAt(view, {size.x / 2, size.y / 4});
    ClickAt(view, {size.x / 2, size.y * 3 / 4});
    ASSERT_TRUE(PumpUntil([&] { return !launched.empty(); }));
    // The page did ask for both; only the web address went out.
    EXPECT_EQ(requested, (std::vector<std::wstring>{secret, L"https://example.invalid/help"}));
    EXPECT_EQ(launched, std::vector<std::wstring>{L"https://example.invalid/help"});
    EXPECT_EQ(told, launched);
    EXPECT_EQ(view->GetLocationUrl(), page);
}

}  // namespace
}  // namespace vx::html
