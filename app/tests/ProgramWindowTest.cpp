// The program itself under the test display: start, show, close.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "FileBytes.h"
#include "LoopbackPort.h"
#include "MappedLibraries.h"
#include "ObjectPdf.h"
#include "ProgramProcess.h"
#include "RegistryStore.h"
#include "ProgramWindows.h"
#include "ScratchFolder.h"
#include "ScreenShot.h"
#include "SessionManagerStandIn.h"
#include "TestPaths.h"
#include "VxTestPdf.h"

namespace fs = std::filesystem;

namespace {

// Messages carry the product's name, the main window the name and the major version.
const std::string kTitle = "Velox Zenit";
const std::string kMainTitle = VX_MAIN_WINDOW_TITLE;
// The main window's caption while the test document is active: its title loses ".pdf".
const std::string kDocumentTitle = "hello - " + kMainTitle;

using Windows = ProgramWindows;

bool IsWhite(Rgb c) { return c.r > 245 && c.g > 245 && c.b > 245; }
bool IsDark(Rgb c) { return c.r < 80 && c.g < 80 && c.b < 80; }
// The program's orange-red accent, RGB(240, 71, 28).
bool IsAccent(Rgb c) { return c.r > 200 && c.g > 40 && c.g < 110 && c.b < 70; }

// The page shown at fit width: the white run across a row low in the window (below the tabs),
// followed up to the page's top edge. Empty when no page is shown.
PixelRect PageArea(const ScreenShot& shot, const PixelRect& frame)
{
    const PixelRect window = shot.Clip(frame);
    const int row = window.y + window.height * 3 / 4;
    int left = -1, right = -1;
    for (int x = window.x; x < window.x + window.width; ++x)
        if (IsWhite(shot.At(x, row))) {
            if (left < 0) left = x;
            right = x;
        }
    if (left < 0 || right - left < window.width / 2) return PixelRect{0, 0, 0, 0};
    int top = row;
    while (top > window.y && IsWhite(shot.At(left + 2, top - 1)) && IsWhite(shot.At(right - 2, top - 1))) --top;
    return PixelRect{left, top, right - left + 1, window.y + window.height - top};
}

// The paper of the page in the middle of the window, a quarter of the way up from its bottom: the
// pure white around that point, across the row and down the page's right half, away from its text
// (the background beside a page is lighter than white's test above). Empty without a page there.
PixelRect PaperAt(const ScreenShot& shot, const PixelRect& frame)
{
    const auto paper = [&](int x, int y) {
        const Rgb c = shot.At(x, y);
        return c.r == 255 && c.g == 255 && c.b == 255;
    };
    const PixelRect window = shot.Clip(frame);
    const int row = window.y + window.height * 3 / 4;
    int left = window.x + window.width / 2, right = left;
    if (!paper(left, row)) return PixelRect{0, 0, 0, 0};
    while (left > window.x && paper(left - 1, row)) --left;
    while (right + 1 < window.x + window.width && paper(right + 1, row)) ++right;
    const int x = right - (right - left) / 4;
    int top = row, bottom = row;
    while (top > window.y && paper(x, top - 1)) --top;
    while (bottom + 1 < window.y + window.height && paper(x, bottom + 1)) ++bottom;
    return PixelRect{left, top, right - left + 1, bottom - top + 1};
}

class ProgramWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs a display (xvfb-run)";
        fs::create_directories(m_folder / "registry");
        // The program keeps its settings here rather than in the user's own registry.
        m_scratch.MoveHere("VELOX_REGISTRY_DIR", "registry");
        m_program = std::string(std::getenv("VX_BIN_DIR")) + "/VeloxPDF";
    }

    std::string WriteHelloPdf()
    {
        const std::string pdf = (m_folder / "hello.pdf").string();
        EXPECT_TRUE(vxtest::WriteTextPdf(pdf, {"Hello Velox", "Second page"}));
        return pdf;
    }

    std::string WaitForWindows(const ProgramProcess& program, size_t count, const std::string& title = kMainTitle)
    {
        return Windows::WaitFor(program, count, title);
    }

    // Painting follows the window's appearance.
    // "Hello Velox" lies between 55 and 95 points below the page's top edge, from 72 points in.
    static PixelRect HelloLine(const PixelRect& page)
    {
        const double scale = page.width / 612.0;
        return {page.x + int(72 * scale), page.y + int(55 * scale), int(230 * scale), int(40 * scale)};
    }

    // The page is rendered after it is laid out (white until then): waits for its text too.
    PixelRect WaitForPage(const PixelRect& frame, ScreenShot& shot)
    {
        PixelRect page{0, 0, 0, 0};
        Windows::WaitUntil([&] {
            shot = ScreenShot::Take(m_folder.string());
            page = PageArea(shot, frame);
            return page.width > 0 && shot.Count(HelloLine(page), IsDark) > 100;
        });
        return page;
    }

    // Dismisses the program's message while its main window shows `mainTitle` and waits until the
    // message is gone. A new message window may carry the main window's title for a moment, so
    // the message is taken once each title is where it belongs.
    static void DismissMessage(ProgramProcess& program, const std::string& mainTitle)
    {
        std::string message;
        Windows::WaitUntil([&] {
            const std::vector<std::string> messages = Windows::Titled(program, kTitle);
            if (messages.size() != 1 || Windows::Titled(program, mainTitle).size() != 1) return false;
            message = messages.back();
            return true;
        });
        ASSERT_FALSE(message.empty()) << "no message window";
        Windows::PressKeys(message, "Return");
        ASSERT_TRUE(Windows::WaitUntil([&] {
            const std::vector<std::string> shown = Windows::Titled(program, kTitle);
            return std::find(shown.begin(), shown.end(), message) == shown.end();
        }));
    }

    static void ExitAndExpectSuccess(ProgramProcess& program, const std::string& window)
    {
        const int status = Windows::Exit(program, window);
        ASSERT_TRUE(WIFEXITED(status)) << "status " << status << "\n" << program.ErrorOutput();
        EXPECT_EQ(WEXITSTATUS(status), 0) << program.ErrorOutput();
    }

    ScratchFolder m_scratch{"vx-program"};
    const fs::path& m_folder = m_scratch.Path();
    std::string m_program;
};

// Under a desktop session manager the program joins the session and records its document when
// the session ends, for the start with "/rm" that the manager makes at the next login.
TEST_F(ProgramWindowTest, OpensThePdfIntoATabShowingItsFirstPageRecordsItAtTheSessionsEndAndExitsCleanly)
{
    SessionManagerStandIn session;
    ASSERT_TRUE(session.IsListening());
    const std::string pdf = WriteHelloPdf();
    ProgramProcess program(m_program, {pdf}, (m_folder / "stderr.txt").string());
    const std::string window = WaitForWindows(program, 1, kDocumentTitle);
    ASSERT_FALSE(window.empty()) << program.ErrorOutput();
    const PixelRect frame = Windows::Geometry(window);
    ASSERT_GT(frame.width, 100);

    ScreenShot shot;
    const PixelRect page = WaitForPage(frame, shot);
    ASSERT_TRUE(shot.SavePng(vxtest::BuildPath("artifacts/program-with-document.png")));
    ASSERT_GT(page.width, frame.width / 2) << "no page shown";
    // At fit width the page spans the window but for its margins; its top edge shows.
    EXPECT_GT(page.y, frame.y);
    EXPECT_FALSE(IsWhite(shot.At(page.x - 2, page.y + 20))) << "no background beside the page";
    EXPECT_GT(shot.Count(HelloLine(page), IsDark), 100);
    const double scale = page.width / 612.0;
    // Below the line, down to the status bar at the window's foot (the window's size follows the screen's).
    const int belowTop = page.y + int(120 * scale);
    const PixelRect below{page.x + 10, belowTop, page.width - 20,
                          std::min(int(300 * scale), frame.y + frame.height - 60 - belowTop)};
    EXPECT_EQ(shot.Count(below, IsDark), 0);
    // The ribbon stands above the document, its File button at the top left.
    const PixelRect fileButton{frame.x, frame.y, 120, 100};
    EXPECT_GT(shot.Count(fileButton, IsAccent), 300) << "no ribbon";
    EXPECT_GT(page.y, frame.y + 100) << "the page is not below the ribbon";

    ASSERT_TRUE(session.WaitForClient()) << "the program did not join the session";
    EXPECT_EQ(session.Property("RestartCommand"), (std::vector<std::string>{fs::canonical(m_program).string(), "/rm"}));
    EXPECT_TRUE(session.EndSession());
    const std::wstring record = vx::RegistryStore(vx::RegistryRoot::CurrentUser)
                                    .GetString(L"Software\\Velox\\Zenit\\9.0\\Settings\\Preferences\\kPreferences",
                                               L"kRestartManager1");
    EXPECT_NE(record.find(L"hello.pdf"), std::wstring::npos) << "not recorded: " << record.size();

    ExitAndExpectSuccess(program, window);
}

// A session manager that takes the connection and never answers (the session library would wait
// for it without end; a stale socket costs it a second) holds back neither the page nor the exit.
TEST_F(ProgramWindowTest, ASessionManagerThatNeverAnswersHoldsBackNeitherThePageNorTheExit)
{
    SessionManagerStandIn session(false);
    ASSERT_TRUE(session.IsListening());
    ProgramProcess program(m_program, {WriteHelloPdf()}, (m_folder / "stderr.txt").string());
    const std::string window = WaitForWindows(program, 1, kDocumentTitle);
    ASSERT_FALSE(window.empty()) << program.ErrorOutput();
    ScreenShot shot;
    EXPECT_GT(WaitForPage(Windows::Geometry(window), shot).width, 0) << "no page shown";
    ExitAndExpectSuccess(program, window);
}

// The browser engine, its media stack, libcurl and wx's HTML library load when first used:
// neither the program nor a plug-in maps them to show a document.
TEST_F(ProgramWindowTest, StartsWithADocumentWithoutTheWebOrTransferLibraries)
{
    ProgramProcess program(m_program, {WriteHelloPdf()}, (m_folder / "stderr.txt").string());
    const std::string window = WaitForWindows(program, 1, kDocumentTitle);
    ASSERT_FALSE(window.empty()) << program.ErrorOutput();
    ScreenShot shot;
    ASSERT_GT(WaitForPage(Windows::Geometry(window), shot).width, 0) << "no page shown";
    const vxtest::MappedLibraries mapped(program.Pid());
    EXPECT_EQ(mapped.Naming({"vpwebdav.zur", "vpveloxcloud.zur"}).size(), 2u) << "the plug-ins did not load";
    EXPECT_EQ(mapped.Naming(vxtest::MappedLibraries::WebAndTransferParts()), std::vector<std::string>{});
    EXPECT_EQ(mapped.Naming({"libwx_gtk3u_html"}), std::vector<std::string>{});
    ExitAndExpectSuccess(program, window);
}

// The user's quick-access toolbar, by element name, as the settings keep it.
const wchar_t* const kToolbarKey = L"SOFTWARE\\Velox\\Zenit\\9.0\\Settings\\QAT";

std::vector<std::wstring> StoredToolbar()
{
    std::vector<std::wstring> names;
    for (const vx::RegistryNamedValue& value :
         vx::RegistryStore(vx::RegistryRoot::CurrentUser).EnumValues(kToolbarKey))
        names.push_back(*value.value.AsString());
    return names;
}

TEST_F(ProgramWindowTest, TheQuickAccessToolbarIsKeptAtExitAndComesBackAtTheNextStart)
{
    const std::string errors = (m_folder / "stderr.txt").string();
    {
        ProgramProcess program(m_program, {}, errors);
        const std::string window = WaitForWindows(program, 1);
        ASSERT_FALSE(window.empty()) << program.ErrorOutput();
        ExitAndExpectSuccess(program, window);
    }
    const std::vector<std::wstring> defaults = {L"AVRibbon:Main:Open:Btn", L"AVRibbon:Main:Save:Btn",
                                                L"AVRibbon:Main:Print:Btn", L"AVRibbon:Undo:Btn", L"AVRibbon:Redo:Btn"};
    EXPECT_EQ(StoredToolbar(), defaults);

    // A toolbar the user made: the next run shows it, so its exit keeps it.
    vx::RegistryNode customised;
    customised.SetValue(L"Element0", vx::RegistryValue::FromString(L"AVRibbon:Hand:Btn"));
    customised.SetValue(L"Element1", vx::RegistryValue::FromString(L"AVRibbon:Main:Open:Btn"));
    ASSERT_TRUE(vx::RegistryStore(vx::RegistryRoot::CurrentUser).ReplaceTree(kToolbarKey, customised));
    {
        ProgramProcess program(m_program, {}, errors);
        const std::string window = WaitForWindows(program, 1);
        ASSERT_FALSE(window.empty()) << program.ErrorOutput();
        ExitAndExpectSuccess(program, window);
    }
    EXPECT_EQ(StoredToolbar(), (std::vector<std::wstring>{L"AVRibbon:Hand:Btn", L"AVRibbon:Main:Open:Btn"}));
}

TEST_F(ProgramWindowTest, CtrlWClosesTheDocumentAndTheProgramRunsOn)
{
    ProgramProcess program(m_program, {WriteHelloPdf()}, (m_folder / "stderr.txt").string());
    const std::string window = WaitForWindows(program, 1, kDocumentTitle);
    ASSERT_FALSE(window.empty()) << program.ErrorOutput();
    const PixelRect frame = Windows::Geometry(window);
    ScreenShot shot;
    ASSERT_GT(WaitForPage(frame, shot).width, 0) << "no page shown";

    Windows::PressKeys(window, "ctrl+w");
    EXPECT_TRUE(Windows::WaitUntil([&] { return Windows::Titled(program, kMainTitle).size() == 1; }))
        << "the title kept the document";
    EXPECT_TRUE(Windows::WaitUntil([&] { return PageArea(ScreenShot::Take(m_folder.string()), frame).width == 0; }))
        << "the page is still shown";
    EXPECT_TRUE(program.IsRunning());

    ExitAndExpectSuccess(program, window);
}

// Six matches on the line: word k starts 72 + k * 77.4 points in (Helvetica's "fox " at 48 points)
// and is 64 points wide.
PixelRect FoxWord(const PixelRect& page, int k)
{
    const double scale = page.width / 612.0;
    return {page.x + int((72 + k * 77.376 + 4) * scale), page.y + int(55 * scale), int(56 * scale), int(40 * scale)};
}

// The find highlight's tint over the white page.
bool IsTint(Rgb c) { return std::abs(c.r - 136) < 24 && std::abs(c.g - 195) < 24 && c.b > 230; }

TEST_F(ProgramWindowTest, EveryFindNextPressOfABurstMovesTheHighlightOneMatch)
{
    const std::string pdf = (m_folder / "foxes.pdf").string();
    ASSERT_TRUE(vxtest::WriteTextPdf(pdf, {"fox fox fox fox fox fox"}));
    ProgramProcess program(m_program, {pdf}, (m_folder / "stderr.txt").string());
    const std::string window = WaitForWindows(program, 1, "foxes - " + kMainTitle);
    ASSERT_FALSE(window.empty()) << program.ErrorOutput();
    ScreenShot shot;
    const PixelRect page = WaitForPage(Windows::Geometry(window), shot);
    ASSERT_GT(page.width, 0) << "no page shown";

    // The typed text is taken before the presses that follow it; five presses at once: the first
    // finds the first match, each other one the next.
    Windows::PressKeys(window, "ctrl+f");
    Windows::Type(window, "fox");
    Windows::PressKeys(window, "--delay 0 Return Return Return Return Return");
    std::vector<int> tinted(6);
    const bool fifth = Windows::WaitUntil([&] {
        shot = ScreenShot::Take(m_folder.string());
        for (int k = 0; k < 6; ++k) tinted[k] = shot.Count(FoxWord(page, k), IsTint);
        return tinted[4] > 100;
    });
    EXPECT_TRUE(fifth) << "tinted pixels of each word: " << ::testing::PrintToString(tinted);
    for (int k : {0, 1, 2, 3, 5}) EXPECT_EQ(tinted[k], 0) << "word " << k;
    ASSERT_TRUE(shot.SavePng(vxtest::BuildPath("artifacts/program-find-burst.png")));

    ExitAndExpectSuccess(program, window);
}

TEST_F(ProgramWindowTest, CtrlZeroFitsTheWholePageAndCtrlShiftPlusTurnsIt)
{
    ProgramProcess program(m_program, {WriteHelloPdf()}, (m_folder / "stderr.txt").string());
    const std::string window = WaitForWindows(program, 1, kDocumentTitle);
    ASSERT_FALSE(window.empty()) << program.ErrorOutput();
    const PixelRect frame = Windows::Geometry(window);
    ScreenShot shot;
    const PixelRect wide = WaitForPage(frame, shot);
    ASSERT_GT(wide.width, 0) << "no page shown";

    // A page down leaves the continuous layout across two pages. Then the whole page, narrower
    // than the window, stands in the middle: its left edge moves in, and its top and bottom edge
    // both show.
    Windows::PressKeys(window, "Next");
    Windows::PressKeys(window, "ctrl+0");
    PixelRect fitted{0, 0, 0, 0}, paper{0, 0, 0, 0};
    EXPECT_TRUE(Windows::WaitUntil([&] {
        shot = ScreenShot::Take(m_folder.string());
        fitted = PageArea(shot, frame);
        paper = PaperAt(shot, frame);
        // A portrait letter page shows as tall as its width gives.
        return fitted.width > 0 && fitted.x > wide.x + frame.width / 20 && paper.width > 0 &&
               paper.height >= paper.width * 792 / 612 - 4;
    })) << "the page does not fit the window: its paper shows " << paper.width << " by " << paper.height;
    ASSERT_TRUE(shot.SavePng(vxtest::BuildPath("artifacts/program-fit-page.png")));

    // The portrait page turned on its side is wider: its left edge moves out again.
    Windows::PressKeys(window, "ctrl+shift+equal");
    EXPECT_TRUE(Windows::WaitUntil([&] {
        const PixelRect turned = PageArea(ScreenShot::Take(m_folder.string()), frame);
        return turned.width > 0 && turned.x < fitted.x - frame.width / 20;
    })) << "the view did not turn";

    ExitAndExpectSuccess(program, window);
}

TEST_F(ProgramWindowTest, CtrlQOpensThePreferencesAndEscapeClosesThem)
{
    ProgramProcess program(m_program, {}, (m_folder / "stderr.txt").string());
    const std::string window = WaitForWindows(program, 1);
    ASSERT_FALSE(window.empty()) << program.ErrorOutput();
    Windows::PressKeys(window, "ctrl+q");
    const std::string preferences = WaitForWindows(program, 1, "Preferences");
    ASSERT_FALSE(preferences.empty()) << program.ErrorOutput();
    Windows::PressKeys(preferences, "Escape");
    EXPECT_TRUE(Windows::WaitUntil([&] { return Windows::Titled(program, "Preferences").empty(); }));

    ExitAndExpectSuccess(program, window);
}

// A daily update check that is due runs beside the question: the question is still asked. The
// update service is a loopback port where nothing answers.
TEST_F(ProgramWindowTest, NotBeingTheDefaultViewerItAsksAtStartAlsoWithAnUpdateCheckDueAndYesMakesItSo)
{
    const vx::RegistryStore registry(vx::RegistryRoot::CurrentUser);
    constexpr const wchar_t* kPreferences = L"Software\\Velox\\Zenit\\9.0\\Settings\\Preferences\\kPreferences";
    for (const auto& [name, value] : {std::pair{L"kFirstRun", L"int:0"}, std::pair{L"kPrefUpdateCheckingInterval", L"int:0"},
                                      std::pair{L"kPrefUpdateNextCheckControl", L"int:0"}})
        ASSERT_TRUE(registry.SetValue(kPreferences, name, vx::RegistryValue::FromString(value)));
    const std::wstring service = L"127.0.0.1:" + std::to_wstring(FreeLoopbackPort());
    ASSERT_TRUE(registry.SetValue(L"Software\\Velox\\Zenit\\9.0\\Settings", L"UpdateServiceHost",
                                  vx::RegistryValue::FromString(service)));
    // The program's desktop folders are the test's, so the user's own associations stay untouched.
    setenv("XDG_CONFIG_HOME", (m_folder / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (m_folder / "data").c_str(), 1);
    ProgramProcess program(m_program, {}, (m_folder / "stderr.txt").string(), false);
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_DATA_HOME");
    const std::string prompt = WaitForWindows(program, 1, "Default PDF Viewer");
    ASSERT_FALSE(prompt.empty()) << program.ErrorOutput();
    Windows::PressKeys(prompt, "Return");
    EXPECT_TRUE(Windows::WaitUntil([&] { return Windows::Titled(program, "Default PDF Viewer").empty(); }));
    const std::string text = vxtest::FileBytes(m_folder / "config" / "mimeapps.list");
    EXPECT_NE(text.find("application/pdf=veloxpdf.desktop;"), std::string::npos) << text;
    EXPECT_TRUE(fs::exists(m_folder / "data" / "applications" / "veloxpdf.desktop"));

    ExitAndExpectSuccess(program, WaitForWindows(program, 1));
}

TEST_F(ProgramWindowTest, AFileThatCannotBeOpenedIsReportedAndTheWindowStays)
{
    ProgramProcess program(m_program, {(m_folder / "missing.pdf").string()}, (m_folder / "stderr.txt").string());
    ASSERT_NO_FATAL_FAILURE(DismissMessage(program, kMainTitle)) << program.ErrorOutput();
    EXPECT_TRUE(program.IsRunning());

    ExitAndExpectSuccess(program, Windows::Titled(program, kMainTitle).front());
}

TEST_F(ProgramWindowTest, BadArgumentsBesideAGoodOneAreEachReportedAndTheDocumentStaysOpen)
{
    const fs::path folder = m_folder / "folder";
    fs::create_directory(folder);
    std::ofstream(m_folder / "empty.pdf").close();
    ProgramProcess program(m_program, {WriteHelloPdf(), folder.string(), (m_folder / "empty.pdf").string()},
                           (m_folder / "stderr.txt").string());
    DismissMessage(program, kDocumentTitle);
    DismissMessage(program, kDocumentTitle);
    const std::string window = WaitForWindows(program, 1, kDocumentTitle);
    ASSERT_FALSE(window.empty()) << program.ErrorOutput();
    ScreenShot shot;
    EXPECT_GT(WaitForPage(Windows::Geometry(window), shot).width, 0) << "the good document is not shown";
    EXPECT_TRUE(program.IsRunning());

    ExitAndExpectSuccess(program, window);
}

TEST_F(ProgramWindowTest, F1OpensTheUserGuideEscapeClosesItAndTheProgramStillExits)
{
    ProgramProcess program(m_program, {}, (m_folder / "stderr.txt").string());
    const std::string window = WaitForWindows(program, 1);
    ASSERT_FALSE(window.empty()) << program.ErrorOutput();
    Windows::PressKeys(window, "F1");
    // F1 is the ribbon's User Guide button, which opens the guide on its page about opening documents.
    const std::string help = WaitForWindows(program, 1, "Help: Opening documents");
    ASSERT_FALSE(help.empty()) << program.ErrorOutput();
    Windows::PressKeys(help, "Escape");
    EXPECT_TRUE(Windows::WaitUntil([&] { return Windows::Titled(program, "Help: .*").empty(); }));

    ExitAndExpectSuccess(program, window);
}

TEST_F(ProgramWindowTest, AfterEscapeClosesTheFileViewKeysReachTheMainWindowAgain)
{
    ProgramProcess program(m_program, {}, (m_folder / "stderr.txt").string());
    const std::string window = WaitForWindows(program, 1);
    ASSERT_FALSE(window.empty()) << program.ErrorOutput();
    ASSERT_TRUE(Windows::OpenTheFileView(window, m_folder.string()));
    Windows::PressKeys(window, "Escape");
    ASSERT_TRUE(Windows::WaitUntil([&] { return !Windows::ShowsTheFileView(window, m_folder.string()); }));
    Windows::PressKeys(window, "F1");
    EXPECT_FALSE(WaitForWindows(program, 1, "Help: Opening documents").empty()) << program.ErrorOutput();

    ExitAndExpectSuccess(program, window);
}

// By keys alone: a document opened by its typed path, then a web address no server answers, in
// Open and in Save As. Once its messages are answered, the main window takes the keys again; the
// failed Save As leaves the document unchanged although the save's first steps changed it in
// memory (its structure tree root is no dictionary: the optimiser takes it away), so Ctrl+W
// closes it without asking.
TEST_F(ProgramWindowTest, TheKeysStillReachTheMainWindowAfterAWebAddressFailsInOpenAndInSaveAs)
{
    ProgramProcess program(m_program, {WriteHelloPdf()}, (m_folder / "stderr.txt").string());
    const std::string window = WaitForWindows(program, 1, kDocumentTitle);
    ASSERT_FALSE(window.empty()) << program.ErrorOutput();
    const std::string second = (m_folder / "second.pdf").string();
    ASSERT_TRUE(ObjectPdf::Write(second, {"<< /Type /Catalog /Pages 2 0 R /StructTreeRoot 5 >>",
                                          "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                                          "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] >>"}));
    const std::string unreachable = "http://127.0.0.1:" + std::to_string(FreeLoopbackPort()) + "/x.pdf";
    // The question starts on Block: Allow lies before it.
    const auto allowAndDismiss = [&] {
        const std::string question = WaitForWindows(program, 1, "Internet Access");
        ASSERT_FALSE(question.empty()) << program.ErrorOutput();
        Windows::PressKeys(question, "shift+Tab Return");
        ASSERT_NO_FATAL_FAILURE(DismissMessage(program, "second - " + kMainTitle)) << program.ErrorOutput();
    };

    Windows::PressKeys(window, "ctrl+o");
    std::string open = WaitForWindows(program, 1, "Open");
    ASSERT_FALSE(open.empty()) << program.ErrorOutput();
    Windows::Type(open, second);
    Windows::PressKeys(open, "Return");
    ASSERT_FALSE(WaitForWindows(program, 1, "second - " + kMainTitle).empty()) << program.ErrorOutput();

    Windows::PressKeys(window, "ctrl+o");
    open = WaitForWindows(program, 1, "Open");
    ASSERT_FALSE(open.empty()) << program.ErrorOutput();
    Windows::Type(open, unreachable);
    Windows::PressKeys(open, "Return");
    ASSERT_NO_FATAL_FAILURE(allowAndDismiss());

    const auto shown = [&](const char* title) { return !Windows::Titled(program, title).empty(); };
    ASSERT_TRUE(Windows::PressUntil(window, "ctrl+shift+s", [&] { return shown("Save As"); })) << "the main window took no key";
    const std::string saveAs = WaitForWindows(program, 1, "Save As");
    Windows::PressKeys(saveAs, "ctrl+a");
    Windows::Type(saveAs, unreachable);
    Windows::PressKeys(saveAs, "Return");
    ASSERT_NO_FATAL_FAILURE(allowAndDismiss());
    // Once the main window takes keys again (the Open dialog comes), Ctrl+W closes the document.
    ASSERT_TRUE(Windows::PressUntil(window, "ctrl+o", [&] { return shown("Open"); })) << "the main window took no key";
    open = WaitForWindows(program, 1, "Open");
    Windows::PressKeys(open, "Escape");
    ASSERT_TRUE(Windows::WaitUntil([&] { return Windows::Titled(program, "Open").empty(); }));
    Windows::PressKeys(window, "ctrl+w");
    EXPECT_FALSE(WaitForWindows(program, 1, kDocumentTitle).empty()) << "Ctrl+W did not close the document";
    EXPECT_TRUE(Windows::Titled(program, kTitle).empty()) << "a question about changes nobody made";

    ExitAndExpectSuccess(program, window);
    // No key went to a window the toolkit had not made yet.
    EXPECT_EQ(program.ErrorOutput().find("Gtk-CRITICAL"), std::string::npos) << program.ErrorOutput();
}

TEST_F(ProgramWindowTest, WithoutTheCoreLibraryItSaysSoAndExitsWithFailure)
{
    const fs::path copy = m_folder / "VeloxPDF";
    fs::copy_file(m_program, copy);
    ProgramProcess program(copy.string(), {}, (m_folder / "stderr.txt").string());
    const std::string message = WaitForWindows(program, 1, kTitle);
    ASSERT_FALSE(message.empty()) << program.ErrorOutput();
    Windows::PressKeys(message, "Return");
    const int status = program.WaitForExit();
    ASSERT_TRUE(WIFEXITED(status)) << "crashed or hung, status " << status;
    EXPECT_NE(WEXITSTATUS(status), 0);
    EXPECT_NE(program.ErrorOutput().find("Cannot load vpdf.dll"), std::string::npos) << program.ErrorOutput();
}

}  // namespace
