// Pages drawn through the core (PDModel_PageDrawWithParams into a cairo image surface) and by
// MuPDF directly (fz_new_pixmap_from_page), at 100 % and 200 %; the ratio of the two is printed.
#include <benchmark/benchmark.h>
#include <cairo.h>
#include <mupdf/fitz.h>

#include <cstdio>
#include <map>
#include <string>

#include "BenchCore.h"

namespace {
constexpr int kPages = 20;
constexpr double kPageWidth = 612, kPageHeight = 792;

// range(0): pages drawn (1 or the whole document); range(1): zoom in percent.
void CoreRender(benchmark::State& state)
{
    BenchCore core;
    PDDoc doc = core.Open(BenchCore::Document(kPages));
    const double zoom = state.range(1) / 100.0;
    const int width = int(kPageWidth * zoom), height = int(kPageHeight * zoom);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* dc = cairo_create(surface);
    for (auto _ : state) {
        for (int i = 0; i < state.range(0); ++i) {
            PDPage page = VX_ENTRY(core.pdModel, PDModel_DocAcquirePage)(doc, i);
            PDDrawParams params;
            params.dc = dc;
            params.matrix = ASDoubleMatrix{zoom, 0, 0, -zoom, 0, kPageHeight * zoom};
            params.updateRect = ASDoubleRect{0, 0, double(width), double(height)};
            VX_ENTRY(core.pdModel, PDModel_PageDrawWithParams)(page, &params);
            VX_ENTRY(core.pdModel, PDModel_PageRelease)(page);
        }
    }
    cairo_destroy(dc);
    cairo_surface_destroy(surface);
    VX_ENTRY(core.pdModel, PDModel_DocClose)(doc);
}

void MuPdfRender(benchmark::State& state)
{
    fz_context* ctx = fz_new_context(nullptr, nullptr, FZ_STORE_DEFAULT);
    fz_register_document_handlers(ctx);
    fz_document* doc = fz_open_document(ctx, BenchCore::Document(kPages).c_str());
    const float zoom = state.range(1) / 100.0f;
    for (auto _ : state) {
        for (int i = 0; i < state.range(0); ++i) {
            fz_page* page = fz_load_page(ctx, doc, i);
            fz_pixmap* pixmap = fz_new_pixmap_from_page(ctx, page, fz_scale(zoom, zoom), fz_device_bgr(ctx), 1);
            fz_drop_pixmap(ctx, pixmap);
            fz_drop_page(ctx, page);
        }
    }
    fz_drop_document(ctx, doc);
    fz_drop_context(ctx);
}

void Cases(benchmark::internal::Benchmark* b)
{
    for (int pages : {1, kPages})
        for (int zoom : {100, 200}) b->Args({pages, zoom});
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
        for (const Run& run : runs) {
            std::string name = run.benchmark_name();
            m_times[name] = run.GetAdjustedRealTime();
        }
    }
    void PrintRatios() const
    {
        for (const auto& [name, time] : m_times) {
            if (name.rfind("CoreRender", 0) != 0) continue;
            std::string args = name.substr(std::string("CoreRender").size());
            auto mupdf = m_times.find("MuPdfRender" + args);
            if (mupdf != m_times.end() && mupdf->second > 0)
                std::printf("core / MuPDF%s (pages/zoom): %.2f\n", args.c_str(), time / mupdf->second);
        }
    }

private:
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
