// A frame around a rectangle drawn as filled strips: the pixels of `width` nested one-pixel outlines.
// An outline stroked by a pen is rasterized by the X server over its whole bounding box; strips
// are plain rectangles, so a frame around a large window costs no more than its own pixels.
#pragma once

#include <wx/colour.h>
#include <wx/dc.h>
#include <wx/gdicmn.h>

namespace vx::fw {

void FillRectangleFrame(wxDC& dc, const wxRect& rect, int width, const wxColour& colour);

}  // namespace vx::fw
