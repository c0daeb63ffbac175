#pragma once

#include <cairo.h>
#include <mupdf/fitz.h>

namespace vx::core {

// A BGRA pixmap over the memory of a device context's image surface, so MuPDF draws straight
// into it: no pixmap of its own to clear and composite. Taken only where that draws what
// compositing over the DC would: an ARGB32 image surface in OVER mode, no group pushed, no device
// offset or scale, and a clip of one rectangle of whole pixels.
class SurfacePixmap {
public:
    // Whether the DC takes direct drawing; box is then narrowed to the DC's clip.
    static bool Accepts(cairo_t* dc, fz_irect& box);
    // Over box of the DC's target, flushed first; raises the core code of a failure.
    static fz_pixmap* New(fz_context* ctx, cairo_t* dc, fz_irect box);
    // Tells cairo that the box changed behind its back.
    static void MarkDrawn(cairo_t* dc, fz_irect box);
};

}  // namespace vx::core
