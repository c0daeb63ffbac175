// The program as one instance under the test display, unless a number in the user's settings
// allows several: a second start hands its files to the running program and ends, also while the
// running one asks for a password, and a start with "/ins=before" inserts and saves. Each test
// has a profile and session of its own, so nothing reaches another test's or the user's program.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "EncryptedPdf.h"
#include "host/HostSession.h"
#include "NativePath.h"
#include "ObjectPdf.h"
#include "ProgramProcess.h"
#include "ProgramWindows.h"
#include "RegistryStore.h"
#include "ScratchHome.h"
#include "VxTableCells.h"
#include "VxTestPdf.h"
#include "tables/ASTable.h"
#include "tables/CoreTable.h"
#include "tables/PDModelTable.h"

namespace fs = std::filesystem;

namespace {

using Windows = ProgramWindows;
// Messages carry the product's name; the main window its version too, after the front document's
// name.
const std::string kTitle = "Velox Zenit";
const std::string kMainTitle = VX_MAIN_WINDOW_TITLE;

class ProgramInstanceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs a display (xvfb-run)";
        const fs::path runtime = scratch.Path() / "run";
        fs::create_directories(runtime);
        chmod(runtime.c_str(), 0700);
        scratch.Folder().SetVariable("XDG_RUNTIME_DIR", runtime.string());
        m_program = std::string(std::getenv("VX_BIN_DIR")) + "/VeloxPDF";
    }

    std::string Path(const std::string& name) const { return (scratch.Path() / name).string(); }
    std::string ErrorFile(const std::string& name) const { return Path(name + ".stderr"); }

    static void ExpectSuccess(int status)
    {
        ASSERT_TRUE(WIFEXITED(status)) << "crashed or hung, status " << status;
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }

    // With two documents open the program asks whether to close them all; the first answer does.
    static void CloseBothDocuments(ProgramProcess& program, const std::string& window)
    {
        Windows::Close(window);
        const std::string question = Windows::WaitFor(program, 1, kTitle);
        ASSERT_FALSE(question.empty()) << "both documents should be open";
        Windows::PressKeys(question, "Return");
        ExpectSuccess(program.WaitForExit());
    }

    ScratchHome scratch;
    std::string m_program;
};

TEST_F(ProgramInstanceTest, ASecondStartHandsItsFileToTheRunningProgramAndEnds)
{
    ASSERT_TRUE(vxtest::WriteTextPdf(Path("a.pdf"), {"First"}));
    const std::string quoted = "b \"x\" y";
    ASSERT_TRUE(vxtest::WriteTextPdf(Path(quoted + ".pdf"), {"Second"}));
    ProgramProcess first(m_program, {Path("a.pdf")}, ErrorFile("first"));
    const std::string window = Windows::WaitFor(first, 1, "a - " + kMainTitle);
    ASSERT_FALSE(window.empty()) << first.ErrorOutput();

    ProgramProcess second(m_program, {Path(quoted + ".pdf")}, ErrorFile("second"));
    ExpectSuccess(second.WaitForExit());
    EXPECT_FALSE(Windows::WaitFor(first, 1, quoted + " - " + kMainTitle).empty()) << "the file was not handed over";
    EXPECT_TRUE(first.IsRunning());

    CloseBothDocuments(first, window);
    // The shortcuts were stored as the window closed: the default set, all fixed commands.
    const vx::RegistryStore registry(vx::RegistryRoot::CurrentUser);
    EXPECT_GE(registry.EnumSubKeys(L"SOFTWARE\\Velox\\Zenit\\9.0\\Settings\\Accelerators").size(), 24u);
}

TEST_F(ProgramInstanceTest, OnlyANumberAllowingSeveralInstancesLetsALaterStartRunBesideTheFirst)
{
    const vx::RegistryStore registry(vx::RegistryRoot::CurrentUser);
    const std::wstring settings = L"Software\\Velox\\Zenit\\9.0\\Settings";
    for (const char* name : {"a", "b", "c"}) ASSERT_TRUE(vxtest::WriteTextPdf(Path(std::string(name) + ".pdf"), {name}));
    // The setting written as text counts for nothing: the later start hands over.
    ASSERT_TRUE(registry.SetValue(settings, L"allowMultipleInstances", vx::RegistryValue::FromString(L"1")));
    ProgramProcess first(m_program, {Path("a.pdf")}, ErrorFile("first"));
    const std::string window = Windows::WaitFor(first, 1, "a - " + kMainTitle);
    ASSERT_FALSE(window.empty()) << first.ErrorOutput();
    ProgramProcess second(m_program, {Path("b.pdf")}, ErrorFile("second"));
    ExpectSuccess(second.WaitForExit());
    EXPECT_FALSE(Windows::WaitFor(first, 1, "b - " + kMainTitle).empty()) << "the file was not handed over";

    // As a number it lets the next start run its own window beside the first.
    ASSERT_TRUE(registry.SetValue(settings, L"allowMultipleInstances", vx::RegistryValue::FromDWord(1)));
    ProgramProcess third(m_program, {Path("c.pdf")}, ErrorFile("third"));
    const std::string own = Windows::WaitFor(third, 1, "c - " + kMainTitle);
    ASSERT_FALSE(own.empty()) << third.ErrorOutput();
    EXPECT_TRUE(first.IsRunning());
    EXPECT_TRUE(third.IsRunning());
    EXPECT_NE(own, window) << "the file went to the first instance";

    Windows::Close(own);
    ExpectSuccess(third.WaitForExit());
    CloseBothDocuments(first, window);
}

TEST_F(ProgramInstanceTest, ASecondStartEndsAtOnceWhileTheFirstAsksForAPasswordAndItsFileOpensAfterTheAnswer)
{
    ASSERT_TRUE(vxtest::WriteEncryptedPdf(Path("locked.pdf"), vxtest::StandardRevision::R4, "secret", "owner"));
    ASSERT_TRUE(vxtest::WriteTextPdf(Path("second.pdf"), {"Second"}));
    ProgramProcess first(m_program, {Path("locked.pdf")}, ErrorFile("first"));
    const std::string prompt = Windows::WaitFor(first, 1, kTitle);
    ASSERT_FALSE(prompt.empty()) << first.ErrorOutput();

    ProgramProcess second(m_program, {Path("second.pdf")}, ErrorFile("second"));
    ExpectSuccess(second.WaitForExit());
    EXPECT_EQ(Windows::Titled(first, kTitle), std::vector<std::string>{prompt}) << "the prompt was not left to the user";

    Windows::Type(prompt, "secret");
    Windows::PressKeys(prompt, "Return");
    const std::string window = Windows::WaitFor(first, 1, "second - " + kMainTitle);
    ASSERT_FALSE(window.empty()) << "the handed-over file was not opened";
    CloseBothDocuments(first, window);
}

TEST_F(ProgramInstanceTest, InsertBeforePutsTheSourcePagesFirstAndSavesTheTarget)
{
    // Pages told apart by their sizes: the target's 200 points wide, the source's 300 and 400.
    const auto page = [](int size) {
        return "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + std::to_string(size) + " " + std::to_string(size) +
               "] >>";
    };
    ASSERT_TRUE(ObjectPdf::Write(Path("target.pdf"),
                                 {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>", page(200)}));
    ASSERT_TRUE(ObjectPdf::Write(Path("source.pdf"), {"<< /Type /Catalog /Pages 2 0 R >>",
                                                      "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 >>", page(300),
                                                      page(400)}));
    ProgramProcess program(m_program, {"/INS=before", Path("target.pdf"), Path("source.pdf")}, ErrorFile("insert"));
    // The note that the pages were inserted, beside the main window.
    const std::string note = Windows::WaitFor(program, 1, kTitle);
    ASSERT_FALSE(note.empty()) << program.ErrorOutput();
    Windows::PressKeys(note, "Return");
    ASSERT_TRUE(Windows::WaitUntil([&] { return Windows::Titled(program, kTitle).empty(); }));
    const std::string window = Windows::WaitFor(program, 1, "(.* - )?" + kMainTitle);
    ASSERT_FALSE(window.empty());
    ExpectSuccess(Windows::Exit(program, window));

    HostSession core;
    ASSERT_TRUE(core.Start(std::getenv("VX_BIN_DIR"))) << core.Error();
    const std::wstring target = vx::NativePath::FromBytes(Path("target.pdf"));
    const ASFileSys fileSys = VX_ENTRY(gASHFT, AS_GetDefaultFileSys)();
    ASPathName pathName = VX_ENTRY(gASHFT, AS_FileSysCreatePathName)(
        fileSys, VX_ENTRY(gCoreHFT, Core_AtomFromString)("Wstring"), target.c_str(), nullptr);
    PDDoc doc = VX_ENTRY(gPDModelHFT, PDModel_DocOpen)(pathName, fileSys, nullptr, 0);
    ASSERT_EQ(VX_ENTRY(gPDModelHFT, PDModel_DocGetNumPages)(doc), 3);
    std::vector<double> widths;
    for (int i = 0; i < 3; ++i) {
        PDPage pdPage = VX_ENTRY(gPDModelHFT, PDModel_DocAcquirePage)(doc, i);
        ASDoubleRect box;
        VX_ENTRY(gPDModelHFT, PDModel_PageGetCropBox)(pdPage, &box);
        widths.push_back(box.right - box.left);
        VX_ENTRY(gPDModelHFT, PDModel_PageRelease)(pdPage);
    }
    EXPECT_EQ(widths, (std::vector<double>{300, 400, 200}));
    VX_ENTRY(gPDModelHFT, PDModel_DocClose)(doc);
    VX_ENTRY(gASHFT, AS_FileSysReleasePathName)(fileSys, pathName);
}

}  // namespace
