// The window that shows one document's pages: one PageData record per page (pages acquired
// lazily and released again away from the visible ones), the view state (layout mode, zoom,
// rotation, current and visible pages, scroll position with its own two scroll bars), the
// coordinate spaces plug-ins draw and hit-test in, and the painting of the visible pages
// through the core into the canvas's back buffer.
//
// Spaces: page space (points, y up); device space (pixels from the working page's top-left
// corner, y down); info space (pixels from the whole laid-out document's top-left corner; the
// scroll position lies in it); window space equals device space.
//
// Painting happens outside the toolkit's paint event (which only shows the back buffer): a
// change marks the buffer stale and the pages are rendered once the window has been shown, or
// at once where a change asks for an immediate repaint. Rendering only fills what the cached
// image of the last complete paint does not cover, and lets the view's own input run while a
// page draws. The core refuses calls on a document it is drawing, so a view change asked for
// meanwhile (scrolling, zoom, layout, a new size) stops the drawing and waits for it to end;
// then it runs and a new paint follows.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "MachinePorts.h"
#include "PageData.h"
#include "PageImageCache.h"
#include "PageLayout.h"
#include "PageViewScrollState.h"
#include "VxTypes.h"
#include "tables/ViewerRecords.h"
#include "ui/BufferedCanvas.h"
#include "ui/WindowTimers.h"

class CVxAVDoc;
class CVxAVPageViewScrollBar;
class RenderProgress;

class CVxAVPageView : public vx::fw::BufferedCanvas {
public:
    // AVPageViewChanged flags.
    static constexpr ASInt32 kChangedScrolled = 1;
    static constexpr ASInt32 kChangedPages = 2;
    static constexpr ASInt32 kChangedZoom = 8;
    static constexpr ASInt32 kChangedLayout = 16;
    static constexpr ASInt32 kChangedRotation = 32;
    static constexpr ASInt32 kChangedCreated = 15;

    // Codes of vertical and horizontal scrolling, as scroll bars send them, and the wheel's.
    enum ScrollCode : ASInt32 {
        kLineUp = 0,
        kLineDown = 1,
        kPageUp = 2,
        kPageDown = 3,
        kThumbPosition = 4,
        kThumbTrack = 5,
        kTop = 6,
        kBottom = 7,
        kEndScroll = 8,
        kWheelUp = 1001,
        kWheelDown = 1002,
    };

    // How a view change shows: 0 at the next redraw, otherwise at once.
    static constexpr ASInt32 kRedrawLater = 0;
    static constexpr ASInt32 kRedrawNow = 1;

    CVxAVPageView(wxWindow* parent, CVxAVDoc& document);
    ~CVxAVPageView() override;

    // The handle plug-ins get: the address of a cell holding the object's address.
    AVPageView Handle() { return reinterpret_cast<AVPageView>(&m_self); }
    // Null for a null handle.
    static CVxAVPageView* FromHandle(AVPageView pageView);
    // The front document's view; null without one.
    static CVxAVPageView* Front();
    CVxAVDoc* GetAVDoc() const { return &m_document; }

    // The module's handlers of AVDocClosing and of the core's page and content changes.
    static void RegisterModuleNotifications();
    static void UnregisterModuleNotifications();

    void OnInitialUpdate() override;
    // Recalculates the view.
    void OnDocumentUpdate(vx::fw::DocumentViewLink* sender, long hint) override;

    // Page data.
    ASInt32 PageRecordCount() const { return static_cast<ASInt32>(m_pages.size()); }
    bool IsStorageBuilt() const { return m_storageBuilt; }
    // The record at index, initialised first (with `full`: its page acquired and measured) when
    // it holds no page and has not failed; null outside the list.
    PageData* GetPageData(ASInt32 index, bool full);
    // Keeps the pages near the visible ones acquired and releases the others (never page 0).
    void ReleaseFarPages();
    // Releases and frees every record (the document is closing).
    void ClearStorage();
    // The core will insert, remove, move or change pages (PDDocPagesWillChange).
    void OnPagesWillChange(ASInt32 kind, ASInt32 first, ASInt32 last);
    // The core inserted, removed, moved or changed pages (PDDocPagesChanged).
    void OnPagesChanged(ASInt32 kind, ASInt32 first, ASInt32 last);
    // The contents of a page changed; `redraw` asks for the page to be shown again.
    void OnPageContentsChanged(ASInt32 page, bool redraw);

    // View state.
    ASInt32 GetPageNum() const { return m_currentPage; }
    ASInt32 GetFirstVisiblePage() const { return m_firstVisiblePage; }
    ASInt32 GetLastVisiblePage() const { return m_lastVisiblePage; }
    double GetZoom() const { return m_zoom; }
    ASInt32 GetZoomType() const { return m_zoomType; }
    ASInt16 GetLayoutMode() const { return m_layoutMode; }
    // One page acts as single page; two pages make the cover-page variants plain ones.
    ASInt16 GetEffectiveLayoutMode() const;
    // Degrees: 0, 90, 180 or 270.
    ASInt16 GetViewRotation() const { return static_cast<ASInt16>(m_rotation * 90); }
    // While operations are held, AVPageViewChanged is not broadcast.
    void BeginOperation() { ++m_changeHold; }
    void EndOperation() { m_changeHold = m_changeHold > 0 ? m_changeHold - 1 : 0; }

    // Layout. Places the pages for the window's size and the view state; false when it did
    // nothing (already running, no pages, an empty window).
    bool RecalculateView();
    // The page at a point of document device space.
    ASInt32 GetDestPageByPosition(ASInt32 x, ASInt32 y) const;

    // View changes; `mode` is kRedrawLater or kRedrawNow. Each broadcasts what changed.
    // The first and last visible page and the current page from what the window shows; the
    // current page's close and open actions run when it changes.
    void UpdateVisiblePages();
    // Scrolls to a point of info space (document device pixels).
    void ScrollToInfo(ASInt32 x, ASInt32 y, ASInt32 mode);
    // Scrolls to a point of the working page's device space.
    void ScrollTo(ASInt32 x, ASInt32 y, ASInt32 mode);
    void GoToPage(ASInt32 page, ASInt32 mode);
    // Zoom type 0 (fixed, zoom 1.0 = 100 %, kept between 1 % and 6400 %) or a fit type; the
    // page point at the window's top-left corner stays there.
    void ZoomTo(ASInt32 zoomType, double zoom, ASInt32 mode);
    void SetLayoutMode(ASInt16 mode);
    // Any number of degrees; turned down to quarter turns.
    void SetViewRotation(ASInt16 degrees);

    // Scrolling. Vertical: the scroll codes and the wheel's, with an amount in pixels (0 for a
    // line); at the ends of a page or pair of the single-page and pair layouts the page turns. A
    // wheel code scrolls the lines per notch the desktop's registry setting asks for.
    void ScrollVertical(ASInt32 code, ASInt32 amount);
    // Horizontal: codes 0-7 (line, page, thumb, ends) with a step or track position.
    void OnHScroll(ASInt32 code, ASInt32 position);
    // Full screen hides the vertical scroll bar.
    void HideVertScrollBar(bool hide);
    wxPoint GetScrollPos() const { return m_scrollState.GetPos(); }
    const PageViewScrollState& ScrollState() const { return m_scrollState; }
    CVxAVPageViewScrollBar* ScrollBar(int orientation) const;

    // Painting. The whole view is drawn again soon; several requests give one redraw.
    void ScheduleRedraw();
    // What the window shows is rendered again at its next paint.
    void DropCachedImage();
    // Renders the visible pages into the back buffer and shows it; false when it did nothing or
    // was interrupted (a redraw then follows).
    bool DrawPagesCurrentScreen(const wxRect& area, const wxPoint& scroll);
    // Draws now what is waiting to be drawn, unless a paint is running.
    void PumpPaintMessages();
    // Queues a part of the window to draw again at the next flush.
    void AddPendingInvalidation();
    // Draws the queued rectangles again; a paint in progress is cancelled first.
    void FlushPendingInvalidations();
    // The window shows the pages as they are laid out, and no redraw is on its way.
    bool IsUpToDate() const;
    // A device context in the working page's device space: the drawing one during a paint,
    // else one on the back buffer, shown when the port is released.
    AVMachinePort AcquireMachinePort();
    void ReleaseMachinePort(AVMachinePort port);

    // For the render progress: the view's own input runs; whether to stop; what the window
    // shows of the document; the partial image goes on screen.
    void PumpInput();
    bool IsDrawingCancelled() const { return m_cancelDrawing; }
    wxRect ShownArea() const;
    void ShowPartialImage();

    // Runs the page's additional action under the key ("O" open, "C" close); 1 when it ran.
    ASInt32 ProcessPageAction(ASInt32 page, const char* key);

    // Working page and conversions. Null pointers raise 0x40000003. Without a record for the
    // working page, point conversions give (0, 0) and the others leave their outputs alone.
    ASInt32 SetPageNum(ASInt32 page);
    void DevicePointToPage(ASInt32 x, ASInt32 y, ASDoublePoint* point);
    void DeviceRectToPage(const AVDevRect* rect, ASDoubleRect* out);
    void PointToDevice(const ASDoublePoint* point, ASInt32* x, ASInt32* y);
    void RectToDevice(const ASDoubleRect* rect, AVDevRect* out);
    void DeviceToInfo(ASInt32 x, ASInt32 y, ASDoublePoint* info);
    void InfoToDevice(const ASDoublePoint* info, ASInt32* x, ASInt32* y);
    void PointToInfo(const ASDoublePoint* point, ASDoublePoint* info);
    void InfoToPoint(const ASDoublePoint* info, ASDoublePoint* point);
    void DevicePointToWindow(ASInt32 x, ASInt32 y, ASInt32* outX, ASInt32* outY);
    void WindowPointToDevice(ASInt32 x, ASInt32 y, ASInt32* outX, ASInt32* outY);
    void DeviceRectToWindow(const AVDevRect* rect, AVDevRect* out);
    void WindowRectToDevice(const AVDevRect* rect, AVDevRect* out);
    // The visible area: the client area less 14 pixels on the right, in device space.
    void GetAperture(AVDevRect* rect);
    void GetGrayRect(AVDevRect* rect);
    void GetMousePosition(ASInt32* x, ASInt32* y);
    // A new record, freed with AVDestInfoDestroy_Internal.
    PageViewDestInfo* ToDestInfo(Atom fitType);
    ASInt32 GetFormDrawMatrix(const ASDoubleMatrix* formMatrix, ASDoubleMatrix* result);
    // Keeps a no-rotate annotation's appearance upright on a turned page or view.
    void AppearanceGetAVMatrix(ASInt32 flags, CosObj appearance, const ASDoubleRect* rect, ASDoubleMatrix* matrix);

protected:
    // A new back buffer shows the background until the pages are rendered into it.
    void RenderBuffer(cairo_t* cr, const wxRect& area) override;

private:
    using PageList = PageLayout::PageList;

    // One visible page of a paint and the parts of it still to render, in page-relative pixels.
    struct PageWork {
        PageData* page;
        std::vector<wxRect> regions;
    };

    static constexpr std::uintptr_t kRedrawTimer = 1;
    static constexpr std::uintptr_t kWheelTimer = 9;

    // Page data.
    bool InitializePageData(PageData& record, ASInt32 index, bool full);
    void MeasurePage(PageData& record);
    void CleanupPageData(PageData& record, bool zero);
    void InitializePageViewStorage();
    void RemoveRecord(ASInt32 position);
    void Renumber(ASInt32 from);
    void PagesInserted(ASInt32 after);
    void PagesRemoved(ASInt32 first, ASInt32 oldCount);
    void PageMoved(ASInt32 from, ASInt32 to);
    ASInt32 CorePageCount() const;

    // Layout.
    void CalculatePageMatrix(PageData& record);
    PageLayout::View LayoutInput() const;
    void ApplyScrollRanges(const PageLayout::Result& result);
    void PlaceScrollBars(bool force);
    void UpdateAfterSize();
    // A visible page not acquired yet is acquired and measured; true when that changed the
    // layout (the visible pages are then found again).
    bool MeasureVisiblePage(PageData& record);
    // The current page changed from `old`: listeners hear of it and the page actions run.
    void CurrentPageChanged(ASInt32 old);
    void SetFacingLayout(ASInt32 coverPageDefault);
    void BroadcastChanged(ASInt32 flags);

    // Scrolling. A wheel code moves wheelLines lines; a negative count scrolls a screen per notch.
    void ScrollVertical(ASInt32 code, ASInt32 amount, ASInt32 wheelLines);
    // The page to turn back or forward to at the end of a page or pair; -1 for none.
    ASInt32 PageBefore(ASInt32 current) const;
    ASInt32 PageAfter(ASInt32 current) const;
    // Scrolls to the wanted point of info space; listeners hear of it and it shows at once.
    void Scrolled(const wxPoint& wanted);
    void OnScrollBar(wxScrollEvent& event);
    void OnMouseWheel(wxMouseEvent& event);

    // Conversions.
    PageData* WorkingPage();

    // Painting.
    void OnTimer(std::uintptr_t id);
    // Sizes the buffer, then lays the pages out again for a new client size.
    void LayoutChildren() override;
    void OnPaintPages(wxPaintEvent& event);
    // Marks what the window shows as stale; it is rendered at the next paint.
    void InvalidateView();
    void OnDraw();
    // Background, page outlines, what the cache still covers; the regions left to render.
    void PreparePages(cairo_t* working, const wxRect& area, const wxPoint& scroll, std::vector<PageWork>& pending);
    // The page's outline and what the cache holds of its visible part; the rest becomes white
    // and is to render.
    void PreparePage(cairo_t* working, PageData& page, const wxRect& visible, const wxPoint& scroll,
                     std::vector<PageWork>& pending);
    // Renders the page's regions through the core; false when interrupted.
    bool RenderPage(cairo_t* working, PageWork& work, const wxPoint& scroll, RenderProgress& progress);
    // What registered procedures draw on top of the pages.
    void DrawOverPages(const wxRect& area, const wxPoint& scroll);
    // The drawing device context moves with the working page.
    void PlaceDrawingDC();
    VxDC AcquireDrawingDC();
    // While a paint runs, keeps the change for its end and stops the drawing; false otherwise.
    bool DeferWhileDrawing(std::function<void()> change);
    void RunDeferredChanges();
    static void OnPreferenceChanged(const char* cabinet, const char* key, void* clientData);

    CVxAVDoc& m_document;
    CVxAVPageViewScrollBar* m_horizontalBar;
    CVxAVPageViewScrollBar* m_verticalBar;
    wxWindow* m_cornerBox;
    PageViewScrollState m_scrollState;
    CVxAVPageView* m_self = this;
    bool m_storageBuilt = false;
    ASInt32 m_changeHold = 0;
    bool m_horizontalBarShown = false;
    // The first visible-page update runs the current page's open action.
    bool m_openActionPending = true;
    bool m_drawing = false;
    bool m_scrollBarsPlaced = false;
    bool m_verticalBarHidden = false;
    bool m_cancelDrawing = false;
    bool m_recalculating = false;
    PageList m_pages;
    // Records of removed pages that were still being initialised.
    PageList m_parkedPages;
    ASInt32 m_currentPageByPosition = -1;
    ASInt32 m_firstVisiblePage = -1;
    ASInt32 m_lastVisiblePage = -1;
    ASInt32 m_currentPage = -1;
    double m_largestWidth = 0, m_largestHeight = 0;
    ASInt32 m_pendingInvalidations = 0;
    ASInt16 m_layoutMode = 2;
    ASInt32 m_zoomType = 2;
    double m_zoom = 1.0;
    // Quarter turns clockwise.
    ASInt16 m_rotation = 0;
    MachinePorts m_machinePorts;
    wxSize m_lastSize;
    // During a paint's last pass: the context procedures draw in, and the scroll position.
    cairo_t* m_drawingDC = nullptr;
    wxPoint m_drawingScroll;
    PageImageCache m_imageCache;
    std::vector<std::function<void()>> m_deferredChanges;
    // The back buffer does not show the view as it is; the window has been painted once.
    bool m_bufferStale = true;
    bool m_shown = false;
    bool m_drawPosted = false;
    vx::fw::WindowTimers m_timers;
};
