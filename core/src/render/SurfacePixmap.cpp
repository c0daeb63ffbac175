/*
 * Lets MuPDF write directly into the memory of a cairo image surface. Accepts checks that the
 * target and its clip are plain enough and narrows the box; New then wraps that box, and MarkDrawn
 * reports the change afterwards. New relies on the box lying inside the surface, as it computes
 * the address without a check.
 */
#include "SurfacePixmap.h"

#include <cmath>

#include "errors/CoreErrors.h"
#include "runtime/MuPdfCall.h"

namespace vx::core {

namespace {
bool PlainImageTarget(cairo_t* dc)
{
    cairo_surface_t* target = cairo_get_target(dc);
    // After a group is pushed the group target is another surface, and drawing into the base one
    // would bypass it.
    if (cairo_get_group_target(dc) != target || cairo_get_operator(dc) != CAIRO_OPERATOR_OVER ||
        cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(target) != CAIRO_FORMAT_ARGB32 || !cairo_image_surface_get_data(target))
        return false;
    double x, y, scaleX, scaleY;
    cairo_surface_get_device_offset(target, &x, &y);
    cairo_surface_get_device_scale(target, &scaleX, &scaleY);
    return x == 0 && y == 0 && scaleX == 1 && scaleY == 1;
}

bool WholePixels(const cairo_rectangle_t& r)
{
    // A fractional edge needs partly covered pixels, which a plain pixel box cannot express.
    return r.x == std::floor(r.x) && r.y == std::floor(r.y) && r.width == std::floor(r.width) &&
           r.height == std::floor(r.height);
}

bool IsIdentity(const cairo_matrix_t& m)
{
    return m.xx == 1 && m.yx == 0 && m.xy == 0 && m.yy == 1 && m.x0 == 0 && m.y0 == 0;
}

// The DC's clip in device pixels when it is one rectangle of whole pixels.
bool RectangleClip(cairo_t* dc, fz_irect& clip)
{
    // Saving the state costs more than the rest of a small page's drawing overhead.
    cairo_matrix_t matrix;
    cairo_get_matrix(dc, &matrix);
    const bool inDeviceSpace = IsIdentity(matrix);
    if (!inDeviceSpace) {
        cairo_save(dc);
        cairo_identity_matrix(dc);
    }
    // Rectangles are reported in user space, hence the identity matrix. A clip not made of
    // rectangles gives an error status.
    cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(dc);
    if (!inDeviceSpace) cairo_restore(dc);
    bool single = list->status == CAIRO_STATUS_SUCCESS && list->num_rectangles == 1 && WholePixels(list->rectangles[0]);
    if (single) {
        const cairo_rectangle_t& r = list->rectangles[0];
        clip = fz_irect{int(r.x), int(r.y), int(r.x + r.width), int(r.y + r.height)};
    }
    cairo_rectangle_list_destroy(list);
    return single;
}
}  // namespace

bool SurfacePixmap::Accepts(cairo_t* dc, fz_irect& box)
{
    fz_irect clip;
    if (!PlainImageTarget(dc) || !RectangleClip(dc, clip)) return false;
    box = fz_intersect_irect(box, clip);
    return true;
}

fz_pixmap* SurfacePixmap::New(fz_context* ctx, cairo_t* dc, fz_irect box)
{
    cairo_surface_t* target = cairo_get_target(dc);
    // Finishes cairo's pending drawing before the memory is written from outside.
    cairo_surface_flush(target);
    int stride = cairo_image_surface_get_stride(target);
    // With a stride of 400, a box starting at x 10, y 3 begins 3 * 400 + 10 * 4 = 1240 bytes in.
    unsigned char* origin = cairo_image_surface_get_data(target) + ptrdiff_t(box.y0) * stride + ptrdiff_t(box.x0) * 4;
    fz_pixmap* pixmap = nullptr;
    ASErrorCode code = MuPdfCall::Run(ctx, [&] {
        pixmap = fz_new_pixmap_with_data(ctx, fz_device_bgr(ctx), box.x1 - box.x0, box.y1 - box.y0, nullptr, 1,
                                         stride, origin);
        // Places the pixmap at its spot on the target; left at 0, 0 the content would land shifted
        // by the box's corner.
        pixmap->x = box.x0;
        pixmap->y = box.y0;
    });
    if (code) CoreErrors::Raise(code);
    return pixmap;
}

void SurfacePixmap::MarkDrawn(cairo_t* dc, fz_irect box)
{
    cairo_surface_mark_dirty_rectangle(cairo_get_target(dc), box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0);
}

}  // namespace vx::core
