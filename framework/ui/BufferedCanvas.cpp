/*
 * Keeps the canvas's picture in a cairo image surface and copies that surface to the window at
 * each paint. Size changes and invalidation only add to a stale region; painting, CreateContext
 * and the reading methods go through RenderStale, which hands the region to RenderBuffer and
 * empties it. The drawing helpers change the buffer alone, so they need a later Flush to be seen.
 * The first paint after a resize also exchanges the buffer for one that suits the window.
 */
#include "ui/BufferedCanvas.h"

#include "ui/NativeWindow.h"

#include <algorithm>
#include <memory>
#include <utility>

#include <wx/dcclient.h>

namespace vx::fw {

namespace {

void RectanglePath(cairo_t* cr, const wxRect& r) { cairo_rectangle(cr, r.x, r.y, r.width, r.height); }

}  // namespace

BufferedCanvas::BufferedCanvas(wxWindow* parent, Document* document)
    : DocumentView(parent, document, wxFULL_REPAINT_ON_RESIZE)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // A paint's device context takes the window's font and colours; held by the window, they are
    // not looked up in the toolkit's styles at every paint (a scroll's paint would spend a good
    // part of its time there). Not passed on to child windows.
    SetOwnFont(GetFont());
    SetOwnForegroundColour(GetForegroundColour());
    SetOwnBackgroundColour(GetBackgroundColour());
    Bind(wxEVT_PAINT, &BufferedCanvas::OnPaint, this);
    Bind(wxEVT_SIZE, &BufferedCanvas::OnSize, this);
    Bind(wxEVT_CREATE, &BufferedCanvas::OnRealized, this);
    // Gives the other methods a surface to work on before the first size event arrives.
    ResizeBuffer(wxSize(1, 1));
}

BufferedCanvas::~BufferedCanvas()
{
    if (m_buffer) cairo_surface_destroy(m_buffer);
}

void BufferedCanvas::ResizeBuffer(const wxSize& size)
{
    // A collapsed client area still gets a buffer: 0 by 40 becomes 1 by 40.
    wxSize wanted(std::max(size.x, 1), std::max(size.y, 1));
    if (m_buffer && wanted == m_bufferSize) return;
    if (m_buffer) cairo_surface_destroy(m_buffer);
    m_buffer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, wanted.x, wanted.y);
    m_bufferSize = wanted;
    // The new surface is plain memory, so the next paint has to match it to the window again.
    m_bufferMatched = false;
    // Replaces the region instead of adding to it: the old content is gone, and old rectangles may
    // lie outside the new size.
    m_stale = wxRegion(wxRect(wanted));
}

void BufferedCanvas::RenderStale()
{
    // While RenderBuffer runs, a CreateContext inside it comes back here and must get the buffer
    // as it is, without starting a second rendering.
    if (m_rendering || m_stale.IsEmpty()) return;
    // Taken first: RenderBuffer may draw through CreateContext.
    const wxRegion stale = std::exchange(m_stale, wxRegion());
    const std::unique_ptr<cairo_t, void (*)(cairo_t*)> cr(cairo_create(m_buffer), cairo_destroy);
    // The stale rectangles together become the clip, while RenderBuffer gets only their bounding
    // box. With 10 by 10 rectangles at (0, 0) and (90, 90) the box is 100 by 100, yet only those
    // two corners can change.
    for (wxRegionIterator it(stale); it; ++it) RectanglePath(cr.get(), it.GetRect());
    cairo_clip(cr.get());
    // Cleared however RenderBuffer ends.
    const std::unique_ptr<bool, void (*)(bool*)> rendering(&(m_rendering = true), [](bool* flag) { *flag = false; });
    RenderBuffer(cr.get(), stale.GetBox());
}

void BufferedCanvas::MatchBufferToWindow(cairo_surface_t* window)
{
    // Set before the attempt, so a failed one is not repeated at every paint; the old buffer then
    // stays in use until the next resize.
    m_bufferMatched = true;
    cairo_surface_t* matched = cairo_surface_create_similar_image(window, CAIRO_FORMAT_ARGB32, m_bufferSize.x, m_bufferSize.y);
    // ReadPixels needs direct access to the pixels, so only an image surface with mapped data is
    // accepted.
    if (cairo_surface_status(matched) != CAIRO_STATUS_SUCCESS || cairo_surface_get_type(matched) != CAIRO_SURFACE_TYPE_IMAGE ||
        !cairo_image_surface_get_data(matched)) {
        cairo_surface_destroy(matched);
        return;
    }
    // A buffer that is all stale, as at the first paint, holds nothing worth copying.
    if (m_stale.Contains(wxRect(m_bufferSize)) != wxInRegion) {
        cairo_t* copy = cairo_create(matched);
        cairo_set_operator(copy, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(copy, m_buffer, 0, 0);
        cairo_paint(copy);
        cairo_destroy(copy);
    }
    cairo_surface_destroy(m_buffer);
    m_buffer = matched;
}

cairo_t* BufferedCanvas::CreateContext()
{
    // Pending areas are rendered first; rendered later, they would cover what the caller is about
    // to draw.
    RenderStale();
    return cairo_create(m_buffer);
}

void BufferedCanvas::RenderBuffer(cairo_t* cr, const wxRect& area)
{
    cairo_set_source_rgb(cr, 1, 1, 1);
    RectanglePath(cr, area);
    cairo_fill(cr);
}

void BufferedCanvas::LayoutChildren()
{
    ResizeBuffer(GetClientSize());
}

void BufferedCanvas::InvalidateBuffer(const wxRect& area)
{
    // Cut to the buffer, since a stale part outside it could not be rendered.
    m_stale.Union(area.Intersect(wxRect(m_bufferSize)));
    RefreshRect(area, false);
}

void BufferedCanvas::Flush(const wxRect& area)
{
    cairo_surface_flush(m_buffer);
    RefreshRect(area, false);
    // Handles the paint at once, so the change is on screen when Flush returns, as drag feedback
    // needs.
    Update();
}

void BufferedCanvas::OnPaint(wxPaintEvent&)
{
    // The paints cover the whole canvas from the buffer: the containers around it need not be
    // drawn again with each of them.
    KeepNativeWindow(*this);
    wxPaintDC dc(this);
    auto* cr = static_cast<cairo_t*>(dc.GetImpl()->GetCairoContext());
    if (!cr) return;
    // Matching comes before rendering, so a wholly stale buffer is rendered straight into its
    // final memory and nothing is copied.
    if (!m_bufferMatched) MatchBufferToWindow(cairo_get_target(cr));
    RenderStale();
    cairo_save(cr);
    // Outside the buffer the source is transparent, and the SOURCE operator would write that over
    // the rest of the window; the clip prevents it.
    cairo_rectangle(cr, 0, 0, m_bufferSize.x, m_bufferSize.y);
    cairo_clip(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, m_buffer, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

void BufferedCanvas::OnRealized(wxWindowCreateEvent& event)
{
    // Creation events also travel up from child windows, which is why the event's window is
    // compared with this one.
    event.Skip();
    // Drawn as part of its top-level window, the canvas's first frame would repaint and copy all
    // the window around it as well.
    if (event.GetWindow() == this) GiveNativeWindow(*this);
}

void BufferedCanvas::OnSize(wxSizeEvent& event)
{
    LayoutChildren();
    event.Skip();
}

void BufferedCanvas::FillEvenOdd(const std::function<void(cairo_t*)>& path, cairo_operator_t op, const wxColour& colour)
{
    cairo_t* cr = CreateContext();
    // Smoothed edges would be inverted only in part, and a second inversion would not bring such
    // pixels back.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_operator(cr, op);
    cairo_set_source_rgb(cr, colour.Red() / 255.0, colour.Green() / 255.0, colour.Blue() / 255.0);
    path(cr);
    cairo_fill(cr);
    cairo_destroy(cr);
}

void BufferedCanvas::InvertRect(const wxRect& rect)
{
    // The difference with white is 255 minus the channel: 200 becomes 55, and the next call makes
    // it 200 again.
    FillEvenOdd([&](cairo_t* cr) { RectanglePath(cr, rect); }, CAIRO_OPERATOR_DIFFERENCE, *wxWHITE);
}

void BufferedCanvas::InvertRectOutline(const wxRect& rect)
{
    MoveDragFrame(&rect, 1, nullptr, 0);
}

void BufferedCanvas::InvertPolygon(const std::vector<wxPoint>& points)
{
    // Fewer than three points enclose no area.
    if (points.size() < 3) return;
    FillEvenOdd(
        [&](cairo_t* cr) {
            cairo_move_to(cr, points[0].x, points[0].y);
            for (size_t i = 1; i < points.size(); ++i) cairo_line_to(cr, points[i].x, points[i].y);
            cairo_close_path(cr);
        },
        CAIRO_OPERATOR_DIFFERENCE, *wxWHITE);
}

void BufferedCanvas::MoveDragFrame(const wxRect* newRect, int newSize, const wxRect* oldRect, int oldSize)
{
    // Outer and inner rectangle in one even-odd path leave just the border filled. A 10 by 10
    // rectangle with size 2 has a 6 by 6 hole; when the size leaves no hole, the whole rectangle
    // is inverted.
    auto frame = [](cairo_t* cr, const wxRect& r, int size) {
        RectanglePath(cr, r);
        wxRect inner = r;
        inner.Deflate(size);
        if (inner.width > 0 && inner.height > 0) RectanglePath(cr, inner);
    };
    // Where the old and new frames overlap, the two inversions cancel and the frame stays visible.
    for (auto drawn : {std::pair(oldRect, oldSize), std::pair(newRect, newSize)})
        if (drawn.first && drawn.second > 0)
            FillEvenOdd([&](cairo_t* cr) { frame(cr, *drawn.first, drawn.second); }, CAIRO_OPERATOR_DIFFERENCE, *wxWHITE);
}

void BufferedCanvas::MultiplyRect(const wxRect& rect, const wxColour& tint)
{
    // Each channel is scaled by the tint's: 200 under a tint of 128 becomes about 100.
    FillEvenOdd([&](cairo_t* cr) { RectanglePath(cr, rect); }, CAIRO_OPERATOR_MULTIPLY, tint);
}

void BufferedCanvas::ShiftRect(const wxRect& rect, int dx, int dy)
{
    RenderStale();
    // Source and target overlap, so the content is taken from a separate copy.
    cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, rect.width, rect.height);
    cairo_t* grab = cairo_create(copy);
    cairo_set_source_surface(grab, m_buffer, -rect.x, -rect.y);
    cairo_paint(grab);
    cairo_destroy(grab);

    cairo_t* cr = CreateContext();
    RectanglePath(cr, rect);
    cairo_clip(cr);
    // The black remains wherever the shifted copy does not reach. With dx 5 the left five columns
    // stay black, and the last five of the copy fall outside the clip.
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    cairo_set_source_surface(cr, copy, rect.x + dx, rect.y + dy);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(copy);
}

std::vector<std::uint32_t> BufferedCanvas::ReadPixels(const wxRect& area)
{
    RenderStale();
    // The result can be shorter than the area asked for: x -2 with width 5 yields three pixels a
    // row.
    const wxRect clipped = area.Intersect(wxRect(m_bufferSize));
    std::vector<std::uint32_t> pixels;
    pixels.reserve(static_cast<size_t>(std::max(clipped.width, 0)) * std::max(clipped.height, 0));
    // Cairo must finish its pending drawing before the memory is read directly.
    cairo_surface_flush(m_buffer);
    const unsigned char* data = cairo_image_surface_get_data(m_buffer);
    const int stride = cairo_image_surface_get_stride(m_buffer);
    for (int y = clipped.y; y < clipped.GetBottom() + 1 && clipped.width > 0; ++y) {
        // The stride counts bytes and may exceed four times the width, so the row is found in
        // bytes before the cast.
        auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<size_t>(y) * stride);
        pixels.insert(pixels.end(), row + clipped.x, row + clipped.x + clipped.width);
    }
    return pixels;
}

std::uint32_t BufferedCanvas::PixelAt(int x, int y)
{
    std::vector<std::uint32_t> pixel = ReadPixels(wxRect(x, y, 1, 1));
    // A position outside the buffer gives 0.
    return pixel.empty() ? 0 : pixel.front();
}

}  // namespace vx::fw
