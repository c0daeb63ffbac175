// The page view in the program's own windows (run under a display, by hand; not a test):
// - opening a 200-page text PDF until its first page is painted, against opening an empty
//   document of our framework into the same main window until its view's first paint (target:
//   within 1.3 times), against a new empty top-level window's first paint, and against the
//   peers' engines drawing the first page (`mutool draw`, `pdftoppm`);
// - scrolling that document line by line from its top to its end, each frame timed (target:
//   every frame under 16 ms once the pages' content is cached), against drawing the same pages
//   at the same resolution with `mutool draw` (skipped with a note when it is missing) and
//   with MuPDF in this process;
// - the heap an A4 page takes at 6400 %, against a fixed budget.
#include <benchmark/benchmark.h>
#include <mupdf/fitz.h>
#include <wx/frame.h>
#include <wx/sizer.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "AllocationMeter.h"
#include "BenchDocuments.h"
#include "BenchViewer.h"
#include "document/CVxAVDoc.h"
#include "document/CVxAVPageView.h"
#include "VxTableCells.h"
#include "tables/PDModelTable.h"
#include "ui/BufferedCanvas.h"

namespace {

constexpr int kPages = 200;
constexpr double kFrameTarget = 16;
constexpr double kOpenTarget = 1.3;
constexpr std::size_t kMemoryBudget = 64u << 20;

using Clock = std::chrono::steady_clock;

BenchViewer* gViewer = nullptr;
// The resolution the scrolled pages were drawn at, for the comparisons.
double gScrollDpi = 0;
std::vector<double> gFrameTimes;

double Milliseconds(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

std::string Written(const std::string& path, int pages, int width, int height)
{
    vxbench::WriteBookPdf(path, pages, width, height);
    return path;
}

const std::string& Document()
{
    static const std::string path = Written(gViewer->Folder() + "/text200.pdf", kPages, 612, 792);
    return path;
}

// Runs until the canvas has painted once.
void PumpUntilPainted(vx::fw::BufferedCanvas& canvas)
{
    bool painted = false;
    canvas.Bind(wxEVT_PAINT, [&](wxPaintEvent& event) {
        painted = true;
        event.Skip();
    });
    BenchViewer::PumpUntil([&] { return painted; });
}

void EmptyWindowPaint(benchmark::State& state)
{
    for (auto _ : state) {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "empty", wxDefaultPosition, wxSize(1000, 750));
        auto* canvas = new vx::fw::BufferedCanvas(frame);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(canvas, 1, wxEXPAND);
        frame->SetSizer(sizer);
        frame->Show();
        PumpUntilPainted(*canvas);
        state.PauseTiming();
        frame->Destroy();
        BenchViewer::PumpUntil([] { return wxTopLevelWindows.size() == 1; });
        state.ResumeTiming();
    }
}

void EmptyDocumentFramePaint(benchmark::State& state)
{
    const std::string path = gViewer->Folder() + "/nothing.empty";
    for (auto _ : state) {
        vx::fw::Document* document = gViewer->OpenEmpty(path);
        PumpUntilPainted(*BenchViewer::EmptyView(*document));
        state.PauseTiming();
        gViewer->CloseEmpty(*document);
        state.ResumeTiming();
    }
}

// The time the core spends drawing pages, through its table entry.
PDModel_PageDrawWithParams_Proc gCoreDraw = nullptr;
Clock::duration gCoreDrawing{};

void TimedCoreDraw(PDPage page, PDDrawParams* params)
{
    const auto start = Clock::now();
    gCoreDraw(page, params);
    gCoreDrawing += Clock::now() - start;
}

void OpenToFirstPagePainted(benchmark::State& state)
{
    Document();
    gCoreDraw = VX_ENTRY(gPDModelHFT, PDModel_PageDrawWithParams);
    gPDModelHFT.table[PDModel_PageDrawWithParams_Slot] = reinterpret_cast<HFTEntry>(&TimedCoreDraw);
    gCoreDrawing = {};
    for (auto _ : state) {
        CVxAVDoc* doc = gViewer->Open(Document());
        if (!doc) {
            state.SkipWithError("the document did not open");
            return;
        }
        CVxAVPageView& view = BenchViewer::ViewOf(*doc);
        BenchViewer::PumpUntil([&] { return view.IsUpToDate(); });
        state.PauseTiming();
        gViewer->Close(*doc);
        state.ResumeTiming();
    }
    gPDModelHFT.table[PDModel_PageDrawWithParams_Slot] = reinterpret_cast<HFTEntry>(gCoreDraw);
    state.counters["core_drawing_ms"] = Milliseconds(gCoreDrawing) / static_cast<double>(state.iterations());
}

// One frame: a line down, rendered and on screen.
double ScrollFrame(CVxAVPageView& view)
{
    const auto start = Clock::now();
    view.ScrollVertical(CVxAVPageView::kLineDown, 0);
    BenchViewer::PumpUntil([&] { return view.IsUpToDate(); });
    return Milliseconds(Clock::now() - start);
}

// From the top to the end of the document; a pass before the timed ones caches the pages'
// content.
void ScrollThroughTheDocument(benchmark::State& state)
{
    CVxAVDoc* doc = gViewer->Open(Document());
    CVxAVPageView& view = BenchViewer::ViewOf(*doc);
    BenchViewer::PumpUntil([&] { return view.IsUpToDate(); });
    gScrollDpi = 96 * view.GetZoom();
    const auto atEnd = [&] { return view.GetScrollPos().y >= view.ScrollState().GetMaximum().y; };
    while (!atEnd()) ScrollFrame(view);
    for (auto _ : state) {
        state.PauseTiming();
        view.ScrollVertical(CVxAVPageView::kTop, 0);
        BenchViewer::PumpUntil([&] { return view.IsUpToDate(); });
        state.ResumeTiming();
        while (!atEnd()) gFrameTimes.push_back(ScrollFrame(view));
    }
    state.counters["frames"] = static_cast<double>(gFrameTimes.size());
    state.counters["slowest_ms"] = *std::max_element(gFrameTimes.begin(), gFrameTimes.end());
    gViewer->Close(*doc);
}

// The same pages at the same resolution, drawn by MuPDF in this process into new pixmaps.
void MuPdfDrawsThePages(benchmark::State& state)
{
    fz_context* ctx = fz_new_context(nullptr, nullptr, FZ_STORE_DEFAULT);
    fz_register_document_handlers(ctx);
    fz_document* doc = fz_open_document(ctx, Document().c_str());
    const float scale = static_cast<float>(gScrollDpi / 72);
    for (auto _ : state)
        for (int i = 0; i < kPages; ++i)
            fz_drop_pixmap(ctx, fz_new_pixmap_from_page_number(ctx, doc, i, fz_scale(scale, scale), fz_device_bgr(ctx), 1));
    fz_drop_document(ctx, doc);
    fz_drop_context(ctx);
}

BENCHMARK(EmptyWindowPaint)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(EmptyDocumentFramePaint)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OpenToFirstPagePainted)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ScrollThroughTheDocument)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(MuPdfDrawsThePages)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// Keeps each run's time per iteration for the comparisons at the end; repeated runs are compared
// by their medians.
class ComparingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate ? run.aggregate_name == "median" : run.repetitions <= 1)
                m_times[run.run_name.function_name] = run.GetAdjustedRealTime();
    }
    double Time(const std::string& function) const
    {
        const auto found = m_times.find(function);
        return found == m_times.end() ? 0 : found->second;
    }

private:
    std::map<std::string, double> m_times;
};

bool Installed(const std::string& tool)
{
    return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// The median of five runs of a whole command, in milliseconds; 0 when it failed.
double CommandTime(const std::string& command)
{
    std::vector<double> runs;
    for (int run = 0; run < 5; ++run) {
        const auto start = Clock::now();
        if (std::system(command.c_str()) != 0) return 0;
        runs.push_back(Milliseconds(Clock::now() - start));
    }
    std::sort(runs.begin(), runs.end());
    return runs[runs.size() / 2];
}

// The engines of the peers' viewers (MuPDF's, and poppler's under Evince and Okular) opening the
// document and drawing its first page at screen resolution, each as a whole process.
void PrintPeersOpening(double open)
{
    const std::string quoted = "'" + Document() + "'";
    const struct {
        const char* tool;
        std::string command;
    } peers[] = {{"mutool", "mutool draw -q -r 96 -F pam -o /dev/null " + quoted + " 1 2>/dev/null"},
                 {"pdftoppm", "pdftoppm -q -r 96 -f 1 -l 1 " + quoted + " >/dev/null"}};
    for (const auto& peer : peers) {
        const double time = Installed(peer.tool) ? CommandTime(peer.command) : 0;
        if (time > 0)
            std::printf("open to first page: ours %.1f ms, %s %.1f ms\n", open, peer.tool, time);
        else
            std::printf("%s: not installed; comparison skipped\n", peer.tool);
    }
}

void PrintOpening(const ComparingReporter& reporter)
{
    const double open = reporter.Time("OpenToFirstPagePainted");
    const double frame = reporter.Time("EmptyDocumentFramePaint"), window = reporter.Time("EmptyWindowPaint");
    if (frame > 0)
        std::printf("open to first page painted / empty document frame painted: %.2f (target %.1f or less)\n",
                    open / frame, kOpenTarget);
    if (window > 0) std::printf("open to first page painted / new empty window painted: %.2f\n", open / window);
    PrintPeersOpening(open);
}

// `mutool draw` of the document's pages at the scroll's resolution, per page; 0 without mutool.
double MutoolPerPage()
{
    if (!Installed("mutool")) return 0;
    const std::string command = "mutool draw -q -r " + std::to_string(gScrollDpi) + " -F pam -o /dev/null '" +
                                Document() + "' 1-" + std::to_string(kPages) + " 2>/dev/null";
    const auto start = Clock::now();
    if (std::system(command.c_str()) != 0) return 0;
    return Milliseconds(Clock::now() - start) / kPages;
}

void PrintScrolling(const ComparingReporter& reporter)
{
    if (gFrameTimes.empty()) return;
    std::vector<double> sorted = gFrameTimes;
    std::sort(sorted.begin(), sorted.end());
    const auto frames = static_cast<double>(sorted.size());
    const double total = reporter.Time("ScrollThroughTheDocument");
    std::printf("scrolling %d pages at %.0f dpi: %zu frames, median %.2f ms, 99th %.2f ms, slowest %.2f ms "
                "(target under %.0f ms)\n",
                kPages, gScrollDpi, sorted.size(), sorted[sorted.size() / 2],
                sorted[static_cast<size_t>(frames * 0.99)], sorted.back(), kFrameTarget);
    std::printf("scrolling, per page passed: %.2f ms\n", total / kPages);
    std::printf("MuPDF in this process, per page drawn: %.2f ms\n", reporter.Time("MuPdfDrawsThePages") / kPages);
    const double mutool = MutoolPerPage();
    if (mutool > 0)
        std::printf("mutool draw, per page drawn: %.2f ms\n", mutool);
    else
        std::printf("mutool draw: not installed (mupdf-tools); comparison skipped\n");
}

void PrintMemoryAtLargestZoom()
{
    CVxAVDoc* doc = gViewer->Open(Written(gViewer->Folder() + "/a4.pdf", 1, 595, 842));
    CVxAVPageView& view = BenchViewer::ViewOf(*doc);
    BenchViewer::PumpUntil([&] { return view.IsUpToDate(); });
    const std::size_t before = AllocationMeter::InUse();
    AllocationMeter::ResetPeak();
    view.ZoomTo(0, 64, CVxAVPageView::kRedrawNow);
    BenchViewer::PumpUntil([&] { return view.IsUpToDate(); });
    for (int step = 0; step < 10; ++step) {
        view.ScrollVertical(CVxAVPageView::kPageDown, 0);
        view.OnHScroll(CVxAVPageView::kPageDown, 0);
        BenchViewer::PumpUntil([&] { return view.IsUpToDate(); });
    }
    const PageData& page = *view.GetPageData(0, false);
    std::printf("A4 at 6400 %% (%d x %d pixels, %.0f MB as one bitmap): the heap grew by %.1f MB at most "
                "(budget %.0f MB)\n",
                page.deviceWidth, page.deviceHeight, 4.0 * page.deviceWidth * page.deviceHeight / 1048576.0,
                (AllocationMeter::Peak() - before) / 1048576.0, kMemoryBudget / 1048576.0);
    gViewer->Close(*doc);
}

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    BenchViewer viewer;
    gViewer = &viewer;
    ComparingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintOpening(reporter);
    PrintScrolling(reporter);
    PrintMemoryAtLargestZoom();
    benchmark::Shutdown();
    return 0;
}
