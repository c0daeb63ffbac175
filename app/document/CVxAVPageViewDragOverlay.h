// The feedback of a rectangle drag: outlines of the caller's rectangles on the page that was
// current when the drag began, drawn again by every repaint of the view for as long as the
// overlay lives (it registers a drawing procedure), and taken away when it goes.
#pragma once

#include <vector>

#include "VxTypes.h"
#include "tables/ViewerRecords.h"

class CVxAVPageView;

class CVxAVPageViewDragOverlay {
public:
    explicit CVxAVPageViewDragOverlay(CVxAVPageView& view);
    ~CVxAVPageViewDragOverlay();
    CVxAVPageViewDragOverlay(const CVxAVPageViewDragOverlay&) = delete;
    CVxAVPageViewDragOverlay& operator=(const CVxAVPageViewDragOverlay&) = delete;

    // The rectangle stays the caller's; the overlay shows it as it is at each draw.
    void Add(const AVDevRect* rect) { m_rects.push_back(rect); }
    // Shows the outlines, or queues their place for repaint; with flush the repaint runs now.
    void Draw(bool show, bool flush);

private:
    static void DrawProc(AVPageView pageView, AVDevRect* updateRect, void* clientData);

    CVxAVPageView& m_view;
    std::vector<const AVDevRect*> m_rects;
    ASInt32 m_page;
};
