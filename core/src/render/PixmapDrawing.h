#pragma once

#include <functional>

#include <mupdf/fitz.h>

#include "VxTypes.h"

namespace vx::core {

class CancelPoll;
class PdDocument;

// Drawing into a cairo device context through MuPDF: content runs into a BGRA pixmap (the byte
// order of cairo's ARGB32 on this target) over a box of device pixels: straight over the target's
// memory where the DC allows it (see SurfacePixmap), else a pixmap of its own that is then
// composited over the target. Over its own pixmap, a drawing stopped by the cancel procedure
// leaves the target as it was; straight over the target, it leaves what was drawn so far.
class PixmapDrawing {
public:
    // Runs content into a device; called inside fz_try, so it may throw MuPDF errors only.
    using Content = std::function<void(fz_device* device, fz_cookie* cookie)>;

    // The device pixels to draw: the update rectangle, or the DC's clip without one; inside the
    // target surface when it is an image.
    static fz_irect Area(cairo_t* dc, const ASDoubleRect* update);
    // The whole pixels a rectangle of device space touches (either corner order).
    static fz_irect Pixels(const ASDoubleRect& rect);
    static fz_matrix ToMuPdf(const ASDoubleMatrix& m);
    // A transparent pixmap over box; raises the core code of a failure.
    static fz_pixmap* NewPixmap(fz_context* ctx, fz_irect box);
    // Runs content into the pixmap, cancellable, with the rendering preferences applied; the
    // core code of a MuPDF failure, or 0.
    static ASErrorCode RunInto(fz_context* ctx, fz_pixmap* pixmap, CancelPoll& poll, const Content& content);
    static void Composite(cairo_t* dc, fz_context* ctx, fz_pixmap* pixmap);
    // Renders content over box into the DC under the document's lock; raises what failed,
    // including what the cancel procedure threw.
    static void Draw(cairo_t* dc, PdDocument& doc, fz_irect box, CancelPoll& poll, const Content& content);
};

}  // namespace vx::core
