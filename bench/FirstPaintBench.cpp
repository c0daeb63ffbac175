// Start-up as a new user meets it, on the X display of DISPLAY (run under
// xvfb-run -a -s "-screen 0 1600x1200x24 -noreset"): the time from exec to the window fully painted.
// "Fully painted" is a program's settled picture, taken once per program (nothing drawn for a
// while after its first drawing); each timed start then waits until the screen equals it. An
// iteration is a round: every program starts once, in an order that rotates from round to
// round, and the round's ratios VeloxPDF / other are kept. Printed: each program's median time
// and the median of each ratio, and the frames before the settled picture in which its window
// stood mostly unpainted (black, or still the empty screen) with how long it stood so. Programs: VeloxPDF with the document, a bare window of our
// framework, and qpdfview, Evince and MuPDF's X11 viewer with the same document when they are
// installed (a note says when not); VeloxPDF with its start-up questions off. StartupRss: the resident memory of VeloxPDF without a
// document and of the bare window, each settled.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "BenchDocuments.h"
#include "BenchProgram.h"
#include "ChildProgram.h"
#include "Median.h"
#include "ScreenWatch.h"
#include "SummaryReporter.h"

namespace {

using Clock = ScreenWatch::Clock;
using Program = BenchProgram;

constexpr auto kSettled = std::chrono::seconds(3);
constexpr auto kGone = std::chrono::milliseconds(200);
constexpr auto kBound = std::chrono::seconds(30);
constexpr int kRounds = 20;
constexpr int kRssRounds = 3;
constexpr const char* kOurs = BenchProgram::kOurs;
// Debian installs MuPDF's X11 viewer as `mupdf`.
const std::vector<std::string> kPeers{"qpdfview", "evince", "mupdf"};

Program Bare() { return Program("bare", {(BenchProgram::BenchFolder() / "vx_bare_window").string()}); }

std::vector<Program> Programs(const std::string& document)
{
    std::vector<Program> programs{Program::Ours({document}), Bare()};
    for (Program& peer : Program::Peers(kPeers, document)) programs.push_back(std::move(peer));
    return programs;
}

ScreenWatch& Screen()
{
    static ScreenWatch screen;
    return screen;
}

// After a program ended: its window gone from the screen, which is given.
ScreenWatch::Picture Cleared()
{
    Screen().WaitSettled(kGone, Clock::now() + kBound);
    return Screen().Grab();
}

// Taken at the second start: a program that keeps state in its homes (qpdfview restores what it
// showed last) looks from then on as every timed start will.
ScreenWatch::Picture SettledPicture(const Program& program)
{
    ScreenWatch::Picture picture;
    for (int start = 0; start < 2; ++start) {
        {
            ChildProgram child(program.Argv(), Program::Environment());
            if (!Screen().WaitSettled(kSettled, Clock::now() + kBound) || !child.Running())
                throw std::runtime_error(program.Name() + " did not settle");
            picture = Screen().Grab();
        }
        Cleared();
    }
    return picture;
}

struct Start {
    double ms = 0;
    ScreenWatch::Unpainted unpainted;
};

Start StartToPicture(const Program& program, const ScreenWatch::Picture& settled, const ScreenWatch::Picture& empty)
{
    const Clock::time_point start = Clock::now();
    Start result;
    {
        ChildProgram child(program.Argv(), Program::Environment());
        if (!Screen().WaitFor(settled, empty, start + kBound, result.unpainted))
            throw std::runtime_error(program.Name() + " did not reach its settled picture");
        result.ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    return result;
}

void FirstPaint(benchmark::State& state, const std::string& (*document)())
{
    try {
        const std::vector<Program> programs = Programs(document());
        Screen().ParkPointer();
        std::vector<ScreenWatch::Picture> settled;
        for (const Program& program : programs) settled.push_back(SettledPicture(program));
        std::vector<std::vector<double>> times(programs.size()), ratios(programs.size());
        std::vector<std::vector<double>> blankFrames(programs.size()), blankMs(programs.size());
        ScreenWatch::Picture empty = Cleared();
        size_t round = 0;
        for (auto _ : state) {
            std::vector<double> time(programs.size());
            for (size_t k = 0; k < programs.size(); ++k) {
                const size_t i = (round + k) % programs.size();
                const Start start = StartToPicture(programs[i], settled[i], empty);
                empty = Cleared();
                time[i] = start.ms;
                blankFrames[i].push_back(start.unpainted.frames);
                blankMs[i].push_back(std::chrono::duration<double, std::milli>(start.unpainted.shown).count());
            }
            for (size_t i = 0; i < programs.size(); ++i) {
                times[i].push_back(time[i]);
                ratios[i].push_back(time[0] / time[i]);
            }
            state.SetIterationTime(time[0] / 1000);
            ++round;
        }
        for (size_t i = 0; i < programs.size(); ++i) {
            state.counters[programs[i].Name() + "_ms"] = vxbench::Median(times[i]);
            // The worst start, so that one unpainted frame in any round shows.
            state.counters[programs[i].Name() + "_unpainted_frames_max"] =
                *std::max_element(blankFrames[i].begin(), blankFrames[i].end());
            state.counters[programs[i].Name() + "_unpainted_ms_max"] =
                *std::max_element(blankMs[i].begin(), blankMs[i].end());
            if (i > 0) state.counters[std::string(kOurs) + "/" + programs[i].Name()] = vxbench::Median(ratios[i]);
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

double SettledMegabytes(const Program& program)
{
    double megabytes = 0;
    {
        ChildProgram child(program.Argv(), Program::Environment());
        if (!Screen().WaitSettled(kSettled, Clock::now() + kBound) || !child.Running())
            throw std::runtime_error(program.Name() + " did not settle");
        megabytes = child.ResidentMegabytes();
    }
    Cleared();
    return megabytes;
}

void StartupRss(benchmark::State& state)
{
    try {
        const Program ours = Program::Ours({}), bare = Bare();
        std::vector<double> oursMb, bareMb;
        for (auto _ : state) {
            oursMb.push_back(SettledMegabytes(ours));
            bareMb.push_back(SettledMegabytes(bare));
            state.SetIterationTime(0.001);
        }
        state.counters[std::string(kOurs) + "_MB"] = vxbench::Median(oursMb);
        state.counters["bare_MB"] = vxbench::Median(bareMb);
        state.counters[std::string(kOurs) + "-bare_MB"] = vxbench::Median(oursMb) - vxbench::Median(bareMb);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

}  // namespace

int main(int argc, char** argv)
{
    for (auto [name, document] : {std::pair("FirstPaint/text", &vxbench::TextDocument),
                                  std::pair("FirstPaint/book", &vxbench::BookDocument),
                                  std::pair("FirstPaint/manual", &vxbench::ManualDocument),
                                  std::pair("FirstPaint/vector", &vxbench::VectorDocument)})
        benchmark::RegisterBenchmark(name, FirstPaint, document)
            ->Iterations(kRounds)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("StartupRss", StartupRss)->Iterations(kRssRounds)->UseManualTime();
    return SummaryReporter::RunBenchmarks(argc, argv);
}
