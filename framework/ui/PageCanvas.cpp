/*
 * Draws a page into an off-screen cairo image and copies that image to the window on paint.
 * Changes to the page mark a region of the buffer stale; RenderStale redraws it through
 * RenderBuffer before the next paint, drawing or pixel read. Feedback such as inverted frames goes
 * straight into the buffer and reaches the screen once the area is refreshed, as Flush does.
 * Events from the scroll bars become target positions for OnScrollRequest, while the bars shown
 * decide the drawing area and so the buffer's size.
 */
#include "ui/PageCanvas.h"

#include <algorithm>
#include <utility>

#include <wx/dcclient.h>
#include <wx/settings.h>

namespace vx::fw {

namespace {

constexpr int LineStep = 16;

// Event types not listed here fall through to EndScroll.
ScrollRange::Code CodeOf(wxEventType type)
{
    if (type == wxEVT_SCROLL_LINEUP) return ScrollRange::Code::LineUp;
    if (type == wxEVT_SCROLL_LINEDOWN) return ScrollRange::Code::LineDown;
    if (type == wxEVT_SCROLL_PAGEUP) return ScrollRange::Code::PageUp;
    if (type == wxEVT_SCROLL_PAGEDOWN) return ScrollRange::Code::PageDown;
    if (type == wxEVT_SCROLL_THUMBTRACK) return ScrollRange::Code::ThumbTrack;
    if (type == wxEVT_SCROLL_THUMBRELEASE) return ScrollRange::Code::ThumbPosition;
    if (type == wxEVT_SCROLL_TOP) return ScrollRange::Code::Top;
    if (type == wxEVT_SCROLL_BOTTOM) return ScrollRange::Code::Bottom;
    return ScrollRange::Code::EndScroll;
}

void RectanglePath(cairo_t* cr, const wxRect& r) { cairo_rectangle(cr, r.x, r.y, r.width, r.height); }

}  // namespace

PageCanvas::PageCanvas(wxWindow* parent, Document* document)
    : DocumentView(parent, document, wxFULL_REPAINT_ON_RESIZE),
      m_hBar(new wxScrollBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSB_HORIZONTAL)),
      m_vBar(new wxScrollBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSB_VERTICAL)),
      m_corner(new wxWindow(this, wxID_ANY))
{
    // OnPaint supplies the pixels, so the toolkit need not erase the background first, which would
    // flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    m_corner->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    m_hBar->Hide();
    m_vBar->Hide();
    m_corner->Hide();
    Bind(wxEVT_PAINT, &PageCanvas::OnPaint, this);
    Bind(wxEVT_SIZE, &PageCanvas::OnSize, this);
    for (wxScrollBar* bar : {m_hBar, m_vBar})
        for (const auto& type : {wxEVT_SCROLL_TOP, wxEVT_SCROLL_BOTTOM, wxEVT_SCROLL_LINEUP, wxEVT_SCROLL_LINEDOWN,
                                 wxEVT_SCROLL_PAGEUP, wxEVT_SCROLL_PAGEDOWN, wxEVT_SCROLL_THUMBTRACK,
                                 wxEVT_SCROLL_THUMBRELEASE})
            bar->Bind(type, &PageCanvas::OnScroll, this);
    // The drawing methods use m_buffer without a null check, so a buffer has to exist before the
    // first layout.
    ResizeBuffer(wxSize(1, 1));
}

PageCanvas::~PageCanvas()
{
    if (m_buffer) cairo_surface_destroy(m_buffer);
}

// Keeps the buffer when the size is unchanged; otherwise the old pixels are dropped and the whole
// new buffer becomes stale. Each side is at least 1, so a client area narrower than its scroll
// bar, say -5 by 40, gives a buffer of 1 by 40.
void PageCanvas::ResizeBuffer(const wxSize& size)
{
    wxSize wanted(std::max(size.x, 1), std::max(size.y, 1));
    if (m_buffer && wanted == m_bufferSize) return;
    if (m_buffer) cairo_surface_destroy(m_buffer);
    m_buffer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, wanted.x, wanted.y);
    m_bufferSize = wanted;
    m_stale = wxRegion(wxRect(wanted));
}

void PageCanvas::RenderStale()
{
    if (m_stale.IsEmpty()) return;
    // Taken first: RenderBuffer may draw through CreateContext.
    const wxRegion stale = std::exchange(m_stale, wxRegion());
    cairo_t* cr = cairo_create(m_buffer);
    // The clip is the exact stale region while RenderBuffer is given its bounding box. With stale
    // squares of 10 pixels at (0,0) and (90,90) the box is 100 by 100, yet pixels between the
    // squares keep their content.
    for (wxRegionIterator it(stale); it; ++it) RectanglePath(cr, it.GetRect());
    cairo_clip(cr);
    RenderBuffer(cr, stale.GetBox());
    cairo_destroy(cr);
}

// Brings the buffer up to date first, so that drawing lands on current content and is not
// overwritten by a later render of the same stale area. The caller destroys the context.
cairo_t* PageCanvas::CreateContext()
{
    RenderStale();
    return cairo_create(m_buffer);
}

void PageCanvas::RenderBuffer(cairo_t* cr, const wxRect& area)
{
    cairo_set_source_rgb(cr, 1, 1, 1);
    RectanglePath(cr, area);
    cairo_fill(cr);
}

// Only marks the area; rendering waits for the next paint or buffer access, so several calls in a
// row are merged into one region. The part outside the buffer is cut off, as there are no pixels
// to render there.
void PageCanvas::InvalidateBuffer(const wxRect& area)
{
    m_stale.Union(area.Intersect(wxRect(m_bufferSize)));
    RefreshRect(area, false);
}

// Shows what was drawn into the buffer at once: Update paints now instead of leaving the refresh
// to the event loop. It marks nothing stale, so feedback drawn over the page is kept.
void PageCanvas::Flush(const wxRect& area)
{
    cairo_surface_flush(m_buffer);
    RefreshRect(area, false);
    Update();
}

void PageCanvas::OnPaint(wxPaintEvent&)
{
    // Constructed before any return, since a paint handler has to create a paint DC for the
    // window's damaged area to be validated.
    wxPaintDC dc(this);
    auto* cr = static_cast<cairo_t*>(dc.GetImpl()->GetCairoContext());
    if (!cr) return;
    RenderStale();
    cairo_save(cr);
    // The source operator replaces pixels, alpha included, instead of blending. Without this clip
    // it would also clear the part of the window beyond the buffer, where the source has no
    // pixels.
    cairo_rectangle(cr, 0, 0, m_bufferSize.x, m_bufferSize.y);
    cairo_clip(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, m_buffer, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

void PageCanvas::OnSize(wxSizeEvent& event)
{
    LayoutChildren();
    event.Skip();
}

// Takes the shown bars off the client area and fits the buffer to the rest. With a client area of
// 800 by 600 and both bars 15 thick, the drawing area is 785 by 585 and the corner box sits at
// (785,585).
void PageCanvas::LayoutChildren()
{
    const wxSize client = GetClientSize();
    const int barWidth = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this);
    const int barHeight = wxSystemSettings::GetMetric(wxSYS_HSCROLL_Y, this);
    const bool h = m_hBar->IsShown(), v = m_vBar->IsShown();
    const wxSize drawing(client.x - (v ? barWidth : 0), client.y - (h ? barHeight : 0));
    if (h) m_hBar->SetSize(0, drawing.y, drawing.x, barHeight);
    if (v) m_vBar->SetSize(drawing.x, 0, barWidth, drawing.y);
    m_corner->Show(h && v);
    if (h && v) m_corner->SetSize(drawing.x, drawing.y, barWidth, barHeight);
    ResizeBuffer(drawing);
}

void PageCanvas::SetScrollInfo(int orientation, int minimum, int maximum, int page, int position)
{
    Range(orientation).Set(minimum, maximum, page, position);
    ScrollRange& range = Range(orientation);
    bool show = range.LastPosition() > range.Minimum();
    wxScrollBar* bar = ScrollBarOf(orientation);
    // A layout is needed only when the bar appears or goes, as that changes the drawing area; it
    // can replace the buffer and make all of it stale.
    if (bar->IsShown() != show) {
        bar->Show(show);
        LayoutChildren();
    }
    SyncBar(orientation);
}

void PageCanvas::SetScrollPosition(int orientation, int position)
{
    Range(orientation).SetPosition(position);
    SyncBar(orientation);
}

// The toolkit's bar counts from 0, so positions are shifted by the minimum, and the maximum is
// inclusive. A range of 1 to 100 at position 5 gives the bar position 4 and range 100. A page
// below 1 is passed as 1.
void PageCanvas::SyncBar(int orientation)
{
    const ScrollRange& range = Range(orientation);
    const int page = std::max(range.Page(), 1);
    ScrollBarOf(orientation)->SetScrollbar(range.Position() - range.Minimum(), page,
                                           range.Maximum() - range.Minimum() + 1, page);
}

void PageCanvas::OnScroll(wxScrollEvent& event)
{
    const int orientation = event.GetEventObject() == m_hBar ? wxHORIZONTAL : wxVERTICAL;
    const ScrollRange::Code code = CodeOf(event.GetEventType());
    const ScrollRange& range = Range(orientation);
    // Adds back the minimum that SyncBar took off. Nothing is moved here: OnScrollRequest decides
    // what to do with the target.
    const int target = range.Target(code, event.GetPosition() + range.Minimum(), LineStep);
    OnScrollRequest(orientation, code, target);
}

// A negative target leaves the position as it is.
void PageCanvas::OnScrollRequest(int orientation, ScrollRange::Code, int target)
{
    if (target >= 0) SetScrollPosition(orientation, target);
}

// Fills a path in the buffer only; the caller flushes the area to show it. Antialiasing is off so
// that each pixel is either wholly in or out, which lets a second inversion restore the first
// exactly. The even-odd rule leaves a hole where one rectangle lies inside another.
void PageCanvas::FillEvenOdd(const std::function<void(cairo_t*)>& path, cairo_operator_t op, const wxColour& colour)
{
    cairo_t* cr = CreateContext();
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_operator(cr, op);
    cairo_set_source_rgb(cr, colour.Red() / 255.0, colour.Green() / 255.0, colour.Blue() / 255.0);
    path(cr);
    cairo_fill(cr);
    cairo_destroy(cr);
}

// Difference with white turns each channel c into 255 - c: 200 becomes 55, and a second call
// brings back 200.
void PageCanvas::InvertRect(const wxRect& rect)
{
    FillEvenOdd([&](cairo_t* cr) { RectanglePath(cr, rect); }, CAIRO_OPERATOR_DIFFERENCE, *wxWHITE);
}

void PageCanvas::InvertRectOutline(const wxRect& rect)
{
    MoveDragFrame(&rect, 1, nullptr, 0);
}

void PageCanvas::InvertPolygon(const std::vector<wxPoint>& points)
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

// Inverts the old frame again, which erases it, then inverts the new one; a null rectangle or a
// size of 0 skips that half. The old rectangle and size must match what was drawn, or traces stay
// behind. A 10 by 10 rectangle with size 1 inverts 36 pixels; with size 5 no inner rectangle is
// left and it is filled whole.
void PageCanvas::MoveDragFrame(const wxRect* newRect, int newSize, const wxRect* oldRect, int oldSize)
{
    auto frame = [](cairo_t* cr, const wxRect& r, int size) {
        RectanglePath(cr, r);
        wxRect inner = r;
        inner.Deflate(size);
        if (inner.width > 0 && inner.height > 0) RectanglePath(cr, inner);
    };
    for (auto drawn : {std::pair(oldRect, oldSize), std::pair(newRect, newSize)})
        if (drawn.first && drawn.second > 0)
            FillEvenOdd([&](cairo_t* cr) { frame(cr, *drawn.first, drawn.second); }, CAIRO_OPERATOR_DIFFERENCE, *wxWHITE);
}

// White becomes the tint and black stays black. Unlike an inversion, a second call does not undo
// the first but darkens further.
void PageCanvas::MultiplyRect(const wxRect& rect, const wxColour& tint)
{
    FillEvenOdd([&](cairo_t* cr) { RectanglePath(cr, rect); }, CAIRO_OPERATOR_MULTIPLY, tint);
}

// Moves the pixels within the rectangle by way of a copy, because source and target overlap. What
// leaves the rectangle is clipped away and the vacated strip turns black: with dx 5 and dy 0, the
// left five columns.
void PageCanvas::ShiftRect(const wxRect& rect, int dx, int dy)
{
    RenderStale();
    cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, rect.width, rect.height);
    cairo_t* grab = cairo_create(copy);
    cairo_set_source_surface(grab, m_buffer, -rect.x, -rect.y);
    cairo_paint(grab);
    cairo_destroy(grab);

    cairo_t* cr = CreateContext();
    RectanglePath(cr, rect);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    cairo_set_source_surface(cr, copy, rect.x + dx, rect.y + dy);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(copy);
}

// Returns the pixels row by row from the top, for the part of the area inside the buffer only. A
// 10 by 10 area with its left half outside gives 50 values, so callers can't count on the size
// they asked for.
std::vector<std::uint32_t> PageCanvas::ReadPixels(const wxRect& area)
{
    RenderStale();
    const wxRect clipped = area.Intersect(wxRect(m_bufferSize));
    std::vector<std::uint32_t> pixels;
    pixels.reserve(static_cast<size_t>(std::max(clipped.width, 0)) * std::max(clipped.height, 0));
    cairo_surface_flush(m_buffer);
    const unsigned char* data = cairo_image_surface_get_data(m_buffer);
    const int stride = cairo_image_surface_get_stride(m_buffer);
    for (int y = clipped.y; y < clipped.GetBottom() + 1 && clipped.width > 0; ++y) {
        // The stride is in bytes and may exceed the row's pixels, so the offset is taken before
        // the cast.
        auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<size_t>(y) * stride);
        pixels.insert(pixels.end(), row + clipped.x, row + clipped.x + clipped.width);
    }
    return pixels;
}

// Outside the buffer the result is 0.
std::uint32_t PageCanvas::PixelAt(int x, int y)
{
    std::vector<std::uint32_t> pixel = ReadPixels(wxRect(x, y, 1, 1));
    return pixel.empty() ? 0 : pixel.front();
}

}  // namespace vx::fw
