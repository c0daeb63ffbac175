// Memory as a user's scrolling meets it, on the X display of DISPLAY (run under
// xvfb-run -a -s "-screen 0 1600x1200x24 -noreset"): VeloxPDF, qpdfview and Evince each open the same
// document in a window that takes the case's sizes in turn (the last is the one scrolled in), and
// Page Down is pressed until the document ends, each press once the screen has been still for a
// while; the resident memory is read after each press. Printed for each program: the growth of its
// resident memory over the opened document at its first size after the sizes in turn (the cost of
// a resize), after 25, 100, 200, 500 and 1,000 pages and at the end, with the growth from page 200
// to page 1,000 (the slope); and the ratios VeloxPDF / peer of the growths after 200 pages and at
// the end, measured in the same run. A peer that is not installed is skipped with a note.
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
#include "ProgramWindow.h"
#include "ScreenWatch.h"
#include "SummaryReporter.h"

namespace {

using Clock = ScreenWatch::Clock;

constexpr auto kSettled = std::chrono::seconds(3);
constexpr auto kBound = std::chrono::seconds(30);
// Frames are not timed here: a press is over once nothing was drawn for this long; a press that
// draws nothing for kEnd means the document's end.
constexpr auto kQuiet = std::chrono::milliseconds(100);
constexpr auto kEnd = std::chrono::seconds(3);
constexpr int kMostPresses = 12 * vxbench::kLongBookPages;
const std::vector<std::string> kPeers{"qpdfview", "evince"};

// Pages after which the resident memory is printed, when the document has them; the slope runs
// from the third to the last.
constexpr int kMemoryPages[] = {25, 100, 200, 500, 1000};

struct WindowSize {
    unsigned width, height;
};

// The program's own default window size, and the size of a small laptop's window.
constexpr WindowSize kDefault{1120, 800};
constexpr WindowSize kSmall{1080, 580};

struct Paged {
    int pages = 0;
    // Over the opened document at the first size: after the sizes in turn, then after each press
    // that drew, then at the end.
    double resized = 0;
    std::vector<double> growth;

    // After the press that brought the page into view: presses move the pages by equal steps, so
    // the page shown grows in proportion with the presses up to the last one.
    double GrowthAfterPage(int page) const
    {
        if (page >= pages) return growth.back();
        const size_t press = size_t(page) * (growth.size() - 1) / size_t(pages);
        return growth[std::min(press, growth.size() - 1)];
    }
};

ScreenWatch& Screen()
{
    static ScreenWatch screen;
    return screen;
}

Paged PageDownToTheEnd(const BenchProgram& program, const std::vector<WindowSize>& sizes, int pages)
{
    Paged paged;
    paged.pages = pages;
    {
        ChildProgram child(program.Argv(), BenchProgram::Environment());
        ProgramWindow window(child.Pid(), Clock::now() + kBound);
        Screen().WaitSettled(kSettled, Clock::now() + kBound);
        double before = 0;
        for (const WindowSize& size : sizes) {
            window.PlaceAndFocus(size.width, size.height);
            Screen().WaitSettled(kSettled, Clock::now() + kBound);
            if (&size == &sizes.front()) before = child.ResidentMegabytes();
        }
        paged.resized = child.ResidentMegabytes() - before;
        for (int press = 0; press < kMostPresses; ++press) {
            const Clock::time_point start = Clock::now();
            window.Press(XK_Next);
            if (!Screen().LastDrawing(kQuiet, start + kEnd)) break;
            paged.growth.push_back(child.ResidentMegabytes() - before);
        }
        if (!child.Running()) throw std::runtime_error(program.Name() + " ended while scrolling");
        if (paged.growth.empty()) throw std::runtime_error(program.Name() + " did not scroll");
        paged.growth.push_back(child.ResidentMegabytes() - before);
    }
    Screen().WaitSettled(kQuiet, Clock::now() + kBound);
    return paged;
}

void PageDown(benchmark::State& state, const std::string& document, int pages, const std::vector<WindowSize>& sizes)
{
    try {
        std::vector<BenchProgram> programs{BenchProgram::Ours({document})};
        for (BenchProgram& peer : BenchProgram::Peers(kPeers, document)) programs.push_back(std::move(peer));
        Screen().ParkPointer();
        std::vector<Paged> results;
        for (auto _ : state) {
            results.clear();
            for (const BenchProgram& program : programs) results.push_back(PageDownToTheEnd(program, sizes, pages));
            state.SetIterationTime(1);
        }
        const auto at = [&](size_t i, int page) { return results[i].GrowthAfterPage(page); };
        for (size_t i = 0; i < programs.size(); ++i) {
            const std::string& name = programs[i].Name();
            state.counters[name + "_presses"] = double(results[i].growth.size() - 1);
            if (sizes.size() > 1) state.counters[name + "_rss_resized_MB"] = results[i].resized;
            for (int page : kMemoryPages)
                if (page <= pages) state.counters[name + "_rss_" + std::to_string(page) + "_MB"] = at(i, page);
            state.counters[name + "_rss_end_MB"] = at(i, pages);
            if (pages >= 1000) state.counters[name + "_rss_200_to_1000_MB"] = at(i, 1000) - at(i, 200);
            if (i == 0) continue;
            const std::string ratio = std::string(BenchProgram::kOurs) + "/" + name;
            if (at(i, 200) > 0) state.counters[ratio + "_rss_200"] = at(0, 200) / at(i, 200);
            if (at(i, pages) > 0) state.counters[ratio + "_rss_end"] = at(0, pages) / at(i, pages);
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
        int pages;
        std::vector<WindowSize> sizes;
    } cases[] = {{"PageDown/own-fonts2000/1080x580", vxbench::OwnFontsLongBookDocument(), vxbench::kLongBookPages, {kSmall}},
                 {"PageDown/own-fonts2000/1120x800", vxbench::OwnFontsLongBookDocument(), vxbench::kLongBookPages, {kDefault}},
                 {"PageDown/own-fonts2000/1120x800-1080x580", vxbench::OwnFontsLongBookDocument(), vxbench::kLongBookPages,
                  {kDefault, kSmall}},
                 {"PageDown/own-fonts2000/1120x800-1080x580-1120x800", vxbench::OwnFontsLongBookDocument(),
                  vxbench::kLongBookPages, {kDefault, kSmall, kDefault}},
                 {"PageDown/times200/1080x580", vxbench::TimesBookDocument(), vxbench::kBookPages, {kSmall}}};
    for (const auto& c : cases)
        benchmark::RegisterBenchmark(c.name, PageDown, c.document, c.pages, c.sizes)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    return SummaryReporter::RunBenchmarks(argc, argv);
}
