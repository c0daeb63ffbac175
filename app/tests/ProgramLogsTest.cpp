// The program under the test display with the usage-log helper beside it: a run that opens a
// document from its command line, closes it and exits reports the start, the opening (the command
// line is processed before the start-up finishes), the finished start-up, the closing and the
// shutdown to the helper, in that order; a run that crashes keeps the crash
// report's three files.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FileBytes.h"
#include "ProgramProcess.h"
#include "ProgramWindows.h"
#include "ScratchHome.h"
#include "VxTestPdf.h"

namespace fs = std::filesystem;

namespace {

const std::string kTitle = VX_MAIN_WINDOW_TITLE;
const std::string kDocumentTitle = "hello - " + kTitle;
using Windows = ProgramWindows;
using Record = std::vector<uint8_t>;

int32_t Word(const Record& record, size_t offset)
{
    int32_t word;
    std::memcpy(&word, record.data() + offset, sizeof word);
    return word;
}

class ProgramLogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs a display (xvfb-run)";
        m_pdf = (m_scratch.Path() / "hello.pdf").string();
        ASSERT_TRUE(vxtest::WriteTextPdf(m_pdf, {"Hello Velox", "Second page"}));
    }

    fs::path UserFolder() const { return m_scratch.UserData() / "Velox/Zenit/9.0"; }

    // The reports the helper wrote, other than actions, once there are `count` of them.
    std::vector<Record> Reports(size_t count) const
    {
        std::vector<Record> reports;
        Windows::WaitUntil([&] {
            reports.clear();
            std::ifstream in(UserFolder() / "PIPLog.txt");
            for (std::string line; std::getline(in, line);) {
                const std::string hex = line.substr(line.rfind('\t') + 1);
                Record record;
                for (size_t i = 0; i + 1 < hex.size(); i += 2) record.push_back(std::stoi(hex.substr(i, 2), nullptr, 16));
                if (record.size() == 140 && Word(record, 68) != 0) reports.push_back(record);
            }
            return reports.size() >= count;
        });
        return reports;
    }

    ScratchHome m_scratch;
    std::string m_pdf;
    std::string m_program = std::string(std::getenv("VX_BIN_DIR")) + "/VeloxPDF";
};

TEST_F(ProgramLogs, ARunReportsStartOpeningClosingAndShutdownToTheHelper)
{
    ProgramProcess program(m_program, {m_pdf}, (m_scratch.Path() / "stderr.txt").string());
    const std::string window = Windows::WaitFor(program, 1, kDocumentTitle);
    ASSERT_FALSE(window.empty()) << program.ErrorOutput();
    ASSERT_TRUE(Windows::PressUntil(window, "ctrl+w", [&] { return !Windows::Titled(program, kTitle).empty(); }));
    const int status = Windows::Exit(program, window);
    ASSERT_TRUE(WIFEXITED(status)) << status;

    const std::vector<Record> reports = Reports(5);
    std::vector<int32_t> types;
    for (const Record& record : reports) types.push_back(Word(record, 68));
    EXPECT_EQ(types, (std::vector<int32_t>{3, 1, 6, 2, 4}));
    ASSERT_EQ(reports.size(), 5u);
    const Record& opened = reports[1];
    EXPECT_EQ(Word(opened, 0), program.Pid());
    EXPECT_NE(Word(opened, 4), 0);
    EXPECT_EQ(static_cast<size_t>(Word(opened, 12)), fs::file_size(m_pdf));
    EXPECT_EQ(Word(opened, 20), 2);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(opened.data() + 26)), "None");
    // The closing carries the document's check sum; the shutdown, after the last document, none.
    EXPECT_EQ(Word(reports[3], 8), Word(opened, 8));
    EXPECT_EQ(Word(reports[4], 8), 0);
    // No document is open any more: the open-document log is empty.
    EXPECT_EQ(vxtest::FileBytes(UserFolder() / "DocLog.txt"), "");
}

TEST_F(ProgramLogs, ACrashKeepsTheFrontDocumentTheUsageLogAndTheFontList)
{
    ProgramProcess program(m_program, {m_pdf}, (m_scratch.Path() / "stderr.txt").string());
    ASSERT_FALSE(Windows::WaitFor(program, 1, kDocumentTitle).empty()) << program.ErrorOutput();
    ASSERT_TRUE(Windows::WaitUntil([&] { return fs::exists(UserFolder() / "PIPLog.txt"); }));
    kill(program.Pid(), SIGSEGV);
    const int status = program.WaitForExit();
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), SIGSEGV);

    std::vector<fs::path> crashes;
    for (const auto& entry : fs::directory_iterator(UserFolder() / "CrashReports")) crashes.push_back(entry.path());
    ASSERT_EQ(crashes.size(), 1u);
    EXPECT_EQ(vxtest::FileBytes(crashes[0] / "Document-hello.pdf"), vxtest::FileBytes(m_pdf));
    EXPECT_TRUE(fs::exists(crashes[0] / "PIPLog.txt"));
    EXPECT_EQ(vxtest::FileBytes(crashes[0] / "FontLog.txt"), vxtest::FileBytes(UserFolder() / "FontLog.txt"));
    EXPECT_NE(vxtest::FileBytes(crashes[0] / "CrashReport.txt").find("Document: " + m_pdf + "\n"), std::string::npos);
}

}  // namespace
