// The first search of a run, as a user meets it: the program's search (vx_find_first: the core
// started, the document opened, every page searched for a word it lacks) against `pdftotext`
// and `mutool draw -F txt` extracting the same file's text, each a whole process started in the
// same run, in an order that rotates. Documents: 200 and 2,000 pages of text. Printed: each
// side's median wall time and peak memory, the medians of the per-round ratios, and the search
// itself inside our process with its peak memory above the open document. A peer that is not
// installed is skipped with a note.
// Also find next through every match of a frequent word, in this process: the core's search a
// match at a time against a loop of MuPDF's own page search over the same document.
#include <benchmark/benchmark.h>
#include <mupdf/fitz.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "BenchCore.h"
#include "BenchDocuments.h"
#include "ChildProgram.h"
#include "Median.h"
#include "SummaryReporter.h"

namespace {

constexpr const char* kAbsentWord = "zenithal";
// On every line of the book: 50 matches a page, 4,000 on its first 80 pages.
constexpr const char* kFrequentWord = "fox";
constexpr int kFrequentPages = 80;

using Clock = std::chrono::steady_clock;

struct Finished {
    double ms = 0;
    double peakMegabytes = 0;
};

Finished RunToEnd(const std::vector<std::string>& argv)
{
    const Clock::time_point start = Clock::now();
    ChildProgram child(argv, {});
    while (child.Running()) std::this_thread::sleep_for(std::chrono::microseconds(200));
    return Finished{std::chrono::duration<double, std::milli>(Clock::now() - start).count(), child.PeakMegabytes()};
}

const std::string& Book(int pages)
{
    static std::map<int, std::string> written;
    std::string& path = written[pages];
    if (path.empty()) {
        path = vxbench::Folder() + "/book" + std::to_string(pages) + ".pdf";
        vxbench::WriteBookPdf(path, pages, 612, 792);
    }
    return path;
}

// Built beside this benchmark.
std::string FindFirstProgram()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "vx_find_first";
}

std::map<std::string, double> ReadResult(const std::string& file)
{
    std::map<std::string, double> values;
    std::ifstream in(file);
    std::string name;
    for (double value; in >> name >> value;) values[name] = value;
    return values;
}

struct Side {
    std::string name;
    std::vector<std::string> argv;
    std::vector<double> ms, peaks, ratios;
};

void FirstSearch(benchmark::State& state)
{
    const std::string& book = Book(static_cast<int>(state.range(0)));
    const std::string result = vxbench::Folder() + "/find-result.txt";
    Side ours{"vx", {FindFirstProgram(), book, kAbsentWord, result}, {}, {}, {}};
    std::vector<Side> peers;
    if (ChildProgram::Installed("pdftotext")) peers.push_back(Side{"pdftotext", {"pdftotext", "-q", book, "/dev/null"}, {}, {}, {}});
    if (ChildProgram::Installed("mutool"))
        peers.push_back(Side{"mutool", {"mutool", "draw", "-q", "-F", "txt", "-o", "/dev/null", book}, {}, {}, {}});
    for (const char* peer : {"pdftotext", "mutool"})
        if (!ChildProgram::Installed(peer)) std::fprintf(stderr, "note: %s is not installed; its comparison is skipped\n", peer);
    std::vector<double> searchMs, aboveOpen;
    size_t round = 0;
    for (auto _ : state) {
        // Ours first, then each peer first in turn.
        const size_t sides = peers.size() + 1;
        Finished ourRun;
        std::vector<Finished> peerRuns(peers.size());
        for (size_t k = 0; k < sides; ++k) {
            const size_t which = (round + k) % sides;
            if (which == 0)
                ourRun = RunToEnd(ours.argv);
            else
                peerRuns[which - 1] = RunToEnd(peers[which - 1].argv);
        }
        ++round;
        std::map<std::string, double> inside = ReadResult(result);
        if (inside["matches"] != 0 || inside["search_ms"] <= 0) {
            state.SkipWithError("the search did not run to its end without a match");
            return;
        }
        searchMs.push_back(inside["search_ms"]);
        aboveOpen.push_back(inside["peak_mb"] - inside["open_mb"]);
        ours.ms.push_back(ourRun.ms);
        ours.peaks.push_back(ourRun.peakMegabytes);
        for (size_t i = 0; i < peers.size(); ++i) {
            peers[i].ms.push_back(peerRuns[i].ms);
            peers[i].peaks.push_back(peerRuns[i].peakMegabytes);
            peers[i].ratios.push_back(ourRun.ms / peerRuns[i].ms);
        }
    }
    state.counters["vx_ms"] = vxbench::Median(ours.ms);
    state.counters["vx_peak_mb"] = vxbench::Median(ours.peaks);
    state.counters["search_in_process_ms"] = vxbench::Median(searchMs);
    state.counters["search_peak_above_open_mb"] = vxbench::Median(aboveOpen);
    for (Side& peer : peers) {
        state.counters[peer.name + "_ms"] = vxbench::Median(peer.ms);
        state.counters[peer.name + "_peak_mb"] = vxbench::Median(peer.peaks);
        state.counters["vx/" + peer.name] = vxbench::Median(peer.ratios);
    }
}

BENCHMARK(FirstSearch)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

struct Stepped {
    double ms = 0;
    int matches = 0;
};

template <typename Work>
Stepped Timed(Work&& work)
{
    const Clock::time_point start = Clock::now();
    const int matches = work();
    return Stepped{std::chrono::duration<double, std::milli>(Clock::now() - start).count(), matches};
}

// Find next as the program steps: each match a selection whose place on the page is asked for,
// on a document just opened, so no page's text is kept from an earlier run.
Stepped CoreFindEvery(BenchCore& core, const std::string& path, const wchar_t* word)
{
    const HFTCell& pd = core.pdModel;
    const PDDoc doc = core.Open(path);
    const int pages = VX_ENTRY(pd, PDModel_DocGetNumPages)(doc);
    const Stepped stepped = Timed([&] {
        const PDTextSearch search = VX_ENTRY(pd, PDModel_TextSearchCreate)(doc, 0, pages - 1, word, 0);
        int matches = 0;
        PDText found = nullptr;
        while (VX_ENTRY(pd, PDModel_TextSearchFindNext)(doc, search, &found, nullptr, nullptr, nullptr, nullptr) && found) {
            ASDoubleRect bounds;
            VX_ENTRY(pd, PDModel_PDTextGetBoundingRect)(found, &bounds);
            VX_ENTRY(pd, PDModel_PDTextDestroy)(found);
            found = nullptr;
            ++matches;
        }
        VX_ENTRY(pd, PDModel_TextSearchDestroy)(doc, search);
        return matches;
    });
    VX_ENTRY(pd, PDModel_DocClose)(doc);
    return stepped;
}

// MuPDF's own search as its viewer runs it: a page's hits at once with their quads, page after
// page, in a context without locks, on a document just opened.
Stepped MuPdfFindEvery(const std::string& path, const char* word)
{
    fz_context* ctx = fz_new_context(nullptr, nullptr, FZ_STORE_DEFAULT);
    fz_register_document_handlers(ctx);
    fz_document* doc = fz_open_document(ctx, path.c_str());
    std::vector<fz_quad> quads(4096);
    std::vector<int> marks(quads.size());
    const Stepped stepped = Timed([&] {
        int matches = 0;
        for (int i = 0, pages = fz_count_pages(ctx, doc); i < pages; ++i) {
            fz_page* page = fz_load_page(ctx, doc, i);
            const int count = fz_search_page(ctx, page, word, marks.data(), quads.data(), int(quads.size()));
            matches += int(std::count(marks.begin(), marks.begin() + count, 1));
            fz_drop_page(ctx, page);
        }
        return matches;
    });
    fz_drop_document(ctx, doc);
    fz_drop_context(ctx);
    return stepped;
}

void FindEveryMatch(benchmark::State& state)
{
    const std::string& book = Book(kFrequentPages);
    const std::wstring word(kFrequentWord, kFrequentWord + std::char_traits<char>::length(kFrequentWord));
    BenchCore core;
    std::vector<double> coreMs, mupdfMs, ratios;
    for (auto _ : state) {
        Stepped ours, theirs;
        const auto runCore = [&] { ours = CoreFindEvery(core, book, word.c_str()); };
        const auto runMuPdf = [&] { theirs = MuPdfFindEvery(book, kFrequentWord); };
        if (coreMs.size() % 2) runMuPdf(), runCore();
        else runCore(), runMuPdf();
        if (ours.matches != theirs.matches || ours.matches == 0) {
            state.SkipWithError("the two searches found different matches");
            return;
        }
        state.SetIterationTime((ours.ms + theirs.ms) / 1000);
        state.counters["matches"] = ours.matches;
        coreMs.push_back(ours.ms);
        mupdfMs.push_back(theirs.ms);
        ratios.push_back(ours.ms / theirs.ms);
    }
    state.counters["core_ms"] = vxbench::Median(coreMs);
    state.counters["mupdf_ms"] = vxbench::Median(mupdfMs);
    state.counters["core/mupdf"] = vxbench::Median(ratios);
}

BENCHMARK(FindEveryMatch)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

}  // namespace

int main(int argc, char** argv)
{
    return SummaryReporter::RunBenchmarks(argc, argv);
}
