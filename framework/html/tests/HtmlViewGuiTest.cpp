/*
 * Drives a real HtmlView in a shown frame, mostly with simulated mouse and keyboard input, to
 * check what a page may hear and do and what the view reports to its owner. The fixture gives each
 * test its own frame and temporary folder, and records finished loads in completed and browser
 * launches in launched, so no real browser opens. Tests write small pages into the folder, load
 * them, then pump the event loop until the expected effect shows, because the engine answers
 * asynchronously. What a page heard is read back by running script in it.
 */
#include <cstdlib>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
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
#include "html/view/HtmlView.h"
#include "html/view/ModuleFolder.h"

namespace vx::html {
namespace {

class HtmlViewTest : public GuiTest {
protected:
    static void SetUpTestSuite()
    {
        // Xvfb has no GL: WebKit must draw without compositing.
        setenv("WEBKIT_DISABLE_COMPOSITING_MODE", "1", 1);
        // The engine module's path is fixed when the first view is made, so the folder has to be
        // set before any test creates one.
        ModuleFolder::Set(std::getenv("VX_BIN_DIR"));
        GuiTest::SetUpTestSuite();
    }

    void SetUp() override
    {
        // CreateTempFileName reserves the name by creating a file, which has to go before a folder
        // can take the same name.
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
        // Destroy only queues a top-level window for deletion. The pump lets that happen while the
        // members its handlers write to still exist.
        frame->Destroy();
        Pump();
        wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
    }

    std::wstring WritePage(const std::string& name, const std::string& html)
    {
        const wxString path = folder + "/" + name;
        // The stream is a temporary that closes at the end of this statement, so the page is on
        // disk before its address is returned.
        std::ofstream(path.ToStdString()) << html;
        return wxFileName::FileNameToURL(wxFileName(path)).ToStdWstring();
    }
    bool LoadAndWait(const std::wstring& url)
    {
        // Without this, loading the same address a second time would be satisfied by the first
        // load's completion.
        completed.clear();
        view->Navigate(url);
        // Compares whole addresses, so url must be spelled as the engine reports it; WritePage's
        // file URLs are.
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
    // The engine is created without a start page, so no navigation has moved the state yet.
    EXPECT_EQ(view->GetReadyState(), HtmlReadyState::Uninitialized);
    const std::wstring url = WritePage("start.html", "<html><body><p id=t>Welcome</p></body></html>");
    ASSERT_TRUE(LoadAndWait(url));
    EXPECT_EQ(completed.back(), url);
    EXPECT_EQ(view->GetLocationUrl(), url);
    EXPECT_EQ(view->GetReadyState(), HtmlReadyState::Complete);
    // The page is not editable and nothing is selected, so there is nothing to cut.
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
    // The bottom left corner lies below the single paragraph, so the click gives the page the
    // keyboard without touching its text.
    ClickAt(view, {5, view->GetClientSize().y - 5});
    // The input filter lets only c, v and x through with Ctrl, so Ctrl+A is dropped.
    wxUIActionSimulator().Char('a', wxMOD_CONTROL);
    Pump();
    EXPECT_EQ(selected(), "");
    // The page can still be selected otherwise, so the key was what did nothing.
    view->GetWebView()->SelectAll();
    EXPECT_TRUE(PumpUntil([&] { return selected() == "Some text to select"; }));
}

TEST_F(HtmlViewTest, OnlyPlainKeysAndTheClipboardKeysReachThePage)
{
    ASSERT_TRUE(LoadAndWait(WritePage("keys.html", "<html><body><script>window.heard = [];"
                                                   "document.addEventListener('keydown', function (e) {"
                                                   "  window.heard.push((e.ctrlKey ? '^' : '') + e.key.toLowerCase());"
                                                   "});</script></body></html>")));
    // The keys go in as the page's own key events (key, Ctrl, Alt), through the engine's dispatch.
    const char* press =
        "[['b', 1, 0], ['p', 1, 0], ['q', 0, 1], ['F5', 0, 0], ['c', 1, 0], ['x', 1, 0], ['q', 0, 0]].forEach("
        "function (k) { document.body.dispatchEvent(new KeyboardEvent('keydown',"
        " {key: k[0], ctrlKey: !!k[1], altKey: !!k[2], bubbles: true})); });"
        "window.heard.join(' ')";
    wxString heard;
    // dispatchEvent runs the listeners before it returns, so the join at the end of the same
    // script already sees every key that got through.
    ASSERT_TRUE(view->GetWebView()->RunScript(press, &heard));
    // Ctrl+B and Ctrl+P are not clipboard keys, Alt+Q falls to the Alt rule and F5 to the function
    // key rule, which leaves Ctrl+C, Ctrl+X and the plain q.
    EXPECT_EQ(heard, "^c ^x q");
}

TEST_F(HtmlViewTest, BeforeNavigateMayRefuseAndFailuresAreReported)
{
    const std::wstring start = WritePage("start.html", "<p>start</p>");
    const std::wstring refused = WritePage("refused.html", "<p>refused</p>");
    std::wstring asked;
    view->SetBeforeNavigateHandler([&](const std::wstring& url) {
        asked = url;
        return url != refused;
    });
    ASSERT_TRUE(LoadAndWait(start));
    // Drops the start page's completion, so the check below for an empty list speaks only of the
    // refused navigation.
    completed.clear();
    view->Navigate(refused);
    ASSERT_TRUE(PumpUntil([&] { return asked == refused; }));
    // The engine shows the asked address until the refusal reaches it.
    EXPECT_TRUE(PumpUntil([&] { return view->GetLocationUrl() == start; })) << view->GetLocationUrl();
    EXPECT_TRUE(completed.empty());

    std::wstring failed;
    view->SetNavigateErrorHandler([&](const std::wstring& url, int) { failed = url; });
    // Swaps the last path segment for a name that was never written: ".../start.html" becomes
    // ".../missing.html" in the same folder.
    const std::wstring missing = start.substr(0, start.rfind(L'/')) + L"/missing.html";
    view->Navigate(missing);
    EXPECT_TRUE(PumpUntil([&] { return !failed.empty(); }));
    // A failure ends in Complete too; the view sets the state before it calls the error handler,
    // so it is settled once failed is filled.
    EXPECT_EQ(view->GetReadyState(), HtmlReadyState::Complete);
}

TEST_F(HtmlViewTest, NewWindowsOpenInTheBrowserOnlyForWebAddresses)
{
    std::vector<std::wstring> told;
    view->SetNewWindowHandler([&](const std::wstring& url) { told.push_back(url); });
    const std::wstring secret = WritePage("secret.html", "<p>local</p>");
    // Each link is a block half the window high, so the file link fills the top half and the web
    // link the bottom half.
    const std::string link = "style='display:block;height:50vh' target='_blank'";
    const std::wstring page = WritePage(
        "links.html", "<html><body style='margin:0'><a id=f " + link + " href='" + wxString(secret).ToStdString() +
                          "'>file</a><a id=w " + link + " href='https://example.invalid/help'>web</a></body></html>");
    ASSERT_TRUE(LoadAndWait(page));
    std::vector<std::wstring> requested;
    // Handlers bound later run first, so this one sees each request before the engine's own. Skip
    // passes the event on; without it the view would never be told.
    view->GetWebView()->Bind(wxEVT_WEBVIEW_NEWWINDOW, [&](wxWebViewEvent& event) {
        requested.push_back(event.GetURL().ToStdWstring());
        event.Skip();
    });
    const wxSize size = view->GetClientSize();
    // A quarter of the way down hits the file link, three quarters down the web link. The web link
    // comes last, so its launch marks the end of both requests.
    ClickAt(view, {size.x / 2, size.y / 4});
    ClickAt(view, {size.x / 2, size.y * 3 / 4});
    ASSERT_TRUE(PumpUntil([&] { return !launched.empty(); }));
    // The page did ask for both; only the web address went out.
    EXPECT_EQ(requested, (std::vector<std::wstring>{secret, L"https://example.invalid/help"}));
    EXPECT_EQ(launched, std::vector<std::wstring>{L"https://example.invalid/help"});
    // The view tells its handler and the launcher about the same addresses, after the same scheme
    // check.
    EXPECT_EQ(told, launched);
    EXPECT_EQ(view->GetLocationUrl(), page);
}

// A page whose link fills it and whose own script notes the mouse events it hears.
std::string CountingPage(const std::wstring& target, const std::string& extra)
{
    // The listeners sit on document, while the input filter captures on window and stops what it
    // swallows, so window.heard holds only what the filter let through.
    return "<html><body style='margin:0'><a style='display:block;height:100vh' href='" + wxString(target).ToStdString() +
           "'>next</a>" + extra +
           "<script>window.heard = [];"
           "['mousemove', 'mousedown', 'dblclick', 'contextmenu'].forEach(function (t) {"
           "  document.addEventListener(t, function (e) { window.heard.push(t); e.preventDefault(); });"
           "});</script></body></html>";
}

TEST_F(HtmlViewTest, OnlyPlainLeftClicksReachALoadedPage)
{
    // The link leads to "#", so following it stays in the same document and window.heard survives
    // the clicks.
    const std::wstring page = WritePage("count.html", CountingPage(L"#", ""));
    ASSERT_TRUE(LoadAndWait(page));
    auto heard = [&] {
        wxString names;
        view->GetWebView()->RunScript("window.heard.join(' ')", &names);
        return names;
    };
    // The page hears in the web process, later than the view: each step waits for the plain
    // click that follows it, which the page hears after whatever the step let through.
    const auto heardAfterClick = [&](const wxString& expected) {
        // Waits on length, not equality, so an unwanted event also ends the wait and shows up in
        // the caller's comparison.
        PumpUntil([&] { return heard().length() >= expected.length(); });
        return heard();
    };
    const wxPoint middle(view->GetClientSize().x / 2, view->GetClientSize().y / 2);
    wxUIActionSimulator input;
    MovePointer(input, view, middle);
    MovePointer(input, view, middle + wxPoint(20, 20));
    input.MouseClick(wxMOUSE_BTN_RIGHT);
    input.MouseClick();
    EXPECT_EQ(heardAfterClick("mousedown"), "mousedown") << "the moves and the right click reach no page";
    // Only the double click's first press is a plain click.
    MovePointer(input, view, middle + wxPoint(40, 40));
    // The first press has a click count of 1 and passes; the second has 2 and is swallowed, as is
    // the dblclick event. With the click before and the one after, that makes three mousedowns.
    input.MouseDblClick();
    // Far enough not to make a third click of the double click.
    MovePointer(input, view, middle + wxPoint(80, 80));
    input.MouseClick();
    EXPECT_EQ(heardAfterClick("mousedown mousedown mousedown"), "mousedown mousedown mousedown");
}

TEST_F(HtmlViewTest, LeftClicksAreSwallowedUntilThePageHasLoaded)
{
    // A picture from a server that never answers keeps the page loading.
    const int server = socket(AF_INET, SOCK_STREAM, 0);
    // The port stays zero, so the system picks a free one, and getsockname reads it back for the
    // picture's address.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(server, reinterpret_cast<sockaddr*>(&address), length), 0);
    // Connections complete in the backlog without accept, so the browser connects, sends its
    // request and waits.
    ASSERT_EQ(listen(server, 4), 0);
    getsockname(server, reinterpret_cast<sockaddr*>(&address), &length);
    const std::string picture = "<img src='http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/a.png'>";

    std::vector<std::wstring> navigations;
    view->SetBeforeNavigateHandler([&](const std::wstring& url) {
        navigations.push_back(url);
        return true;
    });
    const std::wstring page = WritePage("slow.html", CountingPage(WritePage("next.html", "<p>next</p>"), picture));
    view->Navigate(page);
    wxString state;
    // "interactive" means the document is parsed but the picture is still outstanding. The state
    // "complete", which the filter wants before it passes a left click, cannot come yet.
    ASSERT_TRUE(PumpUntil([&] { return view->GetWebView()->RunScript("document.readyState", &state) && state == "interactive"; }));
    ClickAt(view, {view->GetClientSize().x / 2, view->GetClientSize().y / 2});
    Pump();
    EXPECT_EQ(view->GetReadyState(), HtmlReadyState::Loading);
    // Only the page's own load asked for leave. A followed link would have added next.html as a
    // second entry.
    EXPECT_EQ(navigations, std::vector<std::wstring>{page}) << "the link was not followed";
    wxString heard;
    view->GetWebView()->RunScript("window.heard.join(' ')", &heard);
    EXPECT_EQ(heard, "");
    close(server);
}

}  // namespace
}  // namespace vx::html
