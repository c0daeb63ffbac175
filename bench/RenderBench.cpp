// Pages drawn through the core (PDModel_PageDrawWithParams into a cairo image surface) and by
// MuPDF directly (a display list of the page's contents run into a new pixmap), at 100 % and
// 200 %; the ratio of the two is printed. Both sides draw the same pixels: one page size, BGRA
// with alpha over a transparent start (the core's surface is cleared before each drawing, as
// MuPDF clears its new pixmap), MuPDF's default anti-aliasing. "cached:0" makes each page's
// display list anew on both sides (the core is told the contents changed); "cached:1" draws
// from lists kept from an earlier drawing. Noisy machines: --benchmark_repetitions=5 compares
// the medians.
#include <benchmark/benchmark.h>
#include <cairo.h>
#include <mupdf/fitz.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "BenchCore.h"

namespace {
constexpr int kPages = 20;
constexpr double kPageWidth = 612, kPageHeight = 792;

int Pages(const benchmark::State& state) { return static_cast<int>(state.range(0)); }
double Zoom(const benchmark::State& state) { return state.range(1) / 100.0; }
bool Cached(const benchmark::State& state) { return state.range(2) != 0; }

// As fz_clear_pixmap clears MuPDF's pixmap: memset, not cairo's slower fill.
void Clear(cairo_surface_t* surface)
{
    cairo_surface_flush(surface);
    std::memset(cairo_image_surface_get_data(surface), 0,
                size_t(cairo_image_surface_get_stride(surface)) * cairo_image_surface_get_height(surface));
    cairo_surface_mark_dirty(surface);
}

void CoreRender(benchmark::State& state)
{
    BenchCore core;
    PDDoc doc = core.Open(BenchCore::Document(kPages));
    const double zoom = Zoom(state);
    const int width = int(kPageWidth * zoom), height = int(kPageHeight * zoom);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* dc = cairo_create(surface);
    PDDrawParams params;
    params.dc = dc;
    params.matrix = ASDoubleMatrix{zoom, 0, 0, -zoom, 0, kPageHeight * zoom};
    params.updateRect = ASDoubleRect{0, 0, double(width), double(height)};
    for (auto _ : state) {
        for (int i = 0; i < Pages(state); ++i) {
            PDPage page = VX_ENTRY(core.pdModel, PDModel_DocAcquirePage)(doc, i);
            if (!Cached(state)) VX_ENTRY(core.pdModel, PDModel_PageNotifyContentsChanged)(page);
            Clear(surface);
            VX_ENTRY(core.pdModel, PDModel_PageDrawWithParams)(page, &params);
            VX_ENTRY(core.pdModel, PDModel_PageRelease)(page);
        }
    }
    cairo_destroy(dc);
    cairo_surface_destroy(surface);
    VX_ENTRY(core.pdModel, PDModel_DocClose)(doc);
}

// The page is loaded for each drawing on both sides, as the core acquires it.
void MuPdfRender(benchmark::State& state)
{
    fz_context* ctx = fz_new_context(nullptr, nullptr, FZ_STORE_DEFAULT);
    fz_register_document_handlers(ctx);
    fz_document* doc = fz_open_document(ctx, BenchCore::Document(kPages).c_str());
    const fz_matrix scale = fz_scale(float(Zoom(state)), float(Zoom(state)));
    std::vector<fz_display_list*> kept;
    for (int i = 0; Cached(state) && i < Pages(state); ++i) {
        fz_page* page = fz_load_page(ctx, doc, i);
        kept.push_back(fz_new_display_list_from_page_contents(ctx, page));
        fz_drop_page(ctx, page);
    }
    for (auto _ : state) {
        for (int i = 0; i < Pages(state); ++i) {
            fz_page* page = fz_load_page(ctx, doc, i);
            fz_display_list* list =
                Cached(state) ? fz_keep_display_list(ctx, kept[i]) : fz_new_display_list_from_page_contents(ctx, page);
            fz_drop_pixmap(ctx, fz_new_pixmap_from_display_list(ctx, list, scale, fz_device_bgr(ctx), 1));
            fz_drop_display_list(ctx, list);
            fz_drop_page(ctx, page);
        }
    }
    for (fz_display_list* list : kept) fz_drop_display_list(ctx, list);
    fz_drop_document(ctx, doc);
    fz_drop_context(ctx);
}

void Cases(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"pages", "zoom", "cached"});
    for (int pages : {1, kPages})
        for (int zoom : {100, 200})
            for (int cached : {0, 1}) b->Args({pages, zoom, cached});
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(CoreRender)->Apply(Cases);
BENCHMARK(MuPdfRender)->Apply(Cases);

// Keeps each run's time per iteration so the ratios can be printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (Compared(run)) m_times[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    void PrintRatios() const
    {
        for (const auto& [name, time] : m_times) {
            if (name.rfind("CoreRender", 0) != 0) continue;
            std::string args = name.substr(std::string("CoreRender/").size());
            auto mupdf = m_times.find("MuPdfRender/" + args);
            if (mupdf != m_times.end() && mupdf->second > 0)
                std::printf("core / MuPDF %s: %.2f\n", args.c_str(), time / mupdf->second);
        }
    }

private:
    // Repeated runs are compared by their medians.
    static bool Compared(const Run& run)
    {
        if (run.run_type == Run::RT_Aggregate) return run.aggregate_name == "median";
        return run.repetitions <= 1;
    }

    std::map<std::string, double> m_times;
};
}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
