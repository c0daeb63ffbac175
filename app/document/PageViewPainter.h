// A page view's painting and render scheduling: the canvas's RenderBuffer composes what the
// image of the last complete paint still covers and the pages' kept renders; the pages without
// a render are rendered when the program is idle (the visible ones, then the ones beside them),
// and a page too large to keep is rendered by the paint itself. A view change asked for while a
// paint or render runs stops it and waits for its end. It also hands out the device contexts
// procedures draw in (the drawing one during a paint's last pass, else one on the back buffer).
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include <cairo.h>
#include <wx/event.h>
#include <wx/gdicmn.h>

#include "BackgroundGradient.h"
#include "MachinePorts.h"
#include "PageData.h"
#include "PageImageCache.h"
#include "PageRenderCache.h"
#include "VxTypes.h"

class CVxAVPageView;
class RenderProgress;

class PageViewPainter {
public:
    // Binds the view's idle event.
    PageViewPainter(CVxAVPageView& view, std::size_t renderBudget);
    ~PageViewPainter();
    PageViewPainter(const PageViewPainter&) = delete;
    PageViewPainter& operator=(const PageViewPainter&) = delete;

    // Renders the visible pages (the background alone before they are laid out).
    void RenderBuffer(cairo_t* cr, const wxRect& area);
    void ScheduleRedraw();
    void DropCachedImage();
    void PumpPaintMessages();
    // Marks what the window shows as stale; it is rendered at the next paint.
    void InvalidateView();
    void AddPendingInvalidation(const wxRect& info);
    void FlushPendingInvalidations();
    bool IsDrawing() const { return m_drawing; }
    bool IsDrawingCancelled() const { return m_cancelDrawing; }
    bool IsUpToDate() const;
    const PageRenderCache& RenderCache() const { return m_renderCache; }
    void SetRenderCacheBudget(std::size_t bytes) { m_renderCache.SetBudget(bytes); }
    void DropAllRenders()
    {
        m_renderCache.Clear();
        m_shownUnkept.clear();
    }
    void DropPageRender(ASInt32 page)
    {
        m_renderCache.DropPage(page);
        m_shownUnkept.clear();
    }
    // The painting has begun once.
    bool IsShown() const { return m_shown; }

    AVMachinePort AcquireMachinePort();
    void ReleaseMachinePort(AVMachinePort port);
    // During a paint's last pass: the context procedures draw in, and the scroll position; null
    // otherwise.
    cairo_t* DrawingDC() const { return m_drawingDC; }
    const wxPoint& DrawingScroll() const { return m_drawingScroll; }
    VxDC AcquireDrawingDC();
    // The drawing device context moves with the working page.
    void PlaceDrawingDC();

    // While a paint runs, keeps the change for its end and stops the drawing; false otherwise.
    bool DeferWhileDrawing(std::function<void()> change);

private:
    // One visible page of a paint and the parts of it still to render, in page-relative pixels.
    struct PageWork {
        PageData* page;
        std::vector<wxRect> regions;
    };

    void RunDeferredChanges();
    // Renders the visible pages into the buffer through the context; false when it did nothing
    // or was interrupted (a redraw then follows).
    bool DrawPagesCurrentScreen(cairo_t* cr, const wxRect& area, const wxPoint& scroll);
    // Background, page outlines, what the cache still covers; the regions left to render.
    void PreparePages(cairo_t* working, const wxRect& area, const wxPoint& scroll, std::vector<PageWork>& pending);
    // The page's outline and what the cache holds of its visible part; the rest becomes white
    // and is to render.
    void PreparePage(cairo_t* working, PageData& page, const wxRect& visible, const wxPoint& scroll,
                     std::vector<PageWork>& pending);
    // Renders the page's regions through the core; false when interrupted.
    bool RenderPage(cairo_t* working, PageWork& work, const wxPoint& scroll, RenderProgress& progress);
    // Fills the page's regions from its kept render, or white while the render is still to come;
    // false when the paint is to render them: the page is too large to keep, or the view shows it
    // for the first time and has no render of it yet.
    bool CopyRendered(cairo_t* working, const PageData& page, const wxPoint& offset, const std::vector<wxRect>& regions);
    PageRenderCache::Key RenderKey(const PageData& page) const;
    // The next page to render whole: the first of WantedPages not kept; null when there is none.
    PageData* NextPageToRender() const;
    // The pages whose renders the view wants: the visible ones, then those beside them (first the
    // one the view last moved towards) as long as all fit in the budget.
    std::vector<PageData*> WantedPages() const;
    // Notes which way the view moved since the last paint.
    void NoteTravel();
    // The pages are laid out and the visible ones known.
    bool HasVisiblePages() const;
    // The page, when it can be kept and no render of it is; null otherwise.
    PageData* Unkept(ASInt32 index) const;
    // The first visible page that Unkept gives; null when none.
    PageData* UnkeptVisiblePage() const;
    // Once no visible page is left to keep: the pictures draw from the kept renders, and none is
    // awaited.
    void NoteVisiblePagesKept();
    // Whether the view shows the page drawn whole where it shows before its render was kept; the
    // page is then forgotten.
    bool ForgetShownUnkept(const PageData& page);
    // Renders the next page into the cache; true when there may be more to render.
    bool RenderNextPage();
    // Measures the page when it was not yet, else renders it whole into the cache; true when the
    // render is kept.
    bool RenderStep(PageData& page);
    void DropFarRenders();
    // What the back buffer holds of the document, in document pixels.
    wxRect BufferArea() const;
    // Measures the visible pages that show before the view's first picture.
    void MeasureVisiblePages();
    // A page that can be rendered whole into the cache: it can be read and is not too large.
    bool IsKeepable(const PageData& page) const;
    // A visible page that shows and was not measured yet; null when none.
    PageData* NextPageToMeasure() const;
    void OnIdle(wxIdleEvent& event);
    // What registered procedures draw on top of the pages.
    void DrawOverPages(const wxRect& area, const wxPoint& scroll);

    CVxAVPageView& m_view;
    bool m_drawing = false;
    // The canvas is filling its buffer: a paint runs.
    bool m_rendering = false;
    bool m_cancelDrawing = false;
    std::vector<wxRect> m_pendingInvalidations;
    MachinePorts m_machinePorts;
    cairo_t* m_drawingDC = nullptr;
    wxPoint m_drawingScroll;
    PageImageCache m_imageCache;
    BackgroundGradient m_background;
    PageRenderCache m_renderCache;
    // The last paint showed a visible page with no render kept (white, or drawn straight into
    // the view): idle time renders it.
    bool m_awaitingRender = false;
    std::vector<std::function<void()>> m_deferredChanges;
    // The buffer has been rendered once.
    bool m_shown = false;
    // The view last moved up: the page above is rendered ahead before the one below.
    bool m_travellingUp = false;
    int m_lastPaintTop = 0;
    // The view has shown its pages and not yet kept renders of all the visible ones: a paint
    // renders what it lacks instead of leaving it white.
    bool m_drawingUnkept = false;
    // Pages drawn so: their kept render, drawn apart, may differ from them in a few edge pixels,
    // and showing it would change the settled picture for nothing.
    std::vector<PageRenderCache::Key> m_shownUnkept;
};
