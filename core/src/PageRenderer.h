#pragma once

#include "tables/PDModelTable.h"

class PdPage;

// Draws a page's contents (no annotations) into a cairo device context: the update rectangle is
// rendered by MuPDF into a BGRA pixmap (the byte order of cairo's ARGB32 on this target) and
// composited over the target. A drawing stopped by the cancel procedure leaves the target as it was.
class PageRenderer {
public:
    static void Draw(PdPage& page, const PDDrawParams& params);
};
