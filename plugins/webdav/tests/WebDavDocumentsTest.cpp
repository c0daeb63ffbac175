// Documents opened from URLs in the program's main window, over the real core, with the plug-in
// loaded as the host loads it and Apache as the server: the lock question (answered through the
// host's alert entry), saving to the server, closing, a location without DAV, and a server that
// goes away before a save, a folder under a password (and a sign-in cancelled), a certificate
// nobody trusts, and web folders and folders on this computer browsed in the plug-in's Open dialog.
// The user's routes (an edit on the Info page, Ctrl+S, Save As, closing with "Yes") reach the
// server, and each failure names its cause. A second HTTP client checks what the server holds and
// which locks it reports.
#include <curl/curl.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/stattext.h>
#include <wx/stockitem.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <fstream>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "ApacheDavServer.h"
#include "frame/CVxAVAppFrame.h"
#include "services/CVxAVAppNotificationHandlers.h"
#include "host/CVxAVCommandLine.h"
#include "document/CVxAVDoc.h"
#include "frame/CVxAVFrameBars.h"
#include "frame/CVxAVInfoBar.h"
#include "document/CVxAVPageView.h"
#include "host/CVxDocManager.h"
#include "host/CVxRecentFileList.h"
#include "properties/CVxDocPropUtils.h"
#include "CVxException.h"
#include "EvernoteStandIn.h"
#include "services/CVxURLHandler.h"
#include "FileBytes.h"
#include "GuiTest.h"
#include "host/HostApplication.h"
#include "host/HostSession.h"
#include "NativePath.h"
#include "PlugInLibrary.h"
#include "host/PlugInTableCells.h"
#include "frame/ProgramEntryInstall.h"
#include "ScratchFolder.h"
#include "ScriptedHttpPeer.h"
#include "ScratchHome.h"
#include "SigningPlugIn.h"
#include "StateFolder.h"
#include "TestPaths.h"
#include "TypeTitleOnInfoPage.h"
#include "Utf8.h"
#include "Converters/CASText2CT.h"
#include "Registry/QzPreferenceText.h"
#include "Utilities/QzOwnerIdentity.h"
#include "VxPlugin.h"
#include "VxTableCells.h"
#include "VxTestPdf.h"
#include "model/ModuleState.h"
#include "model/StandardIds.h"
#include "model/ResourceRegistry.h"
#include "model/StringTable.h"
#include "tables/ASExtraTable.h"
#include "tables/ASTable.h"
#include "tables/CoreTable.h"
#include "tables/PDModelTable.h"
#include "tables/ZevaDoriEntries.h"
#include "ui/Application.h"
#include "ui/Dialog.h"

namespace fs = std::filesystem;

namespace {

constexpr int kDavMessageType = 4;

struct Program {
    // The registry, the user's places and the logs of this run, searched for passwords.
    ScratchHome home;
    StateFolder state{"vx-dav-state"};
    HostSession session;
    CVxAVAppFrame* frame = nullptr;
    void* library = nullptr;
    PluginRecord plugin;
    ApacheDavServer server;
};
Program* gProgram = nullptr;
int gOwner;

std::vector<std::wstring> gAlerts;
std::vector<std::wstring> gQuestions;
ASInt32 gAnswer = 1;

void RecordAlert(ASText message) { gAlerts.push_back(WideTextOf(message)); }

// The host's Internet access check, counted.
int gAccessChecks = 0;
HFTEntry gAccessCheck = nullptr;
ASBool CountAccessCheck(const char* url)
{
    ++gAccessChecks;
    return reinterpret_cast<AVAppCheckURLAccess_Internal_Proc>(gAccessCheck)(url);
}

ASInt32 AnswerQuestion(AVAlertParams* params)
{
    gQuestions.push_back(WideTextOf(params->message));
    return gAnswer;
}

vx::fw::DocumentManager& Documents() { return vx::fw::Application::Get()->Documents(); }

size_t Collect(char* data, size_t size, size_t count, void* out)
{
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

// The second client: the status of a request (a LOCK asks for an exclusive write lock, a PUT
// writes a text of its own), and the body of the reply.
long Request(const std::string& method, const std::string& url, std::string* reply = nullptr)
{
    static const std::string kLockInfo =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><D:lockinfo xmlns:D=\"DAV:\"><D:lockscope><D:exclusive/>"
        "</D:lockscope><D:locktype><D:write/></D:locktype></D:lockinfo>";
    static const std::string kLockDiscovery =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><D:propfind xmlns:D=\"DAV:\"><D:prop><D:lockdiscovery/></D:prop>"
        "</D:propfind>";
    CURL* curl = curl_easy_init();
    std::string body;
    curl_slist* headers = method == "PROPFIND" ? curl_slist_append(nullptr, "Depth: 0") : nullptr;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    if (method != "GET")
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS,
                         method == "LOCK"       ? kLockInfo.c_str()
                         : method == "PROPFIND" ? kLockDiscovery.c_str()
                                                : "changed by someone else");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    long status = 0;
    if (curl_easy_perform(curl) == CURLE_OK) curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    curl_slist_free_all(headers);
    if (reply) *reply = body;
    return status;
}

// Whether the server reports a lock on the URL (PROPFIND of its lock discovery).
bool IsLocked(const std::string& url)
{
    std::string reply;
    EXPECT_EQ(Request("PROPFIND", url, &reply), 207);
    return reply.find("activelock") != std::string::npos;
}

// Runs the action once a shown top-level window answers the test, looking from the event loop
// (nested loops included) until the kit's bound passes.
class WhenShown : public wxTimer {
public:
    static void Run(std::function<bool(wxWindow&)> test, std::function<void(wxWindow&)> action)
    {
        (new WhenShown(std::move(test), std::move(action)))->Start(kPollMilliseconds);
    }

private:
    static constexpr int kPollMilliseconds = 10;
    static constexpr int kMaxPolls = 2000;

    WhenShown(std::function<bool(wxWindow&)> test, std::function<void(wxWindow&)> action)
        : m_test(std::move(test)), m_action(std::move(action))
    {
    }
    void Notify() override
    {
        for (wxWindow* window : wxTopLevelWindows)
            if (window->IsShown() && m_test(*window)) {
                Stop();
                m_action(*window);
                CallAfterDelete();
                return;
            }
        if (++m_polls == kMaxPolls) {
            Stop();
            CallAfterDelete();
        }
    }
    void CallAfterDelete()
    {
        wxTheApp->CallAfter([this] { delete this; });
    }

    std::function<bool(wxWindow&)> m_test;
    std::function<void(wxWindow&)> m_action;
    int m_polls = 0;
};

// The window's button of that label, among all its descendants; null when it has none.
wxButton* ButtonLabelled(wxWindow& window, const wxString& label)
{
    for (wxWindow* child : window.GetChildren()) {
        if (auto* button = dynamic_cast<wxButton*>(child); button && button->GetLabel() == label) return button;
        if (wxButton* deeper = ButtonLabelled(*child, label)) return deeper;
    }
    return nullptr;
}

// A click on the button, queued as a click would be.
void Click(wxButton& button)
{
    wxCommandEvent click(wxEVT_BUTTON, button.GetId());
    click.SetEventObject(&button);
    wxPostEvent(&button, click);
}

// What the server gives a second client for the URL.
std::string Fetch(const std::string& url)
{
    std::string body;
    Request("GET", url, &body);
    return body;
}

// A text of a deliverable's string table (its folder under resources), as its source file gives it.
std::wstring TableString(const std::string& deliverable, int id)
{
    std::ifstream file(vxtest::SourcePath("resources/" + deliverable + "/strings.txt"));
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    vx::fw::StringTable table;
    table.Load(text);
    const std::wstring* found = table.Find(id);
    return found ? *found : std::wstring();
}

std::wstring PlugInString(int id)
{
    return TableString("webdav", id);
}

bool LoadPlugIn(Program& program)
{
    program.library = OpenPlugInLibrary(vxtest::BuildPath(VPWEBDAV_PATH).c_str(), program.plugin);
    if (!program.library || program.plugin.procedures.init() != 1) return false;
    ASUns32 version = 0;
    gWebDavHFT.table = VX_ENTRY(gCoreHFT, Core_GetHFT)(VX_ENTRY(gCoreHFT, Core_AtomFromString)("WebDav"), &version);
    return gWebDavHFT.table != nullptr;
}

// The plug-in's sign-in dialog and the folder list of its Open dialog, by control id.
constexpr int kSignInRefused = 1031;
constexpr int kSignInUser = 1032;
constexpr int kSignInPassword = 1033;
constexpr int kFolderList = 1040;
constexpr int kUpButton = 1041;
constexpr int kListFailure = 1043;
constexpr int kLookIn = 1044;
constexpr int kFileType = 1045;

// The shown dialog with a control of that id; null while there is none.
wxDialog* ShownDialogWith(int id)
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* shown = dynamic_cast<wxDialog*>(window); shown && shown->IsShown() && shown->FindWindow(id))
            return shown;
    return nullptr;
}

// Queued as a click would be: the dialogs it opens run their own loops.
void Click(wxWindow& dialog, int buttonId)
{
    wxWindow* button = dialog.FindWindow(buttonId);
    wxCommandEvent click(wxEVT_BUTTON, buttonId);
    click.SetEventObject(button);
    wxPostEvent(button, click);
}

// Answers each sign-in dialog that shows, in turn, while it lives (dialogs run their own loops,
// so it looks on a timer): with the next name and password given, or Cancel when none is left.
// What each dialog showed is kept.
class SignInAnswers : public wxTimer {
public:
    struct Shown {
        std::string user;
        bool refused;
    };

    SignInAnswers(std::initializer_list<std::pair<std::string, std::string>> answers = {}) : m_answers(answers)
    {
        Start(10);
    }
    ~SignInAnswers() override { Stop(); }

    const std::vector<Shown>& Seen() const { return m_seen; }

    void Notify() override
    {
        wxDialog* dialog = ShownDialogWith(kSignInPassword);
        // One answer per dialog: the next may show before this one is seen to go.
        if (!dialog || dialog->GetName() == kAnswered) return;
        dialog->SetName(kAnswered);
        auto* user = static_cast<wxTextCtrl*>(dialog->FindWindow(kSignInUser));
        m_seen.push_back({user->GetValue().utf8_string(), dialog->FindWindow(kSignInRefused) != nullptr});
        if (m_seen.size() > m_answers.size()) return Click(*dialog, wxID_CANCEL);
        const auto& [name, password] = m_answers[m_seen.size() - 1];
        user->SetValue(wxString::FromUTF8(name));
        static_cast<wxTextCtrl*>(dialog->FindWindow(kSignInPassword))->SetValue(wxString::FromUTF8(password));
        Click(*dialog, wxID_OK);
    }

private:
    std::vector<std::pair<std::string, std::string>> m_answers;
    static constexpr const char kAnswered[] = "answered";
    std::vector<Shown> m_seen;
};

// Runs each step, in turn, on a timer until it says it is done, while it lives: unlike queued
// calls, a timer leaves the loop of a running job free to end.
class TimedSteps : public wxTimer {
public:
    explicit TimedSteps(std::vector<std::function<bool()>> steps) : m_steps(std::move(steps)) { Start(10); }
    ~TimedSteps() override { Stop(); }

    void Notify() override
    {
        if (m_next < m_steps.size() && m_steps[m_next]()) ++m_next;
    }

private:
    std::vector<std::function<bool()>> m_steps;
    size_t m_next = 0;
};

// Whether any file below the folder holds the text, as UTF-8 or as UTF-16.
bool AnyFileHolds(const fs::path& folder, const std::string& text)
{
    std::string wide;
    for (char c : text) wide += std::string{c, '\0'};
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
        if (!entry.is_regular_file(error)) continue;
        const std::string bytes = vxtest::FileBytes(entry.path().string());
        if (bytes.find(text) != std::string::npos || bytes.find(wide) != std::string::npos) return true;
    }
    return false;
}

class DavProgramEnvironment : public ::testing::Environment {
public:
    void TearDown() override
    {
        if (!gProgram) return;
        Documents().DiscardAllDocuments();
        gProgram->plugin.procedures.unload();
        gWebDavHFT.table = nullptr;
        CVxAVPageView::UnregisterModuleNotifications();
        UnregisterHostNotificationHandlers();
        gProgram->frame->Close(true);
        while (!wxTopLevelWindows.empty()) wxTheApp->Yield(true);
        gProgram->session.Stop();
        dlclose(gProgram->library);
        delete gProgram;
        gProgram = nullptr;
    }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new DavProgramEnvironment);

class WebDavDocumentsTest : public GuiTest {
protected:
    static void SetUpTestSuite()
    {
        GuiTest::SetUpTestSuite();
        if (gProgram) return;
        ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs a display (xvfb-run)";
        gProgram = new Program;
        // The user's files: what the program keeps for the user goes there.
        gProgram->home.Folder().SetVariable("HOME", gProgram->home.Path().string());
        fs::create_directories(gProgram->home.Documents());
        gProgram->server.ServeTls();
        ASSERT_TRUE(gProgram->server.Start()) << gProgram->server.Error();
        QzSetOwnerIdentity(&gOwner);
        InstallProgramEntries();
        ASSERT_TRUE(gProgram->session.Start(std::getenv("VX_BIN_DIR"))) << gProgram->session.Error();
        // Preferences of their own, as the program loads them: the dialogs read and keep folders there.
        TheHostApplication().preferences.Load("Software\\Velox\\Zenit\\DavDocumentsTest\\Preferences", nullptr);
        gZevaDoriHFT.table[AVAlertNoteW_Internal_Slot] = reinterpret_cast<HFTEntry>(&RecordAlert);
        gZevaDoriHFT.table[AVAlertWithParams_Internal_Slot] = reinterpret_cast<HFTEntry>(&AnswerQuestion);
        vx::fw::ModuleState::SetCurrent(vx::fw::ResourceRegistry::Find(L"VeloxPDF"));
        vx::fw::Application::Get()->SetDocumentManager(std::make_unique<CVxDocManager>());
        Documents().SetRecentFiles(std::make_unique<CVxRecentFileList>(4));
        Documents().AddTemplate(CVxAVDoc::NewDocumentTemplate());
        // File > Open and Ctrl+O reach the document manager as the program's application has them.
        vx::fw::Application::Get()->Commands().On(vx::fw::StandardIds::FileOpen, [](const vx::fw::CommandEvent&) {
            CVxDocManager::Current()->OnFileOpen();
        });
        TheHostApplication().CacheRibbonCategoryAtoms();
        gProgram->frame = new CVxAVAppFrame(L"Velox Zenit");
        gProgram->frame->CreateBars();
        gProgram->frame->Show();
        RegisterHostNotificationHandlers();
        CVxAVPageView::RegisterModuleNotifications();
        CVxURLHandler& policy = CVxURLHandler::Instance();
        policy.Initialize();
        // Trusted sites here: no answer to the site question stands between a test and the server.
        for (const std::string& site : {gProgram->server.Url("/"), gProgram->server.TlsUrl("/")})
            policy.AddTrustedSite(vx::Utf8::ToWide(site, vx::Utf8Policy::Replace));
        ASSERT_TRUE(LoadPlugIn(*gProgram)) << dlerror();
    }

    void SetUp() override
    {
        ASSERT_NE(gProgram, nullptr);
        gAlerts.clear();
        gQuestions.clear();
        gAnswer = 1;
    }
    void TearDown() override { Documents().DiscardAllDocuments(); }

    ApacheDavServer& Server() { return gProgram->server; }

    // A PDF of that many pages on the server; its URL.
    std::string Publish(const std::string& path, size_t pages = 1)
    {
        const fs::path local = fs::temp_directory_path() / ("vx-dav-" + std::to_string(getpid()) + ".pdf");
        EXPECT_TRUE(vxtest::WriteTextPdf(local.string(), std::vector<std::string>(pages, "On the server")));
        EXPECT_TRUE(Server().WriteFile(path, vxtest::FileBytes(local.string())));
        fs::remove(local);
        return Server().Url(path);
    }

    // The program's command line with one URL; the document it opened, or null.
    static CVxAVDoc* OpenFromCommandLine(const std::string& url)
    {
        const std::wstring wide = vx::Utf8::ToWide(url, vx::Utf8Policy::Replace);
        CVxAVCommandLine(*CVxDocManager::Current()).Process({L"VeloxPDF", wide});
        for (const auto& document : Documents().Documents())
            if (auto* doc = dynamic_cast<CVxAVDoc*>(document.get())) return doc;
        return nullptr;
    }

    // An edit: a new title in the document's information.
    static void Edit(CVxAVDoc& doc, const std::string& title)
    {
        VX_ENTRY(gPDModelHFT, PDModel_DocSetInfoText)(doc.GetPDDoc(), "Title", title.c_str(),
                                                     static_cast<ASInt32>(title.size()));
    }

    // A save in place; its error code, 0 when it went through.
    static ASErrorCode Save(CVxAVDoc& doc)
    {
        try {
            VX_ENTRY(gPDModelHFT, PDModel_DocSave)(doc.GetPDDoc(), 0, nullptr, nullptr, nullptr, nullptr);
        } catch (CVxException* e) {
            return e->GetErrorCode();
        }
        return 0;
    }

    static constexpr int kNameEdit = 1005;
    static constexpr int kSaveButton = 1003;

    // Runs each step, in turn, from the event loop until it says it is done; a step that is
    // never done is given up after a bounded number of tries.
    static void RunSteps(std::vector<std::function<bool()>> steps, size_t next = 0, int tries = 0)
    {
        constexpr int kMaxTries = 100000;
        if (next == steps.size() || tries == kMaxTries) return;
        wxTheApp->CallAfter([steps = std::move(steps), next, tries]() mutable {
            const bool done = steps[next]();
            RunSteps(std::move(steps), done ? next + 1 : next, done ? 0 : tries + 1);
        });
    }

    // In the newest dialog, when it has (or, with nameDialog false, lacks) the name dialog's
    // edit: puts the text into its edit and presses the button. False until such a dialog shows.
    static bool Answer(int editId, int buttonId, const std::string& text, bool nameDialog)
    {
        wxDialog* dialog = nullptr;
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* shown = dynamic_cast<wxDialog*>(window); shown && shown->IsShown()) dialog = shown;
        if (!dialog || (dialog->FindWindow(kNameEdit) != nullptr) != nameDialog) return false;
        auto* edit = editId == wxID_ANY ? FindChild<wxTextCtrl>(dialog) : dynamic_cast<wxTextCtrl*>(dialog->FindWindow(editId));
        auto* button = dynamic_cast<wxButton*>(dialog->FindWindow(buttonId));
        if (!edit || !button) return false;
        edit->SetValue(wxString::FromUTF8(text));
        // Queued as a click would be: the dialogs it opens run their own loops.
        wxCommandEvent click(wxEVT_BUTTON, buttonId);
        click.SetEventObject(button);
        wxPostEvent(button, click);
        return true;
    }

    static void AnswerNewestDialog(const std::string& text)
    {
        RunSteps({[text] { return Answer(wxID_ANY, wxID_OK, text, false); }});
    }

    template <class Control>
    static Control* FindChild(wxWindow* parent)
    {
        for (wxWindow* child : parent->GetChildren()) {
            if (auto* found = dynamic_cast<Control*>(child)) return found;
            if (Control* deeper = FindChild<Control>(child)) return deeper;
        }
        return nullptr;
    }

    // The text of the document's WebDAV message in the info bar; empty without one.
    static std::wstring DavMessage(CVxAVDoc& doc)
    {
        const InfoBarMessage* message =
            CVxAVFrameBars::Main()->GetInfoBar()->FindMessage(doc.GetInfoBarMessageID(kDavMessageType));
        return message ? message->text : std::wstring();
    }

    static bool IsModified(CVxAVDoc& doc)
    {
        return (VX_ENTRY(gPDModelHFT, PDModel_DocGetFlags)(doc.GetPDDoc()) & kPDDocNeedsSave) != 0;
    }

    static CVxAVAppFrame& Frame() { return *gProgram->frame; }

    static void TypeTitleOnInfoPage(const std::wstring& title) { ::TypeTitleOnInfoPage(Frame(), title); }

    // A key with Control pressed over the document's window, as the user presses it.
    static void PressWithControl(CVxAVDoc& doc, int key, int modifiers = 0)
    {
        PointAt(doc.GetPageView()->GetParent());
        doc.GetPageView()->SetFocus();
        Pump();
        wxUIActionSimulator().Char(key, wxMOD_CONTROL | modifiers);
        Pump();
    }

    // The title of the document the server holds at the path, as the core reads it.
    std::string ServerTitle(const std::string& path)
    {
        const fs::path local = fs::temp_directory_path() / ("vx-dav-read-" + std::to_string(getpid()) + ".pdf");
        std::ofstream(local, std::ios::binary) << Server().ReadFile(path);
        const std::string title = LocalTitle(local);
        fs::remove(local);
        return title;
    }

    // The title of the document in a file of this computer, as the core reads it.
    static std::string LocalTitle(const fs::path& local)
    {
        const ASFileSys fileSys = VX_ENTRY(gASHFT, AS_GetDefaultFileSys)();
        const ASPathName name = VX_ENTRY(gASHFT, AS_FileSysCreatePathName)(
            fileSys, VX_ENTRY(gCoreHFT, Core_AtomFromString)("Wstring"), vx::NativePath::FromPath(local).c_str(), nullptr);
        std::string title;
        try {
            const PDDoc pdDoc = VX_ENTRY(gPDModelHFT, PDModel_DocOpen)(name, fileSys, nullptr, 0);
            char buffer[256] = {};
            const ASInt32 length = VX_ENTRY(gPDModelHFT, PDModel_DocGetInfoText)(pdDoc, "Title", buffer, sizeof buffer);
            title.assign(buffer, static_cast<size_t>(std::max(0, length)));
            VX_ENTRY(gPDModelHFT, PDModel_DocClose)(pdDoc);
        } catch (CVxException*) {
            title = "(not a PDF the core reads)";
        }
        VX_ENTRY(gASHFT, AS_FileSysReleasePathName)(fileSys, name);
        return title;
    }

    // The file an alert says the changes are kept in ("... kept in the file /path.").
    static fs::path KeptFile(const std::wstring& message)
    {
        const size_t start = message.find(L'/');
        if (start == std::wstring::npos) return {};
        return vx::NativePath::ToPath(message.substr(start, message.rfind(L'.') - start));
    }

    static bool AlertSays(const std::wstring& text)
    {
        for (const std::wstring& alert : gAlerts)
            if (alert.find(text) != std::wstring::npos) return true;
        return false;
    }
};

TEST_F(WebDavDocumentsTest, ALockedDocumentSavesToTheServerAndClosingReleasesTheLock)
{
    const std::string url = Publish("/dav/locked.pdf");
    CVxAVDoc* doc = OpenFromCommandLine(url);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(gQuestions, std::vector<std::wstring>{PlugInString(1005)});
    EXPECT_TRUE(DavMessage(*doc).empty()) << "a document under the plug-in's lock has no message";
    EXPECT_EQ(doc->Title(), L"locked");
    EXPECT_EQ(Request("PUT", url), 423) << "another client may not write while the document is open";
    EXPECT_EQ(CVxDocPropUtils::GetFileSizeText(), CVxDocPropUtils::FileSizeText(Server().ReadFile("/dav/locked.pdf").size()))
        << "the document's size is known";

    Edit(*doc, "Saved through WebDAV");
    EXPECT_EQ(Save(*doc), 0);
    EXPECT_FALSE(IsModified(*doc));
    EXPECT_NE(Fetch(url).find("Saved through WebDAV"), std::string::npos);

    EXPECT_TRUE(Documents().CloseDocument(*doc));
    EXPECT_EQ(Request("LOCK", url), 200) << "the lock went with the document";
}

TEST_F(WebDavDocumentsTest, DecliningTheLockOpensUnlockedAndASaveGoesUpUnderAShortLock)
{
    gAnswer = 2;
    const std::string url = Publish("/dav/declined.pdf");
    CVxAVDoc* doc = OpenFromCommandLine(url);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(DavMessage(*doc), PlugInString(1004));
    Edit(*doc, "Saved without a lock");
    EXPECT_EQ(Save(*doc), 0);
    EXPECT_NE(Fetch(url).find("Saved without a lock"), std::string::npos);
    EXPECT_EQ(DavMessage(*doc), PlugInString(1004)) << "still not locked";
    EXPECT_TRUE(Documents().CloseDocument(*doc));
    EXPECT_EQ(Request("LOCK", url), 200) << "the short lock was released";
}

TEST_F(WebDavDocumentsTest, AFolderWithoutDavOpensReadOnlyWithoutAQuestion)
{
    CVxAVDoc* doc = OpenFromCommandLine(Publish("/plain/plain.pdf"));
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(gQuestions.empty());
    EXPECT_EQ(DavMessage(*doc), PlugInString(1001));
}

TEST_F(WebDavDocumentsTest, ASaveWhileTheServerIsDownFailsKeepsTheEditAndALaterSaveSendsIt)
{
    const std::string url = Publish("/dav/outage.pdf");
    const std::string before = Server().ReadFile("/dav/outage.pdf");
    CVxAVDoc* doc = OpenFromCommandLine(url);
    ASSERT_NE(doc, nullptr);
    Edit(*doc, "Written during an outage");

    Server().Stop();
    // Twice: the first save adds a section, the second writes the whole document.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_NE(Save(*doc), 0) << "a save that did not reach the server is a failed save";
        EXPECT_TRUE(IsModified(*doc));
        EXPECT_EQ(Server().ReadFile("/dav/outage.pdf"), before);
    }
    EXPECT_EQ(VX_ENTRY(gPDModelHFT, PDModel_DocGetNumPages)(doc->GetPDDoc()), 1) << "the document still reads";

    ASSERT_TRUE(Server().Resume()) << Server().Error();
    EXPECT_EQ(Save(*doc), 0);
    EXPECT_FALSE(IsModified(*doc));
    EXPECT_NE(Fetch(url).find("Written during an outage"), std::string::npos);
    EXPECT_TRUE(Documents().CloseDocument(*doc));
    EXPECT_EQ(Request("LOCK", url), 200);
}

// The changes go where the user keeps files, under the document's name; the lock that could not
// be given back while the server was away is named too.
TEST_F(WebDavDocumentsTest, ClosingAfterAFailedUploadKeepsTheChangesWithTheUsersFilesAndSaysWhere)
{
    const std::string url = Publish("/dav/kept.pdf");
    CVxAVDoc* doc = OpenFromCommandLine(url);
    ASSERT_NE(doc, nullptr);
    Edit(*doc, "Never sent");
    Server().Stop();
    EXPECT_NE(Save(*doc), 0);
    gAlerts.clear();
    Documents().DiscardAllDocuments();
    ASSERT_TRUE(Server().Resume()) << Server().Error();
    ASSERT_EQ(gAlerts.size(), 2u);
    EXPECT_NE(gAlerts[0].find(PlugInString(1036)), std::wstring::npos) << gAlerts[0];
    EXPECT_TRUE(IsLocked(url)) << "the server still holds the lock the message names";
    const fs::path kept = KeptFile(gAlerts[1]);
    EXPECT_EQ(kept, gProgram->home.Documents() / "kept.pdf") << gAlerts[1];
    EXPECT_EQ(LocalTitle(kept), "Never sent") << "the file the message names holds the edit";
    fs::remove(kept);
}

TEST_F(WebDavDocumentsTest, FileOpenAcceptsATypedWebAddress)
{
    const std::string url = Publish("/dav/typed.pdf");
    AnswerNewestDialog(url);
    CVxDocManager::Current()->OnFileOpen();
    ASSERT_EQ(Documents().Documents().size(), 1u);
    EXPECT_EQ(Documents().Documents()[0]->Title(), L"typed");
    EXPECT_EQ(gQuestions, std::vector<std::wstring>{PlugInString(1005)});
    EXPECT_EQ(Request("PUT", url), 423);
}

// Names typed without ".pdf" get it, as on this computer, before the question whether to replace;
// so does a document's whole address typed into the Save dialog.
TEST_F(WebDavDocumentsTest, ASaveIntoAWebFolderAsksForTheNameAndBeforeReplacing)
{
    const std::string existing = Publish("/dav/existing.pdf");
    const std::string fresh = Server().Url("/dav/new.pdf"), folder = Server().Url("/dav/");
    gAnswer = 2;
    // The existing document's address in the Save dialog (not replaced on No, the dialog stays),
    // the folder (listed by a job), then in the name dialog that document again, then a new name.
    TimedSteps steps({[existing] { return Answer(wxID_ANY, wxID_OK, existing, false); },
              [folder] { return gQuestions.size() == 1 && Answer(wxID_ANY, wxID_OK, folder, false); },
              [folder] { return Answer(kNameEdit, kSaveButton, folder + "existing", true); },
              [folder] { return gQuestions.size() == 2 && Answer(kNameEdit, kSaveButton, folder + "new", true); }});
    std::wstring chosen;
    ASSERT_TRUE(CVxDocManager::Current()->DoPromptFileName(chosen, false));
    CVxDocManager::Current()->EndOpenSave(true);
    const std::wstring asked = vx::Utf8::ToWide(existing, vx::Utf8Policy::Replace) + L" " + PlugInString(1015);
    EXPECT_EQ(gQuestions, (std::vector<std::wstring>{asked, asked}));
    EXPECT_EQ(chosen, vx::Utf8::ToWide(fresh, vx::Utf8Policy::Replace));
}

TEST_F(WebDavDocumentsTest, AFirstSaveToAWebAddressCreatesTheDocumentOnTheServer)
{
    const fs::path local = fs::temp_directory_path() / ("vx-dav-local-" + std::to_string(getpid()) + ".pdf");
    ASSERT_TRUE(vxtest::WriteTextPdf(local.string(), {"Made here"}));
    auto* doc = dynamic_cast<CVxAVDoc*>(Documents().OpenDocument(vx::NativePath::FromPath(local)));
    ASSERT_NE(doc, nullptr);
    const std::wstring url = vx::Utf8::ToWide(Server().Url("/dav/first.pdf"), vx::Utf8Policy::Replace);
    ASFileSys dav = VX_ENTRY(gASHFT, AS_FileSysFromName)(VX_ENTRY(gCoreHFT, Core_AtomFromString)("ASFileSysDav"));
    ASPathName path =
        VX_ENTRY(gASHFT, AS_FileSysCreatePathName)(dav, VX_ENTRY(gCoreHFT, Core_AtomFromString)("Wstring"), url.c_str(), nullptr);
    EXPECT_NO_THROW(VX_ENTRY(gPDModelHFT, PDModel_DocSave)(doc->GetPDDoc(), kPDSaveFull, path, dav, nullptr, nullptr));
    VX_ENTRY(gASHFT, AS_FileSysReleasePathName)(dav, path);
    EXPECT_EQ(Fetch(Server().Url("/dav/first.pdf")).rfind("%PDF", 0), 0u);
    EXPECT_FALSE(gQuestions.empty()) << "the first save asks for the lock";
    Documents().DiscardAllDocuments();
    fs::remove(local);
    EXPECT_EQ(Request("LOCK", Server().Url("/dav/first.pdf")), 200) << "no lock is left behind";
}

TEST_F(WebDavDocumentsTest, AMissingDocumentFailsToOpenWithoutAQuestion)
{
    const std::string url = Server().Url("/dav/missing.pdf");
    EXPECT_EQ(OpenFromCommandLine(url), nullptr);
    EXPECT_TRUE(gQuestions.empty());
    EXPECT_FALSE(gAlerts.empty()) << "the failure is reported";
}

// A recent list that cannot take another entry (memory ran out): the open fails after the core
// opened the document.
class FullRecentList : public CVxRecentFileList {
public:
    FullRecentList() : CVxRecentFileList(4) {}
    void Add(const std::wstring&) override { throw std::bad_alloc(); }
};

// An open that fails on its way to the window says why and leaves nothing behind: no document
// the program still knows, no lock on the server; the next open and a later save work.
TEST_F(WebDavDocumentsTest, AnOpenThatFailsAfterTheDownloadSaysWhyLeavesNothingAndReleasesItsLock)
{
    const std::string url = Publish("/dav/caf\u00E9-x.pdf");
    Documents().SetRecentFiles(std::make_unique<FullRecentList>());
    CVxAVDoc* failed = OpenFromCommandLine(url);
    Documents().SetRecentFiles(std::make_unique<CVxRecentFileList>(4));
    EXPECT_EQ(failed, nullptr);
    EXPECT_EQ(gQuestions.size(), 1u) << "the lock was asked for and taken";
    ASSERT_EQ(gAlerts.size(), 1u) << "the failure says why";
    EXPECT_NE(gAlerts[0].find(L"caf\u00E9-x.pdf"), std::wstring::npos) << gAlerts[0];
    EXPECT_EQ(TheHostApplication().documents.GetSize(), 0) << "no document is left to the program";
    EXPECT_FALSE(IsLocked(Server().Url("/dav/caf%C3%A9-x.pdf"))) << "the lock it took went with it";

    CVxAVDoc* doc = OpenFromCommandLine(url);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->Title(), L"caf\u00E9-x");
    Edit(*doc, "Saved after a failed open");
    EXPECT_EQ(Save(*doc), 0);
    EXPECT_EQ(ServerTitle("/dav/caf\u00E9-x.pdf"), "Saved after a failed open");
}

// The routes a user takes: the Info page for the edit, then Ctrl+S, Ctrl+Shift+S or Ctrl+W with
// "Yes" to the save question, each reaching the server, with its lock state seen by PROPFIND.
TEST_F(WebDavDocumentsTest, ControlSSendsTheEditUnderTheHeldLock)
{
    const std::string url = Publish("/dav/keys.pdf");
    CVxAVDoc* doc = OpenFromCommandLine(url);
    ASSERT_NE(doc, nullptr);
    TypeTitleOnInfoPage(L"Saved with Ctrl+S");
    ASSERT_TRUE(IsModified(*doc));

    PressWithControl(*doc, 's');
    ASSERT_TRUE(PumpUntil([doc] { return !IsModified(*doc); })) << (gAlerts.empty() ? L"" : gAlerts[0]);
    EXPECT_TRUE(gAlerts.empty());
    EXPECT_EQ(ServerTitle("/dav/keys.pdf"), "Saved with Ctrl+S");
    EXPECT_TRUE(IsLocked(url)) << "the document stays locked while it is open";
    EXPECT_EQ(Documents().Documents().size(), 1u);
}

TEST_F(WebDavDocumentsTest, SaveAsOntoAWebFolderCreatesTheDocumentThatTheWindowThenShows)
{
    const std::string first = Publish("/dav/first-name.pdf"), second = Server().Url("/dav/second-name.pdf");
    CVxAVDoc* doc = OpenFromCommandLine(first);
    ASSERT_NE(doc, nullptr);
    TypeTitleOnInfoPage(L"Saved as a new document");
    gQuestions.clear();
    // Counted in the host's table itself, which the plug-in calls too.
    gAccessCheck = std::exchange(gZevaDoriHFT.table[AVAppCheckURLAccess_Internal_Slot],
                                 reinterpret_cast<HFTEntry>(&CountAccessCheck));
    gAccessChecks = 0;

    // The plug-in's Save As dialog, once it shows: the address typed, then OK.
    WhenShown::Run([](wxWindow& window) { return dynamic_cast<wxDialog*>(&window) && !window.FindWindow(kNameEdit); },
                   [second](wxWindow&) { Answer(wxID_ANY, wxID_OK, second, false); });
    PressWithControl(*doc, 's', wxMOD_SHIFT);
    ASSERT_TRUE(PumpUntil([doc] { return doc->Title() == L"second-name"; })) << (gAlerts.empty() ? L"" : gAlerts[0]);
    EXPECT_TRUE(gAlerts.empty());
    EXPECT_EQ(gQuestions, std::vector<std::wstring>{PlugInString(1005)}) << "one Save As, one lock question";
    gZevaDoriHFT.table[AVAppCheckURLAccess_Internal_Slot] = gAccessCheck;
    EXPECT_EQ(gAccessChecks, 1) << "and one look at the Internet access settings";
    EXPECT_FALSE(IsModified(*doc));
    EXPECT_EQ(doc->PathName(), vx::Utf8::ToWide(second, vx::Utf8Policy::Replace));
    EXPECT_EQ(ServerTitle("/dav/second-name.pdf"), "Saved as a new document");
    EXPECT_EQ(ServerTitle("/dav/first-name.pdf"), "") << "the first document is left as it was";
    EXPECT_TRUE(IsLocked(second)) << "the document now holds the new one's lock";
    EXPECT_FALSE(IsLocked(first)) << "and gave the old one's back";
    EXPECT_TRUE(DavMessage(*doc).empty());

    TypeTitleOnInfoPage(L"Saved again");
    PressWithControl(*doc, 's');
    ASSERT_TRUE(PumpUntil([doc] { return !IsModified(*doc); }));
    EXPECT_EQ(ServerTitle("/dav/second-name.pdf"), "Saved again") << "a later save goes to the new document";
}

TEST_F(WebDavDocumentsTest, ASignedDocumentSavedAsIntoAWebFolderArrivesAsItsBytesWithTheUpdateAppended)
{
    const std::string first = Publish("/dav/signed.pdf"), second = Server().Url("/dav/signed-copy.pdf");
    const std::string original = Server().ReadFile("/dav/signed.pdf");
    CVxAVDoc* doc = OpenFromCommandLine(first);
    ASSERT_NE(doc, nullptr);
    const SigningPlugIn digSig;
    TypeTitleOnInfoPage(L"Signed and sent");

    WhenShown::Run([](wxWindow& window) { return dynamic_cast<wxDialog*>(&window) && !window.FindWindow(kNameEdit); },
                   [second](wxWindow&) { Answer(wxID_ANY, wxID_OK, second, false); });
    PressWithControl(*doc, 's', wxMOD_SHIFT);
    const std::wstring url = vx::Utf8::ToWide(second, vx::Utf8Policy::Replace);
    ASSERT_TRUE(PumpUntil([&] { return doc->PathName() == url || !gAlerts.empty(); }));
    EXPECT_TRUE(gAlerts.empty()) << gAlerts[0];
    const std::string sent = Server().ReadFile("/dav/signed-copy.pdf");
    EXPECT_GT(sent.size(), original.size());
    EXPECT_EQ(sent.substr(0, original.size()), original) << "a signed document is only ever appended to";
    EXPECT_EQ(ServerTitle("/dav/signed-copy.pdf"), "Signed and sent");
    EXPECT_EQ(Server().ReadFile("/dav/signed.pdf"), original);
    EXPECT_FALSE(IsLocked(second)) << "the copy's lock went with its write";
}

TEST_F(WebDavDocumentsTest, ClosingWithYesSavesToTheServerAndReleasesTheLock)
{
    const std::string url = Publish("/dav/closing.pdf");
    CVxAVDoc* doc = OpenFromCommandLine(url);
    ASSERT_NE(doc, nullptr);
    TypeTitleOnInfoPage(L"Saved on close");

    WhenShown::Run([](wxWindow& window) { return ButtonLabelled(window, L"&Yes") != nullptr; },
                   [](wxWindow& question) { Click(*ButtonLabelled(question, L"&Yes")); });
    PressWithControl(*doc, 'w');
    ASSERT_TRUE(PumpUntil([] { return Documents().Documents().empty(); })) << (gAlerts.empty() ? L"" : gAlerts[0]);
    EXPECT_TRUE(gAlerts.empty());
    EXPECT_EQ(ServerTitle("/dav/closing.pdf"), "Saved on close");
    EXPECT_FALSE(IsLocked(url));
}

// Apache goes away while the upload runs: it is frozen first, so the request waits in its queue,
// then stopped once the upload's progress dialog shows.
TEST_F(WebDavDocumentsTest, AServerStoppedDuringTheUploadKeepsTheEditNamesTheCauseAndARetrySucceeds)
{
    const std::string url = Publish("/dav/cut.pdf");
    const std::string before = Server().ReadFile("/dav/cut.pdf");
    CVxAVDoc* doc = OpenFromCommandLine(url);
    ASSERT_NE(doc, nullptr);
    TypeTitleOnInfoPage(L"Sent after the outage");

    Server().Pause();
    WhenShown::Run([](wxWindow& window) { return window.GetLabel() == L"Upload file ..."; },
                   [](wxWindow&) { gProgram->server.Stop(); });
    PressWithControl(*doc, 's');
    ASSERT_TRUE(PumpUntil([] { return !gAlerts.empty(); }));
    ASSERT_EQ(gAlerts.size(), 1u);
    EXPECT_NE(gAlerts[0].find(L"cannot be saved"), std::wstring::npos) << gAlerts[0];
    EXPECT_TRUE(AlertSays(PlugInString(1022)) || AlertSays(PlugInString(1021))) << gAlerts[0];
    EXPECT_EQ(gAlerts[0].find(L"contact support"), std::wstring::npos) << gAlerts[0];
    EXPECT_TRUE(IsModified(*doc)) << "the edit stays in the document";
    EXPECT_EQ(Server().ReadFile("/dav/cut.pdf"), before);

    ASSERT_TRUE(Server().Resume()) << Server().Error();
    gAlerts.clear();
    PressWithControl(*doc, 's');
    ASSERT_TRUE(PumpUntil([doc] { return !IsModified(*doc); })) << (gAlerts.empty() ? L"" : gAlerts[0]);
    EXPECT_EQ(ServerTitle("/dav/cut.pdf"), "Sent after the outage");
    EXPECT_TRUE(IsLocked(url)) << "the lock survived the outage";
}

TEST_F(WebDavDocumentsTest, ADocumentLockedByAnotherUserIsNotSavedAndTheMessageSaysSo)
{
    gAnswer = 2;
    const std::string url = Publish("/dav/taken.pdf");
    CVxAVDoc* doc = OpenFromCommandLine(url);
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(Request("LOCK", url), 200) << "another user locks it";
    TypeTitleOnInfoPage(L"Never reaches the server");

    PressWithControl(*doc, 's');
    ASSERT_TRUE(PumpUntil([] { return !gAlerts.empty(); }));
    EXPECT_TRUE(AlertSays(PlugInString(1014))) << gAlerts[0];
    EXPECT_TRUE(IsModified(*doc));
    EXPECT_EQ(ServerTitle("/dav/taken.pdf"), "");
}

// Failures of an open by address, each named by its cause.
TEST_F(WebDavDocumentsTest, AnOpenThatCannotReachTheServerIsRefusedOrIsBlockedSaysWhy)
{
    const std::string url = Publish("/dav/away.pdf");
    Server().Stop();
    EXPECT_EQ(OpenFromCommandLine(url), nullptr);
    ASSERT_TRUE(Server().Resume()) << Server().Error();
    ASSERT_EQ(gAlerts.size(), 1u);
    EXPECT_NE(gAlerts[0].find(L"cannot be opened"), std::wstring::npos) << gAlerts[0];
    EXPECT_TRUE(AlertSays(PlugInString(1021))) << gAlerts[0];

    gAlerts.clear();
    EXPECT_EQ(OpenFromCommandLine(Publish("/closed/refused.pdf")), nullptr);
    EXPECT_TRUE(AlertSays(PlugInString(1019))) << (gAlerts.empty() ? L"" : gAlerts[0]);

    gAlerts.clear();
    CVxURLHandler& policy = CVxURLHandler::Instance();
    policy.SetBehaviour(CVxURLHandler::kBlockAll);
    EXPECT_EQ(OpenFromCommandLine(url), nullptr);
    EXPECT_TRUE(AlertSays(L"blocked in the Internet access settings")) << (gAlerts.empty() ? L"" : gAlerts[0]);
    EXPECT_TRUE(gQuestions.empty()) << "nothing was asked of a blocked site";

    // Its folder typed into the Open dialog is not listed: the server, stopped, would be said to be
    // out of reach had anything been sent.
    Server().Stop();
    std::wstring failure;
    TimedSteps steps({[folder = Server().Url("/dav/")] { return Answer(wxID_ANY, wxID_OK, folder, false); },
                      [&failure] {
                          wxDialog* dialog = ShownDialogWith(kListFailure);
                          if (!dialog || !dialog->FindWindow(kListFailure)->IsShown()) return false;
                          failure = dialog->FindWindow(kListFailure)->GetLabel().ToStdWstring();
                          Click(*dialog, wxID_CANCEL);
                          return true;
                      }});
    CVxDocManager::Current()->OnFileOpen();
    policy.SetBehaviour(CVxURLHandler::kTrustedSitesOnly);
    ASSERT_TRUE(Server().Resume()) << Server().Error();
    EXPECT_NE(failure.find(PlugInString(1040).substr(0, 20)), std::wstring::npos) << failure;
}

TEST_F(WebDavDocumentsTest, AServerWithoutRoomForTheDocumentKeepsItAndTheMessageSaysSo)
{
    if (!Server().HasSmallDisk()) GTEST_SKIP() << "this test program may not mount the server's small disk";
    const std::string url = Publish("/full/room.pdf");
    CVxAVDoc* doc = OpenFromCommandLine(url);
    ASSERT_NE(doc, nullptr);
    // Whatever room the disk has left is taken: the write stops when it is full.
    EXPECT_FALSE(Server().WriteFile("/full/filler", std::string(128 * 1024, 'x')));
    TypeTitleOnInfoPage(L"No room for this");

    PressWithControl(*doc, 's');
    ASSERT_TRUE(PumpUntil([] { return !gAlerts.empty(); }));
    EXPECT_TRUE(AlertSays(PlugInString(1017))) << gAlerts[0];
    EXPECT_TRUE(IsModified(*doc));
    EXPECT_EQ(ServerTitle("/full/room.pdf"), "");

    // Closing with "No" to saving again: the file the message names holds what the save could not send.
    gAlerts.clear();
    gAnswer = 2;
    PressWithControl(*doc, 'w');
    ASSERT_TRUE(PumpUntil([] { return Documents().Documents().empty() && !gAlerts.empty(); }))
        << Documents().Documents().size() << " documents, " << gAlerts.size() << " alerts, " << gQuestions.size()
        << " questions";
    ASSERT_EQ(gAlerts.size(), 1u);
    const fs::path kept = KeptFile(gAlerts[0]);
    EXPECT_EQ(LocalTitle(kept), "No room for this") << gAlerts[0];
    fs::remove(kept);
}

// Names that an address would read as a query, a fragment or escapes: each document listed in the
// Open dialog opens from its own file (the pages tell them apart from the files a misread
// address would reach) and takes its lock on that file alone.
TEST_F(WebDavDocumentsTest, EveryListedNameOpensItsOwnFileWhateverItHoldsThatAnAddressReadsOtherwise)
{
    const std::vector<std::string> names = {"q?x.pdf", "h#frag.pdf", "%2e%2e%2fdouble.pdf"};
    const std::vector<std::string> escaped = {"q%3Fx.pdf", "h%23frag.pdf", "%252e%252e%252fdouble.pdf"};
    for (const std::string& decoy : {"/dav/odd/q", "/dav/odd/h", "/dav/double.pdf"})
        Publish(decoy, 5);
    for (size_t i = 0; i < names.size(); ++i) Publish("/dav/odd/" + names[i], i + 2);
    const std::string folder = Server().Url("/dav/odd/");
    for (size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        const std::string name = names[i];
        TimedSteps steps({[folder] { return Answer(wxID_ANY, wxID_OK, folder, false); },
                          [name] {
                              wxDialog* dialog = ShownDialogWith(kFolderList);
                              auto* list = dialog ? static_cast<wxListBox*>(dialog->FindWindow(kFolderList)) : nullptr;
                              const int at = list ? list->FindString(wxString::FromUTF8(name)) : wxNOT_FOUND;
                              if (at == wxNOT_FOUND) return false;
                              list->SetSelection(at);
                              wxCommandEvent activate(wxEVT_LISTBOX_DCLICK, kFolderList);
                              activate.SetEventObject(list);
                              activate.SetInt(at);
                              wxPostEvent(list, activate);
                              return true;
                          }});
        CVxDocManager::Current()->OnFileOpen();
        ASSERT_EQ(Documents().Documents().size(), 1u);
        auto* doc = dynamic_cast<CVxAVDoc*>(Documents().Documents()[0].get());
        ASSERT_NE(doc, nullptr);
        EXPECT_EQ(VX_ENTRY(gPDModelHFT, PDModel_DocGetNumPages)(doc->GetPDDoc()), static_cast<ASInt32>(i + 2));
        EXPECT_TRUE(IsLocked(Server().Url("/dav/odd/" + escaped[i])));
        EXPECT_EQ(Request("PUT", Server().Url("/dav/odd/" + escaped[i])), 423);
        EXPECT_TRUE(Documents().CloseDocument(*doc));
        EXPECT_FALSE(IsLocked(Server().Url("/dav/odd/" + escaped[i]))) << "released where it was taken";
    }
    for (const std::string& decoy : {"/dav/odd/q", "/dav/odd/h", "/dav/double.pdf"})
        EXPECT_FALSE(IsLocked(Server().Url(decoy))) << decoy;
}

// A server that sends a byte now and then: the progress window's Cancel ends the open at once, the
// user reads that it was cancelled, and the main window is free again.
TEST_F(WebDavDocumentsTest, CancelEndsAnOpenFromATricklingServerAndFreesTheMainWindow)
{
    ScriptedHttpPeer peer;
    ASSERT_TRUE(peer.Started());
    CVxURLHandler::Instance().AddTrustedSite(vx::Utf8::ToWide(peer.Url("/"), vx::Utf8Policy::Replace));
    ScriptedHttpPeer::Reply trickle;
    trickle.headers = {{"DAV", "1,2"}, {"Allow", "OPTIONS, GET, PUT, LOCK, UNLOCK"}};
    trickle.body = std::string(100000, ' ');
    trickle.fault = ScriptedHttpPeer::Reply::Fault::Trickle;
    ASSERT_TRUE(peer.Script({trickle}));
    bool frameDisabled = false;
    WhenShown::Run([](wxWindow& window) { return window.GetLabel() == L"Prepare for Open ..."; },
                   [&frameDisabled](wxWindow& progress) {
                       frameDisabled = !Frame().IsEnabled();
                       Click(*ButtonLabelled(progress, wxGetStockLabel(wxID_CANCEL)));
                   });
    EXPECT_EQ(OpenFromCommandLine(peer.Url("/dav/slow.pdf")), nullptr);
    EXPECT_TRUE(frameDisabled);
    EXPECT_TRUE(AlertSays(PlugInString(1023))) << (gAlerts.empty() ? L"" : gAlerts[0]);
    EXPECT_TRUE(Frame().IsEnabled()) << "the program can be closed";
    EXPECT_EQ(peer.Requests().size(), 1u) << "nothing more was asked of the server";
}

// The server answers the unlock a byte now and then; the user cancels it. The document closes,
// and the user reads that its lock may stay on the server.
TEST_F(WebDavDocumentsTest, CancellingTheUnlockOfAClosingDocumentSaysTheLockMayStay)
{
    ScriptedHttpPeer peer;
    ASSERT_TRUE(peer.Started());
    CVxURLHandler::Instance().AddTrustedSite(vx::Utf8::ToWide(peer.Url("/"), vx::Utf8Policy::Replace));
    const std::string pdf = Server().ReadFile(Publish("/dav/held.pdf").substr(Server().Url("").size()));
    const auto reply = [](const std::string& status, std::vector<std::pair<std::string, std::string>> headers,
                          const std::string& body = {}) {
        ScriptedHttpPeer::Reply made;
        made.status = status;
        made.reason = status == "207" ? "Multi-Status" : "OK";
        made.headers = std::move(headers);
        made.body = body;
        return made;
    };
    const std::string token = "opaquelocktoken:held";
    ASSERT_TRUE(peer.Script(
        {reply("200", {{"DAV", "1,2"}, {"Allow", "OPTIONS, GET, PUT, LOCK, UNLOCK"}}),
         reply("200", {{"Content-Length", std::to_string(pdf.size())}}),
         reply("207", {{"Content-Type", "text/xml"}},
               "<?xml version=\"1.0\"?><D:multistatus xmlns:D=\"DAV:\"><D:response><D:href>/dav/held.pdf</D:href>"
               "<D:propstat><D:prop><D:supportedlock><D:lockentry><D:lockscope><D:exclusive/></D:lockscope>"
               "<D:locktype><D:write/></D:locktype></D:lockentry></D:supportedlock></D:prop><D:status>HTTP/1.1 200 OK"
               "</D:status></D:propstat></D:response></D:multistatus>"),
         reply("200", {{"Lock-Token", "<" + token + ">"}, {"Content-Type", "text/xml"}},
               "<?xml version=\"1.0\"?><D:prop xmlns:D=\"DAV:\"><D:lockdiscovery/></D:prop>"),
         reply("200", {}, pdf)}));
    CVxAVDoc* doc = OpenFromCommandLine(peer.Url("/dav/held.pdf"));
    ASSERT_NE(doc, nullptr);
    ScriptedHttpPeer::Reply trickle = reply("200", {}, std::string(100000, ' '));
    trickle.fault = ScriptedHttpPeer::Reply::Fault::Trickle;
    ASSERT_TRUE(peer.Script({trickle}));
    WhenShown::Run([](wxWindow& window) { return window.GetLabel() == L"Unlock file ..."; },
                   [](wxWindow& progress) { Click(*ButtonLabelled(progress, wxGetStockLabel(wxID_CANCEL))); });
    EXPECT_TRUE(Documents().CloseDocument(*doc));
    EXPECT_TRUE(Documents().Documents().empty());
    EXPECT_TRUE(AlertSays(PlugInString(1036))) << (gAlerts.empty() ? L"" : gAlerts[0]);
    EXPECT_TRUE(AlertSays(PlugInString(1023))) << "and why: the user cancelled";
    const auto requests = peer.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "UNLOCK");
}

TEST_F(WebDavDocumentsTest, AFolderUnderAPasswordOpensAfterTheSignInWhichIsKeptForTheRunButStoredNowhere)
{
    const std::string password = "Secret-" + std::to_string(getpid());
    ASSERT_TRUE(Server().AddUser("editor", password));
    const std::string url = Publish("/auth/signed.pdf");
    {
        // A wrong password is asked for again; giving up then fails the open.
        SignInAnswers answers{{"editor", "wrong"}};
        EXPECT_EQ(OpenFromCommandLine(url), nullptr);
        ASSERT_EQ(answers.Seen().size(), 2u);
        EXPECT_FALSE(answers.Seen()[0].refused);
        EXPECT_TRUE(answers.Seen()[1].refused) << "the dialog says the password was not accepted";
        EXPECT_EQ(answers.Seen()[1].user, "editor");
        EXPECT_FALSE(gAlerts.empty()) << "the failure is reported";
    }
    {
        SignInAnswers answers{{"editor", password}};
        CVxAVDoc* doc = OpenFromCommandLine(url);
        ASSERT_NE(doc, nullptr);
        EXPECT_EQ(doc->Title(), L"signed");
        EXPECT_EQ(answers.Seen().size(), 1u) << "one sign-in serves every request of the open";
        EXPECT_TRUE(Documents().CloseDocument(*doc));
    }
    {
        SignInAnswers none;
        CVxAVDoc* doc = OpenFromCommandLine(Publish("/auth/second.pdf"));
        ASSERT_NE(doc, nullptr);
        EXPECT_TRUE(none.Seen().empty()) << "the server and realm are known for the rest of the run";
    }
    EXPECT_FALSE(AnyFileHolds(gProgram->home.Path(), password)) << "registry or user files";
    EXPECT_FALSE(AnyFileHolds(gProgram->state.Path(), password)) << "logs";
}

// The password changes on the server while the document is open: the save is asked to sign in
// again, and Cancel there fails it.
TEST_F(WebDavDocumentsTest, CancellingTheSignInOfASaveKeepsTheEditAndSendsNothing)
{
    const std::string first = "First-" + std::to_string(getpid()), second = "Second-" + std::to_string(getpid());
    ASSERT_TRUE(Server().AddUser("clerk", first));
    const std::string url = Publish("/staff/cancelled.pdf");
    const std::string before = Server().ReadFile("/staff/cancelled.pdf");
    CVxAVDoc* doc = nullptr;
    {
        SignInAnswers answers{{"clerk", first}};
        doc = OpenFromCommandLine(url);
    }
    ASSERT_NE(doc, nullptr);
    TypeTitleOnInfoPage(L"Kept after Cancel");
    ASSERT_TRUE(Server().ChangePassword("clerk", second));
    {
        SignInAnswers cancel;
        PressWithControl(*doc, 's');
        const bool reported = PumpUntil([] { return !gAlerts.empty(); });
        // Closed while Cancel is still answered: the unlock asks for the password too.
        if (!reported) Documents().DiscardAllDocuments();
        ASSERT_TRUE(reported);
        EXPECT_FALSE(cancel.Seen().empty()) << "the save asked for the password";
    }
    EXPECT_NE(gAlerts[0].find(L"cannot be saved"), std::wstring::npos) << gAlerts[0];
    EXPECT_TRUE(AlertSays(PlugInString(1018))) << gAlerts[0];
    EXPECT_TRUE(IsModified(*doc)) << "the edit stays in the document";
    EXPECT_EQ(Server().ReadFile("/staff/cancelled.pdf"), before);

    // With the new password the edit still goes up, and the lock is given back at the close.
    SignInAnswers answers{{"clerk", second}};
    gAlerts.clear();
    PressWithControl(*doc, 's');
    ASSERT_TRUE(PumpUntil([doc] { return !IsModified(*doc); })) << (gAlerts.empty() ? L"" : gAlerts[0]);
    EXPECT_EQ(ServerTitle("/staff/cancelled.pdf"), "Kept after Cancel");
    EXPECT_TRUE(Documents().CloseDocument(*doc));
}

// A server whose certificate nobody trusts is never sent anything: an open by address and a Save
// As onto it fail with the certificate's message.
TEST_F(WebDavDocumentsTest, AServerWithAnUntrustedCertificateIsRefusedAndGetsNothing)
{
    Publish("/dav/secure.pdf");
    EXPECT_EQ(OpenFromCommandLine(Server().TlsUrl("/dav/secure.pdf")), nullptr);
    ASSERT_EQ(gAlerts.size(), 1u);
    EXPECT_NE(gAlerts[0].find(L"cannot be opened"), std::wstring::npos) << gAlerts[0];
    EXPECT_TRUE(AlertSays(PlugInString(1020))) << gAlerts[0];
    EXPECT_TRUE(gQuestions.empty()) << "no lock was asked for";

    CVxAVDoc* doc = OpenFromCommandLine(Publish("/dav/to-secure.pdf"));
    ASSERT_NE(doc, nullptr);
    const std::wstring path = doc->PathName();
    TypeTitleOnInfoPage(L"Never sent over TLS");
    gAlerts.clear();
    const std::string target = Server().TlsUrl("/dav/secure-copy.pdf");
    WhenShown::Run([](wxWindow& window) { return dynamic_cast<wxDialog*>(&window) && !window.FindWindow(kNameEdit); },
                   [target](wxWindow&) { Answer(wxID_ANY, wxID_OK, target, false); });
    PressWithControl(*doc, 's', wxMOD_SHIFT);
    ASSERT_TRUE(PumpUntil([] { return !gAlerts.empty(); }));
    EXPECT_NE(gAlerts[0].find(L"cannot be saved"), std::wstring::npos) << gAlerts[0];
    EXPECT_TRUE(AlertSays(PlugInString(1020))) << gAlerts[0];
    EXPECT_EQ(Request("GET", Server().Url("/dav/secure-copy.pdf")), 404) << "nothing was made there";
    EXPECT_TRUE(IsModified(*doc));
    EXPECT_EQ(doc->PathName(), path) << "the document still belongs to the first address";
}

TEST_F(WebDavDocumentsTest, ANameAndPasswordTypedIntoTheAddressOpenTheDocumentAndAreShownAndStoredNowhere)
{
    const std::string password = "Typed-" + std::to_string(getpid());
    ASSERT_TRUE(Server().AddUser("author", password));
    std::string url = Publish("/team/typed.pdf");
    const std::string withPassword = std::string(url).insert(url.find("//") + 2, "author:" + password + "@");
    SignInAnswers none;
    AnswerNewestDialog(withPassword);
    CVxDocManager::Current()->OnFileOpen();
    EXPECT_TRUE(none.Seen().empty()) << "the address's name and password were used";
    ASSERT_EQ(Documents().Documents().size(), 1u);
    EXPECT_EQ(Documents().Documents()[0]->PathName(), vx::Utf8::ToWide(url, vx::Utf8Policy::Replace));
    const vx::fw::RecentFileList& recent = *Documents().RecentFiles();
    ASSERT_GT(recent.Size(), 0);
    EXPECT_EQ(recent[0], vx::Utf8::ToWide(url, vx::Utf8Policy::Replace));
    const std::wstring widePassword = vx::Utf8::ToWide(password, vx::Utf8Policy::Replace);
    for (const std::vector<std::wstring>* texts : {&gAlerts, &gQuestions})
        for (const std::wstring& text : *texts) EXPECT_EQ(text.find(widePassword), std::wstring::npos) << text;
    EXPECT_FALSE(AnyFileHolds(gProgram->home.Path(), password)) << "registry or user files";
    EXPECT_FALSE(AnyFileHolds(gProgram->state.Path(), password)) << "logs";
}

TEST_F(WebDavDocumentsTest, TheOpenDialogListsWebFoldersGoesInAndUpAndOpensThePickedDocument)
{
    Publish("/dav/browse/top.pdf");
    Publish("/dav/browse/inner/deep.pdf");
    Publish("/dav/browse/inner/more/deeper.pdf");
    const std::string plain = Server().Url("/plain/"), folder = Server().Url("/dav/browse/");
    // A step on the folder list once it shows the entry: the entry double-clicked, or a button.
    const auto onList = [](const std::string& entry, std::function<void(wxDialog&, wxListBox&, int)> act) {
        return [entry, act] {
            wxDialog* dialog = ShownDialogWith(kFolderList);
            auto* list = dialog ? static_cast<wxListBox*>(dialog->FindWindow(kFolderList)) : nullptr;
            const int at = list ? list->FindString(wxString::FromUTF8(entry)) : wxNOT_FOUND;
            if (at == wxNOT_FOUND) return false;
            act(*dialog, *list, at);
            return true;
        };
    };
    const auto open = [](wxDialog&, wxListBox& list, int at) {
        list.SetSelection(at);
        wxCommandEvent activate(wxEVT_LISTBOX_DCLICK, kFolderList);
        activate.SetEventObject(&list);
        activate.SetInt(at);
        wxPostEvent(&list, activate);
    };
    bool failureShown = false;
    TimedSteps steps({[plain] { return Answer(wxID_ANY, wxID_OK, plain, false); },
              [&failureShown, folder] {
                  wxDialog* dialog = ShownDialogWith(kListFailure);
                  if (!dialog || !dialog->FindWindow(kListFailure)->IsShown()) return false;
                  failureShown = true;
                  return Answer(wxID_ANY, wxID_OK, folder, false);
              },
              onList("inner/", open),
              onList("more/", [](wxDialog& dialog, wxListBox&, int) { Click(dialog, kUpButton); }),
              onList("top.pdf", [open](wxDialog& dialog, wxListBox& list, int) { open(dialog, list, list.FindString("inner/")); }),
              onList("deep.pdf", open)});
    CVxDocManager::Current()->OnFileOpen();
    EXPECT_TRUE(failureShown) << "a folder the server does not list says why";
    ASSERT_EQ(Documents().Documents().size(), 1u);
    EXPECT_EQ(Documents().Documents()[0]->Title(), L"deep");
    EXPECT_EQ(Documents().Documents()[0]->PathName(), vx::Utf8::ToWide(Server().Url("/dav/browse/inner/deep.pdf"), vx::Utf8Policy::Replace));
}

// A folder on this computer as the Open and Save dialog meets it: a document, a folder holding another,
// and a hidden file that a desktop dialog leaves out.
class LocalFolderInTheFileDialog : public WebDavDocumentsTest {
protected:
    void SetUp() override
    {
        WebDavDocumentsTest::SetUp();
        ASSERT_TRUE(vxtest::WriteTextPdf(folder.File("first.pdf"), {"First"}));
        fs::create_directory(folder.Path() / "papers");
        ASSERT_TRUE(vxtest::WriteTextPdf(folder.File("papers/inside.pdf"), {"Inside"}));
        folder.Write(".hidden.pdf", "");
    }

    // The shown Open dialog once its list holds the entry, else null.
    static wxDialog* ListingWith(const std::string& entry)
    {
        wxDialog* dialog = ShownDialogWith(kLookIn);
        auto* list = dialog ? static_cast<wxListBox*>(dialog->FindWindow(kFolderList)) : nullptr;
        return list && list->FindString(wxString::FromUTF8(entry), true) != wxNOT_FOUND ? dialog : nullptr;
    }
    static wxListBox& List(wxDialog& dialog) { return *static_cast<wxListBox*>(dialog.FindWindow(kFolderList)); }
    static wxChoice& LookIn(wxDialog& dialog) { return *static_cast<wxChoice*>(dialog.FindWindow(kLookIn)); }
    static wxTextCtrl& NameBox(wxDialog& dialog) { return *FindChild<wxTextCtrl>(&dialog); }
    // The file type chosen as the user chooses it.
    static void ChooseType(wxDialog& dialog, int type)
    {
        auto& types = *static_cast<wxChoice*>(dialog.FindWindow(kFileType));
        types.SetSelection(type);
        wxCommandEvent choose(wxEVT_CHOICE, kFileType);
        choose.SetEventObject(&types);
        choose.SetInt(type);
        wxPostEvent(&types, choose);
    }

    static std::vector<std::wstring> Shown(const wxItemContainerImmutable& items)
    {
        std::vector<std::wstring> shown;
        for (unsigned i = 0; i < items.GetCount(); ++i) shown.push_back(items.GetString(i).ToStdWstring());
        return shown;
    }

    static std::vector<std::wstring> FolderAndItsParents(fs::path path)
    {
        std::vector<std::wstring> chain;
        for (;; path = path.parent_path()) {
            chain.push_back(vx::NativePath::FromPath(path));
            if (path == path.root_path()) return chain;
        }
    }

    static bool OpenedLocally(const std::string& path)
    {
        for (const auto& document : Documents().Documents())
            if (document->PathName() == vx::NativePath::FromBytes(path)) return true;
        return false;
    }

    ScratchFolder folder{"vx-dav-local"};
};

TEST_F(LocalFolderInTheFileDialog, ControlOThenAFolderAndEnterListsItAndATypedNameOpensTheFile)
{
    auto* shown = dynamic_cast<CVxAVDoc*>(Documents().OpenDocument(folder.Wide("first.pdf")));
    ASSERT_NE(shown, nullptr);
    const std::string papers = folder.File("papers");
    std::vector<std::wstring> listed, lookIn;
    std::wstring nameAfterEnter = L"(not seen)";
    TimedSteps steps({[papers] {
                          wxDialog* dialog = ShownDialogWith(kLookIn);
                          if (!dialog) return false;
                          wxTextCtrl& name = NameBox(*dialog);
                          name.SetValue(wxString::FromUTF8(papers));
                          name.SetFocus();
                          PointAt(&name);
                          wxUIActionSimulator().Char(WXK_RETURN);
                          return true;
                      },
                      [&] {
                          wxDialog* dialog = ListingWith("inside.pdf");
                          if (!dialog) return false;
                          listed = Shown(List(*dialog));
                          lookIn = Shown(LookIn(*dialog));
                          nameAfterEnter = NameBox(*dialog).GetValue().ToStdWstring();
                          return Answer(wxID_ANY, wxID_OK, "inside.pdf", false);
                      }});
    PressWithControl(*shown, 'o');
    EXPECT_TRUE(PumpUntil([&] { return OpenedLocally(folder.File("papers/inside.pdf")); }));
    EXPECT_EQ(listed, std::vector<std::wstring>{L"inside.pdf"});
    EXPECT_EQ(nameAfterEnter, L"") << "Enter went into the folder and left the name box for a name";
    const std::vector<std::wstring> chain = FolderAndItsParents(papers);
    ASSERT_GE(lookIn.size(), chain.size());
    EXPECT_EQ(std::vector<std::wstring>(lookIn.begin(), lookIn.begin() + static_cast<long>(chain.size())), chain)
        << "Look in lists the folder and each folder above it";
    EXPECT_TRUE(gQuestions.empty()) << "a local file asks nothing about locks";
}

TEST_F(LocalFolderInTheFileDialog, TheOpenButtonGoesIntoFoldersUpByLookInAndOpensATypedPathButNotAMissingOne)
{
    const std::string missing = folder.File("missing.pdf"), first = folder.File("first.pdf");
    std::vector<std::wstring> startLookIn, topListing;
    bool missingRefused = false;
    TimedSteps steps({[&] {
                          wxDialog* dialog = ShownDialogWith(kLookIn);
                          if (!dialog) return false;
                          startLookIn = Shown(LookIn(*dialog));
                          return Answer(wxID_ANY, wxID_OK, folder.File("papers"), false);
                      },
                      [&] {
                          wxDialog* dialog = ListingWith("inside.pdf");
                          if (!dialog) return false;
                          // The folder above, chosen in Look in.
                          LookIn(*dialog).SetSelection(1);
                          wxCommandEvent choose(wxEVT_CHOICE, kLookIn);
                          choose.SetEventObject(&LookIn(*dialog));
                          choose.SetInt(1);
                          wxPostEvent(&LookIn(*dialog), choose);
                          return true;
                      },
                      [&] {
                          wxDialog* dialog = ListingWith("papers/");
                          if (!dialog) return false;
                          topListing = Shown(List(*dialog));
                          return Answer(wxID_ANY, wxID_OK, missing, false);
                      },
                      [&] {
                          wxDialog* dialog = ShownDialogWith(kListFailure);
                          if (!dialog || !dialog->FindWindow(kListFailure)->IsShown()) return false;
                          missingRefused = true;
                          // A folder chosen in the list, then Open.
                          List(*dialog).SetSelection(List(*dialog).FindString("papers/"));
                          wxCommandEvent select(wxEVT_LISTBOX, kFolderList);
                          select.SetEventObject(&List(*dialog));
                          wxPostEvent(&List(*dialog), select);
                          Click(*dialog, wxID_OK);
                          return true;
                      },
                      [&] { return ListingWith("inside.pdf") && Answer(wxID_ANY, wxID_OK, first, false); }});
    CVxDocManager::Current()->OnFileOpen();
    ASSERT_EQ(Documents().Documents().size(), 1u);
    EXPECT_TRUE(OpenedLocally(first));
    ASSERT_FALSE(startLookIn.empty());
    EXPECT_EQ(startLookIn[0], vx::NativePath::FromPath(fs::current_path())) << "the dialog starts where the program works";
    EXPECT_EQ(topListing, (std::vector<std::wstring>{L"papers/", L"first.pdf"})) << "folders first, nothing hidden";
    EXPECT_TRUE(missingRefused) << "a missing file keeps the dialog open and says so";
}

TEST_F(LocalFolderInTheFileDialog, ANameTypedWithoutItsExtensionOpensTheDocumentOfTheDefaultOne)
{
    TimedSteps steps({[&] { return Answer(wxID_ANY, wxID_OK, folder.File("first"), false); },
                      // A name refused ends the dialog, so that the test goes on to fail.
                      [] {
                          wxDialog* dialog = ShownDialogWith(kListFailure);
                          if (!dialog || !dialog->FindWindow(kListFailure)->IsShown()) return false;
                          Click(*dialog, wxID_CANCEL);
                          return true;
                      }});
    CVxDocManager::Current()->OnFileOpen();
    EXPECT_TRUE(OpenedLocally(folder.File("first.pdf")));
}

// Why a name or a folder cannot be opened shows whole above the buttons, however long the
// reason; the keys stay in the name box for the next name.
TEST_F(LocalFolderInTheFileDialog, AReasonShowsWholeAboveTheButtonsAndTheNameBoxKeepsTheKeys)
{
    ScriptedHttpPeer peer;
    ASSERT_TRUE(peer.Started());
    CVxURLHandler::Instance().AddTrustedSite(vx::Utf8::ToWide(peer.Url("/"), vx::Utf8Policy::Replace));
    const std::string elsewhere = peer.Url("/" + std::string(300, 'm') + "/moved/");
    ScriptedHttpPeer::Reply moved;
    moved.status = "301";
    moved.reason = "Moved Permanently";
    moved.headers = {{"Location", elsewhere}};
    ASSERT_TRUE(peer.Script({moved}));
    struct Seen {
        bool shown = false, whole = false, nameFocused = false;
    };
    std::vector<Seen> seen;
    const auto look = [&seen](const std::string& typed) {
        return [&seen, typed] {
            wxDialog* dialog = ShownDialogWith(kListFailure);
            if (!dialog || !dialog->FindWindow(kListFailure)->IsShown()) return false;
            wxWindow& reason = *dialog->FindWindow(kListFailure);
            const wxRect line = reason.GetScreenRect();
            const wxRect area = dynamic_cast<vx::fw::Dialog&>(*dialog).ClientArea()->GetScreenRect();
            const wxRect open = dialog->FindWindow(wxID_OK)->GetScreenRect();
            wxTextCtrl& name = NameBox(*dialog);
            seen.push_back({true, area.Contains(line) && line.GetBottom() < open.GetTop(),
                            wxWindow::FindFocus() == &name && name.GetStringSelection() == wxString::FromUTF8(typed)});
            return true;
        };
    };
    const auto type = [](const std::string& text) {
        return [text] {
            wxDialog* dialog = ShownDialogWith(kLookIn);
            if (!dialog) return false;
            wxTextCtrl& name = NameBox(*dialog);
            name.SetValue(wxString::FromUTF8(text));
            name.SetFocus();
            PointAt(&name);
            wxUIActionSimulator().Char(WXK_RETURN);
            return true;
        };
    };
    const std::string folderOfPeer = peer.Url("/dav/");
    TimedSteps steps({type("missing.pdf"), look("missing.pdf"),
                      [&] {
                          wxDialog* dialog = ShownDialogWith(kLookIn);
                          dialog->FindWindow(kListFailure)->Hide();
                          return true;
                      },
                      type(folderOfPeer), look(folderOfPeer),
                      [] { return Answer(wxID_ANY, wxID_CANCEL, "", false); }});
    CVxDocManager::Current()->OnFileOpen();
    ASSERT_EQ(seen.size(), 2u);
    for (const Seen& one : seen) {
        EXPECT_TRUE(one.whole) << "the reason shows whole, above the buttons";
        EXPECT_TRUE(one.nameFocused) << "the name box has the keys, the name chosen for typing over";
    }
}

TEST_F(LocalFolderInTheFileDialog, TwoDocumentsPickedTogetherOpenAndTheNextOpenStartsInTheirFolder)
{
    ASSERT_TRUE(vxtest::WriteTextPdf(folder.File("papers/second.pdf"), {"Second"}));
    folder.Write("papers/notes.txt", "not a document");
    const Cab preferences = VX_ENTRY(gZevaDoriHFT, AVAppGetPreferenceCab_Internal)("kPreferences");
    VX_ENTRY(gASExtraHFT, ASExtra_CabPutBool)(preferences, "kPrefGeneralUseLastDirectory", 1);
    const std::string papers = folder.File("papers");
    std::vector<std::wstring> listedAsDocuments, listedAsAllFiles, startLookIn;
    TimedSteps steps({[&] { return ShownDialogWith(kLookIn) && Answer(wxID_ANY, wxID_OK, papers, false); },
                      [&] {
                          wxDialog* dialog = ListingWith("inside.pdf");
                          if (!dialog) return false;
                          listedAsDocuments = Shown(List(*dialog));
                          ChooseType(*dialog, 1);
                          return true;
                      },
                      [&] {
                          wxDialog* dialog = ListingWith("notes.txt");
                          if (!dialog) return false;
                          listedAsAllFiles = Shown(List(*dialog));
                          ChooseType(*dialog, 0);
                          return true;
                      },
                      [&] {
                          wxDialog* dialog = ShownDialogWith(kLookIn);
                          if (!dialog || List(*dialog).FindString("notes.txt") != wxNOT_FOUND) return false;
                          for (const char* name : {"inside.pdf", "second.pdf"}) List(*dialog).SetSelection(List(*dialog).FindString(name));
                          wxCommandEvent select(wxEVT_LISTBOX, kFolderList);
                          select.SetEventObject(&List(*dialog));
                          wxPostEvent(&List(*dialog), select);
                          return true;
                      },
                      [&] {
                          wxDialog* dialog = ShownDialogWith(kLookIn);
                          if (!dialog || NameBox(*dialog).GetValue().Find('"') == wxNOT_FOUND) return false;
                          Click(*dialog, wxID_OK);
                          return true;
                      }});
    CVxDocManager::Current()->OnFileOpen();
    EXPECT_TRUE(OpenedLocally(folder.File("papers/inside.pdf")));
    EXPECT_TRUE(OpenedLocally(folder.File("papers/second.pdf")));
    EXPECT_EQ(listedAsDocuments, (std::vector<std::wstring>{L"inside.pdf", L"second.pdf"})) << "only documents show";
    EXPECT_EQ(listedAsAllFiles, (std::vector<std::wstring>{L"inside.pdf", L"notes.txt", L"second.pdf"}));
    EXPECT_EQ(GetCurrentPathPreference(kQzOpenPath), vx::NativePath::FromBytes(papers));

    TimedSteps next({[&] {
        wxDialog* dialog = ShownDialogWith(kLookIn);
        if (!dialog) return false;
        startLookIn = Shown(LookIn(*dialog));
        Click(*dialog, wxID_CANCEL);
        return true;
    }});
    CVxDocManager::Current()->OnFileOpen();
    ASSERT_FALSE(startLookIn.empty());
    EXPECT_EQ(startLookIn[0], vx::NativePath::FromBytes(papers)) << "the last folder opened from";
    VX_ENTRY(gASExtraHFT, ASExtra_CabPutBool)(preferences, "kPrefGeneralUseLastDirectory", 0);
}

// Save As with the last folder kept: before any save the dialog starts in Documents, never in the
// folder last opened from; once a save went somewhere, there.
TEST_F(LocalFolderInTheFileDialog, WithTheLastFolderKeptTheFirstSaveStartsInDocumentsAndLaterOnesWhereTheLastWent)
{
    fs::create_directories(folder.Path() / "Dossiers \u00E9" / "caf\u00E9-\u65E5\u672C");
    const std::wstring opened = folder.Wide("Dossiers \u00E9"), savedTo = folder.Wide("Dossiers \u00E9/caf\u00E9-\u65E5\u672C");
    const Cab preferences = VX_ENTRY(gZevaDoriHFT, AVAppGetPreferenceCab_Internal)("kPreferences");
    VX_ENTRY(gASExtraHFT, ASExtra_CabPutBool)(preferences, "kPrefGeneralUseLastDirectory", 1);
    SetCurrentPathPreference(opened, kQzOpenPath);
    if (VX_ENTRY(gASExtraHFT, ASExtra_CabKnown)(preferences, "kCurrentSaveAsPath"))
        VX_ENTRY(gASExtraHFT, ASExtra_CabRemove)(preferences, "kCurrentSaveAsPath");
    // Where Save As of first.pdf starts, the dialog then cancelled.
    const auto saveStartsIn = [this] {
        std::wstring start;
        TimedSteps steps({[&start] {
            wxDialog* dialog = ShownDialogWith(kLookIn);
            if (!dialog || LookIn(*dialog).IsEmpty()) return false;
            start = LookIn(*dialog).GetString(0).ToStdWstring();
            Click(*dialog, wxID_CANCEL);
            return true;
        }});
        std::wstring chosen = folder.Wide("first.pdf");
        EXPECT_FALSE(CVxDocManager::Current()->DoPromptFileName(chosen, false));
        return start;
    };
    EXPECT_EQ(saveStartsIn(), vx::NativePath::FromPath(gProgram->home.Documents()));
    SetCurrentPathPreference(savedTo, kQzSaveAsPath);
    EXPECT_EQ(saveStartsIn(), savedTo);
    VX_ENTRY(gASExtraHFT, ASExtra_CabPutBool)(preferences, "kPrefGeneralUseLastDirectory", 0);
}

// Ctrl+A and Enter in the list: with folders alone chosen the dialog says why and stays; with a
// document among them the document opens and the folders are left aside.
TEST_F(LocalFolderInTheFileDialog, SeveralEntriesChosenByKeysOpenTheirDocumentsAndNeverAFolder)
{
    fs::create_directories(folder.Path() / "sets" / "one");
    fs::create_directories(folder.Path() / "sets" / "two");
    fs::create_directories(folder.Path() / "papers" / "drafts");
    const auto chooseAllAndEnter = [](wxDialog& dialog) {
        wxListBox& list = List(dialog);
        list.SetFocus();
        PointAt(&list);
        wxUIActionSimulator keys;
        keys.Char('a', wxMOD_CONTROL);
        keys.Char(WXK_RETURN);
    };
    bool refused = false;
    TimedSteps steps({[&] { return ShownDialogWith(kLookIn) && Answer(wxID_ANY, wxID_OK, folder.File("sets"), false); },
                      [&] {
                          wxDialog* dialog = ListingWith("two/");
                          if (!dialog) return false;
                          chooseAllAndEnter(*dialog);
                          return true;
                      },
                      [&] {
                          wxDialog* dialog = ShownDialogWith(kListFailure);
                          if (!dialog || !dialog->FindWindow(kListFailure)->IsShown()) return false;
                          refused = true;
                          return Answer(wxID_ANY, wxID_OK, folder.File("papers"), false);
                      },
                      [&] {
                          wxDialog* dialog = ListingWith("drafts/");
                          if (!dialog || !ListingWith("inside.pdf")) return false;
                          chooseAllAndEnter(*dialog);
                          return true;
                      }});
    CVxDocManager::Current()->OnFileOpen();
    EXPECT_TRUE(refused) << "folders alone are refused with a message";
    ASSERT_EQ(Documents().Documents().size(), 1u);
    EXPECT_TRUE(OpenedLocally(folder.File("papers/inside.pdf")));
}

TEST_F(LocalFolderInTheFileDialog, ASaveTakesANameInTheFolderShownAndAsksBeforeReplacingAFile)
{
    const std::string inside = folder.File("papers/inside.pdf");
    const std::string before = vxtest::FileBytes(inside);
    gAnswer = 2;
    const std::string papers = folder.File("papers");
    std::wstring proposed = L"(not seen)";
    TimedSteps steps({[&] {
                          wxDialog* dialog = ShownDialogWith(kLookIn);
                          if (!dialog) return false;
                          proposed = NameBox(*dialog).GetValue().ToStdWstring();
                          return Answer(wxID_ANY, wxID_OK, papers, false);
                      },
                      [&] { return ListingWith("inside.pdf") && Answer(wxID_ANY, wxID_OK, "inside.pdf", false); },
                      [&] { return !gQuestions.empty() && Answer(wxID_ANY, wxID_OK, "new.pdf", false); }});
    // Save As of the document first.pdf proposes its name.
    std::wstring chosen = folder.Wide("first.pdf");
    ASSERT_TRUE(CVxDocManager::Current()->DoPromptFileName(chosen, false));
    CVxDocManager::Current()->EndOpenSave(true);
    EXPECT_EQ(chosen, folder.Wide("papers/new.pdf"));
    EXPECT_EQ(proposed, L"first.pdf");
    EXPECT_EQ(gQuestions, std::vector<std::wstring>{vx::NativePath::FromBytes(inside) + L" " + PlugInString(1015)});
    EXPECT_EQ(vxtest::FileBytes(inside), before);
}

// The Evernote plug-in beside this one: its tool takes a file of this computer, and a document
// of a web folder is not one. The user reads why nothing went; the tool is not started.
TEST_F(WebDavDocumentsTest, EvernoteSaysWhyADocumentFromAWebFolderIsNotSent)
{
    CVxAVDoc* doc = OpenFromCommandLine(Publish("/dav/evernote.pdf"));
    ASSERT_NE(doc, nullptr);
    ASSERT_TRUE(PumpUntil([doc] { return TheHostApplication().frontDocument == doc->Handle(); }));
    EvernoteStandIn::Register();
    const EvernoteStandIn tool;
    PluginRecord evernote;
    void* library = OpenPlugInLibrary(vxtest::BuildPath(VPEVERNOTE_PATH).c_str(), evernote);
    ASSERT_NE(library, nullptr) << dlerror();
    ASSERT_EQ(evernote.procedures.handshake(), 1) << "the tool is found";
    ASSERT_EQ(evernote.procedures.exportHFTs(), 1);
    ASSERT_EQ(evernote.procedures.importHFTs(), 1);
    ASSERT_EQ(evernote.procedures.init(), 1);
    ASUns32 version = 0;
    const HFT table = VX_ENTRY(gCoreHFT, Core_GetHFT)(VX_ENTRY(gCoreHFT, Core_AtomFromString)("Evernote"), &version);
    ASSERT_NE(table, nullptr);

    static std::vector<std::wstring> rows;
    rows.clear();
    HFT host = gZevaDoriHFT.table;
    const HFTEntry addRow = host[AVOutputBarAddRowWithASText_Internal_Slot];
    host[AVOutputBarAddRowWithASText_Internal_Slot] =
        reinterpret_cast<HFTEntry>(+[](void*, ASText text, ASInt32) { rows.push_back(WideTextOf(text)); });
    constexpr int kSendPDF = 3;
    reinterpret_cast<void (*)()>(table[kSendPDF])();
    host[AVOutputBarAddRowWithASText_Internal_Slot] = addRow;
    evernote.procedures.unload();
    dlclose(library);

    EXPECT_EQ(rows, std::vector<std::wstring>{TableString("evernote", 1049)});
    EXPECT_TRUE(tool.Runs().empty());
}

}  // namespace
