// A setting the user changes is on disk while the program runs: the program killed, the registry
// store holds it and the next start goes by it. The settings are the start-up question's "Always
// perform this check", unticked, and the recent-documents list. What the program keeps between
// starts: a document reopens where it was left, in the same run and after a restart.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "FileBytes.h"
#include "ProgramProcess.h"
#include "ProgramWindows.h"
#include "RegistryStore.h"
#include "ScreenShot.h"
#include "ScratchHome.h"
#include "VxTestPdf.h"

namespace {

const std::string kTitle = VX_MAIN_WINDOW_TITLE;
constexpr const char* kQuestionTitle = "Default PDF Viewer";
// Messages go by the product's name alone.
constexpr const char* kMessageTitle = "Velox Zenit";
// Points of File > Open in the main window: its Recent Documents tab, light red while shown,
// and the first row of that list.
struct Point {
    int x, y;
};
constexpr Point kRecentDocumentsTab{439, 83};
constexpr Point kFirstRecentRow{760, 130};
constexpr const wchar_t* kPreferencesKey = L"Software\\Velox\\Zenit\\9.0\\Settings\\Preferences\\kPreferences";
constexpr const wchar_t* kAlwaysCheck = L"kPrefGeneralMsgIfNotDefaultPDFViewer";
constexpr const wchar_t* kRecentFilesKey = L"Software\\Velox\\Zenit\\9.0\\Recent File List";
// The view history's first record: the document's path, its page (0-based) and its zoom.
constexpr size_t kFirstHistoryRecord = 30;
constexpr size_t kHistoryPathBytes = 520;
constexpr size_t kHistoryPageOffset = 552;
constexpr size_t kHistoryZoomOffset = 560;

struct StoredView {
    std::wstring path;
    int32_t page = -1;
    double zoom = 0;
};

class ProgramSettings : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs a display (xvfb-run)";
        // The desktop's associations are the test's: the program is not the default viewer there.
        m_home.Folder().SetVariable("XDG_CONFIG_HOME", (m_home.Path() / "config").string());
    }

    static std::wstring StoredAlwaysCheck()
    {
        const std::optional<vx::RegistryValue> value =
            vx::RegistryStore(vx::RegistryRoot::CurrentUser).GetValue(kPreferencesKey, kAlwaysCheck);
        const std::wstring* text = value ? value->AsString() : nullptr;
        return text ? *text : std::wstring();
    }

    static std::wstring MostRecentFile()
    {
        return vx::RegistryStore(vx::RegistryRoot::CurrentUser).GetString(kRecentFilesKey, L"File1");
    }

    std::string ErrorFile(const char* name) const { return (m_home.Path() / name).string(); }
    // The most recent record of the view history file.
    StoredView MostRecentView() const
    {
        const std::string file = vxtest::FileBytes(m_home.UserData() / "Velox/Zenit/9.0/VeloxPDFHistory.dat");
        StoredView view;
        if (file.size() < kFirstHistoryRecord + kHistoryZoomOffset + sizeof view.zoom) return view;
        // UTF-16LE up to its terminator; the test's paths are of the first plane.
        for (size_t i = kFirstHistoryRecord; i < kFirstHistoryRecord + kHistoryPathBytes && (file[i] || file[i + 1]); i += 2)
            view.path += static_cast<wchar_t>(static_cast<unsigned char>(file[i]) | static_cast<unsigned char>(file[i + 1]) << 8);
        std::memcpy(&view.page, file.data() + kFirstHistoryRecord + kHistoryPageOffset, sizeof view.page);
        std::memcpy(&view.zoom, file.data() + kFirstHistoryRecord + kHistoryZoomOffset, sizeof view.zoom);
        return view;
    }
    // Closes the document and waits until the main window stands alone.
    static void CloseTheDocument(const ProgramProcess& program, const std::string& window)
    {
        ProgramWindows::PressKeys(window, "ctrl+w");
        ASSERT_TRUE(ProgramWindows::WaitUntil([&] { return ProgramWindows::Titled(program, kTitle).size() == 1; }));
    }

    ScratchHome m_home;
    std::string m_program = std::string(std::getenv("VX_BIN_DIR")) + "/VeloxPDF";
};

TEST_F(ProgramSettings, AnUntickedCheckHoldsAfterTheProgramIsKilled)
{
    {
        ProgramProcess program(m_program, {}, ErrorFile("stderr.txt"), false);
        const std::string question = ProgramWindows::WaitFor(program, 1, kQuestionTitle);
        ASSERT_FALSE(question.empty()) << program.ErrorOutput();
        // Yes has the focus; the check box comes before it. Escape answers No.
        ProgramWindows::PressKeys(question, "shift+Tab space Escape");
        ASSERT_TRUE(ProgramWindows::WaitUntil([&] { return ProgramWindows::Titled(program, kQuestionTitle).empty(); }));
        EXPECT_TRUE(ProgramWindows::WaitUntil([] { return StoredAlwaysCheck() == L"bool:0"; })) << StoredAlwaysCheck();
        kill(program.Pid(), SIGKILL);
        ASSERT_TRUE(WIFSIGNALED(program.WaitForExit()));
    }
    EXPECT_EQ(StoredAlwaysCheck(), L"bool:0");

    // Asked again, the question would hold the main window: Ctrl+Q opening the Preferences shows
    // that it was not asked.
    ProgramProcess restarted(m_program, {}, ErrorFile("stderr-restarted.txt"), false);
    const std::string window = ProgramWindows::WaitFor(restarted, 1, kTitle);
    ASSERT_FALSE(window.empty()) << restarted.ErrorOutput();
    ProgramWindows::PressKeys(window, "ctrl+q");
    const std::string preferences = ProgramWindows::WaitFor(restarted, 1, "Preferences");
    EXPECT_FALSE(preferences.empty()) << restarted.ErrorOutput();
    EXPECT_TRUE(ProgramWindows::Titled(restarted, kQuestionTitle).empty());
    if (!preferences.empty()) ProgramWindows::PressKeys(preferences, "Escape");
    ProgramWindows::WaitUntil([&] { return ProgramWindows::Titled(restarted, "Preferences").empty(); });
    ProgramWindows::Exit(restarted, window);
}

TEST_F(ProgramSettings, AnOpenedDocumentStaysInTheRecentListAfterTheProgramIsKilledUntilItsFileIsGone)
{
    const std::string document = (m_home.Path() / "opened.pdf").string();
    ASSERT_TRUE(vxtest::WriteTextPdf(document, {"Opened"}));
    const std::wstring recent = std::filesystem::path(document).wstring();
    {
        ProgramProcess program(m_program, {document}, ErrorFile("stderr.txt"));
        ASSERT_FALSE(ProgramWindows::WaitFor(program, 1, "opened - " + kTitle).empty()) << program.ErrorOutput();
        EXPECT_TRUE(ProgramWindows::WaitUntil([&] { return MostRecentFile() == recent; })) << MostRecentFile();
        kill(program.Pid(), SIGKILL);
        ASSERT_TRUE(WIFSIGNALED(program.WaitForExit()));
    }

    // The next start reads the list: File > Open offers the document first. Its file gone,
    // choosing it says so once, and the entry leaves the list, also for the starts after.
    std::filesystem::remove(document);
    ProgramProcess restarted(m_program, {}, ErrorFile("stderr-restarted.txt"));
    const std::string window = ProgramWindows::WaitFor(restarted, 1, kTitle);
    ASSERT_FALSE(window.empty()) << restarted.ErrorOutput();
    // O shows the Open page, its recent documents first; a click chooses the first one.
    ASSERT_TRUE(ProgramWindows::OpenTheFileView(window, m_home.Path().string()));
    ProgramWindows::PressKeys(window, "o");
    const PixelRect frame = ProgramWindows::Geometry(window);
    ASSERT_TRUE(ProgramWindows::WaitUntil([&] {
        const Rgb shown = ScreenShot::Take(m_home.Path().string()).At(frame.x + kRecentDocumentsTab.x, frame.y + kRecentDocumentsTab.y);
        return shown.r > 240 && shown.g > 195 && shown.g < 225 && shown.b > 185 && shown.b < 215;
    })) << "the Open page does not show its recent documents";
    ProgramWindows::Click(window, kFirstRecentRow.x, kFirstRecentRow.y);
    const std::string message = ProgramWindows::WaitFor(restarted, 1, kMessageTitle);
    ASSERT_FALSE(message.empty()) << restarted.ErrorOutput();
    EXPECT_EQ(MostRecentFile(), recent);
    ProgramWindows::PressKeys(message, "Return");
    EXPECT_TRUE(ProgramWindows::WaitUntil([&] { return MostRecentFile().empty(); })) << MostRecentFile();
    ProgramWindows::Exit(restarted, window);
    EXPECT_TRUE(MostRecentFile().empty()) << MostRecentFile();
}

// Left at page 37 at 100 %, the document reopens there: handed over to the running program, then
// after a restart. Each reopened view is closed untouched, so the record it leaves is the view it
// was shown in.
TEST_F(ProgramSettings, ADocumentReopensAtItsLastPageAndZoomInTheSameRunAndAfterARestart)
{
    const std::string document = (m_home.Path() / "long.pdf").string();
    std::vector<std::string> pages;
    for (int page = 1; page <= 40; ++page) pages.push_back("Page " + std::to_string(page));
    ASSERT_TRUE(vxtest::WriteTextPdf(document, pages));
    const std::string title = "long - " + kTitle;
    {
        ProgramProcess program(m_program, {document}, ErrorFile("stderr.txt"));
        const std::string window = ProgramWindows::WaitFor(program, 1, title);
        ASSERT_FALSE(window.empty()) << program.ErrorOutput();
        ProgramWindows::PressKeys(window, "ctrl+1 End ctrl+Prior ctrl+Prior ctrl+Prior");
        ASSERT_NO_FATAL_FAILURE(CloseTheDocument(program, window));
        ProgramProcess handOver(m_program, {document}, ErrorFile("stderr-handover.txt"));
        EXPECT_EQ(handOver.WaitForExit(), 0) << handOver.ErrorOutput();
        ASSERT_FALSE(ProgramWindows::WaitFor(program, 1, title).empty()) << program.ErrorOutput();
        ASSERT_NO_FATAL_FAILURE(CloseTheDocument(program, window));
        EXPECT_EQ(ProgramWindows::Exit(program, window), 0) << program.ErrorOutput();
    }
    const auto expectPage37At100 = [&](const char* when) {
        const StoredView view = MostRecentView();
        EXPECT_EQ(view.path, std::filesystem::path(document).wstring()) << when;
        EXPECT_EQ(view.page, 36) << when;
        EXPECT_DOUBLE_EQ(view.zoom, 1.0) << when;
    };
    expectPage37At100("reopened in the same run");

    ProgramProcess restarted(m_program, {document}, ErrorFile("stderr-restarted.txt"));
    const std::string window = ProgramWindows::WaitFor(restarted, 1, title);
    ASSERT_FALSE(window.empty()) << restarted.ErrorOutput();
    ASSERT_NO_FATAL_FAILURE(CloseTheDocument(restarted, window));
    EXPECT_EQ(ProgramWindows::Exit(restarted, window), 0) << restarted.ErrorOutput();
    expectPage37At100("reopened after a restart");
}

}  // namespace
