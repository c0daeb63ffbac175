// Scrolling as a user meets it, on the X display of DISPLAY (run under
// xvfb-run -a -s "-screen 0 1600x1200x24 -noreset"): VeloxPDF, qpdfview and Evince each open the same
// 200-page text document in a window of the case's size (or one that covers the screen), and Page
// Down is pressed until the document ends, each press once the screen has been still for a while.
// A frame is the time from the press to the last drawing it caused. Printed for each program: the
// median and 99th percentile frame and the growth of its resident memory over the opened document
// after 25, 100 and 200 pages, with the growth from page 100 to page 200 (the slope); and the
// ratios VeloxPDF / peer of each, measured in the same run. A peer that is not installed is skipped
// with a note. VeloxPDF starts as for a user who turned off its start-up questions (the learning
// centre, the default-viewer check), so that nothing covers the pages or takes the keys.
#include <X11/keysym.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>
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
constexpr auto kBound = std::chrono::seconds(30);
// A frame ends when nothing was drawn for this long; a press that draws nothing for kEnd means
// the document's end.
constexpr auto kQuiet = std::chrono::milliseconds(200);
constexpr auto kEnd = std::chrono::seconds(3);
constexpr int kMostPresses = 2000;
const std::vector<std::string> kPeers{"qpdfview", "evince"};

// Pages after which the resident memory is printed; the last is the document's end.
constexpr int kMemoryPages[] = {25, 100, vxbench::kBookPages};

struct Scrolled {
    std::vector<double> frames;
    // The growth over the opened document after each press that drew, then at the end.
    std::vector<double> residentGrowth;

    // After the press that brought the page into view: presses move the pages by equal steps,
    // so the page shown grows in proportion with the presses up to the last one.
    double GrowthAfterPage(int page) const
    {
        if (page >= vxbench::kBookPages) return residentGrowth.back();
        const size_t press = size_t(page) * frames.size() / vxbench::kBookPages;
        return residentGrowth[std::min(press, residentGrowth.size() - 1)];
    }
};

struct WindowSize {
    // Zero: the whole screen.
    unsigned width = 0, height = 0;
};

ScreenWatch& Screen()
{
    static ScreenWatch screen;
    return screen;
}

double Milliseconds(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

Scrolled PageDownToTheEnd(const BenchProgram& program, WindowSize size)
{
    Scrolled scrolled;
    {
        ChildProgram child(program.Argv(), BenchProgram::Environment());
        ProgramWindow window(child.Pid(), Clock::now() + kBound);
        Screen().WaitSettled(kSettled, Clock::now() + kBound);
        if (size.width)
            window.PlaceAndFocus(size.width, size.height);
        else
            window.FillScreenAndFocus();
        Screen().WaitSettled(kSettled, Clock::now() + kBound);
        const double before = child.ResidentMegabytes();
        for (int press = 0; press < kMostPresses; ++press) {
            const Clock::time_point start = Clock::now();
            window.Press(XK_Next);
            const auto last = Screen().LastDrawing(kQuiet, start + kEnd);
            if (!last) break;
            scrolled.frames.push_back(Milliseconds(*last - start));
            scrolled.residentGrowth.push_back(child.ResidentMegabytes() - before);
        }
        if (!child.Running()) throw std::runtime_error(program.Name() + " ended while scrolling");
        scrolled.residentGrowth.push_back(child.ResidentMegabytes() - before);
        if (scrolled.frames.empty()) throw std::runtime_error(program.Name() + " did not scroll");
    }
    Screen().WaitSettled(kQuiet, Clock::now() + kBound);
    return scrolled;
}

void PageDown(benchmark::State& state, const std::string& document, WindowSize size)
{
    try {
        std::vector<BenchProgram> programs{BenchProgram::Ours({document})};
        for (BenchProgram& peer : BenchProgram::Peers(kPeers, document)) programs.push_back(std::move(peer));
        Screen().ParkPointer();
        std::vector<Scrolled> results;
        for (auto _ : state) {
            results.clear();
            for (const BenchProgram& program : programs) results.push_back(PageDownToTheEnd(program, size));
            state.SetIterationTime(vxbench::Median(results[0].frames) / 1000);
        }
        const auto median = [&](size_t i) { return vxbench::Median(results[i].frames); };
        const auto p99 = [&](size_t i) { return vxbench::Percentile(results[i].frames, 0.99); };
        const auto end = [&](size_t i) { return results[i].GrowthAfterPage(vxbench::kBookPages); };
        for (size_t i = 0; i < programs.size(); ++i) {
            const std::string& name = programs[i].Name();
            state.counters[name + "_frames"] = double(results[i].frames.size());
            state.counters[name + "_median_ms"] = median(i);
            state.counters[name + "_p99_ms"] = p99(i);
            for (int page : kMemoryPages)
                state.counters[name + "_rss_" + std::to_string(page) + "_MB"] = results[i].GrowthAfterPage(page);
            state.counters[name + "_rss_100_to_200_MB"] = end(i) - results[i].GrowthAfterPage(100);
            if (i == 0) continue;
            const std::string ratio = std::string(BenchProgram::kOurs) + "/" + name;
            state.counters[ratio + "_median"] = median(0) / median(i);
            state.counters[ratio + "_p99"] = p99(0) / p99(i);
            if (end(i) > 0) state.counters[ratio + "_rss_end"] = end(0) / end(i);
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

}  // namespace

int main(int argc, char** argv)
{
    const struct {
        const char* name;
        const std::string& document;
        WindowSize size;
    } cases[] = {{"PageDown/text200", vxbench::BookDocument(), {}},
                 {"PageDown/times200/1080x580", vxbench::TimesBookDocument(), {1080, 580}},
                 {"PageDown/times200/610x665", vxbench::TimesBookDocument(), {610, 665}}};
    for (const auto& c : cases)
        benchmark::RegisterBenchmark(c.name, PageDown, c.document, c.size)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    return SummaryReporter::RunBenchmarks(argc, argv);
}
