/*
 * Lets a paint reuse the pixels that the last complete paint left. A paint runs BeginPaint,
 * CopyCached for what is still covered, KeepClean for finished page content, then Commit, which
 * swaps the two surfaces. Both surfaces are owned here and freed by the destructor.
 */
#include "PageImageCache.h"

#include <utility>

namespace {

void CopyArea(cairo_t* target, cairo_surface_t* source, const wxPoint& sourceOrigin, const wxRect& area)
{
    cairo_save(target);
    // Replaces the target's pixels, alpha included, instead of blending over them.
    cairo_set_operator(target, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(target, source, sourceOrigin.x, sourceOrigin.y);
    cairo_rectangle(target, area.x, area.y, area.width, area.height);
    cairo_fill(target);
    cairo_restore(target);
}

bool HasSize(cairo_surface_t* surface, const wxSize& size)
{
    return surface && cairo_image_surface_get_width(surface) == size.x &&
           cairo_image_surface_get_height(surface) == size.y;
}

}  // namespace

PageImageCache::~PageImageCache()
{
    Drop();
    if (m_clean) cairo_surface_destroy(m_clean);
}

void PageImageCache::Drop()
{
    if (m_cached) cairo_surface_destroy(m_cached);
    m_cached = nullptr;
    m_cachedRect = wxRect();
    // Makes the Commit of a paint in progress do nothing; m_clean stays, so that paint can go on
    // filling it.
    m_droppedDuringPaint = true;
}

void PageImageCache::BeginPaint(const wxSize& size)
{
    m_droppedDuringPaint = false;
    // A reused image still holds old pixels, so the paint has to fill all it commits.
    if (HasSize(m_clean, size)) return;
    if (m_clean) cairo_surface_destroy(m_clean);
    m_clean = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.x, size.y);
}

wxRect PageImageCache::CopyCached(cairo_t* working, const wxRect& wanted, const wxPoint& origin) const
{
    if (!m_cached) return wxRect();
    const wxRect covered = m_cachedRect.Intersect(wanted);
    if (covered.IsEmpty()) return wxRect();
    CopyArea(working, m_cached, m_cachedRect.GetPosition() - origin, wxRect(covered.GetPosition() - origin, covered.GetSize()));
    return covered;
}

void PageImageCache::KeepClean(cairo_surface_t* working, const wxRect& area)
{
    cairo_surface_flush(working);
    cairo_t* cr = cairo_create(m_clean);
    CopyArea(cr, working, wxPoint(0, 0), area);
    cairo_destroy(cr);
}

void PageImageCache::Commit(const wxRect& covered)
{
    if (m_droppedDuringPaint) return;
    // The old cache's memory serves the next paint's clean image.
    std::swap(m_cached, m_clean);
    m_cachedRect = covered;
}
