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
// Painting happens in one place, the canvas's RenderBuffer, which the canvas calls once for all
// that went stale just before the back buffer is painted, drawn on or read: a change (a new
// size, a document update, a scroll, zoom or layout) only marks the buffer stale. A paint copies
// what the cached image of the last complete paint still covers and the pages' kept renders; a
// page without a render shows white and is rendered whole when the program is idle, after the
// window's layout and paint, and so are the pages next to the visible ones. A page too large to
// keep is rendered in the paint, only where it is uncovered, letting the view's own input run
// while it draws. The core refuses calls on a document it is drawing, so a view change asked for
// meanwhile (scrolling, zoom, layout, a new size) stops the drawing and waits for it to end;
// then it runs and a new paint follows. PageViewPainter does the painting and the rendering
// ahead, PageViewTracker the tracking loops, CVxAVPageViewInput the input, PageLayout the layout.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "ArmedIdleProc.h"
#include "PageData.h"
#include "PageLayout.h"
#include "PageRenderCache.h"
#include "PageViewScrollState.h"
#include "PageViewTracker.h"
#include "VxTypes.h"
#include "tables/ViewerRecords.h"
#include "ui/BufferedCanvas.h"
#include "ui/WindowTimers.h"

class CVxAVDoc;
class CVxAVPageViewFocusAnnot;
class CVxAVPageViewInput;
class CVxAVPageViewScrollBar;
class CVxAVPageViewTooltip;
class PageViewPainter;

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
    // The zoom type that fits the whole page into the window.
    static constexpr ASInt32 kFitPage = 1;

    CVxAVPageView(wxWindow* parent, CVxAVDoc& document);
    ~CVxAVPageView() override;

    // The handle plug-ins get: the address of a cell holding the object's address.
    AVPageView Handle() { return reinterpret_cast<AVPageView>(&m_self); }
    // Null for a null handle.
    static CVxAVPageView* FromHandle(AVPageView pageView);
    // The front document's view; null without one.
    static CVxAVPageView* Front();
    CVxAVDoc* GetAVDoc() const { return &m_document; }
    // Mouse, wheel and keyboard handling.
    CVxAVPageViewInput& Input() { return *m_input; }
    CVxAVPageViewFocusAnnot& FocusAnnot() { return *m_focusAnnot; }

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
    // Whether the idle procedure that releases far pages is registered: only while some are held.
    bool IsFarPageReleaseArmed() const { return m_farPageRelease.IsArmed(); }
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
    // The page that fills most of the window.
    ASInt32 GetCurrentPageByPosition() const { return m_currentPageByPosition; }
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
    // page point at the window's top-left corner stays there, but that fitting the page shows the
    // current page whole, from its top.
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
    bool IsHorizontalBarShown() const { return m_horizontalBarShown; }
    // For a moment after each wheel step, scroll-bar and key scrolling are ignored.
    void StartWheelGuard();
    bool IsWheelGuardRunning() const;
    const PageViewScrollState& ScrollState() const { return m_scrollState; }
    CVxAVPageViewScrollBar* ScrollBar(int orientation) const;

    // Painting. The whole view is drawn again soon; several requests give one redraw.
    void ScheduleRedraw();
    // What the window shows is rendered again, once, at its next paint.
    void DropCachedImage();
    // Paints now what is waiting to be drawn, unless a paint is running.
    void PumpPaintMessages();
    // Queues a part of info space to draw again at the next flush.
    void AddPendingInvalidation(const wxRect& info);
    // Draws the area around the queued rectangles again; a paint in progress is cancelled first.
    void FlushPendingInvalidations();
    bool IsDrawing() const;
    // The window shows the pages as they are laid out, no redraw is on its way and no page waits
    // to be rendered, neither a visible one nor one next to them.
    bool IsUpToDate() const;
    // The pages' kept renders; the budget comes from the preference "kPrefPageViewRenderCacheMB".
    const PageRenderCache& RenderCache() const;
    void SetRenderCacheBudget(std::size_t bytes);
    // Every page's content may have changed: the kept renders go.
    void DropAllRenders();
    // A device context in the working page's device space: the drawing one during a paint,
    // else one on the back buffer, shown when the port is released.
    AVMachinePort AcquireMachinePort();
    void ReleaseMachinePort(AVMachinePort port);

    // Immediate drawing in device pixels of the working page, on the port (nothing without a
    // working page); what is drawn is not remembered. Rectangles take in their right and
    // bottom edge. Null rectangles and an empty polygon raise 0x40000003.
    void SetColor(const AVColorValue* color);
    const AVColorValue& GetColor() const { return m_color; }
    void DrawRect(const AVDevRect* rect);
    void DrawRectOutline(const AVDevRect* rect, ASInt32 width, const double* dashes, ASInt32 count);
    void DrawRectOutlineWithHandles(const AVDevRect* rect, bool middle, bool thin, const double* dashes, ASInt32 count);
    void DrawPolygon(const ASInt32* x, const ASInt32* y, ASInt32 count, bool outline);
    // The exclusive-or drag frame: the previous one goes, the new one shows (either may be null).
    void GhostRectOutline(const AVDevRect* rect, const AVDevRect* previous);
    // Inverting twice restores the pixels.
    void InvertRect(const AVDevRect* rect);
    void InvertRectOutline(const AVDevRect* rect);
    // The quad's points as x1, y1 ... x4, y4; filled through points 1, 2, 4, 3.
    void InvertQuad(const ASInt32* quad);
    // The pressed (down) or raised look: what the area shows moves by 2 pixels.
    void InsetRect(const AVDevRect* rect, bool down);
    // Queue a part to draw again (null: the aperture), in info space until the next flush.
    void InvalidateRect(const AVDevRect* rect);
    void InvalidateRectOutline(const AVDevRect* rect, ASInt32 width);
    void InvalidateRectOutlineWithHandles(const AVDevRect* rect, ASInt32 width, bool middle);
    // Repaints the region (device pixels of the working page) at once.
    void InvalidateRgn(const AVDevRegion* region);
    // Shows the menu at the device point and runs the chosen item; null when nothing was chosen
    // or no page is under the view.
    AVMenuItem DoPopupMenu(AVMenu menu, ASInt32 x, ASInt32 y);

    // Tracking loops: each runs while the mouse button stays down, scrolls the view when the
    // pointer leaves it and shows the rectangles as they go (RectangleDrag's drag types).
    using DragCallback = PageViewTracker::DragCallback;
    // (x, y) only choose the anchor of a move; a callback answering 0 ends the drag.
    void DragRect(ASInt32 x, ASInt32 y, const AVDevRect* start, AVDevRect* result, ASInt16 type,
                  const AVDevRect* bounds, DragCallback callback, void* clientData);
    // A drag keeping the start's aspect ratio on corner drags, unsnapped; its callback gets the
    // rectangles in client pixels and the pointer in screen pixels.
    void DragRectEx(const AVDevRect* start, AVDevRect* result, ASInt16 type, const AVDevRect* bounds,
                    DragCallback callback);
    // A new rectangle from the (snapped) point to where the button goes up.
    void DragOutNewRect(ASInt32 x, ASInt32 y, AVDevRect* result);
    // Sweeps a text selection from the point to where the button goes up, across pages, showing
    // it as it goes; the new selection, or null when nothing was selected.
    PDText TrackText(ASInt32 x, ASInt32 y);
    // A sweep's pointer stayed outside the window long enough: from now on it scrolls the view.
    void ArmSweepScrolling();
    // Moves the rectangles in place together inside the bounds (Shift: along one axis); true
    // when they moved.
    bool DragRects(AVDevRect* rects, ASInt32 count, const AVDevRect* bounds);

    // Annotations of the working page in drawing order (descending: hit-test order) until the
    // procedure answers 0; its last answer, 1 without annotations or page.
    using AnnotEnumProc = ASBool (*)(AVPageView pageView, PDAnnot annot, void* clientData);
    ASBool EnumAnnots(bool descending, AnnotEnumProc proc, void* clientData);
    // The annotation drawn on top at a point of device space (of the type, unless the type is
    // kAnyAnnotType; otherTypeValue 1 lets the search go on below one of another type).
    static constexpr Atom kAnyAnnotType = static_cast<Atom>(-1);
    bool IsAnnotAtPoint(ASInt32 x, ASInt32 y, PDAnnot* annot);
    bool IsAnnotOfTypeAtPoint(ASInt32 x, ASInt32 y, Atom type, ASBool otherTypeValue, PDAnnot* annot);
    // The annotation's rectangle in device space of the working page.
    void GetAnnotRect(PDAnnot annot, AVDevRect* rect);
    // Brings the annotation into view: centred when it fits, else its top-left corner.
    void ScrollToAnnot(PDAnnot annot);
    // A form or appearance stream: its box scaled to the device rectangle, the caller's matrix acting
    // before that scale.
    void DrawCosObjEx(CosObj object, const AVDevRect* rect, const ASDoubleMatrix* matrix);
    // The core added an annotation to, or will remove one from, the page.
    void OnAnnotAdded(PDPage page, PDAnnot annot);
    void OnAnnotRemoving(PDPage page, ASInt32 index);

    // For the render progress: the view's own input runs; whether to stop; what the window
    // shows of the document; the partial image goes on screen.
    void PumpInput();
    bool IsDrawingCancelled() const;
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
    // PointToDevice rounded to the nearest pixel: the view's own way back to a corner it took.
    wxPoint NearestDevicePoint(const ASDoublePoint& point);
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
    // Grid snapping on the working page (types of PageGrid::SnapPoint); nothing changes while
    // snapping is off or without a working page.
    void SnapPointEx(ASDoublePoint* point, ASInt16 type);
    void SnapPoint(ASInt32* x, ASInt32* y, ASInt16 type);
    // The start rectangle moved by the offset from (x0, y0) to (x1, y1), snapped at its
    // anchor (1 to 8) and kept inside the bounds when given (PageGrid::SnapRect).
    void SnapRect(ASInt32 x0, ASInt32 y0, ASInt32 x1, ASInt32 y1, const AVDevRect* start, AVDevRect* out,
                  ASInt16 anchor, const AVDevRect* bounds);
    // The visible page whose frame holds the pointer becomes the working page.
    void SetPageNumFromMouse();
    // The visible page whose frame holds the point of the client area becomes the working page.
    void SetPageNumAt(const wxPoint& client);
    // A point of the client area in the working page's device space, as GetMousePosition gives
    // the pointer; (0, 0) without a working page.
    wxPoint DevicePointAt(const wxPoint& client);
    // A rectangle drag runs: the cursor stays as the drag set it.
    bool IsDragInProgress() const;
    void SetDragInProgress(bool dragging);
    // Shows the tooltip at a point of the client area a second from now; the texts are PDF
    // text strings, either may be null.
    void ShowTooltip(ASInt32 x, ASInt32 y, const unsigned char* title, const unsigned char* body);
    // Any input takes the tooltip away.
    void HideTooltip();
    CVxAVPageViewTooltip* Tooltip() const { return m_tooltip; }
    // A new record, freed with AVDestInfoDestroy_Internal.
    PageViewDestInfo* ToDestInfo(Atom fitType);
    // Shows a destination ("XYZ", "Fit", "FitH", "FitV", "FitR" and the "FitB" kinds); a null
    // record or one of another size raises 0x40000003, other fit types are ignored.
    void UseDestInfo(const PageViewDestInfo* info);
    // Shows a named destination of the document with the zoom (0: keep it).
    void UseThisDestination(CosObj destination, double zoom);
    // Back and forward in the document's view history, when it can move that way.
    void GoBack();
    void GoForward();
    ASInt32 GetFormDrawMatrix(const ASDoubleMatrix* formMatrix, ASDoubleMatrix* result);
    // Keeps a no-rotate annotation's appearance upright on a turned page or view.
    void AppearanceGetAVMatrix(ASInt32 flags, CosObj appearance, const ASDoubleRect* rect, ASDoubleMatrix* matrix);

protected:
    // Renders the visible pages (the background alone before they are laid out).
    void RenderBuffer(cairo_t* cr, const wxRect& area) override;

private:
    // They reach the view's state the way its own member functions do.
    friend class PageViewPainter;
    friend class PageViewTracker;

    using PageList = PageLayout::PageList;

    static constexpr std::uintptr_t kRedrawTimer = 1;
    static constexpr std::uintptr_t kTooltipTimer = 7;
    static constexpr int kTooltipDelayMs = 1000;
    static constexpr std::uintptr_t kWheelTimer = 9;
    // After a new size, page renders wait a moment: the frame's other windows take their new
    // places and are painted first.
    static constexpr std::uintptr_t kSettleTimer = 10;
    static constexpr int kSettleMs = 50;
    // A text sweep scrolls once its pointer has been outside the window this long.
    static constexpr std::uintptr_t kSweepScrollTimer = 11;
    static constexpr int kSweepScrollDelayMs = 500;
    // Scrolling: a line is 40 pixels.
    static constexpr ASInt32 kLineStep = 40;

    // Page data.
    bool InitializePageData(PageData& record, ASInt32 index, bool full);
    void MeasurePage(PageData& record);
    void CleanupPageData(PageData& record, bool zero);
    // Away from the visible pages: what ReleaseFarPages lets go of.
    bool IsFarPage(ASInt32 index) const;
    bool HoldsFarPages() const;
    void InitializePageViewStorage();
    void RemoveRecord(ASInt32 position);
    void Renumber(ASInt32 from);
    void PagesInserted(ASInt32 after);
    // The first and last page the window shows as the pages now lie, for the paint; the current
    // page stays, and nothing is told or run.
    void FindPagesInView();
    void PagesRemoved(ASInt32 first, ASInt32 oldCount);
    void PageMoved(ASInt32 from, ASInt32 to);
    ASInt32 CorePageCount() const;

    // Layout.
    void CalculatePageMatrix(PageData& record);
    PageLayout::View LayoutInput() const;
    void ApplyScrollRanges(const PageLayout::Result& result);
    void PlaceScrollBars();
    void UpdateAfterSize();
    // A visible page not acquired yet is acquired and measured, and the view laid out again
    // (announced as any layout is); true when its size changed the layout (the visible pages
    // are then found again).
    bool MeasureVisiblePage(PageData& record);
    // The current page changed from `old`: listeners hear of it and the page actions run.
    void CurrentPageChanged(ASInt32 old);
    void SetFacingLayout(ASInt32 coverPageDefault);
    // Tells the listeners; the view goes into the history unless it is only a step of a larger change.
    void BroadcastChanged(ASInt32 flags, bool storeView = true);
    // Runs a change of several steps (going to a page, zooming, turning): the history keeps one
    // view for it, the one it ends in. A kind names the whole change (a destination shown, a
    // scroll that turned the page) whatever its steps were.
    void StoreOnceAfter(const std::function<void()>& change, ASInt32 kind = 0);
    void ZoomAndKeepCorner(ASInt32 zoomType, double zoom, ASInt32 mode);
    // UseDestInfo's work on a checked record.
    void ShowDestination(const PageViewDestInfo& info);
    // Into the view history, for the reason (CVxAVPageViewHistory::Kind).
    void StoreView(ASInt32 kind);

    // Scrolling. A wheel code moves wheelLines lines; a negative count scrolls a screen per notch.
    void ScrollVertical(ASInt32 code, ASInt32 amount, ASInt32 wheelLines);
    // Their work, within the one view the history keeps of it.
    void ScrollVerticalStep(ASInt32 code, ASInt32 amount, ASInt32 wheelLines);
    void ScrollHorizontalStep(ASInt32 code, ASInt32 position);
    // The page to turn back or forward to at the end of a page or pair; -1 for none.
    ASInt32 PageBefore(ASInt32 current) const;
    ASInt32 PageAfter(ASInt32 current) const;
    // Scrolls to the wanted point of info space; listeners hear of it and it shows at once.
    void Scrolled(const wxPoint& wanted);
    void OnScrollBar(wxScrollEvent& event);

    // Conversions.
    PageData* WorkingPage();
    // A point of the working page in device space, each coordinate rounded by round; 0,0 without one.
    wxPoint DevicePoint(const ASDoublePoint& point, ASInt32 (*round)(double));

    // Painting.
    void OnTimer(std::uintptr_t id);
    // Sizes the buffer, then lays the pages out again for a new client size.
    void LayoutChildren() override;
    // Draws on the port, shown at once outside a paint; nothing without a working page.
    void DrawOnPort(const std::function<void(cairo_t*)>& draw);
    // Acts on the back buffer in client pixels, shown at once outside a paint.
    void OnBuffer(const wxRect& area, const std::function<void(const wxRect&)>& act);
    // A device rectangle of the working page in client pixels, with its right and bottom edge.
    wxRect ClientRectOf(const AVDevRect& rect);
    wxPoint FormOrigin(const AVDevRect& rect, const ASDoubleRect& box, double sx, double sy, wxPoint corner);
    // The working page's annotation cache, built at first use; null without a page.
    AnnotDrawCache* AnnotCache();
    void DrawAnnots(const AVDevRect& update);
    void DrawAnnot(PDAnnot annot, const AVDevRect& update);
    // The grid over the working page within the update rectangle, when the preferences show it.
    void DrawGrid(const AVDevRect& update);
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
    bool m_scrollBarsPlaced = false;
    bool m_verticalBarHidden = false;
    bool m_recalculating = false;
    PageList m_pages;
    // Records of removed pages that were still being initialised.
    PageList m_parkedPages;
    ASInt32 m_currentPageByPosition = -1;
    ASInt32 m_firstVisiblePage = -1;
    ASInt32 m_lastVisiblePage = -1;
    ASInt32 m_currentPage = -1;
    double m_largestWidth = 0, m_largestHeight = 0;
    AVColorValue m_color;
    ASInt16 m_layoutMode = 2;
    ASInt32 m_zoomType = 2;
    double m_zoom = 1.0;
    // Quarter turns clockwise.
    ASInt16 m_rotation = 0;
    wxSize m_lastSize;
    std::unique_ptr<PageViewPainter> m_painter;
    std::unique_ptr<PageViewTracker> m_tracker;
    // The pages have been painted once, and their view went into the view history.
    bool m_viewStored = false;
    // Changes of several steps under way, the kind of view the outermost one will store, and the
    // kind the outermost named change gives it.
    int m_storeHold = 0;
    ASInt32 m_heldKind = 0;
    ASInt32 m_namedKind = 0;
    vx::fw::WindowTimers m_timers;
    // Made at first use, a child window like the scroll bars.
    CVxAVPageViewTooltip* m_tooltip = nullptr;
    std::unique_ptr<CVxAVPageViewInput> m_input;
    std::unique_ptr<CVxAVPageViewFocusAnnot> m_focusAnnot;
    ArmedIdleProc m_farPageRelease;
};
