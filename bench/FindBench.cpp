// Find over a 200-page text PDF as the program finds: the core's text search over the whole
// document just opened, stepped until it reaches the match on the last line of the last page,
// against `mutool draw -F txt` extracting the text of the same file, in the same run. Each
// iteration is a pair (one search, one extraction, in alternating order) and keeps the pair's
// ratio; printed are each side's median time and the median of the ratios find/mutool. Without
// mutool the benchmark says so and stops.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "BenchCore.h"
#include "BenchDocuments.h"
#include "ChildProgram.h"
#include "Median.h"
#include "SummaryReporter.h"

namespace {

constexpr int kPages = 200;
constexpr const wchar_t* kLastMatch = L"Page 200, line 50:";

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

const std::string& Book()
{
    static const std::string path = [] {
        const std::string written = vxbench::Folder() + "/book.pdf";
        vxbench::WriteBookPdf(written, kPages, 612, 792);
        return written;
    }();
    return path;
}

// Milliseconds to the last match in the document opened afresh (no text kept from an earlier
// search); 0 when the search did not end on it.
double FindToLastMatch(BenchCore& core)
{
    const HFTCell& pd = core.pdModel;
    const PDDoc doc = core.Open(Book());
    const Clock::time_point start = Clock::now();
    const PDTextSearch search = VX_ENTRY(pd, PDModel_TextSearchCreate)(doc, 0, kPages - 1, kLastMatch, 0);
    PDText found = nullptr;
    int matches = 0;
    while (VX_ENTRY(pd, PDModel_TextSearchFindNext)(doc, search, &found, nullptr, nullptr, nullptr, nullptr) && found) {
        ++matches;
        const ASInt32 page = VX_ENTRY(pd, PDModel_PDTextGetPageNumber)(found);
        VX_ENTRY(pd, PDModel_PDTextDestroy)(found);
        found = nullptr;
        if (page == kPages - 1) break;
    }
    const double time = Since(start);
    VX_ENTRY(pd, PDModel_TextSearchDestroy)(doc, search);
    VX_ENTRY(pd, PDModel_DocClose)(doc);
    return matches == 1 ? time : 0;
}

double MutoolText()
{
    const Clock::time_point start = Clock::now();
    ChildProgram mutool({"mutool", "draw", "-q", "-F", "txt", "-o", "/dev/null", Book()}, {});
    while (mutool.Running()) std::this_thread::sleep_for(std::chrono::microseconds(200));
    return Since(start);
}

void FindOverBook(benchmark::State& state)
{
    if (!ChildProgram::Installed("mutool")) {
        state.SkipWithError("mutool is not installed; the comparison is skipped");
        return;
    }
    BenchCore core;
    std::vector<double> finds, extractions, ratios;
    bool findFirst = true;
    for (auto _ : state) {
        double find = 0, mutool = 0;
        if (findFirst) find = FindToLastMatch(core);
        mutool = MutoolText();
        if (!findFirst) find = FindToLastMatch(core);
        findFirst = !findFirst;
        if (find <= 0) {
            state.SkipWithError("the search did not end on the last line");
            break;
        }
        finds.push_back(find);
        extractions.push_back(mutool);
        ratios.push_back(find / mutool);
    }
    state.counters["find_ms"] = vxbench::Median(finds);
    state.counters["mutool_txt_ms"] = vxbench::Median(extractions);
    state.counters["find/mutool"] = vxbench::Median(ratios);
}

BENCHMARK(FindOverBook)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace

int main(int argc, char** argv)
{
    return SummaryReporter::RunBenchmarks(argc, argv);
}
