// What one run leaves the next, on one profile, with a plug-in that gives its ribbon button Ctrl+T:
// the user's shortcuts (F1 of the User Guide button, the plug-in's Ctrl+T), the window's size, the
// minimised ribbon and the quick-access toolbar below it hold across an exit; the output pane left
// shown comes back shown, closes by its caption and shows again by its tab; a settings file cut
// short in its shortcut table gives the default shortcuts back, says so once, and the next exit
// stores a whole table again.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "FileBytes.h"
#include "PluginTestFolder.h"
#include "ProgramProcess.h"
#include "ProgramWindows.h"
#include "ScreenShot.h"
#include "RegistryStore.h"

namespace fs = std::filesystem;

namespace {

using Windows = ProgramWindows;
const std::string kMainTitle = VX_MAIN_WINDOW_TITLE;
// Messages carry the product's name.
const std::string kMessageTitle = "Velox Zenit";
constexpr const wchar_t* kSettingsKey = L"Software\\Velox\\Zenit\\9.0\\Settings";
constexpr const wchar_t* kShortcutsKey = L"Software\\Velox\\Zenit\\9.0\\Settings\\Accelerators";
// The customise menu of the ribbon, counted from its end.
constexpr int kMinimizeEntry = 1;
constexpr int kToolbarPlaceEntry = 2;
constexpr int kWidth = 1000, kHeight = 720;
constexpr int kDrag = 100;

class ProgramRestart : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs a display (xvfb-run)";
        // The program is the folder's own, so that it loads the folder's plug-ins; the rest of the
        // program folder (help books, libraries) is the build's.
        m_folder.Install({"TestRibbonShortcut"});
        const fs::path bin = std::getenv("VX_BIN_DIR");
        const fs::path own = m_folder.Path();
        for (const fs::directory_entry& entry : fs::directory_iterator(bin)) {
            const std::string name = entry.path().filename().string();
            if (name == "VeloxPDF" || name == "libvpdf.so") fs::copy_file(entry.path(), own / name);
            else if (name != "plug_ins") fs::create_directory_symlink(entry.path(), own / name);
        }
    }

    static vx::RegistryStore Registry() { return vx::RegistryStore(vx::RegistryRoot::CurrentUser); }

    int Count(const std::string& call) const
    {
        const std::vector<std::string> calls = m_folder.Calls();
        return static_cast<int>(std::count(calls.begin(), calls.end(), "Shortcut " + call));
    }

    // F1 opens the User Guide; its window is closed again.
    static void ExpectF1OpensTheHelp(const ProgramProcess& program, const std::string& window)
    {
        Windows::PressKeys(window, "F1");
        const std::string help = Windows::WaitFor(program, 1, "Help: Opening documents");
        ASSERT_FALSE(help.empty()) << "F1 opened no help";
        Windows::Close(help);
        ASSERT_TRUE(Windows::WaitUntil([&] { return Windows::Titled(program, "Help: .*").empty(); }));
    }

    // Ctrl+T runs the plug-in's button: one more press in its log.
    void ExpectCtrlTPressesTheButton(const std::string& window) const
    {
        const int before = Count("pressed");
        Windows::PressKeys(window, "ctrl+t");
        EXPECT_TRUE(Windows::WaitUntil([&] { return Count("pressed") == before + 1; }, Windows::kPressBoundMs))
            << "Ctrl+T did not reach the plug-in's button";
    }

    // Right-clicks the ribbon's top row beside the title, where no element lies, and picks the
    // customise menu's entry counted from its end. The menu shows as another window of the program.
    static void PickRibbonMenuEntry(const ProgramProcess& program, const std::string& window, int fromEnd)
    {
        const size_t before = ShownWindows(program);
        std::system(("xdotool windowfocus --sync " + window + " mousemove --window " + window + " " +
                     std::to_string(kWidth / 2) + " 8 click 3").c_str());
        ASSERT_TRUE(Windows::WaitUntil([&] { return ShownWindows(program) > before; })) << "no customise menu";
        std::string keys;
        for (int i = 0; i < fromEnd; ++i) keys += "Up ";
        std::system(("xdotool key " + keys + "Return").c_str());
        ASSERT_TRUE(Windows::WaitUntil([&] { return ShownWindows(program) == before; }));
    }

    // The output pane's tab is the lowest on the left tab bar.
    static void ClickOutputTab(const ProgramProcess& program, const std::string& window)
    {
        ClickAndLeave(program, window, 10, Windows::Geometry(window).height - 40);
    }

    // The close button of the pane's caption: the first dark pixel above the pane's list in the
    // frame's right-hand column.
    void CloseOutputPaneByItsCaption(const ProgramProcess& program, const std::string& window) const
    {
        const PixelRect frame = Windows::Geometry(window);
        const ScreenShot shot = ScreenShot::Take(m_folder.Path());
        const int x = frame.x + frame.width - 11;
        int y = frame.y + frame.height - 30;
        const auto dark = [](Rgb c) { return c.r < 100 && c.g < 100 && c.b < 100; };
        while (y > frame.y && !dark(shot.At(x, y))) --y;
        ASSERT_GT(y, frame.y) << "no close button on the output pane's caption";
        ClickAndLeave(program, window, frame.width - 11, y - frame.y - 5);
    }

    // The pointer leaves again, so that no tooltip stays among the program's windows.
    static void ClickAndLeave(const ProgramProcess& program, const std::string& window, int x, int y)
    {
        const size_t before = ShownWindows(program);
        const PixelRect frame = Windows::Geometry(window);
        Windows::Click(window, x, y);
        std::system(("xdotool mousemove --window " + window + " " + std::to_string(frame.width / 2) + " " +
                     std::to_string(frame.height / 2)).c_str());
        ASSERT_TRUE(Windows::WaitUntil([&] { return ShownWindows(program) == before; }));
    }

    // The pane's white list along the frame's bottom, right of where a tab's tooltip may show.
    bool ShowsOutputPane(const std::string& window) const
    {
        const PixelRect frame = Windows::Geometry(window);
        const PixelRect list{frame.x + 400, frame.y + frame.height - 60, frame.width - 500, 40};
        const int white = ScreenShot::Take(m_folder.Path()).Count(list, [](Rgb c) { return c.r > 245 && c.g > 245 && c.b > 245; });
        return white > list.width * list.height * 9 / 10;
    }

    // From the frame's bottom to the document area above the bottom pane (its colour is the
    // frame's middle): the pane with its sash, in the frame's middle column.
    int PaneHeight(const std::string& window) const
    {
        const PixelRect frame = Windows::Geometry(window);
        const ScreenShot shot = ScreenShot::Take(m_folder.Path());
        const int x = frame.x + frame.width / 2;
        const Rgb area = shot.At(x, frame.y + frame.height / 3);
        const auto same = [&area](Rgb c) { return c.r == area.r && c.g == area.g && c.b == area.b; };
        // Upward from inside the pane's list to ten rows of that colour (the pane's tool bar
        // ends in one).
        int y = frame.y + frame.height - 30;
        int run = 0;
        for (; y > frame.y && run < 10; --y) run = same(shot.At(x, y)) ? run + 1 : 0;
        return frame.y + frame.height - (y + run);
    }

    // Presses the mouse on the sash over the bottom pane and moves it up by that much.
    static void DragPaneTop(const std::string& window, int paneHeight, int up)
    {
        const PixelRect frame = Windows::Geometry(window);
        const std::string x = std::to_string(frame.width / 2);
        const int sash = frame.height - paneHeight + 4;
        std::string command = "xdotool mousemove --window " + window + " " + x + " " + std::to_string(sash) + " mousedown 1";
        for (int step = 1; step <= 4; ++step)
            command += " sleep 0.1 mousemove --window " + window + " " + x + " " + std::to_string(sash - up * step / 4);
        std::system((command + " sleep 0.1 mouseup 1").c_str());
    }

    static size_t ShownWindows(const ProgramProcess& program)
    {
        const std::string ids =
            Windows::Output("xdotool search --onlyvisible --pid " + std::to_string(program.Pid()) + " 2>/dev/null");
        return static_cast<size_t>(std::count(ids.begin(), ids.end(), '\n'));
    }

    // The message the program shows, answered; false when none showed.
    static bool DismissMessage(const ProgramProcess& program)
    {
        const std::string message = Windows::WaitFor(program, 1, kMessageTitle);
        if (message.empty()) return false;
        Windows::PressKeys(message, "Return");
        return Windows::WaitUntil([&] { return Windows::Titled(program, kMessageTitle).empty(); });
    }

    static void ExitAndExpectSuccess(ProgramProcess& program, const std::string& window)
    {
        const int status = Windows::Exit(program, window);
        ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }

    std::vector<std::wstring> StoredShortcutElements() const
    {
        std::vector<std::wstring> names;
        for (const std::wstring& shortcut : Registry().EnumSubKeys(kShortcutsKey))
            names.push_back(Registry().GetString(std::wstring(kShortcutsKey) + L"\\" + shortcut, L""));
        return names;
    }

    bool StoresShortcutOf(const std::wstring& element) const
    {
        const std::vector<std::wstring> names = StoredShortcutElements();
        return std::find(names.begin(), names.end(), element) != names.end();
    }

    static std::wstring StoredFlag(const wchar_t* entry) { return Registry().GetString(kSettingsKey, entry); }

    // Cuts the settings file in the middle of the shortcut table's sixth entry.
    static void CutTheSettingsFile()
    {
        const fs::path file = Registry().FilePath();
        std::string text = vxtest::FileBytes(file);
        const size_t sixth = text.find("\"Accelerators\" \"Accel5\"");
        ASSERT_NE(sixth, std::string::npos) << text;
        text.resize(text.find(" binary ", sixth) + 12);
        fs::resize_file(file, text.size());
    }

    std::string Start(std::unique_ptr<ProgramProcess>& program, const char* errors)
    {
        program = std::make_unique<ProgramProcess>(m_folder.Path() + "/VeloxPDF", std::vector<std::string>{},
                                                   m_folder.Path() + "/" + errors);
        const std::string window = Windows::WaitFor(*program, 1, kMainTitle);
        EXPECT_FALSE(window.empty()) << program->ErrorOutput();
        return window;
    }

    PluginTestFolder m_folder;
};

TEST_F(ProgramRestart, WhatARunLeavesTheNextStartServesAndADamagedShortcutTableComesBackWhole)
{
    std::unique_ptr<ProgramProcess> program;
    // A first run: the plug-in's shortcut is taken, F1 and Ctrl+T work (the press writes a line to
    // the output pane, whose tab then shows); the user shows the output pane, makes the window
    // smaller, minimises the ribbon and puts the quick-access toolbar below it.
    {
        const std::string window = Start(program, "stderr-1.txt");
        ASSERT_FALSE(window.empty());
        EXPECT_EQ(Count("shortcut added"), 1);
        ExpectF1OpensTheHelp(*program, window);
        ExpectCtrlTPressesTheButton(window);
        ClickOutputTab(*program, window);
        EXPECT_TRUE(Windows::WaitUntil([&] { return ShowsOutputPane(window); })) << "the output tab showed no pane";
        std::system(("xdotool windowsize --sync " + window + " " + std::to_string(kWidth) + " " + std::to_string(kHeight)).c_str());
        PickRibbonMenuEntry(*program, window, kMinimizeEntry);
        PickRibbonMenuEntry(*program, window, kToolbarPlaceEntry);
        ExitAndExpectSuccess(*program, window);
    }
    EXPECT_TRUE(StoresShortcutOf(L"AVRibbon:Btn:UserGuide"));
    EXPECT_TRUE(StoresShortcutOf(L"TestShortcut:Btn:Stamp"));
    EXPECT_EQ(StoredFlag(L"RibbonMinimized"), L"1");
    EXPECT_EQ(StoredFlag(L"QuickAccessToolbarBelowRibbon"), L"1");
    const size_t whole = StoredShortcutElements().size();

    // The settings file cut short in the shortcut table: the program says so once, Ctrl+Q (lost
    // from the table) opens the Preferences again, and its exit stores the whole table.
    CutTheSettingsFile();
    {
        const std::string window = Start(program, "stderr-2.txt");
        ASSERT_FALSE(window.empty());
        EXPECT_TRUE(DismissMessage(*program)) << "nothing said of the damaged settings";
        Windows::PressKeys(window, "ctrl+q");
        const std::string preferences = Windows::WaitFor(*program, 1, "Preferences");
        EXPECT_FALSE(preferences.empty()) << "Ctrl+Q opened no Preferences";
        if (!preferences.empty()) Windows::PressKeys(preferences, "Escape");
        ASSERT_TRUE(Windows::WaitUntil([&] { return Windows::Titled(*program, "Preferences").empty(); }));
        ExitAndExpectSuccess(*program, window);
    }
    EXPECT_EQ(StoredShortcutElements().size(), whole);

    // The next start has nothing to say; the shortcuts come from the stored table (the plug-in's
    // is no longer taken from the plug-in), the window and the ribbon are as the user left them.
    // Restored by the user, the ribbon and the toolbar are stored so.
    {
        const std::string window = Start(program, "stderr-3.txt");
        ASSERT_FALSE(window.empty());
        EXPECT_EQ(Count("shortcut left to the user's table"), 1);
        ExpectF1OpensTheHelp(*program, window);
        ExpectCtrlTPressesTheButton(window);
        EXPECT_TRUE(Windows::Titled(*program, kMessageTitle).empty());
        // The output pane left shown comes back shown; the caption's close button hides it, and
        // its tab brings it back.
        EXPECT_TRUE(Windows::WaitUntil([&] { return ShowsOutputPane(window); })) << "the pane left shown came back hidden";
        CloseOutputPaneByItsCaption(*program, window);
        EXPECT_TRUE(Windows::WaitUntil([&] { return !ShowsOutputPane(window); })) << "the caption's close button left the pane shown";
        ClickOutputTab(*program, window);
        EXPECT_TRUE(Windows::WaitUntil([&] { return ShowsOutputPane(window); })) << "the pane closed by its caption did not come back";
        const PixelRect shown = Windows::Geometry(window);
        EXPECT_EQ(shown.width, kWidth);
        EXPECT_EQ(shown.height, kHeight);
        PickRibbonMenuEntry(*program, window, kMinimizeEntry);
        PickRibbonMenuEntry(*program, window, kToolbarPlaceEntry);
        ExitAndExpectSuccess(*program, window);
    }
    EXPECT_EQ(StoredFlag(L"RibbonMinimized"), L"0");
    EXPECT_EQ(StoredFlag(L"QuickAccessToolbarBelowRibbon"), L"0");
}

// The output pane's sash dragged 100 pixels up, the pane is that much taller; the next start
// shows it at once, as tall as it was left.
TEST_F(ProgramRestart, AResizedPaneComesBackShownAtItsSize)
{
    std::unique_ptr<ProgramProcess> program;
    int resized = 0;
    {
        const std::string window = Start(program, "stderr-1.txt");
        ASSERT_FALSE(window.empty());
        ExpectCtrlTPressesTheButton(window);
        ClickOutputTab(*program, window);
        ASSERT_TRUE(Windows::WaitUntil([&] { return ShowsOutputPane(window); })) << "the output tab showed no pane";
        const int shown = PaneHeight(window);
        DragPaneTop(window, shown, kDrag);
        ASSERT_TRUE(Windows::WaitUntil([&] { return PaneHeight(window) > shown + kDrag / 2; }))
            << "the pane stayed " << shown << " pixels tall";
        resized = PaneHeight(window);
        EXPECT_NEAR(resized, shown + kDrag, kDrag / 10);
        ExitAndExpectSuccess(*program, window);
    }
    const std::string window = Start(program, "stderr-2.txt");
    ASSERT_FALSE(window.empty());
    EXPECT_TRUE(Windows::WaitUntil([&] { return ShowsOutputPane(window) && PaneHeight(window) == resized; }))
        << "the pane came back " << (ShowsOutputPane(window) ? "shown" : "hidden") << ", " << PaneHeight(window)
        << " pixels tall instead of " << resized;
    ExitAndExpectSuccess(*program, window);
}

}  // namespace
