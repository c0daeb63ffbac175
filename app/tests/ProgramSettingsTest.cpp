// A setting the user changes is on disk while the program runs: the program killed, the registry
// store holds it and the next start goes by it. The settings are the start-up question's "Always
// perform this check", unticked, and the recent-documents list, which loses a document once the
// user was told that its file is gone and keeps nothing past its length. A settings file emptied
// is said to be damaged.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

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
constexpr const wchar_t* kRecentLength = L"kPrefInterfaceRecentlyUsedListLength";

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

// A settings file cut to nothing is a damaged one: the next start says so, as for a file cut
// short anywhere else, and its exit writes the file whole again.
TEST_F(ProgramSettings, AnEmptySettingsFileIsSaidToBeDamaged)
{
    {
        ProgramProcess program(m_program, {}, ErrorFile("stderr.txt"));
        const std::string window = ProgramWindows::WaitFor(program, 1, kTitle);
        ASSERT_FALSE(window.empty()) << program.ErrorOutput();
        const int status = ProgramWindows::Exit(program, window);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    const std::filesystem::path file = vx::RegistryStore(vx::RegistryRoot::CurrentUser).FilePath();
    ASSERT_GT(std::filesystem::file_size(file), 0u);
    std::filesystem::resize_file(file, 0);

    ProgramProcess restarted(m_program, {}, ErrorFile("stderr-restarted.txt"));
    const std::string window = ProgramWindows::WaitFor(restarted, 1, kTitle);
    ASSERT_FALSE(window.empty()) << restarted.ErrorOutput();
    const std::string message = ProgramWindows::WaitFor(restarted, 1, kMessageTitle);
    ASSERT_FALSE(message.empty()) << "nothing said of the emptied settings";
    ProgramWindows::PressKeys(message, "Return");
    ASSERT_TRUE(ProgramWindows::WaitUntil([&] { return ProgramWindows::Titled(restarted, kMessageTitle).empty(); }));
    ProgramWindows::Exit(restarted, window);
    EXPECT_GT(std::filesystem::file_size(file), 0u);
}

// Made shorter, the recent list leaves no entries behind in the settings file: made longer
// again, it does not bring back what had fallen off.
TEST_F(ProgramSettings, EntriesPastAShortenedRecentListDoNotComeBack)
{
    vx::RegistryStore registry(vx::RegistryRoot::CurrentUser);
    const auto setLength = [&](int length) {
        ASSERT_TRUE(registry.SetValue(kPreferencesKey, kRecentLength, vx::RegistryValue::FromString(L"int:" + std::to_wstring(length))));
    };
    std::vector<std::wstring> files;
    for (int i = 1; i <= 5; ++i) {
        const std::string document = (m_home.Path() / ("récent " + std::to_string(i) + ".pdf")).string();
        ASSERT_TRUE(vxtest::WriteTextPdf(document, {"Recent"}));
        files.push_back(vx::NativePath::FromBytes(document));
        ASSERT_TRUE(registry.SetValue(kRecentFilesKey, L"File" + std::to_wstring(i), vx::RegistryValue::FromString(files.back())));
    }
    const auto stored = [&] {
        std::vector<std::wstring> entries;
        for (int i = 1; i <= 10; ++i) entries.push_back(registry.GetString(kRecentFilesKey, L"File" + std::to_wstring(i)));
        return entries;
    };
    std::vector<std::wstring> kept(files.begin(), files.begin() + 2);
    kept.resize(10);
    for (const int length : {2, 10}) {
        setLength(length);
        ProgramProcess program(m_program, {}, ErrorFile(("stderr-" + std::to_string(length) + ".txt").c_str()));
        const std::string window = ProgramWindows::WaitFor(program, 1, kTitle);
        ASSERT_FALSE(window.empty()) << program.ErrorOutput();
        EXPECT_TRUE(ProgramWindows::WaitUntil([&] { return stored() == kept; })) << "length " << length;
        ProgramWindows::Exit(program, window);
        EXPECT_EQ(stored(), kept) << "length " << length;
    }
}

}  // namespace
