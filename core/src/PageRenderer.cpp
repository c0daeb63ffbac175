/*
 * Renders part of a page through MuPDF and paints it on a cairo target. Draw turns the update
 * rectangle into a pixel box, asks the cancel procedure, then under the document's lock has
 * RenderRegion run the page's display list into a pixmap. Composite touches the target only
 * afterwards, with the lock given back.
 */
#include "PageRenderer.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <mutex>

#include "CancelPoll.h"
#include "CancellableDevice.h"
#include "CoreErrors.h"
#include "MuPdfCall.h"
#include "PdDocument.h"
#include "PdPage.h"

namespace {
// The update rectangle in whole device pixels, inside the target surface when it is an image.
int Pixel(double coordinate)
{
    // Casting a double outside int's range is undefined, so NaN becomes 0 and 1e12 becomes
    // 16777216 first.
    constexpr double kFarthest = 1 << 24;  // beyond any surface, well inside int
    return static_cast<int>(std::isnan(coordinate) ? 0 : std::clamp(coordinate, -kFarthest, kFarthest));
}

fz_irect DevicePixels(cairo_t* dc, const ASDoubleRect& update)
{
    // Rounds outwards and accepts swapped edges: 20.1 and 10.2 give the pixels from 10 up to 21.
    fz_irect box{Pixel(std::floor(std::min(update.left, update.right))),
                 Pixel(std::floor(std::min(update.top, update.bottom))),
                 Pixel(std::ceil(std::max(update.left, update.right))),
                 Pixel(std::ceil(std::max(update.top, update.bottom)))};
    cairo_surface_t* target = cairo_get_target(dc);
    if (cairo_surface_get_type(target) == CAIRO_SURFACE_TYPE_IMAGE)
        box = fz_intersect_irect(box, fz_irect{0, 0, cairo_image_surface_get_width(target),
                                               cairo_image_surface_get_height(target)});
    return box;
}

// Renders the list into a new transparent pixmap covering `box`; null when stopped or failed.
fz_pixmap* RenderRegion(fz_context* ctx, fz_display_list* list, fz_matrix ctm, fz_irect box, CancelPoll& poll,
                        ASErrorCode& code)
{
    fz_pixmap* pixmap = nullptr;
    fz_device* draw = nullptr;
    fz_device* cancellable = nullptr;
    fz_cookie cookie{};
    // MuPDF's try is built on setjmp; without fz_var these pointers could have lost their values
    // when the cleanup reads them after a throw.
    fz_var(pixmap);
    fz_var(draw);
    fz_var(cancellable);
    fz_try(ctx)
    {
        pixmap = fz_new_pixmap_with_bbox(ctx, fz_device_bgr(ctx), box, nullptr, 1);
        fz_clear_pixmap(ctx, pixmap);
        draw = fz_new_draw_device(ctx, fz_identity, pixmap);
        cancellable = CancellableDevice::New(ctx, draw, &poll, &cookie);
        fz_run_display_list(ctx, list, cancellable, ctm, fz_rect_from_irect(box), &cookie);
        fz_close_device(ctx, cancellable);
    }
    fz_always(ctx)
    {
        // Runs after success and failure alike; a device not yet made is null, which dropping
        // accepts.
        fz_drop_device(ctx, cancellable);
        fz_drop_device(ctx, draw);
    }
    fz_catch(ctx)
    {
        code = MuPdfCall::CaughtCode(ctx);
    }
    // A stop need not be an error: the result is then null while the code stays 0. A half-drawn
    // pixmap is dropped here, not returned.
    if (code || poll.Stopped()) {
        fz_drop_pixmap(ctx, pixmap);
        return nullptr;
    }
    return pixmap;
}

void Composite(cairo_t* dc, fz_context* ctx, fz_pixmap* pixmap)
{
    int x = fz_pixmap_x(ctx, pixmap), y = fz_pixmap_y(ctx, pixmap);
    int width = fz_pixmap_width(ctx, pixmap), height = fz_pixmap_height(ctx, pixmap);
    int stride = static_cast<int>(fz_pixmap_stride(ctx, pixmap));
    // The surface borrows the pixmap's samples without copying, so the pixmap must outlive it.
    cairo_surface_t* source =
        cairo_image_surface_create_for_data(fz_pixmap_samples(ctx, pixmap), CAIRO_FORMAT_ARGB32, width, height, stride);
    cairo_save(dc);
    // The box is already in device pixels, so the caller's matrix must not move or scale it again;
    // its clip still applies.
    cairo_identity_matrix(dc);
    cairo_set_source_surface(dc, source, x, y);
    cairo_rectangle(dc, x, y, width, height);
    cairo_fill(dc);
    cairo_restore(dc);
    cairo_surface_finish(source);
    cairo_surface_destroy(source);
}
}  // namespace

void PageRenderer::Draw(PdPage& page, const PDDrawParams& params)
{
    fz_irect box = DevicePixels(params.dc, params.updateRect);
    if (fz_is_empty_irect(box)) return;
    CancelPoll poll(params.cancelProc, params.cancelProcClientData);
    if (poll.ShouldStop()) {
        if (poll.PendingError()) CoreErrors::Raise(poll.PendingError());
        return;
    }
    const ASDoubleMatrix& m = params.matrix;
    fz_matrix userToDevice{static_cast<float>(m.a), static_cast<float>(m.b), static_cast<float>(m.c),
                           static_cast<float>(m.d), static_cast<float>(m.e), static_cast<float>(m.f)};
    PdDocument& doc = page.Document();
    fz_pixmap* pixmap = nullptr;
    ASErrorCode code = 0;
    fz_context* ctx = doc.Context();
    {
        std::lock_guard lock(doc.Mutex());
        fz_matrix userToList;
        fz_display_list* list = page.DisplayList(ctx, userToList);
        // Takes a list point back to user space, then on to the device. If userToList flips a page
        // 792 high, list point (0, 0) becomes user point (0, 792) before userToDevice applies.
        fz_matrix ctm = fz_concat(fz_invert_matrix(userToList), userToDevice);
        // The page owns the list, so the lock stays held while it runs; the pixmap belongs to this
        // call and needs no lock later.
        pixmap = RenderRegion(ctx, list, ctm, box, poll, code);
    }
    // An error from the cancel procedure takes precedence over the one rendering ended with.
    if (poll.PendingError()) code = poll.PendingError();
    if (pixmap) {
        if (!code) Composite(params.dc, ctx, pixmap);
        fz_drop_pixmap(ctx, pixmap);
    }
    if (code) CoreErrors::Raise(code);
}
