// The keyboard between the program's windows, under a window manager (IceWM) that activates
// whatever window is clicked: keys from one document to the next across tab groups, a modal
// dialog that keeps the keys when its owner is clicked, Save As that comes back after the user
// keeps a file it would replace, the keyboard's way between the page and the status bar's boxes,
// the page's context menu from the keys, the learning centre that keeps the keys when a document
// opens after it, and the exit question's access keys.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "BrowserStandIn.h"
#include "ContentPdf.h"
#include "EncryptedPdf.h"
#include "FileBytes.h"
#include "ProgramProcess.h"
#include "ProgramWindows.h"
#include "RegistryStore.h"
#include "ScratchHome.h"
#include "ScreenShot.h"
#include "VxTestPdf.h"

namespace {

using Windows = ProgramWindows;
const std::string kMainTitle = VX_MAIN_WINDOW_TITLE;

std::string TitleOf(const std::string& name)
{
    return name + " - " + kMainTitle;
}

// The window the window manager holds active now.
std::string ActiveWindow()
{
    std::string id = Windows::Output("xdotool getactivewindow 2>/dev/null");
    if (!id.empty() && id.back() == '\n') id.pop_back();
    return id;
}

// Keys to whatever window has the keyboard, as a user presses them without choosing a window.
void PressKeys(const std::string& keys)
{
    std::system(("xdotool key --clearmodifiers " + keys).c_str());
}

class ProgramKeysTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs a display (xvfb-run)";
        m_program = std::string(std::getenv("VX_BIN_DIR")) + "/VeloxPDF";
        std::filesystem::create_directories(m_home.Documents());
    }

    std::string WritePdf(const std::string& name)
    {
        const std::string pdf = (m_home.Documents() / (name + ".pdf")).string();
        EXPECT_TRUE(vxtest::WriteTextPdf(pdf, {name + " first page", name + " second page"}));
        return pdf;
    }

    std::string ErrorFile() const { return (m_home.Path() / "stderr.txt").string(); }

    // Two pages: the first white with a line to find at its top and grey below its middle, the
    // second grey all over. The page view's middle shows white at the start and grey once the
    // page moved down by a screen or to the second page.
    std::string WriteShadedPdf()
    {
        const std::string pdf = (m_home.Documents() / "shaded.pdf").string();
        const ContentPdf::Image lowerPart{8, 8, 612, 0, 0, 420, 0, 0}, wholePage{8, 8, 612, 0, 0, 792, 0, 0};
        return ContentPdf::Write(pdf, {{{{72, 700, 36, "needle in the page", ""}}, {lowerPart}}, {{}, {wholePage}}});
    }

    // The colour of the page view's middle: grey (the page's shaded part) or white.
    bool PageShowsGrey(const std::string& window, bool grey)
    {
        const PixelRect frame = Windows::Geometry(window);
        return Windows::WaitUntil(
            [&] {
                const Rgb at =
                    ScreenShot::Take(m_home.Path().string()).At(frame.x + frame.width / 2, frame.y + frame.height * 2 / 3);
                const bool isGrey = at.r > 100 && at.r < 160 && at.g > 100 && at.g < 160 && at.b > 100 && at.b < 160;
                const bool isWhite = at.r > 230 && at.g > 230 && at.b > 230;
                return grey ? isGrey : isWhite;
            },
            Windows::kPressBoundMs);
    }

    // The line found with Enter in the find box shows selected (the selection's light blue).
    bool FindInTheFindBox(const std::string& window, const std::string& text)
    {
        Windows::PressKeys(window, "ctrl+f");
        Windows::Type(window, text);
        Windows::PressKeys(window, "Return");
        const PixelRect frame = Windows::Geometry(window);
        const PixelRect upperPage{frame.x, frame.y + frame.height / 4, frame.width, frame.height / 4};
        return Windows::WaitUntil([&] {
            return ScreenShot::Take(m_home.Path().string()).Count(upperPage, [](const Rgb& c) {
                       return c.b > 230 && c.r > 110 && c.r < 170 && c.g > 170 && c.g < 220;
                   }) > 100;
        });
    }

    // The main window once its caption names the document.
    static std::string FrontIs(const ProgramProcess& program, const std::string& document)
    {
        return Windows::WaitFor(program, 1, TitleOf(document));
    }

    // With several documents open the program asks whether to close all of them: Return says yes.
    static void ExitAndExpectSuccess(ProgramProcess& program, const std::string& window, bool asksToCloseAll)
    {
        Windows::Close(window);
        if (asksToCloseAll) {
            const std::string question = Windows::WaitFor(program, 1, "Velox Zenit");
            ASSERT_FALSE(question.empty()) << "no question to close all";
            Windows::PressKeys(question, "Return");
        }
        const int status = program.WaitForExit();
        ASSERT_TRUE(WIFEXITED(status)) << "status " << status << "\n" << program.ErrorOutput();
        EXPECT_EQ(WEXITSTATUS(status), 0) << program.ErrorOutput();
    }

    ScratchHome m_home;
    std::string m_program;
};

}  // namespace

// Three documents, then the first one in a tab group of its own (from its tab's menu): Ctrl+Tab
// and Ctrl+F6 bring the next tab's document to the front, group after group, with Shift the one
// before, wrapping around; Ctrl+F4 closes the front one, and with two left the keys go on.
TEST_F(ProgramKeysTest, CtrlTabAndCtrlF6WalkTheDocumentsAcrossTabGroupsAndCtrlF4ClosesTheFrontOne)
{
    ProgramProcess program(m_program, {WritePdf("alpha"), WritePdf("beta"), WritePdf("gamma")}, ErrorFile());
    const std::string window = FrontIs(program, "gamma");
    ASSERT_FALSE(window.empty()) << program.ErrorOutput();
    struct Step {
        const char* keys;
        const char* front;
    };
    const auto walk = [&](const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            Windows::PressKeys(window, step.keys);
            EXPECT_FALSE(FrontIs(program, step.front).empty()) << step.keys << " did not bring " << step.front;
        }
    };
    walk({{"ctrl+Tab", "alpha"}, {"ctrl+Tab", "beta"}, {"ctrl+shift+Tab", "alpha"}, {"ctrl+F6", "beta"},
          {"ctrl+F6", "gamma"}, {"ctrl+shift+F6", "beta"}});

    // The first tab, at the left end of the row under the ribbon: its menu's fourth command is
    // New Vertical Tab Group, which takes alpha out of the row into a group beside it.
    constexpr int kFirstTabX = 33, kFirstTabY = 160;
    Windows::Click(window, kFirstTabX, kFirstTabY);
    ASSERT_FALSE(FrontIs(program, "alpha").empty());
    std::system(("xdotool mousemove --window " + window + " " + std::to_string(kFirstTabX) + " " +
                 std::to_string(kFirstTabY) + " click 3 sleep 1 key Down Down Down Down Return")
                    .c_str());
    // In tab order beta and gamma stand in the first group, alpha in the second.
    walk({{"ctrl+Tab", "beta"}, {"ctrl+Tab", "gamma"}, {"ctrl+Tab", "alpha"}, {"ctrl+shift+Tab", "gamma"}});

    Windows::PressKeys(window, "ctrl+F4");
    const char* other = nullptr;
    ASSERT_TRUE(Windows::WaitUntil([&] {
        if (!Windows::Titled(program, TitleOf("alpha")).empty()) other = "beta";
        if (!Windows::Titled(program, TitleOf("beta")).empty()) other = "alpha";
        return other != nullptr;
    })) << "Ctrl+F4 left gamma open";
    walk({{"ctrl+Tab", other}, {"ctrl+Tab", other == std::string("beta") ? "alpha" : "beta"}});

    ExitAndExpectSuccess(program, window, true);
}

// The Save As dialog up, the main window clicked (the window manager activates it although the
// dialog is modal): the dialog comes back to the front and keeps the keys, so the window manager's
// Alt+F4 closes the dialog; then the keys act in the main window again.
TEST_F(ProgramKeysTest, AClickOnTheMainWindowLeavesTheSaveAsDialogActiveAndAltF4ClosesIt)
{
    ProgramProcess program(m_program, {WritePdf("hello")}, ErrorFile());
    const std::string window = FrontIs(program, "hello");
    ASSERT_FALSE(window.empty()) << program.ErrorOutput();
    Windows::PressKeys(window, "ctrl+shift+s");
    const std::string dialog = Windows::WaitFor(program, 1, "Save As");
    ASSERT_FALSE(dialog.empty()) << program.ErrorOutput();

    // Low on the page, away from the dialog in the middle of the window.
    const PixelRect frame = Windows::Geometry(window);
    Windows::Click(window, 60, frame.height - 80);
    EXPECT_TRUE(Windows::WaitUntil([&] { return ActiveWindow() == dialog; }))
        << "the main window kept the activation";

    PressKeys("alt+F4");
    EXPECT_TRUE(Windows::WaitUntil([&] { return Windows::Titled(program, "Save As").empty(); }))
        << "Alt+F4 did not close the dialog";
    ASSERT_TRUE(program.IsRunning());
    Windows::PressKeys(window, "ctrl+w");
    EXPECT_FALSE(Windows::WaitFor(program, 1, kMainTitle).empty()) << "Ctrl+W did not close the document";

    ExitAndExpectSuccess(program, window, false);
}

// Save As onto a file that is there: Cancel on the question brings the dialog back with the name
// and the file stays as it was; Enter in the dialog asks again about the same file, and OK writes
// the document over it.
TEST_F(ProgramKeysTest, CancelOnReplacingAFileBringsSaveAsBackWithTheNameAndOkThenReplacesIt)
{
    ProgramProcess program(m_program, {WritePdf("hello")}, ErrorFile());
    const std::string window = FrontIs(program, "hello");
    ASSERT_FALSE(window.empty()) << program.ErrorOutput();
    const std::filesystem::path taken = m_home.Documents() / "taken.pdf";
    ASSERT_TRUE(vxtest::WriteTextPdf(taken.string(), {"kept"}));
    const std::string before = vxtest::FileBytes(taken.string());
    const auto answerTheQuestion = [&](const char* key) {
        const std::string question = Windows::WaitFor(program, 1, "Velox Zenit");
        if (question.empty()) return false;
        Windows::PressKeys(question, key);
        return Windows::WaitUntil([&] { return Windows::Titled(program, "Velox Zenit").empty(); });
    };

    Windows::PressKeys(window, "ctrl+shift+s");
    std::string dialog = Windows::WaitFor(program, 1, "Save As");
    ASSERT_FALSE(dialog.empty()) << program.ErrorOutput();
    Windows::PressKeys(dialog, "ctrl+a");
    Windows::Type(dialog, taken.string());
    Windows::PressKeys(dialog, "Return");
    ASSERT_TRUE(answerTheQuestion("Escape")) << "no question about replacing the file";
    dialog = Windows::WaitFor(program, 1, "Save As");
    ASSERT_FALSE(dialog.empty()) << "the dialog did not come back";
    EXPECT_EQ(vxtest::FileBytes(taken.string()), before);

    Windows::PressKeys(dialog, "Return");
    ASSERT_TRUE(answerTheQuestion("Return")) << "the name was not kept";
    EXPECT_FALSE(FrontIs(program, "taken").empty()) << program.ErrorOutput();
    EXPECT_NE(vxtest::FileBytes(taken.string()), before);

    ExitAndExpectSuccess(program, window, false);
}

// With several documents open, the exit question takes its keys: Alt+L (Close Current) closes the
// front document and the program stays; asked again, Alt+A ticks "Always close all documents" and
// Alt+C (Close All) closes the program, the tick kept.
TEST_F(ProgramKeysTest, TheExitQuestionsButtonsAndCheckBoxAnswerTheirAccessKeys)
{
    ProgramProcess program(m_program, {WritePdf("first"), WritePdf("second"), WritePdf("third")}, ErrorFile());
    const std::string window = FrontIs(program, "third");
    ASSERT_FALSE(window.empty()) << program.ErrorOutput();
    const auto ask = [&] {
        Windows::Close(window);
        return Windows::WaitFor(program, 1, "Velox Zenit");
    };
    std::string question = ask();
    ASSERT_FALSE(question.empty()) << "no question to close all";
    Windows::PressKeys(question, "alt+l");
    EXPECT_TRUE(Windows::WaitUntil([&] { return Windows::Titled(program, TitleOf("third")).empty(); }))
        << "Close Current left the front document open";
    ASSERT_TRUE(program.IsRunning()) << program.ErrorOutput();

    question = ask();
    ASSERT_FALSE(question.empty()) << "no question the second time";
    Windows::PressKeys(question, "alt+a alt+c");
    const int status = program.WaitForExit();
    ASSERT_TRUE(WIFEXITED(status)) << "status " << status << "\n" << program.ErrorOutput();
    EXPECT_EQ(WEXITSTATUS(status), 0) << program.ErrorOutput();
    EXPECT_EQ(vx::RegistryStore(vx::RegistryRoot::CurrentUser)
                  .GetString(L"Software\\Velox\\Zenit\\9.0\\Settings\\Preferences\\kPreferences",
                             L"kPrefAlwaysCloseAllDocuments"),
              L"bool:1");
}

// The page and the status bar's boxes take turns at the keyboard, in a UTF-8 locale and with none:
// after a find (Enter in the find box finds) Escape gives the keys back to the page, Page Down
// moves it; Tab from the last box (find, page, zoom) and Shift+Tab from the first reach the page;
// the key after Back or Forward (Alt+Left, Alt+Right) reaches the page, no key tips take it;
// a dialog opened from the page gives the keys back to it; and with a tool that leaves Tab to the
// page, Tab from the page reaches the boxes (a page number typed into the page box shows that page).
TEST_F(ProgramKeysTest, TheKeyboardGoesRoundThePageAndTheStatusBarBoxes)
{
    const std::string pdf = WriteShadedPdf();
    for (const bool withLocale : {true, false}) {
        SCOPED_TRACE(withLocale ? "LANG=C.UTF-8" : "LANG unset");
        if (withLocale)
            m_home.Folder().SetVariable("LANG", "C.UTF-8");
        else
            m_home.Folder().UnsetVariable("LANG");
        ProgramProcess program(m_program, {pdf}, ErrorFile());
        const std::string window = FrontIs(program, "shaded");
        ASSERT_FALSE(window.empty()) << program.ErrorOutput();
        ASSERT_TRUE(PageShowsGrey(window, false)) << "the page does not start at its top";

        ASSERT_TRUE(FindInTheFindBox(window, "needle")) << "Enter in the find box found nothing";
        Windows::PressKeys(window, "Escape Next");
        EXPECT_TRUE(PageShowsGrey(window, true)) << "Page Down after Escape in the find box";
        const struct {
            const char* keys;
            const char* way;
        } waysBack[] = {{"ctrl+f Tab Tab Tab Next", "Tab from the zoom box"},
                        {"ctrl+f shift+Tab Next", "Shift+Tab from the find box"}};
        for (const auto& back : waysBack) {
            Windows::PressKeys(window, "Home");
            ASSERT_TRUE(PageShowsGrey(window, false));
            Windows::PressKeys(window, back.keys);
            EXPECT_TRUE(PageShowsGrey(window, true)) << "Page Down after " << back.way;
        }
        // Left at its top, the next start opens it there again.
        Windows::PressKeys(window, "Home");
        ASSERT_TRUE(PageShowsGrey(window, false));
        if (!withLocale) {
            ExitAndExpectSuccess(program, window, false);
            continue;
        }

        // Back and Forward are Alt chords: the key after them reaches the page, no key tips take it.
        Windows::PressKeys(window, "End");
        ASSERT_TRUE(PageShowsGrey(window, true));
        Windows::PressKeys(window, "alt+Left");
        ASSERT_TRUE(PageShowsGrey(window, false)) << "Alt+Left did not go back";
        Windows::PressKeys(window, "Next");
        EXPECT_TRUE(PageShowsGrey(window, true)) << "Page Down after Alt+Left";
        Windows::PressKeys(window, "alt+Left");
        ASSERT_TRUE(PageShowsGrey(window, false)) << "Alt+Left did not go back";
        Windows::PressKeys(window, "alt+Right");
        ASSERT_TRUE(PageShowsGrey(window, true)) << "Alt+Right did not go forward";
        Windows::PressKeys(window, "Home");
        EXPECT_TRUE(PageShowsGrey(window, false)) << "Home after Alt+Right";

        Windows::PressKeys(window, "ctrl+d");
        const std::string properties = Windows::WaitFor(program, 1, "Document Properties");
        ASSERT_FALSE(properties.empty());
        Windows::PressKeys(properties, "Escape");
        ASSERT_TRUE(Windows::WaitUntil([&] { return Windows::Titled(program, "Document Properties").empty(); }));
        Windows::PressKeys(window, "Next");
        EXPECT_TRUE(PageShowsGrey(window, true)) << "Page Down after a dialog";

        // Neither the Hand tool on a page without annotations to go to nor the Select tool
        // (Ctrl+G) takes Tab: from the page it goes to the find box, then on to the page box.
        for (const char* tool : {"", "ctrl+g"}) {
            SCOPED_TRACE(*tool ? "the Select tool" : "the Hand tool");
            Windows::PressKeys(window, std::string("Home ") + tool);
            ASSERT_TRUE(PageShowsGrey(window, false));
            Windows::PressKeys(window, "Tab Tab 2 Return");
            EXPECT_TRUE(PageShowsGrey(window, true)) << "the page box from the page";
            Windows::PressKeys(window, "Escape Home");
            ASSERT_TRUE(PageShowsGrey(window, false));
        }
        ExitAndExpectSuccess(program, window, false);
    }
}

// Shift+F10 opens the page's context menu as a right click does (the Hand tool's: its last item
// opens Document Properties); the Menu key opens it at the text selection (the Select tool's menu
// for selected text: its last item searches the web for the text).
TEST_F(ProgramKeysTest, ShiftF10AndTheMenuKeyOpenThePagesContextMenu)
{
    const BrowserStandIn browser;
    ProgramProcess program(m_program, {WriteShadedPdf()}, ErrorFile());
    const std::string window = FrontIs(program, "shaded");
    ASSERT_FALSE(window.empty()) << program.ErrorOutput();

    Windows::PressKeys(window, "shift+F10 Up Return");
    const std::string properties = Windows::WaitFor(program, 1, "Document Properties");
    ASSERT_FALSE(properties.empty()) << "no context menu from Shift+F10";
    Windows::PressKeys(properties, "Escape");
    ASSERT_TRUE(Windows::WaitUntil([&] { return Windows::Titled(program, "Document Properties").empty(); }));

    Windows::PressKeys(window, "ctrl+g");
    ASSERT_TRUE(FindInTheFindBox(window, "needle"));
    Windows::PressKeys(window, "Escape Menu Up Return");
    EXPECT_TRUE(Windows::WaitUntil([&] {
        return vxtest::FileBytes(browser.Opened()).find("needle") != std::string::npos;
    })) << "no menu for the selected text from the Menu key";
    ExitAndExpectSuccess(program, window, false);
}

// A file handed over by a later start while a password prompt is up opens once the prompt is
// answered, after the learning centre came up over the main window: the main window comes forward
// with the learning centre still over it, and the learning centre keeps the keys (Escape closes it).
TEST_F(ProgramKeysTest, TheLearningCentreKeepsTheKeysWhenAHandedOverFileOpensAfterIt)
{
    const vx::RegistryStore registry(vx::RegistryRoot::CurrentUser);
    ASSERT_TRUE(registry.SetValue(L"Software\\Velox\\Zenit\\9.0\\Settings\\Preferences\\kLearningCenter",
                                  L"kLCShowAtStartup", vx::RegistryValue::FromString(L"bool:1")));
    const std::string locked = (m_home.Documents() / "locked.pdf").string();
    ASSERT_TRUE(vxtest::WriteEncryptedPdf(locked, vxtest::StandardRevision::R4, "secret", "owner"));
    ProgramProcess program(m_program, {locked}, ErrorFile());
    const std::string prompt = Windows::WaitFor(program, 1, "Velox Zenit");
    ASSERT_FALSE(prompt.empty()) << program.ErrorOutput();
    ProgramProcess later(m_program, {WritePdf("handed")}, (m_home.Path() / "later.txt").string());
    ASSERT_EQ(later.WaitForExit(), 0) << "the later start did not hand its file over";

    Windows::Type(prompt, "secret");
    Windows::PressKeys(prompt, "Return");
    const std::string center = Windows::WaitFor(program, 1, "Learning Center");
    ASSERT_FALSE(center.empty()) << program.ErrorOutput();
    const std::string window = FrontIs(program, "handed");
    ASSERT_FALSE(window.empty()) << "the handed-over file did not open";
    EXPECT_TRUE(Windows::WaitUntil([&] { return ActiveWindow() == center; })) << "the learning centre lost the keys";
    PressKeys("Escape");
    EXPECT_TRUE(Windows::WaitUntil([&] { return Windows::Titled(program, "Learning Center").empty(); }))
        << "Escape did not close the learning centre";
    ExitAndExpectSuccess(program, window, true);
}
