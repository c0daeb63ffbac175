// The cached screen image of a page view: the page content of its last complete paint of the
// whole client area (nothing drawn on top of the pages), with the rectangle it covers in
// document device pixels; and the clean image a paint fills as it goes, which becomes the cache
// when the paint completes. A paint copies what the cache still covers instead of rendering it.
#pragma once

#include <cairo.h>
#include <wx/gdicmn.h>

class PageImageCache {
public:
    PageImageCache() = default;
    PageImageCache(const PageImageCache&) = delete;
    PageImageCache& operator=(const PageImageCache&) = delete;
    ~PageImageCache();

    void Drop();

    // A clean image of the size for a new paint.
    void BeginPaint(const wxSize& size);
    // Copies the part of `wanted` (document device pixels) that the cache holds into the
    // working image, whose top-left pixel shows the document point `origin`; returns that part.
    wxRect CopyCached(cairo_t* working, const wxRect& wanted, const wxPoint& origin) const;
    // Copies the area of the working image into the clean image.
    void KeepClean(cairo_surface_t* working, const wxRect& area);
    // The clean image becomes the cache, covering `covered`; not when the cache was dropped
    // since the paint began (the view changed under it).
    void Commit(const wxRect& covered);

private:
    cairo_surface_t* m_cached = nullptr;
    wxRect m_cachedRect;
    cairo_surface_t* m_clean = nullptr;
    bool m_droppedDuringPaint = false;
};
