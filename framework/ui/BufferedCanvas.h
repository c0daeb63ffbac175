// A window drawn from a persistent back buffer (a cairo ARGB32 image surface the size of the
// drawing area). Rendering, drawing outside paint, inverting, exclusive-or frames, tinting,
// shifting and reading back all act on the buffer; Flush puts the result on screen. The drawing
// area is the whole client area unless a derived class keeps part of it for children.
//
// Rendering is lazy: resizing and InvalidateBuffer only mark areas stale, and RenderBuffer runs
// once for all of them when the buffer is next painted, drawn on or read.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <cairo.h>
#include <wx/region.h>

#include "ui/DocumentView.h"

namespace vx::fw {

class BufferedCanvas : public DocumentView {
public:
    BufferedCanvas(wxWindow* parent, Document* document = nullptr);
    ~BufferedCanvas() override;

    wxSize DrawingSize() const { return m_bufferSize; }

    // A context on the rendered buffer for drawing outside paint (the caller destroys it); Flush
    // shows what was drawn.
    cairo_t* CreateContext();
    void Flush(const wxRect& area);
    void FlushAll() { Flush(wxRect(m_bufferSize)); }

    // Marks the area for RenderBuffer and asks for a paint; changes until then render once.
    void InvalidateBuffer(const wxRect& area);
    // Some area waits for RenderBuffer.
    bool IsBufferStale() const { return !m_stale.IsEmpty(); }

    // Inverting twice restores the pixels exactly. Results are on screen after Flush.
    void InvertRect(const wxRect& rect);
    void InvertRectOutline(const wxRect& rect);
    // Alternate (even-odd) fill.
    void InvertPolygon(const std::vector<wxPoint>& points);
    // The exclusive-or frame of the drag feedback: moving a frame inverts the old one and
    // the new one, so the old one disappears. A null rectangle stands for no frame.
    void MoveDragFrame(const wxRect* newRect, int newSize, const wxRect* oldRect, int oldSize);
    // Multiplies every pixel by the tint (white leaves it as it was).
    void MultiplyRect(const wxRect& rect, const wxColour& tint);
    // Moves the area's content by (dx, dy) inside the area; uncovered strips become black.
    void ShiftRect(const wxRect& rect, int dx, int dy);

    // The pixels of the area, row by row, as 0xAARRGGBB; outside pixels are left out.
    std::vector<std::uint32_t> ReadPixels(const wxRect& area);
    std::uint32_t PixelAt(int x, int y);

protected:
    // Fills an area of the buffer (the context is clipped to the stale parts); the default paints
    // it white. Called only by the canvas, never on a size or update event of its own, and not
    // again while it runs: what goes stale meanwhile waits for the next paint.
    virtual void RenderBuffer(cairo_t* cr, const wxRect& area);
    // Places child windows after a size change and sizes the buffer; the default gives the
    // buffer the whole client area.
    virtual void LayoutChildren();
    // A new buffer of the size (at least 1 by 1), all of it stale; nothing when the size is the
    // current one.
    void ResizeBuffer(const wxSize& size);

private:
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnRealized(wxWindowCreateEvent& event);
    // The one place RenderBuffer is called.
    void RenderStale();
    // Moves the buffer into memory the window's display reads directly (shared with the X
    // server): a paint then uploads no copy of it. Each paint's copy would otherwise come from
    // cairo's shared-memory pool, which is dropped whenever it empties and mapped anew by both
    // sides at the next paint, stalling that frame for up to a few hundred milliseconds.
    void MatchBufferToWindow(cairo_surface_t* window);
    void FillEvenOdd(const std::function<void(cairo_t*)>& path, cairo_operator_t op, const wxColour& colour);

    cairo_surface_t* m_buffer = nullptr;
    wxSize m_bufferSize;
    bool m_bufferMatched = false;
    wxRegion m_stale;
    bool m_rendering = false;
};

}  // namespace vx::fw
