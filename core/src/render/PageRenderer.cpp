/*
 * Replays a page's display list through PixmapDrawing, under the document's lock and inside a busy
 * scope. The pixel box is worked out first, then the list is fetched together with the matrix it
 * was recorded under; a page that yields no list draws nothing.
 */
#include "PageRenderer.h"

#include <mutex>

#include "runtime/CancelPoll.h"
#include "document/PdDocument.h"
#include "document/PdPage.h"
#include "render/PixmapDrawing.h"

namespace vx::core {

void PageRenderer::Draw(PdPage& page, const PDDrawParams& params)
{
    Draw(page, params.dc, params.matrix, &params.updateRect, params.cancelProc, params.cancelProcClientData);
}

void PageRenderer::Draw(PdPage& page, cairo_t* dc, const ASDoubleMatrix& matrix, const ASDoubleRect* update,
                        PDCancelProc cancelProc, void* cancelProcClientData)
{
    CancelPoll poll(cancelProc, cancelProcClientData);
    fz_irect box = PixmapDrawing::Area(dc, update);
    PdDocument& doc = page.Document();
    fz_context* ctx = doc.Context();
    std::lock_guard lock(doc.Mutex());
    DocBusy::Scope busy(doc.Busy());
    fz_matrix userToList;
    fz_display_list* list = page.DisplayList(ctx, userToList, &poll);
    if (!list) return;
    // The list's coordinates have already gone through userToList, so that is undone first and the
    // caller's matrix follows; fz_concat applies its left argument first.
    fz_matrix ctm = fz_concat(fz_invert_matrix(userToList), PixmapDrawing::ToMuPdf(matrix));
    PixmapDrawing::Draw(dc, doc, box, poll, [&](fz_device* device, fz_cookie* cookie) {
        fz_run_display_list(ctx, list, device, ctm, fz_rect_from_irect(box), cookie);
    });
}

}  // namespace vx::core
