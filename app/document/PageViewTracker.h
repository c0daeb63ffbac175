// A page view's tracking loops: rectangle drags, a new rectangle dragged out, group moves and
// text sweeps. Each runs while the mouse button stays down, scrolls the view when the pointer
// leaves it and shows the rectangles as they go (RectangleDrag's drag types).
#pragma once

#include "VxTypes.h"
#include "tables/ViewerRecords.h"

class CVxAVPageView;

class PageViewTracker {
public:
    using DragCallback = ASInt32 (*)(AVPageView pageView, ASInt16 type, const AVDevRect* start,
                                     const AVDevRect* current, ASInt32 x, ASInt32 y, void* clientData);

    explicit PageViewTracker(CVxAVPageView& view) : m_view(view) {}
    PageViewTracker(const PageViewTracker&) = delete;
    PageViewTracker& operator=(const PageViewTracker&) = delete;

    void DragRect(ASInt32 x, ASInt32 y, const AVDevRect* start, AVDevRect* result, ASInt16 type,
                  const AVDevRect* bounds, DragCallback callback, void* clientData);
    void DragRectEx(const AVDevRect* start, AVDevRect* result, ASInt16 type, const AVDevRect* bounds,
                    DragCallback callback);
    void DragOutNewRect(ASInt32 x, ASInt32 y, AVDevRect* result);
    PDText TrackText(ASInt32 x, ASInt32 y);
    bool DragRects(AVDevRect* rects, ASInt32 count, const AVDevRect* bounds);
    // A sweep's pointer stayed outside the window long enough: from now on it scrolls the view.
    void ArmSweepScrolling() { m_sweepScrollArmed = true; }
    bool IsDragInProgress() const { return m_dragInProgress; }
    void SetDragInProgress(bool dragging) { m_dragInProgress = dragging; }

private:
    // During a drag: scrolls when the pointer is more than a few pixels outside the aperture
    // and the bounds reach further that way.
    void ScrollTowardsPointer(ASInt32 x, ASInt32 y, const AVDevRect& bounds);
    // Whether y lies above or below the aperture; the view then scrolls a line that way
    // (not within the wheel's guard time).
    bool ScrollPastAperture(ASInt32 y);
    // -1 when the pointer is above the window, 1 below it, else 0.
    int PointerBeyondWindow() const;
    // A line up (side -1) or down (1), not within the wheel's guard time.
    void ScrollLineToward(int side);
    // A device rectangle of the working page in client pixels.
    AVDevRect ClientRectOf(const AVDevRect& rect);
    // Whether the pointer is outside the window; when allowed, the view then scrolls by half
    // the pointer's distance beyond each edge.
    bool AutoScroll(bool allowed);
    // AutoScroll, allowed once the pointer has stayed outside the window for the delay.
    void AutoScrollAfterDelay();
    // The bounds a drag keeps inside: the given ones, else the working page's gray rectangle.
    AVDevRect DragBounds(const AVDevRect* bounds);

    CVxAVPageView& m_view;
    bool m_dragInProgress = false;
    bool m_sweepScrollArmed = false;
};
