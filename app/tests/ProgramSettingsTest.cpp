// A setting the user changes is on disk while the program runs: the program killed, the registry
// store holds it and the next start goes by it. The settings are the start-up question's "Always
// perform this check", unticked, and the recent-documents list, which loses a document once the
// user was told that its file is gone.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "NativePath.h"
#include "ProgramProcess.h"
#include "ProgramWindows.h"
#include "RegistryStore.h"
#include "ScratchHome.h"
#include "VxTestPdf.h"

namespace {

const std::string kTitle = VX_MAIN_WINDOW_TITLE;
constexpr const char* kQuestionTitle = "Default PDF Viewer";
// Messages go by the product's name alone.
constexpr const char* kMessageTitle = "Velox Zenit";
constexpr const wchar_t* kPreferencesKey = L"Software\\Velox\\Zenit\\9.0\\Settings\\Preferences\\kPreferences";
constexpr const wchar_t* kAlwaysCheck = L"kPrefGeneralMsgIfNotDefaultPDFViewer";
constexpr const wchar_t* kRecentFilesKey = L"Software\\Velox\\Zenit\\9.0\\Recent File List";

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
    const std::wstring recent = vx::NativePath::FromBytes(document);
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
    ASSERT_TRUE(ProgramWindows::OpenTheFirstRecentDocument(window, m_home.Path().string()))
        << "the Open page does not show its recent documents";
    const std::string message = ProgramWindows::WaitFor(restarted, 1, kMessageTitle);
    ASSERT_FALSE(message.empty()) << restarted.ErrorOutput();
    EXPECT_EQ(MostRecentFile(), recent);
    ProgramWindows::PressKeys(message, "Return");
    EXPECT_TRUE(ProgramWindows::WaitUntil([&] { return MostRecentFile().empty(); })) << MostRecentFile();
    ProgramWindows::Exit(restarted, window);
    EXPECT_TRUE(MostRecentFile().empty()) << MostRecentFile();
}

}  // namespace
