// The program under the test display with documents on WebDAV servers, driven by the user's keys
// and clicks: every way of choosing a member in the Open dialog opens, locks and saves that member
// and no other, whatever its name holds that an address reads otherwise; a member and a folder
// named outside ASCII go the whole way (open, edit, save, unlock) and show as written; a document
// opened without its lock and changed on the server meanwhile is replaced only when the user says
// so, whatever the server names of its version (a strong or weak tag, a time of change, nothing);
// an upload answered at once ends though the body after the answer never does; a plain web
// server's document stays read-only, and Ctrl+S offers Save As instead of sending it; servers that
// refuse HEAD or LOCK still open and save the document; a bare name typed into the web Save As
// lands in the folder shown; Escape ends an open from a server that sends a byte now and then, and
// so does the main window's close box after asking, also during a folder listing; the program
// then exits.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "ApacheDavServer.h"
#include "FileBytes.h"
#include "NativePath.h"
#include "ProgramProcess.h"
#include "ProgramWindows.h"
#include "RegistryStore.h"
#include "ScratchHome.h"
#include "ScreenShot.h"
#include "ScriptedHttpPeer.h"
#include "VxTestPdf.h"

namespace fs = std::filesystem;

namespace {

const std::string kMainTitle = VX_MAIN_WINDOW_TITLE;
// The program's messages carry the product's name.
const std::string kMessageTitle = "Velox Zenit";
constexpr const wchar_t* kPreferencesKey = L"Software\\Velox\\Zenit\\9.0\\Settings\\Preferences\\kPreferences";
constexpr const wchar_t* kRecentFilesKey = L"Software\\Velox\\Zenit\\9.0\\Recent File List";

using Windows = ProgramWindows;
using Reply = ScriptedHttpPeer::Reply;

struct Point {
    int x, y;
};

// A pattern of window titles that matches the text as it stands.
std::string Literally(const std::string& text)
{
    static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
    return std::regex_replace(text, special, R"(\$&)");
}

// A document's window: its name without ".pdf", then the program's.
std::string WindowOf(const std::string& name)
{
    return Literally(name.substr(0, name.size() - 4)) + " - " + kMainTitle;
}

// What the user types into the dialog's address box in place of what stands there, then Enter.
void EnterInPlace(const std::string& dialog, const std::string& text)
{
    Windows::PressKeys(dialog, "ctrl+a");
    Windows::Type(dialog, text);
    Windows::PressKeys(dialog, "Return");
}

using Headers = std::vector<std::pair<std::string, std::string>>;

Reply Answer(const std::string& status, Headers headers = {},
             const std::string& body = {})
{
    Reply reply;
    reply.status = status;
    static const std::map<std::string, std::string> reasons = {
        {"200", "OK"}, {"204", "No Content"}, {"207", "Multi-Status"}, {"405", "Method Not Allowed"},
        {"412", "Precondition Failed"}, {"500", "Internal Server Error"}};
    reply.reason = reasons.at(status);
    reply.headers = std::move(headers);
    reply.body = body;
    return reply;
}

Headers WithVersion(Headers headers, const Headers& version)
{
    headers.insert(headers.end(), version.begin(), version.end());
    return headers;
}

// What a WebDAV folder with exclusive write locks answers when a document is opened, up to the
// lock question: OPTIONS, HEAD, PROPFIND of the lock kinds.
std::vector<Reply> LockingServerBefore(const std::string& pdf, const Headers& version)
{
    const std::string supported =
        "<?xml version=\"1.0\"?><D:multistatus xmlns:D=\"DAV:\"><D:response><D:href>/dav/doc.pdf</D:href><D:propstat>"
        "<D:prop><D:supportedlock><D:lockentry><D:lockscope><D:exclusive/></D:lockscope><D:locktype><D:write/>"
        "</D:locktype></D:lockentry></D:supportedlock></D:prop><D:status>HTTP/1.1 200 OK</D:status></D:propstat>"
        "</D:response></D:multistatus>";
    return {Answer("200", {{"DAV", "1,2"}, {"Allow", "OPTIONS, GET, HEAD, PUT, PROPFIND, LOCK, UNLOCK"}}),
            Answer("200", WithVersion({{"Content-Length", std::to_string(pdf.size())}}, version)),
            Answer("207", {{"Content-Type", "text/xml"}}, supported)};
}

Reply Granted(const std::string& token)
{
    return Answer("200", {{"Content-Type", "text/xml"}, {"Lock-Token", "<" + token + ">"}},
                  "<?xml version=\"1.0\"?><D:prop xmlns:D=\"DAV:\"><D:lockdiscovery><D:activelock><D:locktoken>"
                  "<D:href>" + token + "</D:href></D:locktoken></D:activelock></D:lockdiscovery></D:prop>");
}

std::vector<std::string> Methods(const std::vector<ScriptedHttpPeer::Request>& requests)
{
    std::vector<std::string> methods;
    for (const auto& request : requests) methods.push_back(request.method);
    return methods;
}

class ProgramWebDav : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs a display (xvfb-run)";
        // Every site allowed: no question stands between the start and the server.
        ASSERT_TRUE(vx::RegistryStore(vx::RegistryRoot::CurrentUser)
                        .SetValue(kPreferencesKey, L"kPrefInternetAccessBehaviour", vx::RegistryValue::FromString(L"int:1")));
    }

    ProgramProcess Start(const std::vector<std::string>& arguments, const std::string& errorFile = "stderr.txt")
    {
        return ProgramProcess(std::string(std::getenv("VX_BIN_DIR")) + "/VeloxPDF", arguments,
                              (m_home.Path() / errorFile).string());
    }

    // The bytes of a PDF whose one page says the text.
    std::string Pdf(const std::string& text) const
    {
        const std::string file = (m_home.Temp() / "made.pdf").string();
        EXPECT_TRUE(vxtest::WriteTextPdf(file, {text}));
        return vxtest::FileBytes(file);
    }

    // The message the program shows, answered with the keys; false when none showed.
    static bool AnswerMessage(const ProgramProcess& program, const std::string& keys)
    {
        const std::string message = Windows::WaitFor(program, 1, kMessageTitle);
        if (message.empty()) return false;
        Windows::PressKeys(message, keys);
        // That window gone: the next message, titled alike, may already stand.
        return Windows::WaitUntil([&] {
            const std::vector<std::string> shown = Windows::Titled(program, kMessageTitle);
            return std::find(shown.begin(), shown.end(), message) == shown.end();
        });
    }

    // The keys, pressed again until done (at most three times): a press that came while the main
    // window still waited for a server or a message is lost.
    static bool PressUntil(const std::string& window, const std::string& keys, const std::function<bool()>& done)
    {
        for (int attempt = 0; attempt < 3; ++attempt) {
            Windows::PressKeys(window, keys);
            if (Windows::WaitUntil(done, Windows::kPressBoundMs)) return true;
        }
        return false;
    }

    // The window of the title the keys bring up, or nothing.
    static std::string PressForWindow(const ProgramProcess& program, const std::string& window, const std::string& keys,
                                      const std::string& title)
    {
        std::string shown;
        PressUntil(window, keys, [&] {
            const std::vector<std::string> found = Windows::Titled(program, title);
            if (!found.empty()) shown = found.back();
            return !shown.empty();
        });
        return shown;
    }

    // A new title typed into Document Properties (Ctrl+D), kept with OK (its access key, pressed
    // once, right after the typing), then Ctrl+S.
    static bool EditAndSave(const ProgramProcess& program, const std::string& window, const std::string& title)
    {
        const std::string properties = PressForWindow(program, window, "ctrl+d", "Document Properties");
        if (properties.empty()) return false;
        Windows::PressKeys(properties, "Tab");
        Windows::Type(properties, title);
        Windows::PressKeys(properties, "alt+o");
        if (!Windows::WaitUntil([&] { return Windows::Titled(program, "Document Properties").empty(); })) return false;
        Windows::PressKeys(window, "ctrl+s");
        return true;
    }

    // Once the upload's window went, Ctrl+W (again when a busy window lost it); whether the main
    // window then shows no document and gave its lock back (the tab goes first, the unlock after).
    static bool CloseTheDocument(const ProgramProcess& program, const std::string& window)
    {
        if (!Windows::WaitUntil([&] { return Windows::Titled(program, "Upload file \\.\\.\\.").empty(); })) return false;
        return !PressForWindow(program, window, "ctrl+w", Literally(kMainTitle)).empty() &&
               Windows::WaitUntil([&] { return Windows::Titled(program, "Unlock file \\.\\.\\.").empty(); });
    }

    // The main window's close box while a transfer runs: whether it asks (pressed again when it came
    // before the transfer's job started to listen).
    static bool CloseBoxAsks(const ProgramProcess& program, const std::string& window)
    {
        for (int attempt = 0; attempt < 3; ++attempt) {
            Windows::Close(window);
            if (Windows::WaitUntil([&] { return !Windows::Titled(program, kMessageTitle).empty(); }, Windows::kPressBoundMs))
                return true;
        }
        return false;
    }

    // Ctrl+O, the folder's address typed; the Open dialog once it lists the folder.
    std::string OpenDialogOn(const ProgramProcess& program, const std::string& window, const std::string& folder,
                             size_t rows)
    {
        const std::string dialog = PressForWindow(program, window, "ctrl+o", "Open");
        if (dialog.empty()) return {};
        EnterInPlace(dialog, folder);
        if (!Windows::WaitUntil([&] { return ListRows(dialog).size() == rows; })) return {};
        return dialog;
    }

    // Where the dialog's text boxes and rows show on the screen: the name box is its first white
    // box, the list its tallest; a row is a line of text in the list.
    struct DialogPlaces {
        Point nameBox{};
        std::vector<Point> rows;
    };
    DialogPlaces Places(const std::string& dialog) const
    {
        const PixelRect frame = Windows::Geometry(dialog);
        const ScreenShot shot = ScreenShot::Take(m_home.Temp().string());
        const auto white = [&](int x, int y) {
            const Rgb c = shot.At(x, y);
            return c.r > 250 && c.g > 250 && c.b > 250;
        };
        // Right of any text the boxes hold, where a box shows only its white.
        const int probe = frame.x + frame.width * 7 / 8;
        DialogPlaces places;
        int listTop = 0, listBottom = 0;
        for (int y = frame.y; y < frame.y + frame.height;) {
            if (!white(probe, y)) {
                ++y;
                continue;
            }
            const int top = y;
            while (y < frame.y + frame.height && white(probe, y)) ++y;
            if (places.nameBox.y == 0 && y - top >= 12) places.nameBox = {probe, (top + y) / 2};
            if (y - top > listBottom - listTop) {
                listTop = top;
                listBottom = y;
            }
        }
        int left = probe;
        while (left > frame.x && white(left - 1, listTop + 2)) --left;
        // A run of ink a few pixels high is a mark above letters (an accent, the dots of "ü"), drawn
        // apart from them or not as the fonts are hinted: the row goes on below it.
        constexpr int kMarkHeight = 5;
        for (int y = listTop, start = -1, run = -1; y < listBottom; ++y) {
            bool text = false;
            for (int x = left + 2; x < probe && !text; ++x) text = shot.At(x, y).r < 120;
            if (text && start < 0) start = y;
            if (text && run < 0) run = y;
            if (!text && run >= 0) {
                if (y - run >= kMarkHeight) {
                    places.rows.push_back({left + 20, (start + y) / 2});
                    start = -1;
                }
                run = -1;
            }
        }
        return places;
    }
    std::vector<Point> ListRows(const std::string& dialog) const { return Places(dialog).rows; }

    static void ClickAt(const std::string& dialog, Point at, int clicks = 1)
    {
        const PixelRect frame = Windows::Geometry(dialog);
        std::system(("xdotool windowfocus --sync " + dialog + " mousemove --window " + dialog + " " +
                     std::to_string(at.x - frame.x) + " " + std::to_string(at.y - frame.y) + " click --repeat " +
                     std::to_string(clicks) + " --delay 120 1")
                        .c_str());
    }

    ScratchHome m_home;
};

// What an address reads otherwise: a fragment, a query, escapes of a step up. Beside each member
// stands the file a misread address would reach.
class ProgramWebDavMembers : public ProgramWebDav {
protected:
    enum class Way { ClickThenOpen, DoubleClick, EnterInTheList, TypedName };
    struct Member {
        std::string name, escaped;
    };

    void SetUp() override
    {
        ProgramWebDav::SetUp();
        ASSERT_TRUE(m_server.Start()) << m_server.Error();
        for (const Member& member : kMembers) ASSERT_TRUE(m_server.WriteFile("/dav/odd/" + member.name, Pdf(member.name)));
        for (const char* decoy : kDecoys) ASSERT_TRUE(m_server.WriteFile(decoy, Pdf(decoy)));
    }

    // In the Open dialog listing the folder: the member chosen the way a user chooses it.
    void Choose(const std::string& dialog, Way way, size_t row, const std::string& name) const
    {
        const DialogPlaces places = Places(dialog);
        ASSERT_LT(row, places.rows.size());
        switch (way) {
        case Way::ClickThenOpen:
            ClickAt(dialog, places.rows[row]);
            ClickAt(dialog, places.nameBox);
            Windows::PressKeys(dialog, "Return");
            break;
        case Way::DoubleClick: ClickAt(dialog, places.rows[row], 2); break;
        case Way::EnterInTheList:
            ClickAt(dialog, places.rows[row]);
            Windows::PressKeys(dialog, "Return");
            break;
        case Way::TypedName:
            ClickAt(dialog, places.nameBox);
            EnterInPlace(dialog, name);
            break;
        }
    }

    // The list shows the documents by name, whatever their escapes.
    inline static const Member kMembers[] = {
        {"%2e%2e%2fx.pdf", "%252e%252e%252fx.pdf"}, {"h#frag.pdf", "h%23frag.pdf"}, {"q?x.pdf", "q%3Fx.pdf"}};
    inline static const char* const kDecoys[] = {"/dav/odd/h", "/dav/odd/q", "/dav/x.pdf"};
    ApacheDavServer m_server;
};

TEST_F(ProgramWebDavMembers, EveryWayOfChoosingAMemberOpensLocksAndSavesThatMemberAlone)
{
    struct Case {
        Way way;
        size_t member;
    };
    const Case cases[] = {{Way::ClickThenOpen, 0}, {Way::ClickThenOpen, 1}, {Way::ClickThenOpen, 2},
                          {Way::DoubleClick, 2},   {Way::EnterInTheList, 1}, {Way::TypedName, 0}};
    std::vector<std::string> decoys;
    for (const char* decoy : kDecoys) decoys.push_back(m_server.ReadFile(decoy));
    ProgramProcess program = Start({});
    const std::string window = Windows::WaitFor(program, 1, kMainTitle);
    ASSERT_FALSE(window.empty()) << program.ErrorOutput();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Member& member = kMembers[cases[i].member];
        SCOPED_TRACE(member.name + ", way " + std::to_string(static_cast<int>(cases[i].way)));
        const std::string dialog = OpenDialogOn(program, window, m_server.Url("/dav/odd/"), std::size(kMembers));
        ASSERT_FALSE(dialog.empty()) << program.ErrorOutput();
        Choose(dialog, cases[i].way, cases[i].member, member.name);
        ASSERT_TRUE(AnswerMessage(program, "Return")) << "the lock question";
        const std::string document = Windows::WaitFor(program, 1, WindowOf(member.name));
        ASSERT_FALSE(document.empty()) << program.ErrorOutput();
        EXPECT_TRUE(m_server.IsLocked("/dav/odd/" + member.escaped));

        const std::string title = "Saved in case " + std::to_string(i);
        ASSERT_TRUE(EditAndSave(program, document, title));
        EXPECT_TRUE(Windows::WaitUntil([&] {
            return m_server.ReadFile("/dav/odd/" + member.name).find(title) != std::string::npos;
        })) << "the save reached the member chosen";
        ASSERT_TRUE(CloseTheDocument(program, document));
        EXPECT_TRUE(Windows::WaitUntil([&] { return !m_server.IsLocked("/dav/odd/" + member.escaped); }))
            << "unlocked where it was locked";
    }
    for (size_t i = 0; i < std::size(kDecoys); ++i) {
        EXPECT_EQ(m_server.ReadFile(kDecoys[i]), decoys[i]) << kDecoys[i];
        EXPECT_FALSE(m_server.IsLocked(kDecoys[i])) << kDecoys[i];
    }
    const int status = Windows::Exit(program, window);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << program.ErrorOutput();
}

// A folder and members named outside ASCII: opened by a typed address and from the folder's list
// by a click, edited, saved and unlocked, and named as written (not escaped) in titles and the
// recent list.
TEST_F(ProgramWebDav, MembersNamedOutsideAsciiGoTheWholeWayAndShowAsWritten)
{
    ApacheDavServer server;
    ASSERT_TRUE(server.Start()) << server.Error();
    const std::string folder = "/dav/Dossiers \u00E9/", umlaut = "\u00FCml\u00E4ut\u20AC.pdf", cafe = "caf\u00E9-x.pdf";
    const std::string escapedFolder = "/dav/Dossiers%20%C3%A9/";
    ASSERT_TRUE(server.WriteFile(folder + umlaut, Pdf("umlaut")));
    ASSERT_TRUE(server.WriteFile(folder + cafe, Pdf("cafe")));
    ProgramProcess program = Start({});
    const std::string window = Windows::WaitFor(program, 1, kMainTitle);
    ASSERT_FALSE(window.empty()) << program.ErrorOutput();

    // By a typed address, its names escaped as a browser shows them (keys of every character
    // are not sure to arrive through the test's key presses).
    const std::string umlautPath = escapedFolder + "%C3%BCml%C3%A4ut%E2%82%AC.pdf";
    Windows::PressKeys(window, "ctrl+o");
    const std::string dialog = Windows::WaitFor(program, 1, "Open");
    ASSERT_FALSE(dialog.empty());
    EnterInPlace(dialog, server.Url(umlautPath));
    ASSERT_TRUE(AnswerMessage(program, "Return")) << "the lock question";
    const std::string document = Windows::WaitFor(program, 1, WindowOf(umlaut));
    ASSERT_FALSE(document.empty()) << program.ErrorOutput();
    EXPECT_TRUE(server.IsLocked(umlautPath));
    EXPECT_EQ(vx::RegistryStore(vx::RegistryRoot::CurrentUser).GetString(kRecentFilesKey, L"File1"),
              vx::NativePath::FromBytes(server.Url(folder + umlaut)))
        << "the recent list names it as written";
    ASSERT_TRUE(EditAndSave(program, document, "Saved as written"));
    EXPECT_TRUE(Windows::WaitUntil([&] { return server.ReadFile(folder + umlaut).find("Saved as written") != std::string::npos; }));
    ASSERT_TRUE(CloseTheDocument(program, document));
    EXPECT_TRUE(Windows::WaitUntil([&] { return !server.IsLocked(umlautPath); }));

    // From the folder's list, by a click and Open.
    const std::string listing = OpenDialogOn(program, window, server.Url(folder), 2);
    ASSERT_FALSE(listing.empty()) << program.ErrorOutput();
    ClickAt(listing, Places(listing).rows[0]);
    ClickAt(listing, Places(listing).nameBox);
    Windows::PressKeys(listing, "Return");
    ASSERT_TRUE(AnswerMessage(program, "Return")) << "the lock question";
    const std::string second = Windows::WaitFor(program, 1, WindowOf(cafe));
    ASSERT_FALSE(second.empty()) << program.ErrorOutput();
    EXPECT_TRUE(server.IsLocked(escapedFolder + "caf%C3%A9-x.pdf"));
    const int status = Windows::Exit(program, window);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << program.ErrorOutput();
    EXPECT_FALSE(server.IsLocked(escapedFolder + "caf%C3%A9-x.pdf")) << "the lock went with the program";
}

// Save As into a web folder: its address typed, then only a name in the name dialog. The name
// belongs to the folder shown, and the document lands there under it.
TEST_F(ProgramWebDav, SaveAsIntoAWebFolderTakesABareNameAsOneInThatFolder)
{
    ApacheDavServer server;
    ASSERT_TRUE(server.Start()) << server.Error();
    const std::string local = (m_home.Temp() / "doc.pdf").string();
    ASSERT_TRUE(vxtest::WriteTextPdf(local, {"Kept on the server"}));
    ProgramProcess program = Start({local});
    const std::string window = Windows::WaitFor(program, 1, "doc - " + kMainTitle);
    ASSERT_FALSE(window.empty()) << program.ErrorOutput();

    const std::string dialog = PressForWindow(program, window, "ctrl+shift+s", "Save As");
    ASSERT_FALSE(dialog.empty()) << program.ErrorOutput();
    EnterInPlace(dialog, server.Url("/dav/"));
    std::string names;
    ASSERT_TRUE(Windows::WaitUntil([&] {
        for (const std::string& shown : Windows::Titled(program, "Save As"))
            if (shown != dialog) names = shown;
        return !names.empty();
    })) << "the name dialog, once the folder is listed" << program.ErrorOutput();
    Windows::PressKeys(names, "ctrl+a");
    Windows::Type(names, "two");
    Windows::PressKeys(names, "Return");
    ASSERT_TRUE(AnswerMessage(program, "Return")) << "the lock question" << program.ErrorOutput();
    const std::string saved = Windows::WaitFor(program, 1, WindowOf("two.pdf"));
    ASSERT_FALSE(saved.empty()) << program.ErrorOutput();
    EXPECT_EQ(server.ReadFile("/dav/two.pdf").rfind("%PDF-", 0), 0u) << "the document is on the server";
    const int status = Windows::Exit(program, saved);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << program.ErrorOutput();
}

// Opened without its lock, the document is changed on the server by someone else; a save names
// the version it was fetched as, and the server's answer that it changed brings a question: No
// keeps the other version and says so, Yes replaces it.
TEST_F(ProgramWebDav, ASaveWithoutTheLockReplacesAVersionChangedOnTheServerOnlyWhenTheUserSaysSo)
{
    ScriptedHttpPeer peer;
    ASSERT_TRUE(peer.Started());
    const std::string pdf = Pdf("Fetched");
    std::vector<Reply> open = LockingServerBefore(pdf, {{"ETag", "\"v1\""}});
    open.push_back(Answer("200", {{"ETag", "\"v1\""}}, pdf));
    ASSERT_TRUE(peer.Script(open));
    ProgramProcess program = Start({peer.Url("/dav/doc.pdf")});
    ASSERT_TRUE(AnswerMessage(program, "alt+n")) << "the lock question, answered No" << program.ErrorOutput();
    const std::string window = Windows::WaitFor(program, 1, "doc - " + kMainTitle);
    ASSERT_FALSE(window.empty()) << program.ErrorOutput();

    ASSERT_TRUE(peer.Script({Granted("opaquelocktoken:short"), Answer("412"), Answer("204")}));
    ASSERT_TRUE(EditAndSave(program, window, "Mine"));
    ASSERT_TRUE(AnswerMessage(program, "alt+n")) << "the question whether to replace, answered No" << program.ErrorOutput();
    ASSERT_TRUE(AnswerMessage(program, "Return")) << "why nothing was saved";
    auto requests = peer.Requests();
    ASSERT_EQ(Methods(requests), (std::vector<std::string>{"LOCK", "PUT", "UNLOCK"}));
    EXPECT_EQ(requests[1].Header("If-Match"), "\"v1\"") << "the upload named the version it replaces";

    ASSERT_TRUE(peer.Script({Granted("opaquelocktoken:again"), Answer("412"), Answer("204", {{"ETag", "\"v3\""}}),
                             Answer("204")}));
    Windows::PressKeys(window, "ctrl+s");
    ASSERT_TRUE(AnswerMessage(program, "Return")) << "the question whether to replace, answered Yes";
    ASSERT_TRUE(Windows::WaitUntil([&] { return peer.Requests().size() == 4; }));
    requests = peer.Requests();
    ASSERT_EQ(Methods(requests), (std::vector<std::string>{"LOCK", "PUT", "PUT", "UNLOCK"}));
    EXPECT_EQ(requests[2].Header("If-Match"), "");
    EXPECT_NE(requests[2].body.find("Mine"), std::string::npos);
    EXPECT_TRUE(Windows::Titled(program, kMessageTitle).empty()) << "the save went through";
    const int status = Windows::Exit(program, window);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << program.ErrorOutput();
}

// A server that names no strong version of the document: a weak tag only, a time of change only,
// or nothing, where only its bytes tell. Opened without the lock, the document is saved three
// times, each under a lock taken for the save: unchanged on the server, it is sent without a
// question; changed there (a new tag, a new time, other bytes), No keeps the server's version
// and the edit, which Yes then sends.
TEST_F(ProgramWebDav, WhateverVersionTheServerNamesAChangedDocumentIsReplacedOnlyWhenTheUserSaysSo)
{
    struct Kind {
        const char* name;
        Headers fetched, changed, sent;
        // What the first upload names of the version it replaces.
        std::string unmodifiedSince;
    };
    const std::string ten = "Tue, 01 Oct 2024 10:00:00 GMT";
    const Kind kinds[] = {
        {"a weak tag", {{"ETag", "W/\"v1\""}}, {{"ETag", "W/\"other\""}}, {{"ETag", "W/\"v2\""}}, ""},
        {"a time of change",
         {{"Last-Modified", ten}},
         {{"Last-Modified", "Tue, 01 Oct 2024 11:00:00 GMT"}},
         {{"Last-Modified", "Tue, 01 Oct 2024 12:00:00 GMT"}},
         ten},
        {"nothing", {}, {}, {}, ""},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const bool bytes = kind.fetched.empty();
        ScriptedHttpPeer peer;
        ASSERT_TRUE(peer.Started());
        const std::string pdf = Pdf("Fetched"), theirs = Pdf("Theirs");
        std::vector<Reply> open = LockingServerBefore(pdf, kind.fetched);
        open.push_back(Answer("200", kind.fetched, pdf));
        ASSERT_TRUE(peer.Script(open));
        ProgramProcess program = Start({peer.Url("/dav/doc.pdf")});
        ASSERT_TRUE(AnswerMessage(program, "alt+n")) << "the lock question, answered No" << program.ErrorOutput();
        const std::string window = Windows::WaitFor(program, 1, "doc - " + kMainTitle);
        ASSERT_FALSE(window.empty()) << program.ErrorOutput();

        // A save, after its lock: the server asked for its version (the headers, and its bytes
        // where nothing else tells), then, when the upload goes, its answer and the version it now
        // names; the unlock last. The replies, and the requests they answer.
        const auto replies = [&](const Headers& version, const std::string& body, bool sends) {
            std::vector<Reply> script = {Granted("opaquelocktoken:short"), Answer("200", version)};
            if (bytes) script.push_back(Answer("200", {}, body));
            if (sends) script.push_back(Answer("204"));
            if (sends && !bytes) script.push_back(Answer("200", kind.sent));
            script.push_back(Answer("204"));
            return script;
        };
        const auto methods = [&](bool sends) {
            std::vector<std::string> sequence = {"LOCK", "HEAD"};
            if (bytes) sequence.push_back("GET");
            if (sends) sequence.push_back("PUT");
            if (sends && !bytes) sequence.push_back("HEAD");
            sequence.push_back("UNLOCK");
            return sequence;
        };
        const size_t putAt = bytes ? 3 : 2;

        // Unchanged: sent without a question.
        ASSERT_TRUE(peer.Script(replies(kind.fetched, pdf, true)));
        ASSERT_TRUE(EditAndSave(program, window, "First"));
        ASSERT_TRUE(Windows::WaitUntil([&] { return peer.Requests().size() == methods(true).size(); }));
        auto requests = peer.Requests();
        ASSERT_EQ(Methods(requests), methods(true));
        const ScriptedHttpPeer::Request put = requests[putAt];
        EXPECT_NE(put.body.find("First"), std::string::npos);
        EXPECT_EQ(put.Header("If-Unmodified-Since"), kind.unmodifiedSince);
        EXPECT_EQ(put.Header("If-Match"), "") << "a weak tag never matches as a condition";
        EXPECT_TRUE(Windows::WaitUntil([&] { return Windows::Titled(program, "Upload file \\.\\.\\.").empty(); }));
        EXPECT_TRUE(Windows::Titled(program, kMessageTitle).empty()) << "no question for an unchanged document";

        // Changed on the server: No keeps its version and fails the save.
        ASSERT_TRUE(peer.Script(replies(kind.changed, theirs, false)));
        ASSERT_TRUE(EditAndSave(program, window, "Second"));
        ASSERT_TRUE(AnswerMessage(program, "alt+n")) << "the question whether to replace, answered No";
        ASSERT_TRUE(AnswerMessage(program, "Return")) << "why nothing was saved";
        requests = peer.Requests();
        EXPECT_EQ(Methods(requests), methods(false)) << "nothing was sent";

        // Changed still: Yes sends the edit that was kept, over that version.
        ASSERT_TRUE(peer.Script(replies(kind.changed, theirs, true)));
        Windows::PressKeys(window, "ctrl+s");
        ASSERT_TRUE(AnswerMessage(program, "Return")) << "the question whether to replace, answered Yes";
        ASSERT_TRUE(Windows::WaitUntil([&] { return peer.Requests().size() == methods(true).size(); }));
        requests = peer.Requests();
        ASSERT_EQ(Methods(requests), methods(true));
        const ScriptedHttpPeer::Request replacing = requests[putAt];
        EXPECT_NE(replacing.body.find("Second"), std::string::npos) << "the edit was kept";
        EXPECT_EQ(replacing.Header("If-Match") + replacing.Header("If-Unmodified-Since"), "");
        EXPECT_TRUE(Windows::WaitUntil([&] { return Windows::Titled(program, "Upload file \\.\\.\\.").empty(); }));
        EXPECT_TRUE(Windows::Titled(program, kMessageTitle).empty()) << "the save went through";
        const int status = Windows::Exit(program, window);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << program.ErrorOutput();
    }
}

// A WebDAV folder that does not lock answers the upload at once, then sends a body a byte now and
// then: the answer ends the upload, the save went through, and the program exits with nothing to
// ask.
TEST_F(ProgramWebDav, AnUploadAnsweredAtOnceEndsThoughTheBodyAfterTheAnswerNeverDoes)
{
    ScriptedHttpPeer peer;
    ASSERT_TRUE(peer.Started());
    const std::string pdf = Pdf("Fetched");
    // A strong tag: the upload itself names the version it replaces, and nothing is asked first.
    ASSERT_TRUE(peer.Script({Answer("200", {{"DAV", "1"}, {"Allow", "OPTIONS, GET, HEAD, PUT, PROPFIND"}}),
                             Answer("200", {{"Content-Length", std::to_string(pdf.size())}}),
                             Answer("200", {{"ETag", "\"v1\""}}, pdf)}));
    ProgramProcess program = Start({peer.Url("/plain/doc.pdf")});
    const std::string window = Windows::WaitFor(program, 1, "doc - " + kMainTitle);
    ASSERT_FALSE(window.empty()) << program.ErrorOutput();

    Reply endless = Answer("200", {{"ETag", "\"v2\""}}, std::string(100000, ' '));
    endless.fault = Reply::Fault::Trickle;
    ASSERT_TRUE(peer.Script({endless}));
    ASSERT_TRUE(EditAndSave(program, window, "Sent at once"));
    ASSERT_TRUE(Windows::WaitUntil([&] { return peer.Requests().size() == 1; }));
    EXPECT_TRUE(Windows::WaitUntil([&] { return Windows::Titled(program, "Upload file \\.\\.\\.").empty(); }))
        << "the upload still waits for the body";
    EXPECT_NE(peer.Requests()[0].body.find("Sent at once"), std::string::npos);
    EXPECT_TRUE(Windows::Titled(program, kMessageTitle).empty()) << "no failure is reported";
    const int status = Windows::Exit(program, window);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << program.ErrorOutput();
}

// A plain web server (OPTIONS refused) keeps its document read-only: Ctrl+S says so and offers
// Save As, and nothing is sent to the server.
TEST_F(ProgramWebDav, APlainWebServersDocumentIsReadOnlyAndCtrlSOffersSaveAsSendingNothing)
{
    ScriptedHttpPeer peer;
    ASSERT_TRUE(peer.Started());
    const std::string pdf = Pdf("Fetched");
    ASSERT_TRUE(peer.Script({Answer("405"), Answer("200", {{"Content-Length", std::to_string(pdf.size())}}),
                             Answer("200", {{"ETag", "\"v1\""}}, pdf)}));
    ProgramProcess program = Start({peer.Url("/plain/doc.pdf")});
    const std::string window = Windows::WaitFor(program, 1, "doc - " + kMainTitle);
    ASSERT_FALSE(window.empty()) << program.ErrorOutput();
    ASSERT_TRUE(peer.Script({}));

    ASSERT_TRUE(EditAndSave(program, window, "Kept here"));
    ASSERT_TRUE(AnswerMessage(program, "Return")) << "Ctrl+S says the document is read-only" << program.ErrorOutput();
    const std::string saveAs = Windows::WaitFor(program, 1, "Save As");
    ASSERT_FALSE(saveAs.empty()) << "and offers another place";
    Windows::PressKeys(saveAs, "Escape");
    ASSERT_TRUE(Windows::WaitUntil([&] { return Windows::Titled(program, "Save As").empty(); }));
    EXPECT_TRUE(peer.Requests().empty()) << "nothing was sent to the server";
    Windows::Close(window);
    ASSERT_TRUE(AnswerMessage(program, "alt+n")) << "the question whether to save the edit";
    const int status = program.WaitForExit();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << program.ErrorOutput();
}

// Servers that refuse a request the program leans on, yet serve and take the document: one
// refuses HEAD, one fails at it, one names LOCK but refuses it. The document opens, and its save
// sends the edit once the versions were compared (by the bytes where HEAD tells nothing), without
// a message.
TEST_F(ProgramWebDav, ServersRefusingHeadOrLockOpenTheDocumentAndSaveItAfterComparingVersions)
{
    const std::string pdf = Pdf("Fetched");
    const Reply davWithoutLocks = Answer("200", {{"DAV", "1"}, {"Allow", "OPTIONS, GET, HEAD, PUT"}});
    const auto headRefused = [&](const std::string& status) {
        // A HEAD for the size, another before the download, then the bytes; at the save, the
        // server's bytes against those fetched, then the upload.
        return std::vector<Reply>{davWithoutLocks, Answer(status), Answer(status), Answer("200", {}, pdf)};
    };
    const auto bytesThenPut = [&](const std::string& status) {
        return std::vector<Reply>{Answer(status), Answer("200", {}, pdf), Answer("204")};
    };
    const Headers weak = {{"ETag", "W/\"v1\""}};
    std::vector<Reply> lockRefused = LockingServerBefore(pdf, weak);
    lockRefused.push_back(Answer("405"));
    lockRefused.push_back(Answer("200", weak, pdf));
    struct Server {
        const char* name;
        std::vector<Reply> open;
        bool asksToLock;
        std::vector<Reply> save;
        std::vector<std::string> saveMethods;
    };
    const Server servers[] = {
        {"HEAD refused", headRefused("405"), false, bytesThenPut("405"), {"HEAD", "GET", "PUT"}},
        {"HEAD failing", headRefused("500"), false, bytesThenPut("500"), {"HEAD", "GET", "PUT"}},
        {"LOCK refused", lockRefused, true,
         {Answer("200", weak), Answer("204"), Answer("200", {{"ETag", "W/\"v2\""}})}, {"HEAD", "PUT", "HEAD"}},
    };
    for (const Server& server : servers) {
        SCOPED_TRACE(server.name);
        ScriptedHttpPeer peer;
        ASSERT_TRUE(peer.Started());
        ASSERT_TRUE(peer.Script(server.open));
        ProgramProcess program = Start({peer.Url("/dav/doc.pdf")});
        if (server.asksToLock) ASSERT_TRUE(AnswerMessage(program, "Return")) << "the lock question" << program.ErrorOutput();
        const std::string window = Windows::WaitFor(program, 1, "doc - " + kMainTitle);
        ASSERT_FALSE(window.empty()) << program.ErrorOutput();

        ASSERT_TRUE(peer.Script(server.save));
        ASSERT_TRUE(EditAndSave(program, window, std::string("Saved despite ") + server.name));
        ASSERT_TRUE(Windows::WaitUntil([&] { return peer.Requests().size() == server.saveMethods.size(); }))
            << program.ErrorOutput();
        const auto requests = peer.Requests();
        ASSERT_EQ(Methods(requests), server.saveMethods);
        const auto put = std::find_if(requests.begin(), requests.end(), [](const auto& r) { return r.method == "PUT"; });
        EXPECT_NE(put->body.find(std::string("Saved despite ") + server.name), std::string::npos);
        EXPECT_TRUE(Windows::WaitUntil([&] { return Windows::Titled(program, "Upload file \\.\\.\\.").empty(); }));
        EXPECT_TRUE(Windows::Titled(program, kMessageTitle).empty()) << "the save went through";
        const int status = Windows::Exit(program, window);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << program.ErrorOutput();
    }
}

// An open from a server that sends a byte now and then, ended by the user: Escape on the progress
// window, or the main window's close box, which asks whether to stop and quit (Yes). A message
// says why the open ended, nothing more is asked of the server, and the program exits.
TEST_F(ProgramWebDav, AnOpenFromATricklingServerEndsByEscapeOrByTheCloseBoxAndTheProgramThenExits)
{
    const std::string preparing = "Prepare for Open \\.\\.\\.";
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "the close box" : "Escape");
        ScriptedHttpPeer peer;
        ASSERT_TRUE(peer.Started());
        Reply trickle = Answer("200", {{"DAV", "1,2"}, {"Allow", "OPTIONS, GET, PUT, LOCK, UNLOCK"}}, std::string(100000, ' '));
        trickle.fault = Reply::Fault::Trickle;
        ASSERT_TRUE(peer.Script({trickle}));

        ProgramProcess program = Start({peer.Url("/dav/slow.pdf")}, closeBox ? "stderr-close.txt" : "stderr.txt");
        const std::string progress = Windows::WaitFor(program, 1, preparing);
        ASSERT_FALSE(progress.empty()) << program.ErrorOutput();
        const std::string window = Windows::WaitFor(program, 1, kMainTitle);
        ASSERT_FALSE(window.empty());
        if (closeBox) {
            ASSERT_TRUE(CloseBoxAsks(program, window) && AnswerMessage(program, "Return"))
                << "the close box asks whether to stop and quit";
        } else {
            Windows::PressKeys(progress, "Escape");
        }
        ASSERT_TRUE(AnswerMessage(program, "Return")) << "no message says why the open ended";
        EXPECT_TRUE(Windows::Titled(program, preparing).empty());
        const int status = closeBox ? program.WaitForExit() : Windows::Exit(program, window);
        ASSERT_TRUE(WIFEXITED(status)) << "status " << status << program.ErrorOutput();
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_EQ(peer.Requests().size(), 1u) << "nothing more was asked of the server";
    }
}

// A folder listed in the Open dialog from a server that sends a byte now and then, stopped from the
// main window's close box: Yes ends the listing, the Open dialog goes with it, and the program exits.
TEST_F(ProgramWebDav, StoppingAListingToQuitEndsTheOpenDialogAndTheProgram)
{
    ScriptedHttpPeer peer;
    ASSERT_TRUE(peer.Started());
    Reply trickle = Answer("207", {{"Content-Type", "text/xml"}}, std::string(100000, ' '));
    trickle.fault = Reply::Fault::Trickle;
    ASSERT_TRUE(peer.Script({trickle}));
    ProgramProcess program = Start({}, "stderr-listing.txt");
    const std::string window = Windows::WaitFor(program, 1, kMainTitle);
    ASSERT_FALSE(window.empty()) << program.ErrorOutput();
    const std::string dialog = PressForWindow(program, window, "ctrl+o", "Open");
    ASSERT_FALSE(dialog.empty()) << program.ErrorOutput();
    EnterInPlace(dialog, peer.Url("/dav/"));
    ASSERT_FALSE(Windows::WaitFor(program, 1, "List folder \\.\\.\\.").empty()) << program.ErrorOutput();
    ASSERT_TRUE(CloseBoxAsks(program, window) && AnswerMessage(program, "Return"))
        << "the close box asks whether to stop and quit";
    const int status = program.WaitForExit();
    ASSERT_TRUE(WIFEXITED(status)) << "status " << status << program.ErrorOutput();
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
