// The diagnostic logs: the open-document log byte for byte as documents come to the front,
// close and are saved, the font list's sections, and a crashing process that leaves the three
// files of a crash report in its crash folder.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "services/CVxDocLog.h"
#include "services/CVxFontLogger.h"
#include "FileBytes.h"
#include "HostDocumentsEnvironment.h"
#include "NativePath.h"
#include "TestPaths.h"
#include "Converters/QzText.h"

namespace fs = std::filesystem;

namespace {

// The log's bytes for these lines: the UTF-16LE mark and text, "\n" between lines.
std::string LogBytes(const std::vector<std::string>& lines)
{
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" : "") + lines[i];
    return lines.empty() ? "" : "\xFF\xFE" + QzWideToUtf16LE(vx::NativePath::FromBytes(text));
}

class DocLog : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Left over from an earlier run: the log starts afresh.
        std::ofstream(hostdocs::UserFolder() / "DocLog.txt") << "stale";
        std::ofstream(hostdocs::UserFolder() / "TmpDocLog.txt") << "stale";
        log.Initialize();
    }
    std::string Bytes() const { return vxtest::FileBytes(vx::NativePath::ToPath(log.LogPath())); }

    CVxDocLog log;
};

TEST_F(DocLog, TheFrontDocumentLeadsAndClosedOnesLeave)
{
    EXPECT_FALSE(fs::exists(hostdocs::UserFolder() / "DocLog.txt"));
    EXPECT_FALSE(fs::exists(hostdocs::UserFolder() / "TmpDocLog.txt"));
    EXPECT_EQ(log.GetFrontDocument(), L"");
    const AVDoc a = hostdocs::Document("a.pdf"), b = hostdocs::Document("b.pdf"), c = hostdocs::Document("c.pdf");
    const std::string pa = hostdocs::PathOf(a), pb = hostdocs::PathOf(b), pc = hostdocs::PathOf(c);

    log.MoveToFront(a);
    EXPECT_EQ(Bytes(), LogBytes({pa}));
    log.MoveToFront(b);
    log.MoveToFront(c);
    EXPECT_EQ(Bytes(), LogBytes({pc, pb, pa}));
    log.MoveToFront(a);
    EXPECT_EQ(Bytes(), LogBytes({pa, pc, pb}));
    EXPECT_EQ(log.GetFrontDocument(), vx::NativePath::FromBytes(pa));
    log.MoveToFront(a);
    EXPECT_EQ(Bytes(), LogBytes({pa, pc, pb}));
    // Closing the front document brings the next line up.
    log.Remove(a);
    EXPECT_EQ(Bytes(), LogBytes({pc, pb}));
    log.Remove(b);
    log.Remove(c);
    EXPECT_EQ(Bytes(), "");
    EXPECT_FALSE(fs::exists(hostdocs::UserFolder() / "TmpDocLog.txt"));
}

TEST_F(DocLog, ASavedDocumentTakesTheFirstLinesPlace)
{
    const AVDoc a = hostdocs::Document("first.pdf"), b = hostdocs::Document("second.pdf");
    const AVDoc saved = hostdocs::Document("saved as.pdf");
    // Without a log there is nothing to replace.
    log.ReplaceFirst(saved);
    EXPECT_FALSE(fs::exists(vx::NativePath::ToPath(log.LogPath())));
    log.MoveToFront(b);
    log.MoveToFront(a);
    log.ReplaceFirst(saved);
    EXPECT_EQ(Bytes(), LogBytes({hostdocs::PathOf(saved), hostdocs::PathOf(b)}));
    // A document without a file stands as an empty line in front, and is dropped on a removal.
    log.MoveToFront(nullptr);
    EXPECT_EQ(Bytes(), LogBytes({"", hostdocs::PathOf(saved), hostdocs::PathOf(b)}));
    log.Remove(b);
    EXPECT_EQ(Bytes(), LogBytes({hostdocs::PathOf(saved)}));
}

TEST_F(DocLog, AReplaceThatFailsLeavesTheLogAndItsFrontDocumentAsTheyWere)
{
    const AVDoc kept = hostdocs::Document("kept.pdf"), lost = hostdocs::Document("lost.pdf");
    const std::string path = hostdocs::PathOf(kept);
    const fs::path temporary = hostdocs::UserFolder() / "TmpDocLog.txt", logPath = vx::NativePath::ToPath(log.LogPath());
    log.MoveToFront(kept);

    // A temporary that takes no bytes: the log keeps its lines.
    fs::create_symlink("/dev/full", temporary);
    log.MoveToFront(lost);
    ASSERT_FALSE(fs::is_symlink(logPath));
    EXPECT_EQ(Bytes(), LogBytes({path}));
    EXPECT_EQ(log.GetFrontDocument(), vx::NativePath::FromBytes(path));
    EXPECT_FALSE(fs::exists(fs::symlink_status(temporary)));

    // A log that cannot be replaced: the crash handler's front document stays the logged one.
    fs::remove(logPath);
    fs::create_directories(logPath / "in the way");
    log.MoveToFront(lost);
    EXPECT_EQ(log.GetFrontDocument(), vx::NativePath::FromBytes(path));
    EXPECT_FALSE(fs::exists(temporary));
    fs::remove_all(logPath);
}

TEST(FontLog, ListsTheInstalledAndTheEnumeratedFontsInTheirSections)
{
    CVxFontLogger logger;
    const std::wstring path = logger.GenerateFontLog();
    ASSERT_EQ(path, CVxFontLogger::GetPathToFontLog());
    std::istringstream text(vxtest::FileBytes(vx::NativePath::ToPath(path)));
    const std::string rule = "-------------------------------\r";
    const std::vector<std::string> sections{"InstaledFonts - START", "InstaledFonts - FINISHED",
                                            "EnumeratedFonts - START", "EnumeratedFonts - END"};
    const std::regex installed(R"(\[[^\r]*\]\t\[[^\r]*\]\r)");
    const std::regex enumerated(R"(\[fcnm: [^\r]*\]\t\[chrst: \d+\]\t\[clpprcsn: \d+\]\t\[escpmnt: \d+\]\t)"
                                R"(\[hght: \d+\]\t\[itlc: (0|255)\]\t\[ornttn: \d+\]\t\[otprscn: \d+\]\t)"
                                R"(\[ptchndfml: [12]\]\t\[qlt: \d+\]\t\[strkt: 0\]\t\[undrln: 0\]\t)"
                                R"(\[wght: \d+\]\t\[wdth: \d+\]\t\r)");
    size_t section = 0;
    int fonts = 0;
    for (std::string line; std::getline(text, line);) {
        if (line == rule) {
            ASSERT_LT(section, sections.size());
            std::getline(text, line);
            EXPECT_EQ(line, sections[section] + "\r");
            std::getline(text, line);
            EXPECT_EQ(line, "\r");
            ++section;
            continue;
        }
        EXPECT_TRUE(std::regex_match(line, section == 1 ? installed : enumerated)) << line;
        EXPECT_TRUE(section == 1 || section == 3) << line;
        ++fonts;
    }
    EXPECT_EQ(section, sections.size());
    (void)fonts;
}

// Runs the crash probe, which installs the crash handler, names the document as the front one
// and raises SIGSEGV; its wait status.
int CrashProbe(const std::string& document)
{
    const std::string probe = vxtest::BuildPath(CRASH_PROBE_PATH);
    const pid_t child = fork();
    if (child == 0) {
        execl(probe.c_str(), probe.c_str(), document.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = -1;
    waitpid(child, &status, 0);
    return status;
}

fs::path OnlyCrashFolder()
{
    std::vector<fs::path> folders;
    for (const auto& entry : fs::directory_iterator(hostdocs::UserFolder() / "CrashReports")) folders.push_back(entry.path());
    EXPECT_EQ(folders.size(), 1u);
    return folders.empty() ? fs::path() : folders.front();
}

TEST(CrashHandler, ACrashLeavesTheFrontDocumentTheUsageLogAndTheFontListInItsFolder)
{
    fs::remove_all(hostdocs::UserFolder() / "CrashReports");
    const AVDoc doc = hostdocs::Document("crashed on.pdf", 2);
    std::ofstream(hostdocs::UserFolder() / "PIPLog.txt") << "2024-01-01T00:00:00Z\t3\t00\n";

    const int status = CrashProbe(hostdocs::PathOf(doc));
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), SIGSEGV);

    const fs::path folder = OnlyCrashFolder();
    EXPECT_EQ(vxtest::FileBytes(folder / "Document-crashed on.pdf"), vxtest::FileBytes(hostdocs::PathOf(doc)));
    EXPECT_EQ(vxtest::FileBytes(folder / "PIPLog.txt"), vxtest::FileBytes(hostdocs::UserFolder() / "PIPLog.txt"));
    const std::string fonts = vxtest::FileBytes(folder / "FontLog.txt");
    EXPECT_EQ(fonts.rfind("-------------------------------\r\nInstaledFonts - START\r\n\r\n", 0), 0u);
    EXPECT_EQ(fonts, vxtest::FileBytes(hostdocs::UserFolder() / "FontLog.txt"));
    const std::string report = vxtest::FileBytes(folder / "CrashReport.txt");
    EXPECT_NE(report.find("Signal: " + std::to_string(SIGSEGV) + "\n"), std::string::npos) << report;
    EXPECT_NE(report.find("Document: " + hostdocs::PathOf(doc) + "\n"), std::string::npos) << report;

    // Without a front document the report says so and keeps the other two.
    fs::remove_all(hostdocs::UserFolder() / "CrashReports");
    ASSERT_TRUE(WIFSIGNALED(CrashProbe("")));
    const fs::path second = OnlyCrashFolder();
    EXPECT_NE(vxtest::FileBytes(second / "CrashReport.txt").find("Document: none\n"), std::string::npos);
    EXPECT_TRUE(fs::exists(second / "PIPLog.txt"));
    EXPECT_TRUE(fs::exists(second / "FontLog.txt"));
}

}  // namespace
