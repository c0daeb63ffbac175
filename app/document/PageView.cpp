/*
 * Paints page 0 of the document centred on grey, from a rendered image kept between paints.
 * RenderBuffer fills the stale area, then asks FitPage for an image matching the present drawing
 * size. A document update drops the image, so the next paint renders it afresh.
 */
#include "PageView.h"

#include <algorithm>
#include <memory>

#include "CVxException.h"

namespace {

constexpr int kMargin = 12;
constexpr double kBackgroundGrey = 128 / 255.0;

using CairoSurface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

CairoSurface SurfaceOf(PageImage& image)
{
    // The surface borrows the image's pixels, so the image must outlive it and keep its buffer.
    return CairoSurface(cairo_image_surface_create_for_data(image.pixels.data(), CAIRO_FORMAT_ARGB32, image.width,
                                                            image.height, image.stride),
                        &cairo_surface_destroy);
}

}  // namespace

PageView::PageView(wxWindow* parent, PdfDocument& document) : PageCanvas(parent, &document), m_document(document) {}

void PageView::OnDocumentUpdate(vx::fw::DocumentViewLink*, long)
{
    m_page = PageImage();
    InvalidateBuffer(wxRect(DrawingSize()));
}

void PageView::RenderBuffer(cairo_t* cr, const wxRect& area)
{
    cairo_set_source_rgb(cr, kBackgroundGrey, kBackgroundGrey, kBackgroundGrey);
    cairo_rectangle(cr, area.x, area.y, area.width, area.height);
    cairo_fill(cr);
    if (!FitPage()) return;
    const wxSize room = DrawingSize();
    CairoSurface surface = SurfaceOf(m_page);
    cairo_set_source_surface(cr, surface.get(), (room.x - m_page.width) / 2, (room.y - m_page.height) / 2);
    cairo_paint(cr);
}

bool PageView::FitPage()
{
    const wxSize room = DrawingSize() - wxSize(2 * kMargin, 2 * kMargin);
    const CoreDocument* core = m_document.Core();
    if (!core || room.x < 1 || room.y < 1) return false;
    try {
        const ASDoublePoint size = core->PageSize(0);
        const double scale = std::min(room.x / size.h, room.y / size.v);
        // Room 600 by 800 and page 300 by 500 give min(2, 1.6) = 1.6; a resize that still gives
        // 1.6 keeps the image.
        if (m_page.pixels.empty() || scale != m_pageScale) m_page = core->RenderPage(0, scale);
        m_pageScale = scale;
    } catch (CVxException*) {
        // Empty pixels make the next paint try again.
        m_page = PageImage();
    }
    return !m_page.pixels.empty();
}
