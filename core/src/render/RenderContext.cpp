/*
 * Builds a print drawing in a pixmap that outlives single calls, found again by a handle in a
 * process-wide registry. Begin renders the page, AddForm runs forms over the same pixels, ToDC
 * composites the result and End frees it. These steps take the document's lock, and some nest:
 * Begin holds it while Run locks again, so the mutex must let the same thread re-enter.
 */
#include "RenderContext.h"

#include <mutex>

#include "runtime/CancelPoll.h"
#include "errors/CoreErrors.h"
#include "render/FormRunner.h"
#include "runtime/LiveHandles.h"
#include "document/PdDocument.h"
#include "document/PdPage.h"
#include "document/PdfRect.h"
#include "render/PixmapDrawing.h"

namespace vx::core {

namespace {
constexpr char kPrint[] = "Print";

LiveHandles<RenderContext>& LiveContexts()
{
    static LiveHandles<RenderContext> live;
    return live;
}

fz_irect PageArea(PdPage& page, const ASDoubleMatrix& matrix)
{
    fz_rect crop = PdfRect::FromUser(page.CropBox());
    return fz_round_rect(fz_transform_rect(crop, PixmapDrawing::ToMuPdf(matrix)));
}
}  // namespace

RenderContext& RenderContext::Begin(PdPage& page, const ASDoubleMatrix& matrix, const ASDoubleRect* update)
{
    fz_irect box = update ? PixmapDrawing::Pixels(*update) : PageArea(page, matrix);
    PdDocument& doc = page.Document();
    std::lock_guard lock(doc.Mutex());
    auto* context = new RenderContext(page, PixmapDrawing::NewPixmap(doc.Context(), box));
    try {
        context->Run(matrix, true, nullptr);
    } catch (...) {
        // The constructor has already registered the context and retained the page; Take and End
        // undo both, so a failed run leaves nothing behind.
        LiveContexts().Take(context->Handle()).End();
        throw;
    }
    return *context;
}

RenderContext::RenderContext(PdPage& page, fz_pixmap* pixmap) : m_page(page), m_pixmap(pixmap)
{
    // Balanced by the Release in End, not by the destructor.
    m_page.Retain();
    LiveContexts().Add(this);
}

RenderContext::~RenderContext() { fz_drop_pixmap(m_page.Document().Context(), m_pixmap); }

RenderContext& RenderContext::FromHandle(PDRenderContext context) { return LiveContexts().Check(context); }

RenderContext& RenderContext::Take(PDRenderContext context) { return LiveContexts().Take(context); }

void RenderContext::AddForm(pdf_obj* form, const ASDoubleMatrix& matrix) { Run(matrix, false, form); }

// The page's contents go through MuPDF's page transform; a form is placed in device space.
void RenderContext::Run(const ASDoubleMatrix& matrix, bool withPage, pdf_obj* form)
{
    PdDocument& doc = m_page.Document();
    std::lock_guard lock(doc.Mutex());
    fz_context* ctx = doc.Context();
    // No procedure to ask, so this run cannot be cancelled.
    CancelPoll poll(nullptr, nullptr);
    pdf_page* page = m_page.Pdf();
    fz_matrix ctm = PixmapDrawing::ToMuPdf(matrix);
    ASErrorCode code = PixmapDrawing::RunInto(ctx, m_pixmap, poll, [&](fz_device* device, fz_cookie* cookie) {
        if (withPage) {
            fz_matrix pageCtm;
            pdf_page_transform(ctx, page, nullptr, &pageCtm);
            // MuPDF applies pageCtm itself while running the page; its inverse in front cancels
            // that, leaving ctm to map user space to pixels.
            pdf_run_page_contents_with_usage(ctx, page, device, fz_concat(fz_invert_matrix(pageCtm), ctm), kPrint,
                                             cookie);
        } else {
            FormRunner::Run(ctx, doc.Pdf(), form, device, ctm, kPrint, cookie);
        }
    });
    if (code) CoreErrors::Raise(code);
}

void RenderContext::ToDC(cairo_t* dc)
{
    std::lock_guard lock(m_page.Document().Mutex());
    PixmapDrawing::Composite(dc, m_page.Document().Context(), m_pixmap);
}

void RenderContext::End()
{
    // Bound first, because m_page is gone after the delete. The page is released last: the
    // destructor still reaches the document's context through it.
    PdPage& page = m_page;
    {
        std::lock_guard lock(page.Document().Mutex());
        delete this;
    }
    page.Release();
}

}  // namespace vx::core
