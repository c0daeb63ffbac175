#pragma once

#include "tables/PDModelTable.h"

namespace vx::core {

class PdPage;

// Draws a page's contents (no annotations) into a cairo device context from the page's display
// list; see PixmapDrawing for how the pixels reach the target.
class PageRenderer {
public:
    static void Draw(PdPage& page, const PDDrawParams& params);
    // update: device pixels to draw; null draws what the DC's clip lets through.
    static void Draw(PdPage& page, cairo_t* dc, const ASDoubleMatrix& matrix, const ASDoubleRect* update,
                     PDCancelProc cancelProc, void* cancelProcClientData);
};

}  // namespace vx::core
