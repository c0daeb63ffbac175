// The program itself under the test display: start, show, close.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>

#include "ProgramProcess.h"
#include "ScreenShot.h"
#include "VxTestPdf.h"

namespace fs = std::filesystem;

namespace {

constexpr int kBoundMs = 20000;
const char* const kTitle = "Velox Zenit";

std::string Output(const std::string& command)
{
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe)) text += buffer;
        pclose(pipe);
    }
    return text;
}

bool WaitUntil(const std::function<bool()>& done)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kBoundMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
}

// The program's visible windows titled exactly `title`, in stacking order.
std::vector<std::string> WindowsTitled(const ProgramProcess& program, const char* title)
{
    std::vector<std::string> ids;
    std::string all = Output("xdotool search --onlyvisible --pid " + std::to_string(program.Pid()) + " --name '^" +
                             title + "$' 2>/dev/null");
    for (size_t end; (end = all.find('\n')) != std::string::npos; all.erase(0, end + 1)) ids.push_back(all.substr(0, end));
    return ids;
}

PixelRect GeometryOf(const std::string& window)
{
    PixelRect r{0, 0, 0, 0};
    const std::string shell = Output("xdotool getwindowgeometry --shell " + window);
    std::sscanf(shell.c_str(), "WINDOW=%*d\nX=%d\nY=%d\nWIDTH=%d\nHEIGHT=%d", &r.x, &r.y, &r.width, &r.height);
    return r;
}

void PressKeys(const std::string& window, const std::string& keys)
{
    std::system(("xdotool windowfocus --sync " + window + " key --clearmodifiers " + keys).c_str());
}

bool IsWhite(Rgb c) { return c.r > 245 && c.g > 245 && c.b > 245; }
bool IsDark(Rgb c) { return c.r < 80 && c.g < 80 && c.b < 80; }
bool IsGrey(Rgb c) { return c.r == c.g && c.g == c.b && c.r > 100 && c.r < 160; }

// The bounding box of the white pixels inside the window: the page.
PixelRect WhiteArea(const ScreenShot& shot, const PixelRect& frame)
{
    const PixelRect window = shot.Clip(frame);
    int left = window.x + window.width, top = window.y + window.height, right = -1, bottom = -1;
    for (int y = window.y; y < window.y + window.height; ++y)
        for (int x = window.x; x < window.x + window.width; ++x)
            if (IsWhite(shot.At(x, y))) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    return right < 0 ? PixelRect{0, 0, 0, 0} : PixelRect{left, top, right - left + 1, bottom - top + 1};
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
        fs::create_directories(m_folder);
        m_program = std::string(std::getenv("VX_BIN_DIR")) + "/VeloxPDF";
    }
    void TearDown() override { fs::remove_all(m_folder); }

    std::string WaitForWindows(const ProgramProcess& program, size_t count)
    {
        std::vector<std::string> windows;
        WaitUntil([&] { return (windows = WindowsTitled(program, kTitle)).size() >= count; });
        return windows.size() >= count ? windows.back() : std::string();
    }

    fs::path m_folder;
    std::string m_program;
};

TEST_F(ProgramWindowTest, ShowsTheFirstPageScaledToFitAndExitsCleanlyOnClose)
{
    const std::string pdf = (m_folder / "hello.pdf").string();
    ASSERT_TRUE(vxtest::WriteTextPdf(pdf, {"Hello Velox", "Second page"}));
    ProgramProcess program(m_program, {pdf}, (m_folder / "stderr.txt").string());
    const std::string window = WaitForWindows(program, 1);
    ASSERT_FALSE(window.empty()) << program.ErrorOutput();
    const PixelRect frame = GeometryOf(window);
    ASSERT_GT(frame.width, 100);

    ScreenShot shot;
    PixelRect page{0, 0, 0, 0};
    // Painting follows the window's appearance; wait for a page of letter proportions.
    WaitUntil([&] {
        shot = ScreenShot::Take(m_folder.string());
        page = WhiteArea(shot, frame);
        return page.height > 200 && std::abs(page.width * 792.0 / page.height - 612.0) < 12.0;
    });
    ASSERT_TRUE(shot.SavePng(std::string(VX_ARTIFACT_DIR) + "/program-with-document.png"));
    ASSERT_GT(page.height, 200) << "no page shown";
    EXPECT_NEAR(page.width * 792.0 / page.height, 612.0, 12.0);

    // The text line lies in the top eighth, from one eighth of the width in.
    EXPECT_GT(shot.Count(PartOf(page, 0.10, 0.06, 0.60, 0.14), IsDark), 100);
    EXPECT_EQ(shot.Count(PartOf(page, 0.05, 0.20, 0.95, 0.95), IsDark), 0);
    const PixelRect pageInside = PartOf(page, 0.05, 0.20, 0.95, 0.95);
    EXPECT_EQ(shot.Count(pageInside, IsWhite), pageInside.width * pageInside.height);
    // Grey around the page, inside the window.
    const PixelRect leftOfPage{frame.x, page.y, page.x - frame.x, page.height};
    EXPECT_GT(shot.Count(leftOfPage, IsGrey), 0);
    EXPECT_EQ(shot.Count(leftOfPage, IsGrey), leftOfPage.width * leftOfPage.height);

    PressKeys(window, "ctrl+w");
    const int status = program.WaitForExit(kBoundMs);
    ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(ProgramWindowTest, AFileThatCannotBeOpenedIsReportedAndTheWindowStays)
{
    ProgramProcess program(m_program, {(m_folder / "missing.pdf").string()}, (m_folder / "stderr.txt").string());
    const std::string message = WaitForWindows(program, 2);
    ASSERT_FALSE(message.empty()) << "no message window";
    PressKeys(message, "Return");
    ASSERT_TRUE(WaitUntil([&] { return WindowsTitled(program, kTitle).size() == 1; }));
    EXPECT_TRUE(program.IsRunning());

    PressKeys(WindowsTitled(program, kTitle).front(), "ctrl+w");
    const int status = program.WaitForExit(kBoundMs);
    ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(ProgramWindowTest, WithoutTheCoreLibraryItSaysSoAndExitsWithFailure)
{
    const fs::path copy = m_folder / "VeloxPDF";
    fs::copy_file(m_program, copy);
    ProgramProcess program(copy.string(), {}, (m_folder / "stderr.txt").string());
    const std::string message = WaitForWindows(program, 1);
    ASSERT_FALSE(message.empty()) << program.ErrorOutput();
    PressKeys(message, "Return");
    const int status = program.WaitForExit(kBoundMs);
    ASSERT_TRUE(WIFEXITED(status)) << "crashed or hung, status " << status;
    EXPECT_NE(WEXITSTATUS(status), 0);
    EXPECT_NE(program.ErrorOutput().find("Cannot load vpdf.dll"), std::string::npos) << program.ErrorOutput();
}

}  // namespace
