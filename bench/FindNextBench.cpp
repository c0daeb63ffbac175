// Find next as a user meets it, on the X display of DISPLAY (run under
// xvfb-run -a -s "-screen 0 1600x1200x24 -noreset"): VeloxPDF opens the 200-page text document in a
// window that covers the screen, Page Down is pressed a few times (each frame timed: the yardstick
// of the same run), then "the" is typed into the find box and Enter pressed N times, paced (each
// press once the screen has been still for a while) in one start and in one burst (as a program
// or a fast typist sends them) in another. A paced press is the time from the press to the last
// drawing it caused; the burst's time is divided among its presses. The matches the burst moved
// are found by the picture it ended on: the paced start's picture after that many presses (alike
// but for a pixel or two: the window's frame may be drawn a pixel apart from start to start).
// Printed: the Page Down frame's median, the paced presses' median and 99th percentile, the
// burst's time per press, the presses and the matches moved, and the ratios to the Page Down
// frame. The text fields' caret does not blink, so that a still screen means a finished press.
#include <X11/keysym.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "BenchDocuments.h"
#include "BenchProgram.h"
#include "ChildProgram.h"
#include "Median.h"
#include "ProgramWindow.h"
#include "ScreenWatch.h"
#include "SummaryReporter.h"

namespace {

using Clock = ScreenWatch::Clock;

constexpr auto kSettled = std::chrono::seconds(3);
constexpr auto kBound = std::chrono::seconds(60);
// A paced press ends when nothing was drawn for this long; the burst when nothing was for longer.
constexpr auto kQuiet = std::chrono::milliseconds(200);
constexpr auto kBurstQuiet = std::chrono::seconds(1);
constexpr auto kEnd = std::chrono::seconds(3);
constexpr int kPageDowns = 30;
constexpr int kPresses = 150;
constexpr KeySym kWord[] = {XK_t, XK_h, XK_e};

ScreenWatch& Screen()
{
    static ScreenWatch screen;
    return screen;
}

double Milliseconds(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// A picture as the hashes of equal blocks of it (a few rows each), so that two pictures can be
// told alike where they differ in a pixel or two.
using Signature = std::vector<size_t>;
constexpr size_t kBlocks = 1024;
// Pictures a match apart differ in far more blocks (the highlight moves, the status changes); two
// starts of the program may draw the window's frame a pixel apart.
constexpr size_t kAlikeBlocks = 4;

Signature SignatureOf(const ScreenWatch::Picture& picture)
{
    Signature blocks;
    const size_t size = (picture.size() + kBlocks - 1) / kBlocks;
    for (size_t begin = 0; begin < picture.size(); begin += size)
        blocks.push_back(std::hash<std::string_view>()(std::string_view(
            reinterpret_cast<const char*>(picture.data() + begin), std::min(size, picture.size() - begin) * sizeof(picture[0]))));
    return blocks;
}

size_t DifferingBlocks(const Signature& a, const Signature& b)
{
    size_t differing = a.size() > b.size() ? a.size() - b.size() : b.size() - a.size();
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) differing += a[i] != b[i] ? 1 : 0;
    return differing;
}

// The number of presses whose picture the burst ended on (the first of the most alike); -1
// when none is alike.
int PressesShowing(const std::vector<Signature>& pictures, const Signature& ended)
{
    int best = -1;
    size_t fewest = kAlikeBlocks + 1;
    for (size_t i = 0; i < pictures.size(); ++i)
        if (const size_t differing = DifferingBlocks(pictures[i], ended); differing < fewest) {
            fewest = differing;
            best = int(i) + 1;
        }
    return best;
}

// GTK reads it from the programs' own configuration folder.
void StopCaretBlinking()
{
    const std::filesystem::path folder = std::filesystem::path(vxbench::Folder()) / "XDG_CONFIG_HOME" / "gtk-3.0";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "settings.ini") << "[Settings]\ngtk-cursor-blink = false\n";
}

// The press's time to its last drawing; throws when it drew nothing.
double TimedPress(ProgramWindow& window, KeySym key)
{
    const Clock::time_point start = Clock::now();
    window.Press(key);
    const auto last = Screen().LastDrawing(kQuiet, start + kEnd);
    if (!last) throw std::runtime_error("a press drew nothing");
    return Milliseconds(*last - start);
}

// Starts the program on the book covering the screen, pages down (the frames go to the list),
// types the word into the find box and runs the presses.
void WithWordInFindBox(std::vector<double>& pageDownFrames, const std::function<void(ProgramWindow&)>& presses)
{
    const BenchProgram ours = BenchProgram::Ours({vxbench::BookDocument()});
    {
        ChildProgram child(ours.Argv(), BenchProgram::Environment());
        ProgramWindow window(child.Pid(), Clock::now() + kBound);
        Screen().WaitSettled(kSettled, Clock::now() + kBound);
        window.FillScreenAndFocus();
        Screen().WaitSettled(kSettled, Clock::now() + kBound);
        for (int i = 0; i < kPageDowns; ++i) pageDownFrames.push_back(TimedPress(window, XK_Next));
        window.PressWithControl(XK_f);
        for (KeySym key : kWord) window.Press(key);
        Screen().WaitSettled(kQuiet, Clock::now() + kBound);
        presses(window);
        if (!child.Running()) throw std::runtime_error(ours.Name() + " ended while finding");
    }
    Screen().WaitSettled(kQuiet, Clock::now() + kBound);
}

void FindNext(benchmark::State& state)
{
    try {
        StopCaretBlinking();
        Screen().ParkPointer();
        std::vector<double> pageDown, paced;
        double burstMs = 0;
        int moved = -1;
        for (auto _ : state) {
            std::vector<Signature> pictures;
            WithWordInFindBox(pageDown, [&](ProgramWindow& window) {
                for (int i = 0; i < kPresses; ++i) {
                    paced.push_back(TimedPress(window, XK_Return));
                    pictures.push_back(SignatureOf(Screen().Grab()));
                }
            });
            WithWordInFindBox(pageDown, [&](ProgramWindow& window) {
                const Clock::time_point start = Clock::now();
                window.Press(XK_Return, kPresses);
                const auto last = Screen().LastDrawing(kBurstQuiet, start + kBound);
                if (!last) throw std::runtime_error("the burst drew nothing");
                burstMs = Milliseconds(*last - start);
                moved = PressesShowing(pictures, SignatureOf(Screen().Grab()));
            });
            state.SetIterationTime(vxbench::Median(paced) / 1000);
        }
        const double frame = vxbench::Median(pageDown);
        const double perPress = burstMs / kPresses;
        state.counters["pagedown_median_ms"] = frame;
        state.counters["paced_median_ms"] = vxbench::Median(paced);
        state.counters["paced_p99_ms"] = vxbench::Percentile(paced, 0.99);
        state.counters["burst_per_press_ms"] = perPress;
        state.counters["burst_presses"] = kPresses;
        // -1: the burst ended on no picture of the paced presses.
        state.counters["burst_matches_moved"] = moved;
        state.counters["paced/pagedown"] = vxbench::Median(paced) / frame;
        state.counters["burst/pagedown"] = perPress / frame;
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

}  // namespace

int main(int argc, char** argv)
{
    benchmark::RegisterBenchmark("FindNext/book/the", FindNext)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
    return SummaryReporter::RunBenchmarks(argc, argv);
}
