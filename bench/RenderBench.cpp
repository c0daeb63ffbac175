// Pages drawn through the core (PDModel_PageDrawWithParams into a cairo image surface) and by
// MuPDF directly (a display list run by a draw device), compared like with like: one buffer
// (MuPDF's pixmap lies over the core's surface), cleared before each drawing; one matrix (the
// core's user-to-device matrix, taken through the page's transform as the core takes it); the
// page loaded before the clock starts on both sides. Each iteration is a pair, one drawing each
// way in alternating order, and keeps the pair's ratio. Printed per case: the median time of
// each side and the median of the ratios. "cached:0" makes the display list anew on both sides
// (the core is told the contents changed); "cached:1" draws from lists kept from an earlier
// drawing. Documents: "text" (a line on US Letter), "label" (a line on a 2 x 1 inch page, where
// the fixed costs of a drawing show), "vector" (thousands of curves).
#include <benchmark/benchmark.h>
#include <cairo.h>
#include <mupdf/fitz.h>
#include <mupdf/pdf.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "BenchCore.h"
#include "BenchDocuments.h"
#include "Median.h"
#include "SummaryReporter.h"

namespace {

struct DocumentKind {
    const char* name;
    const std::string& (*path)();
    int pages;
    double width, height;
};

const DocumentKind kDocuments[] = {
    {"text", &vxbench::TextDocument, vxbench::kTextPages, vxbench::kLetterWidth, vxbench::kLetterHeight},
    {"label", &vxbench::LabelDocument, vxbench::kLabelPages, vxbench::kLabelWidth, vxbench::kLabelHeight},
    {"vector", &vxbench::VectorDocument, 1, vxbench::kLetterWidth, vxbench::kLetterHeight},
};

using Clock = std::chrono::steady_clock;

template <typename Work>
double Milliseconds(Work&& work)
{
    const Clock::time_point start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// As fz_clear_pixmap clears MuPDF's pixmap: memset, not cairo's slower fill.
void Clear(cairo_surface_t* surface)
{
    cairo_surface_flush(surface);
    std::memset(cairo_image_surface_get_data(surface), 0,
                size_t(cairo_image_surface_get_stride(surface)) * cairo_image_surface_get_height(surface));
    cairo_surface_mark_dirty(surface);
}

fz_matrix ToMuPdf(const ASDoubleMatrix& m)
{
    return fz_matrix{float(m.a), float(m.b), float(m.c), float(m.d), float(m.e), float(m.f)};
}

class CoreSide {
public:
    CoreSide(BenchCore& core, const std::string& path, cairo_surface_t* surface, const ASDoubleMatrix& matrix)
        : m_core(core), m_doc(core.Open(path)), m_dc(cairo_create(surface))
    {
        m_params.dc = m_dc;
        m_params.matrix = matrix;
        m_params.updateRect = ASDoubleRect{0, 0, double(cairo_image_surface_get_width(surface)),
                                           double(cairo_image_surface_get_height(surface))};
    }
    ~CoreSide()
    {
        cairo_destroy(m_dc);
        VX_ENTRY(m_core.pdModel, PDModel_DocClose)(m_doc);
    }
    CoreSide(const CoreSide&) = delete;
    CoreSide& operator=(const CoreSide&) = delete;

    double Draw(int index, bool cached)
    {
        PDPage page = VX_ENTRY(m_core.pdModel, PDModel_DocAcquirePage)(m_doc, index);
        if (!cached) VX_ENTRY(m_core.pdModel, PDModel_PageNotifyContentsChanged)(page);
        const double time = Milliseconds([&] { VX_ENTRY(m_core.pdModel, PDModel_PageDrawWithParams)(page, &m_params); });
        VX_ENTRY(m_core.pdModel, PDModel_PageRelease)(page);
        return time;
    }

private:
    BenchCore& m_core;
    PDDoc m_doc;
    cairo_t* m_dc;
    PDDrawParams m_params;
};

// MuPDF as a single-threaded viewer uses it: a context without locks.
class MuPdfSide {
public:
    MuPdfSide(const std::string& path, cairo_surface_t* surface, const ASDoubleMatrix& matrix, int pages)
        : m_ctx(fz_new_context(nullptr, nullptr, FZ_STORE_DEFAULT)), m_matrix(ToMuPdf(matrix))
    {
        fz_register_document_handlers(m_ctx);
        m_doc = fz_open_document(m_ctx, path.c_str());
        m_pixmap = fz_new_pixmap_with_data(m_ctx, fz_device_bgr(m_ctx), cairo_image_surface_get_width(surface),
                                           cairo_image_surface_get_height(surface), nullptr, 1,
                                           cairo_image_surface_get_stride(surface), cairo_image_surface_get_data(surface));
        for (int i = 0; i < pages; ++i) {
            fz_page* page = fz_load_page(m_ctx, m_doc, i);
            m_kept.push_back(fz_new_display_list_from_page_contents(m_ctx, page));
            fz_drop_page(m_ctx, page);
        }
    }
    ~MuPdfSide()
    {
        for (fz_display_list* list : m_kept) fz_drop_display_list(m_ctx, list);
        fz_drop_pixmap(m_ctx, m_pixmap);
        fz_drop_document(m_ctx, m_doc);
        fz_drop_context(m_ctx);
    }
    MuPdfSide(const MuPdfSide&) = delete;
    MuPdfSide& operator=(const MuPdfSide&) = delete;

    double Draw(int index, bool cached)
    {
        fz_page* page = fz_load_page(m_ctx, m_doc, index);
        const double time = Milliseconds([&] {
            fz_matrix pageCtm;
            pdf_page_transform(m_ctx, pdf_page_from_fz_page(m_ctx, page), nullptr, &pageCtm);
            fz_display_list* list = cached ? fz_keep_display_list(m_ctx, m_kept[index])
                                           : fz_new_display_list_from_page_contents(m_ctx, page);
            fz_device* device = fz_new_draw_device(m_ctx, fz_identity, m_pixmap);
            fz_run_display_list(m_ctx, list, device, fz_concat(fz_invert_matrix(pageCtm), m_matrix),
                                fz_rect_from_irect(fz_pixmap_bbox(m_ctx, m_pixmap)), nullptr);
            fz_close_device(m_ctx, device);
            fz_drop_device(m_ctx, device);
            fz_drop_display_list(m_ctx, list);
        });
        fz_drop_page(m_ctx, page);
        return time;
    }

private:
    fz_context* m_ctx;
    fz_matrix m_matrix;
    fz_document* m_doc = nullptr;
    fz_pixmap* m_pixmap = nullptr;
    std::vector<fz_display_list*> m_kept;
};

void CoreVsMuPdf(benchmark::State& state, const DocumentKind& kind)
{
    const double zoom = state.range(0) / 100.0;
    const bool cached = state.range(1) != 0;
    const ASDoubleMatrix matrix{zoom, 0, 0, -zoom, 0, kind.height * zoom};
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> buffer(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(kind.width * zoom), int(kind.height * zoom)),
        &cairo_surface_destroy);
    cairo_surface_t* surface = buffer.get();
    BenchCore core;
    CoreSide ours(core, kind.path(), surface, matrix);
    MuPdfSide theirs(kind.path(), surface, matrix, kind.pages);
    // One untimed drawing each way: the core's list cache and both glyph caches warm up.
    for (int i = 0; i < kind.pages; ++i) ours.Draw(i, true), theirs.Draw(i, true);

    std::vector<double> coreTimes, mupdfTimes, ratios;
    for (auto _ : state) {
        const size_t pair = coreTimes.size();
        const int page = int(pair % size_t(kind.pages));
        double core = 0, mupdf = 0;
        auto drawCore = [&] { Clear(surface), core = ours.Draw(page, cached); };
        auto drawMuPdf = [&] { Clear(surface), mupdf = theirs.Draw(page, cached); };
        if (pair % 2) drawMuPdf(), drawCore();
        else drawCore(), drawMuPdf();
        state.SetIterationTime((core + mupdf) / 1000);
        coreTimes.push_back(core);
        mupdfTimes.push_back(mupdf);
        ratios.push_back(core / mupdf);
    }
    state.counters["core_ms"] = vxbench::Median(coreTimes);
    state.counters["mupdf_ms"] = vxbench::Median(mupdfTimes);
    state.counters["core/mupdf"] = vxbench::Median(ratios);
    state.counters["pairs"] = double(ratios.size());
}

}  // namespace

int main(int argc, char** argv)
{
    for (const DocumentKind& kind : kDocuments) {
        benchmark::internal::Benchmark* b =
            benchmark::RegisterBenchmark((std::string("CoreVsMuPdf/") + kind.name).c_str(), CoreVsMuPdf, kind);
        b->ArgNames({"zoom", "cached"});
        for (int zoom : {100, 200})
            for (int cached : {0, 1}) b->Args({zoom, cached});
        b->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
    }
    return SummaryReporter::RunBenchmarks(argc, argv);
}
