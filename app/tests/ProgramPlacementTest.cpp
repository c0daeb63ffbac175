// The main window's place on an 800x600 screen under a window manager that adds its frame once
// the window shows (fluxbox): a first start takes most of the work area, the frame rectangle
// stored at exit is the one the next start shows, a window left maximised comes back so and
// returns to its frame, and a stored place off the screen comes back on it. The screen and the
// window manager are the test's own.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "ProgramProcess.h"
#include "ProgramWindows.h"
#include "RegistryStore.h"
#include "ScratchHome.h"
#include "TestChildProcess.h"

// Last: its macros would clash with the names above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

// Beside PixelRect, where the test framework looks for them.
static bool operator==(const PixelRect& a, const PixelRect& b)
{
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

static std::ostream& operator<<(std::ostream& out, const PixelRect& r)
{
    return out << r.x << ',' << r.y << ' ' << r.width << 'x' << r.height;
}

namespace {

using Windows = ProgramWindows;
const std::string kMainTitle = VX_MAIN_WINDOW_TITLE;
constexpr const wchar_t* kSettingsKey = L"Software\\Velox\\Zenit\\9.0\\Settings";
// The value's text is x,y,width,height,maximised. Store writes it and StoredPlacement reads it
// back, so both must keep the same five fields in the same order.
constexpr const wchar_t* kPlacement = L"MainWindowPlacement";

// Shared edges count as inside, so an area lies within itself. A frame 20,10 600x400 lies within
// 0,0 800x580, as 620 <= 800 and 410 <= 580.
bool Within(const PixelRect& inner, const PixelRect& outer)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// The first values of a 32-bit property of a window; empty when it has none.
std::vector<long> CardinalProperty(Display* display, Window window, const char* name)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<long> values;
    // The 4 is a limit in 32-bit units, so a longer property gives just its first four values.
    // Xlib hands over format 32 data as an array of long, even where a long has 64 bits, which is
    // why the buffer is read as long.
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 4, False, XA_CARDINAL, &type,
                           &format, &count, &after, &data) == Success &&
        data && format == 32)
        values.assign(reinterpret_cast<long*>(data), reinterpret_cast<long*>(data) + count);
    if (data) XFree(data);
    return values;
}

// Gives each test an X server and a window manager of its own. The helpers open the display named
// by $DISPLAY anew for each question, so they depend on SetUp having put the server's number
// there.
class ProgramPlacementTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_home.Folder().SetVariable("HOME", m_home.Path().string());
        // With -displayfd 1, Xvfb picks a free display number and writes it to its standard
        // output, which is piped here. Reading that line both gives the number and waits for the
        // server, so the window manager starts after it, with $DISPLAY already set.
        ASSERT_TRUE(m_screen.Start({"/usr/bin/Xvfb", "-displayfd", "1", "-screen", "0", "800x600x24", "-nolisten", "tcp"},
                                   {.pipeOutput = true}));
        std::string number;
        ASSERT_TRUE(m_screen.ReadLine(number)) << "no display from Xvfb";
        m_home.Folder().SetVariable("DISPLAY", ":" + number);
        ASSERT_TRUE(m_windowManager.Start({"/usr/bin/fluxbox"}, {}));
        // The window manager publishes the work area, so a width above 0 is the sign that it runs;
        // until then WorkArea gives a zero rectangle.
        ASSERT_TRUE(Windows::WaitUntil([this] { return WorkArea().width > 0; })) << "the window manager did not start";
    }

    // The screen less the window manager's own bars.
    static PixelRect WorkArea()
    {
        PixelRect area{0, 0, 0, 0};
        if (Display* display = XOpenDisplay(nullptr)) {
            // The property holds x, y, width and height for each desktop in turn; the four values
            // read are the first desktop's.
            const std::vector<long> values = CardinalProperty(display, DefaultRootWindow(display), "_NET_WORKAREA");
            if (values.size() == 4)
                area = {static_cast<int>(values[0]), static_cast<int>(values[1]), static_cast<int>(values[2]),
                        static_cast<int>(values[3])};
            XCloseDisplay(display);
        }
        return area;
    }

    // The window with the frame the window manager put around it; nothing before it is framed.
    static std::optional<PixelRect> FrameOf(const std::string& window)
    {
        std::optional<PixelRect> frame;
        Display* display = XOpenDisplay(nullptr);
        if (!display) return frame;
        // The id is decimal text. std::stoul throws on an empty one, so the tests check what
        // WaitFor gave them first.
        const Window client = std::stoul(window);
        const std::vector<long> extents = CardinalProperty(display, client, "_NET_FRAME_EXTENTS");
        XWindowAttributes attributes{};
        int x = 0, y = 0;
        Window child = 0;
        // The extents come as left, right, top, bottom. The client's corner is translated to the
        // root window because its own x and y are relative to the frame it was put into. A client
        // of 598x376 at 21,30 with extents 1,1,20,4 gives the frame 20,10 600x400. Without the
        // property the result stays empty and WaitForFrame asks again.
        if (extents.size() == 4 && XGetWindowAttributes(display, client, &attributes) &&
            XTranslateCoordinates(display, client, DefaultRootWindow(display), 0, 0, &x, &y, &child))
            frame = PixelRect{x - static_cast<int>(extents[0]), y - static_cast<int>(extents[2]),
                              attributes.width + static_cast<int>(extents[0] + extents[1]),
                              attributes.height + static_cast<int>(extents[2] + extents[3])};
        XCloseDisplay(display);
        return frame;
    }

    // Waits until the framed window satisfies the test; the frame it last had.
    template <typename Test>
    static PixelRect WaitForFrame(const std::string& window, Test test)
    {
        // When the wait runs out this is the last frame seen, or zeros when there was none, so the
        // caller still has to compare it, and a failure shows the real place.
        PixelRect last{0, 0, 0, 0};
        Windows::WaitUntil([&] {
            const std::optional<PixelRect> frame = FrameOf(window);
            if (frame) last = *frame;
            return frame && test(*frame);
        });
        return last;
    }

    // Empty unless all five numbers parse: 20,10,600,400,0 gives 20,10 600x400. The maximised flag
    // must be there but is not passed on, so callers compare the frame alone.
    static std::optional<PixelRect> StoredPlacement()
    {
        const std::wstring text = vx::RegistryStore(vx::RegistryRoot::CurrentUser).GetString(kSettingsKey, kPlacement);
        PixelRect r{0, 0, 0, 0};
        int maximized = 0;
        if (std::swscanf(text.c_str(), L"%d,%d,%d,%d,%d", &r.x, &r.y, &r.width, &r.height, &maximized) != 5)
            return std::nullopt;
        return r;
    }

    static void Store(const PixelRect& r)
    {
        const std::wstring text = std::to_wstring(r.x) + L"," + std::to_wstring(r.y) + L"," + std::to_wstring(r.width) +
                                  L"," + std::to_wstring(r.height) + L",0";
        ASSERT_TRUE(vx::RegistryStore(vx::RegistryRoot::CurrentUser)
                        .SetValue(kSettingsKey, kPlacement, vx::RegistryValue::FromString(text)));
    }

    std::string ErrorFile(const std::string& name) const { return (m_home.Path() / (name + ".stderr")).string(); }

    ScratchHome m_home;
    TestChildProcess m_screen;
    TestChildProcess m_windowManager;
    std::string m_program = std::string(std::getenv("VX_BIN_DIR")) + "/VeloxPDF";
};

TEST_F(ProgramPlacementTest, AFirstStartTakesMostOfTheScreenAndTheNextStartShowsTheFrameItStored)
{
    const PixelRect area = WorkArea();
    PixelRect shown{0, 0, 0, 0};
    {
        // The block destroys this process object, with the log check in its destructor, before the
        // second start.
        ProgramProcess program(m_program, {}, ErrorFile("first"));
        const std::string window = Windows::WaitFor(program, 1, kMainTitle);
        ASSERT_FALSE(window.empty()) << program.ErrorOutput();
        shown = WaitForFrame(window, [&](const PixelRect& frame) {
            // Multiplied before it is divided, since 9 / 10 alone is 0 in integers: a work area
            // 800 wide asks for at least 720. The conditions are checked again below because the
            // wait may end without them.
            return Within(frame, area) && frame.width >= area.width * 9 / 10 && frame.height >= area.height * 9 / 10;
        });
        EXPECT_TRUE(Within(shown, area)) << shown;
        EXPECT_GE(shown.width, area.width * 9 / 10) << shown;
        EXPECT_GE(shown.height, area.height * 9 / 10) << shown;
        const int status = Windows::Exit(program, window);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    ASSERT_TRUE(StoredPlacement());
    EXPECT_EQ(*StoredPlacement(), shown);

    ProgramProcess again(m_program, {}, ErrorFile("again"));
    const std::string window = Windows::WaitFor(again, 1, kMainTitle);
    ASSERT_FALSE(window.empty()) << again.ErrorOutput();
    EXPECT_EQ(WaitForFrame(window, [&](const PixelRect& frame) { return frame == shown; }), shown);
    Windows::Exit(again, window);
}

// Maximised by the user and left so, the window comes back maximised; given its normal state
// back, it takes the frame it had before, and keeps it for the start after.
TEST_F(ProgramPlacementTest, AWindowLeftMaximisedComesBackSoAndReturnsToItsFrame)
{
    const PixelRect area = WorkArea();
    const auto covers = [&](const PixelRect& frame) { return frame.width >= area.width && frame.height >= area.height; };
    PixelRect normal{0, 0, 0, 0};
    {
        ProgramProcess program(m_program, {}, ErrorFile("first"));
        const std::string window = Windows::WaitFor(program, 1, kMainTitle);
        ASSERT_FALSE(window.empty()) << program.ErrorOutput();
        // Taken before the window is maximised: the frame it returns to and the one stored at the
        // end are both compared with this.
        normal = WaitForFrame(window, [&](const PixelRect& frame) { return Within(frame, area) && frame.width >= area.width * 9 / 10; });
        Windows::SetMaximized(window, true);
        ASSERT_TRUE(covers(WaitForFrame(window, covers))) << "not maximised";
        Windows::Exit(program, window);
    }
    {
        ProgramProcess again(m_program, {}, ErrorFile("again"));
        const std::string window = Windows::WaitFor(again, 1, kMainTitle);
        ASSERT_FALSE(window.empty()) << again.ErrorOutput();
        EXPECT_TRUE(covers(WaitForFrame(window, covers))) << "not maximised";
        Windows::SetMaximized(window, false);
        EXPECT_EQ(WaitForFrame(window, [&](const PixelRect& frame) { return frame == normal; }), normal);
        Windows::Exit(again, window);
    }
    ASSERT_TRUE(StoredPlacement());
    EXPECT_EQ(*StoredPlacement(), normal);
}

TEST_F(ProgramPlacementTest, AStoredFrameComesBackAsItWasAndOnTheScreen)
{
    const PixelRect area = WorkArea();
    struct Case {
        const char* label;
        PixelRect stored;
        PixelRect shown;
    };
    // On a work area 0,0 800x580 the last case keeps its size and moves to 800 - 600 = 200, 580 -
    // 400 = 180, flush with the bottom right corner. The one before it, 802x604, is cut down to
    // 800x580.
    const Case cases[] = {
        {"inside the work area", {20, 10, 600, 400}, {20, 10, 600, 400}},
        {"the whole work area", area, area},
        {"larger than the screen: its title bar stays on it", {0, 0, area.width + 2, area.height + 24}, area},
        {"off the screen", {3000, 2000, 600, 400}, {area.x + area.width - 600, area.y + area.height - 400, 600, 400}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Written anew for each case, since a program stores its own frame when it exits and would
        // leave that to the next case.
        Store(c.stored);
        ProgramProcess program(m_program, {}, ErrorFile("placed"));
        const std::string window = Windows::WaitFor(program, 1, kMainTitle);
        ASSERT_FALSE(window.empty()) << program.ErrorOutput();
        EXPECT_EQ(WaitForFrame(window, [&](const PixelRect& frame) { return frame == c.shown; }), c.shown);
        Windows::Exit(program, window);
    }
}

}  // namespace
