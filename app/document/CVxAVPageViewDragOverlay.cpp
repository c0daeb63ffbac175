/*
 * Keeps two-tone outlines of a drag's rectangles on screen while the view repaints. The
 * constructor registers DrawProc with the overlay as client data, each matching repaint then calls
 * Draw, and the destructor undoes both. Only pointers to the rectangles are held, so they must
 * outlive the overlay.
 */
#include "CVxAVPageViewDragOverlay.h"

#include "CVxAVPageView.h"
#include "host/HostApplication.h"
#include "Utilities/QzGuard.h"

namespace {

constexpr const char* kSource = "CVxAVPageViewDragOverlay";

// Outer and inner outline colours.
constexpr AVColorValue kOuter{kAVColorSpaceRGB, {0.17, 0.5, 1.0}};
constexpr AVColorValue kInner{kAVColorSpaceRGB, {0.5, 0.75, 1.0}};
// An inner outline needs a rectangle larger than this both ways.
constexpr ASInt32 kInnerMinimum = 3;

}  // namespace

CVxAVPageViewDragOverlay::CVxAVPageViewDragOverlay(CVxAVPageView& view) : m_view(view), m_page(view.GetPageNum())
{
    TheHostApplication().pageViewHooks.Register(kHookDrawing, reinterpret_cast<void*>(&DrawProc), this,
                                                "CVxAVPageViewDragOverlay::CVxAVPageViewDragOverlay");
}

CVxAVPageViewDragOverlay::~CVxAVPageViewDragOverlay()
{
    QZ_LOG_AND_GO_ON(kSource, "CVxAVPageViewDragOverlay::~CVxAVPageViewDragOverlay", [this] {
        // Unregistering comes first; otherwise the flushed repaint below would call DrawProc and
        // draw the outlines again. The list is cleared last because Draw needs it to know what to
        // invalidate.
        TheHostApplication().pageViewHooks.Unregister(kHookDrawing, reinterpret_cast<void*>(&DrawProc), true, this,
                                                      "CVxAVPageViewDragOverlay::~CVxAVPageViewDragOverlay");
        Draw(false, true);
    });
    m_rects.clear();
}

void CVxAVPageViewDragOverlay::Draw(bool show, bool flush)
{
    // The caller's page and colour are saved here and put back below, since drawing changes both.
    const ASInt32 working = m_view.GetPageNum();
    const AVColorValue color = m_view.GetColor();
    m_view.SetPageNum(m_page);
    for (const AVDevRect* rect : m_rects) {
        if (!show) {
            // Width 2 covers the outer and the inner line, each 1 wide.
            m_view.InvalidateRectOutline(rect, 2);
            continue;
        }
        m_view.SetColor(&kOuter);
        m_view.DrawRectOutline(rect, 1, nullptr, 0);
        // A rectangle 4 wide and high gets an inner one of 2; at 3 only the outer is drawn.
        if (rect->right - rect->left > kInnerMinimum && rect->bottom - rect->top > kInnerMinimum) {
            const AVDevRect inner{rect->left + 1, rect->top + 1, rect->right - 1, rect->bottom - 1};
            m_view.SetColor(&kInner);
            m_view.DrawRectOutline(&inner, 1, nullptr, 0);
        }
    }
    m_view.SetColor(&color);
    m_view.SetPageNum(working);
    if (flush) {
        m_view.FlushPendingInvalidations();
        m_view.PumpPaintMessages();
    }
}

void CVxAVPageViewDragOverlay::DrawProc(AVPageView pageView, AVDevRect*, void* clientData)
{
    auto* overlay = static_cast<CVxAVPageViewDragOverlay*>(clientData);
    // Repaints of other views or pages are ignored.
    if (CVxAVPageView::FromHandle(pageView) == &overlay->m_view && overlay->m_view.GetPageNum() == overlay->m_page)
        overlay->Draw(true, false);
}
