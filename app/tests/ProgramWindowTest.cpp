// The program itself under the test display: start, show, close.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "ProgramProcess.h"
#include "ProgramWindows.h"
#include "ScreenShot.h"
#include "VxTestPdf.h"

namespace fs = std::filesystem;

namespace {

// Room for the document tab's border at the window's left edge.
constexpr int kTabBorder = 4;
const std::string kTitle = "Velox Zenit";
// The main window's caption while the test document is active.
const std::string kDocumentTitle = "hello\\.pdf - " + kTitle;

using Windows = ProgramWindows;

PixelRect GeometryOf(const std::string& window)
{
    PixelRect r{0, 0, 0, 0};
    const std::string shell = Windows::Output("xdotool getwindowgeometry --shell " + window);
    std::sscanf(shell.c_str(), "WINDOW=%*d\nX=%d\nY=%d\nWIDTH=%d\nHEIGHT=%d", &r.x, &r.y, &r.width, &r.height);
    return r;
}

void ClickAt(int x, int y)
{
    std::system(("xdotool mousemove --sync " + std::to_string(x) + " " + std::to_string(y) + " click 1").c_str());
}

bool IsWhite(Rgb c) { return c.r > 245 && c.g > 245 && c.b > 245; }
bool IsDark(Rgb c) { return c.r < 80 && c.g < 80 && c.b < 80; }
bool IsGrey(Rgb c) { return c.r == c.g && c.g == c.b && c.r > 100 && c.r < 160; }
bool IsCrossRed(Rgb c) { return c.r > 170 && c.g < 80 && c.b < 80; }

// The bounding box of the pixels inside the window that pass the test, in the rows that do.
template <typename RowTest, typename PixelTest>
PixelRect AreaOf(const ScreenShot& shot, const PixelRect& frame, RowTest row, PixelTest pixel)
{
    const PixelRect window = shot.Clip(frame);
    int left = window.x + window.width, top = window.y + window.height, right = -1, bottom = -1;
    for (int y = window.y; y < window.y + window.height; ++y) {
        if (!row(y)) continue;
        for (int x = window.x; x < window.x + window.width; ++x)
            if (pixel(shot.At(x, y))) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    }
    return right < 0 ? PixelRect{0, 0, 0, 0} : PixelRect{left, top, right - left + 1, bottom - top + 1};
}

// The page: the white pixels in the rows where the page view's grey meets the window's left edge
// (the ribbon above it has white parts of its own).
PixelRect WhiteArea(const ScreenShot& shot, const PixelRect& frame)
{
    return AreaOf(shot, frame, [&](int y) { return IsGrey(shot.At(frame.x + kTabBorder, y)); }, IsWhite);
}

// The ribbon's close button: its red cross.
PixelRect CrossArea(const ScreenShot& shot, const PixelRect& frame)
{
    return AreaOf(shot, frame, [](int) { return true; }, IsCrossRed);
}

// A part of the page given in fractions of its width and height.
PixelRect PartOf(const PixelRect& page, double left, double top, double right, double bottom)
{
    return PixelRect{page.x + int(page.width * left), page.y + int(page.height * top),
                     int(page.width * (right - left)), int(page.height * (bottom - top))};
}

class ProgramWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs a display (xvfb-run)";
        m_folder = fs::temp_directory_path() / ("vx-program-" + std::to_string(getpid()));
        fs::create_directories(m_folder / "registry");
        // The program keeps its settings here rather than in the user's own registry.
        setenv("VELOX_REGISTRY_DIR", (m_folder / "registry").c_str(), 1);
        m_program = std::string(std::getenv("VX_BIN_DIR")) + "/VeloxPDF";
    }
    void TearDown() override { fs::remove_all(m_folder); }

    std::string WriteHelloPdf()
    {
        const std::string pdf = (m_folder / "hello.pdf").string();
        EXPECT_TRUE(vxtest::WriteTextPdf(pdf, {"Hello Velox", "Second page"}));
        return pdf;
    }

    std::string WaitForWindows(const ProgramProcess& program, size_t count, const std::string& title = kTitle)
    {
        return Windows::WaitFor(program, count, title);
    }

    // Painting follows the window's appearance; waits for a page of letter proportions.
    PixelRect WaitForPage(const PixelRect& frame, ScreenShot& shot)
    {
        PixelRect page{0, 0, 0, 0};
        Windows::WaitUntil([&] {
            shot = ScreenShot::Take(m_folder.string());
            page = WhiteArea(shot, frame);
            return page.height > 200 && std::abs(page.width * 792.0 / page.height - 612.0) < 12.0;
        });
        return page;
    }

    static void ExitAndExpectSuccess(ProgramProcess& program, const std::string& window)
    {
        const int status = Windows::Exit(program, window);
        ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }

    fs::path m_folder;
    std::string m_program;
};

TEST_F(ProgramWindowTest, ShowsTheFirstPageScaledToFitAndExitsCleanlyOnClose)
{
    ProgramProcess program(m_program, {WriteHelloPdf()}, (m_folder / "stderr.txt").string());
    const std::string window = WaitForWindows(program, 1, kDocumentTitle);
    ASSERT_FALSE(window.empty()) << program.ErrorOutput();
    const PixelRect frame = GeometryOf(window);
    ASSERT_GT(frame.width, 100);

    ScreenShot shot;
    const PixelRect page = WaitForPage(frame, shot);
    ASSERT_TRUE(shot.SavePng(std::string(VX_ARTIFACT_DIR) + "/program-with-document.png"));
    ASSERT_GT(page.height, 200) << "no page shown";
    EXPECT_NEAR(page.width * 792.0 / page.height, 612.0, 12.0);

    // The text line lies in the top eighth, from one eighth of the width in.
    EXPECT_GT(shot.Count(PartOf(page, 0.10, 0.06, 0.60, 0.14), IsDark), 100);
    EXPECT_EQ(shot.Count(PartOf(page, 0.05, 0.20, 0.95, 0.95), IsDark), 0);
    const PixelRect pageInside = PartOf(page, 0.05, 0.20, 0.95, 0.95);
    EXPECT_EQ(shot.Count(pageInside, IsWhite), pageInside.width * pageInside.height);
    // Grey around the page, inside the window.
    const PixelRect leftOfPage{frame.x + kTabBorder, page.y, page.x - frame.x - kTabBorder, page.height};
    EXPECT_GT(shot.Count(leftOfPage, IsGrey), 0);
    EXPECT_EQ(shot.Count(leftOfPage, IsGrey), leftOfPage.width * leftOfPage.height);

    ExitAndExpectSuccess(program, window);
}

TEST_F(ProgramWindowTest, TheRibbonsCloseButtonClosesTheDocument)
{
    ProgramProcess program(m_program, {WriteHelloPdf()}, (m_folder / "stderr.txt").string());
    const std::string window = WaitForWindows(program, 1, kDocumentTitle);
    ASSERT_FALSE(window.empty()) << program.ErrorOutput();
    const PixelRect frame = GeometryOf(window);
    ScreenShot shot;
    ASSERT_GT(WaitForPage(frame, shot).height, 200) << "no page shown";
    const PixelRect cross = CrossArea(shot, frame);
    ASSERT_GT(cross.width, 10) << "no close button";

    ClickAt(cross.x + cross.width / 2, cross.y + cross.height / 2);
    EXPECT_TRUE(Windows::WaitUntil([&] { return Windows::Titled(program, kTitle).size() == 1; })) << "the title kept the document";
    EXPECT_TRUE(Windows::WaitUntil([&] { return WhiteArea(ScreenShot::Take(m_folder.string()), frame).height == 0; }))
        << "the page is still shown";
    EXPECT_TRUE(program.IsRunning());

    ExitAndExpectSuccess(program, window);
}

TEST_F(ProgramWindowTest, AFileThatCannotBeOpenedIsReportedAndTheWindowStays)
{
    ProgramProcess program(m_program, {(m_folder / "missing.pdf").string()}, (m_folder / "stderr.txt").string());
    const std::string message = WaitForWindows(program, 2);
    ASSERT_FALSE(message.empty()) << "no message window";
    Windows::PressKeys(message, "Return");
    ASSERT_TRUE(Windows::WaitUntil([&] { return Windows::Titled(program, kTitle).size() == 1; }));
    EXPECT_TRUE(program.IsRunning());

    ExitAndExpectSuccess(program, Windows::Titled(program, kTitle).front());
}

TEST_F(ProgramWindowTest, WithoutTheCoreLibraryItSaysSoAndExitsWithFailure)
{
    const fs::path copy = m_folder / "VeloxPDF";
    fs::copy_file(m_program, copy);
    ProgramProcess program(copy.string(), {}, (m_folder / "stderr.txt").string());
    const std::string message = WaitForWindows(program, 1);
    ASSERT_FALSE(message.empty()) << program.ErrorOutput();
    Windows::PressKeys(message, "Return");
    const int status = program.WaitForExit();
    ASSERT_TRUE(WIFEXITED(status)) << "crashed or hung, status " << status;
    EXPECT_NE(WEXITSTATUS(status), 0);
    EXPECT_NE(program.ErrorOutput().find("Cannot load vpdf.dll"), std::string::npos) << program.ErrorOutput();
}

}  // namespace
