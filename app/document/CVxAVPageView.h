// The window that shows one document's pages: one PageData record per page (pages acquired
// lazily and released again away from the visible ones), the view state (layout mode, zoom,
// rotation, current and visible pages), the coordinate spaces plug-ins draw and hit-test in,
// and the rendering of the visible pages into the canvas's back buffer.
//
// Spaces: page space (points, y up); device space (pixels from the working page's top-left
// corner, y down); info space (pixels from the whole laid-out document's top-left corner; the
// scroll position lies in it); window space equals device space.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "PageData.h"
#include "VxTypes.h"
#include "tables/ViewerRecords.h"
#include "ui/PageCanvas.h"
#include "ui/WindowTimers.h"

class CVxAVDoc;

class CVxAVPageView : public vx::fw::PageCanvas {
public:
    // AVPageViewChanged flags.
    static constexpr ASInt32 kChangedScrolled = 1;
    static constexpr ASInt32 kChangedPages = 2;
    static constexpr ASInt32 kChangedZoom = 8;
    static constexpr ASInt32 kChangedLayout = 16;
    static constexpr ASInt32 kChangedCreated = 15;

    CVxAVPageView(wxWindow* parent, CVxAVDoc& document);
    ~CVxAVPageView() override;

    // The handle plug-ins get: the address of a cell holding the object's address.
    AVPageView Handle() { return reinterpret_cast<AVPageView>(&m_self); }
    // Null for a null handle.
    static CVxAVPageView* FromHandle(AVPageView pageView);
    CVxAVDoc* GetAVDoc() const { return &m_document; }

    // The module's handlers of AVDocClosing and of the core's PDDocPagesChanged.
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
    // The core inserted, removed, moved or changed pages (PDDocPagesChanged).
    void OnPagesChanged(ASInt32 kind, ASInt32 first, ASInt32 last);

    // View state.
    ASInt32 GetPageNum() const { return m_currentPage; }
    ASInt32 GetFirstVisiblePage() const { return m_firstVisiblePage; }
    ASInt32 GetLastVisiblePage() const { return m_lastVisiblePage; }
    double GetZoom() const { return m_zoom; }
    ASInt32 GetZoomType() const { return m_zoomType; }
    ASInt16 GetLayoutMode() const { return m_layoutMode; }
    // One page acts as single page; two pages make the cover-page variants plain ones.
    ASInt16 GetEffectiveLayoutMode() const;
    // While operations are held, AVPageViewChanged is not broadcast.
    void BeginOperation() { ++m_changeHold; }
    void EndOperation() { m_changeHold = m_changeHold > 0 ? m_changeHold - 1 : 0; }

    // Places the pages for the window's size and the view state; false when it did nothing.
    bool RecalculateView();
    // Redraws the whole view soon; several requests give one redraw.
    void ScheduleRedraw();
    // What the window shows is rendered again, once, at its next paint.
    void DropCachedImage();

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
    // Marks the area for rendering; the pages are rendered once, when the window paints.
    void RenderBuffer(cairo_t* cr, const wxRect& area) override;
    void OnScrollRequest(int orientation, vx::fw::ScrollRange::Code code, int target) override;

private:
    using PageList = std::vector<std::unique_ptr<PageData>>;

    static constexpr std::uintptr_t kRedrawTimer = 1;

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
    void ComputePageDeviceSize(PageData& record);
    double ApplyZoomType(const wxRect& area, double* contentWidth, double* contentHeight, ASInt16 mode);
    void CalculatePageMatrix(PageData& record);
    void LayOutColumn(const wxRect& area, ASInt32* totalWidth, ASInt32* height);
    // Lays the view out again and shows the result.
    void RefreshLayout();
    // The first, last and current page from what the window shows.
    void UpdateVisiblePages();
    // Acquires and measures a page turning visible; true when the view was laid out again.
    bool MeasureVisiblePage(PageData& record);
    wxPoint ScrollPosition();
    void SetFacingLayout(ASInt32 coverPageDefault);
    void BroadcastChanged(ASInt32 flags);

    // Conversions.
    PageData* WorkingPage();

    // Painting.
    void OnTimer(std::uintptr_t id);
    void OnSize(wxSizeEvent& event);
    void DrawPage(cairo_t* cr, PageData& record, const wxRect& area, const wxPoint& scroll);
    static void OnPreferenceChanged(const char* cabinet, const char* key, void* clientData);

    CVxAVDoc& m_document;
    CVxAVPageView* m_self = this;
    bool m_storageBuilt = false;
    ASInt32 m_changeHold = 0;
    bool m_drawing = false;
    bool m_recalculating = false;
    PageList m_pages;
    // Records of removed pages that were still being initialised.
    PageList m_parkedPages;
    ASInt32 m_currentPageByPosition = -1;
    ASInt32 m_firstVisiblePage = -1;
    ASInt32 m_lastVisiblePage = -1;
    ASInt32 m_currentPage = -1;
    double m_largestWidth = 0, m_largestHeight = 0;
    ASInt16 m_layoutMode = 2;
    ASInt32 m_zoomType = 2;
    double m_zoom = 1.0;
    // Quarter turns clockwise.
    ASInt16 m_rotation = 0;
    wxSize m_lastSize;
    vx::fw::WindowTimers m_timers;
};
