/*
 * Carries content drawn by MuPDF onto a cairo device context. Draw picks between a pixmap laid
 * over the target's own memory and a separate one, runs the content into it with RunInto under the
 * document's lock, then marks the target as changed or composites. Errors from the run travel as
 * codes until the devices and the pixmap have been dropped, and are raised last. Area and ToMuPdf
 * turn a caller's rectangle and matrix into what Draw and the content need.
 */
#include "PixmapDrawing.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <mutex>

#include "runtime/CancelPoll.h"
#include "runtime/CancellableDevice.h"
#include "errors/CoreErrors.h"
#include "runtime/MuPdfCall.h"
#include "document/PdDocument.h"
#include "render/RenderingPrefs.h"
#include "render/SurfacePixmap.h"

namespace vx::core {

namespace {
int Pixel(double coordinate)
{
    constexpr double kFarthest = 1 << 24;  // beyond any surface, well inside int
    // Casting NaN or a value outside int's range is undefined, so NaN becomes 0 and the rest is
    // clamped first.
    return static_cast<int>(std::isnan(coordinate) ? 0 : std::clamp(coordinate, -kFarthest, kFarthest));
}

ASDoubleRect ClipOf(cairo_t* dc)
{
    ASDoubleRect clip;
    cairo_save(dc);
    // Clip extents come back in user space; under the identity matrix that is device space.
    cairo_identity_matrix(dc);
    cairo_clip_extents(dc, &clip.left, &clip.top, &clip.right, &clip.bottom);
    cairo_restore(dc);
    return clip;
}
}  // namespace

fz_irect PixmapDrawing::Pixels(const ASDoubleRect& r)
{
    // Rounds outwards: left 10.2 and right 3.5 give x0 = 3 and x1 = 11.
    return fz_irect{Pixel(std::floor(std::min(r.left, r.right))), Pixel(std::floor(std::min(r.top, r.bottom))),
                    Pixel(std::ceil(std::max(r.left, r.right))), Pixel(std::ceil(std::max(r.top, r.bottom)))};
}

fz_irect PixmapDrawing::Area(cairo_t* dc, const ASDoubleRect* update)
{
    fz_irect box = Pixels(update ? *update : ClipOf(dc));
    cairo_surface_t* target = cairo_get_target(dc);
    if (cairo_surface_get_type(target) == CAIRO_SURFACE_TYPE_IMAGE)
        box = fz_intersect_irect(box, fz_irect{0, 0, cairo_image_surface_get_width(target),
                                               cairo_image_surface_get_height(target)});
    return box;
}

fz_matrix PixmapDrawing::ToMuPdf(const ASDoubleMatrix& m)
{
    return fz_matrix{static_cast<float>(m.a), static_cast<float>(m.b), static_cast<float>(m.c),
                     static_cast<float>(m.d), static_cast<float>(m.e), static_cast<float>(m.f)};
}

fz_pixmap* PixmapDrawing::NewPixmap(fz_context* ctx, fz_irect box)
{
    fz_pixmap* pixmap = nullptr;
    ASErrorCode code = MuPdfCall::Run(ctx, [&] {
        pixmap = fz_new_pixmap_with_bbox(ctx, fz_device_bgr(ctx), box, nullptr, 1);
        // A new pixmap's samples are not set; without this, leftovers would be composited.
        fz_clear_pixmap(ctx, pixmap);
    });
    if (code) CoreErrors::Raise(code);
    return pixmap;
}

ASErrorCode PixmapDrawing::RunInto(fz_context* ctx, fz_pixmap* pixmap, CancelPoll& poll, const Content& content)
{
    bool thin = RenderingPrefs::IgnoreLineWeights();
    fz_device* draw = nullptr;
    fz_device* cancellable = nullptr;
    fz_cookie cookie{};
    ASErrorCode code = MuPdfCall::Run(ctx, [&] {
        draw = fz_new_draw_device(ctx, fz_identity, pixmap);
        // Nothing to ask and nothing to thin: the drawing goes straight to the draw device.
        if (poll.CanStop() || thin) cancellable = CancellableDevice::New(ctx, draw, &poll, &cookie, thin);
        fz_device* device = cancellable ? cancellable : draw;
        content(device, &cookie);
        fz_close_device(ctx, device);
    });
    // Outside the guarded run, so both go after a failure too; dropping null does nothing, and the
    // wrapper does not drop its target.
    fz_drop_device(ctx, cancellable);
    fz_drop_device(ctx, draw);
    return code;
}

void PixmapDrawing::Composite(cairo_t* dc, fz_context* ctx, fz_pixmap* pixmap)
{
    int x = fz_pixmap_x(ctx, pixmap), y = fz_pixmap_y(ctx, pixmap);
    int width = fz_pixmap_width(ctx, pixmap), height = fz_pixmap_height(ctx, pixmap);
    int stride = static_cast<int>(fz_pixmap_stride(ctx, pixmap));
    cairo_surface_t* source =
        cairo_image_surface_create_for_data(fz_pixmap_samples(ctx, pixmap), CAIRO_FORMAT_ARGB32, width, height, stride);
    cairo_save(dc);
    cairo_identity_matrix(dc);
    cairo_set_source_surface(dc, source, x, y);
    cairo_rectangle(dc, x, y, width, height);
    cairo_fill(dc);
    cairo_restore(dc);
    // Lets go of the samples, which belong to the pixmap and may be freed next.
    cairo_surface_finish(source);
    cairo_surface_destroy(source);
}

void PixmapDrawing::Draw(cairo_t* dc, PdDocument& doc, fz_irect box, CancelPoll& poll, const Content& content)
{
    // May narrow box to the clip, so the empty test has to follow it.
    bool direct = SurfacePixmap::Accepts(dc, box);
    if (fz_is_empty_irect(box)) return;
    if (poll.ShouldStop()) {
        if (poll.PendingError()) CoreErrors::Raise(poll.PendingError());
        return;
    }
    fz_context* ctx = doc.Context();
    ASErrorCode code = 0;
    fz_pixmap* pixmap = direct ? SurfacePixmap::New(ctx, dc, box) : NewPixmap(ctx, box);
    {
        std::lock_guard lock(doc.Mutex());
        code = RunInto(ctx, pixmap, poll, content);
    }
    // What the procedure threw wins over the code of the run it cut short.
    if (poll.PendingError()) code = poll.PendingError();
    // Marked even after a failure or a stop, since some pixels may have changed already.
    if (direct)
        SurfacePixmap::MarkDrawn(dc, box);
    else if (!code && !poll.Stopped())
        Composite(dc, ctx, pixmap);
    fz_drop_pixmap(ctx, pixmap);
    if (code) CoreErrors::Raise(code);
}

}  // namespace vx::core
