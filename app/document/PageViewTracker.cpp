/*
 * Runs modal mouse loops on a page view: each public drag or sweep returns only when its loop has
 * ended, and hands back the final rectangle, offset or text. A pass typically scrolls if the
 * pointer is outside, selects the working page again, reads the pointer anew and works out the
 * result from the drag's start, not from the pass before. Scope guards undo the temporary state on
 * every way out. The two single-rectangle drags share the drag-in-progress flag, while the sweep
 * alone uses the delayed scrolling that ArmSweepScrolling switches on.
 */
#include "PageViewTracker.h"

#include <algorithm>
#include <optional>
#include <vector>

#include <wx/scopeguard.h>
#include <wx/utils.h>

#include "CVxAVPageView.h"
#include "CVxAVPageViewDragOverlay.h"
#include "host/HostErrors.h"
#include "PageTextHighlight.h"
#include "RectangleDrag.h"
#include "TextRanges.h"
#include "VxTableCells.h"
#include "tables/CoreTable.h"
#include "tables/PDModelTable.h"
#include "tables/ZevaDoriEntries.h"
#include "ui/TrackingLoop.h"

namespace {

constexpr const char* kSource = "CVxAVPageView";
// Drags scroll once the pointer is this far outside the aperture; group moves scroll by steps.
constexpr ASInt32 kDragEdge = 4;
constexpr int kGroupScroll = 3;

}  // namespace

// Speed grows with distance: a pointer 20 pixels above the aperture scrolls by 5. Each direction
// stops once the aperture reaches the bounds on that side, and the vertical and horizontal parts
// are independent, so a pointer off a corner scrolls both ways.
void PageViewTracker::ScrollTowardsPointer(ASInt32 x, ASInt32 y, const AVDevRect& bounds)
{
    AVDevRect a{};
    m_view.GetAperture(&a);
    if (y < a.top - kDragEdge && bounds.top < a.top) {
        m_view.HideTooltip();
        const ASInt32 step = (a.top - y) / 4;
        m_view.ScrollVertical(CVxAVPageView::kWheelUp, step != 0 ? step : CVxAVPageView::kLineStep);
    } else if (y > a.bottom + kDragEdge && a.bottom < bounds.bottom) {
        m_view.ScrollVertical(CVxAVPageView::kWheelDown, (y - a.bottom) / 4);
    }
    if (x < a.left - kDragEdge && bounds.left < a.left)
        m_view.OnHScroll(CVxAVPageView::kLineUp, (a.left - x) / 4);
    else if (x > a.right + kDragEdge && a.right < bounds.right)
        m_view.OnHScroll(CVxAVPageView::kLineDown, (x - a.right) / 4);
}

// Unlike ScrollTowardsPointer this has no margin and ignores the drag's bounds. The result tells
// where the pointer is, not whether anything scrolled: it is true even while the wheel guard holds
// the scrolling back.
bool PageViewTracker::ScrollPastAperture(ASInt32 y)
{
    AVDevRect a{};
    m_view.GetAperture(&a);
    const int side = y < a.top ? -1 : (y > a.bottom ? 1 : 0);
    if (side != 0) ScrollLineToward(side);
    return side != 0;
}

// Compares in screen coordinates against the client area's height, so it does not depend on the
// working page or the scroll position.
int PageViewTracker::PointerBeyondWindow() const
{
    const wxPoint top = m_view.ClientToScreen(wxPoint());
    const int y = wxGetMousePosition().y;
    return y < top.y ? -1 : (y > top.y + m_view.GetClientSize().y ? 1 : 0);
}

void PageViewTracker::ScrollLineToward(int side)
{
    if (m_view.IsWheelGuardRunning()) return;
    m_view.ScrollVertical(side < 0 ? CVxAVPageView::kWheelUp : CVxAVPageView::kWheelDown,
                          side < 0 ? CVxAVPageView::kLineStep : 0);
}

bool PageViewTracker::AutoScroll(bool allowed)
{
    const wxRect window = m_view.GetScreenRect();
    const wxPoint pointer = wxGetMousePosition();
    const ASInt32 right = window.x + window.width, bottom = window.y + window.height;
    ASInt32 dx = 0, dy = 0;
    // Halving truncates, so a pointer one pixel outside gives 0 and counts as inside; nine pixels
    // left of the window give -4.
    if (pointer.x < window.x) dx = (pointer.x - window.x) / 2;
    if (pointer.x > right) dx += (pointer.x - right) / 2;
    if (pointer.y < window.y) dy = (pointer.y - window.y) / 2;
    if (pointer.y > bottom) dy += (pointer.y - bottom) / 2;
    if (dx == 0 && dy == 0) return false;
    // True means the pointer is outside, even when nothing scrolls; AutoScrollAfterDelay relies on
    // this to start its timer.
    if (!allowed) return true;
    // At the end of the range the view stays as it is: listeners and the history hear of moves only.
    const wxPoint before = m_view.m_scrollState.GetPos();
    m_view.m_scrollState.ScrollTo(before.x + dx, before.y + dy);
    if (m_view.m_scrollState.GetPos() != before) m_view.Scrolled(m_view.m_scrollState.GetPos());
    return true;
}

// The first pass with the pointer outside starts the timer, and scrolling waits until
// ArmSweepScrolling has been called. Coming back inside kills the timer and disarms, so the next
// excursion waits out the full delay again.
void PageViewTracker::AutoScrollAfterDelay()
{
    if (!AutoScroll(m_sweepScrollArmed)) {
        m_view.m_timers.Kill(CVxAVPageView::kSweepScrollTimer);
        // The IsRunning test below matters because this runs on every pass: setting the timer anew
        // each time would keep pushing its end away.
        m_sweepScrollArmed = false;
    } else if (!m_sweepScrollArmed && !m_view.m_timers.IsRunning(CVxAVPageView::kSweepScrollTimer)) {
        m_view.m_timers.Set(CVxAVPageView::kSweepScrollTimer, CVxAVPageView::kSweepScrollDelayMs);
    }
}

AVDevRect PageViewTracker::DragBounds(const AVDevRect* bounds)
{
    AVDevRect gray{};
    if (bounds) return *bounds;
    m_view.GetGrayRect(&gray);
    return gray;
}

// Without a working page this returns early and leaves the result untouched. The start rectangle
// is copied, so result may point to the same rectangle as start.
void PageViewTracker::DragRect(ASInt32 x, ASInt32 y, const AVDevRect* start, AVDevRect* result, ASInt16 type,
                               const AVDevRect* bounds, DragCallback callback, void* clientData)
{
    RequireArgument(start, kSource, "CVxAVPageView::DragRect");
    RequireArgument(result, kSource, "CVxAVPageView::DragRect");
    if (!m_view.WorkingPage()) return;
    const ASInt16 anchor = RectangleDrag::MoveAnchor(*start, x, y);
    const AVDevRect b = DragBounds(bounds);
    const ASInt32 page = m_view.m_currentPage;
    ASInt32 x0 = 0, y0 = 0;
    m_view.GetMousePosition(&x0, &y0);
    AVDevRect current = *start, previous = *start;
    const AVDevRect startRect = *start;
    CVxAVPageViewDragOverlay overlay(m_view);
    // The overlay keeps a pointer to current and draws whatever it holds at that moment. It is
    // declared after current so that it is destroyed first.
    overlay.Add(&current);
    m_dragInProgress = true;
    wxON_BLOCK_EXIT_SET(m_dragInProgress, false);
    // Snapping goes through the table: a plug-in that replaced it shapes the drag.
    const AVPageView handle = m_view.Handle();
    const auto snapRect = [&](ASInt32 fromX, ASInt32 fromY, ASInt32 toX, ASInt32 toY, const AVDevRect& rect,
                              ASInt16 at) {
        AVDevRect snapped{};
        VX_ENTRY(gZevaDoriHFT, AVPageViewSnapRect_Internal)(handle, fromX, fromY, toX, toY, &rect, &snapped, at, 0, &b);
        return snapped;
    };
    const auto snapPoint = [handle](ASInt32& px, ASInt32& py) {
        VX_ENTRY(gZevaDoriHFT, AVPageViewSnapPoint_Internal)(handle, &px, &py, 0);
    };
    vx::fw::TrackingLoop loop(&m_view);
    loop.SetEveryPass(true);
    loop.Run([&](const wxPoint&) {
        // Pointer positions are read against the working page, so the drag's own page is selected
        // before each reading. The second reading is needed because scrolling shifts the page
        // under a pointer that stays still.
        m_view.SetPageNum(page);
        ASInt32 mx = 0, my = 0;
        m_view.GetMousePosition(&mx, &my);
        ScrollTowardsPointer(mx, my, b);
        m_view.SetPageNum(page);
        m_view.GetMousePosition(&mx, &my);
        // Measured from the drag's start, not from the last pass: bringing the pointer back to its
        // first position restores the start rectangle exactly.
        const bool moved = mx != x0 || my != y0;
        current = moved ? RectangleDrag::Step(startRect, type, anchor, b, x0, y0, mx, my, snapRect, snapPoint)
                        : startRect;
        // A rectangle moved above or below the view scrolls it a line a pass more; it shows again,
        // and its callback hears of it, once the pointer is back over the view.
        if (moved && type == RectangleDrag::kMove && ScrollPastAperture(my)) return true;
        if (current.left != previous.left || current.top != previous.top || current.right != previous.right ||
            current.bottom != previous.bottom) {
            const AVDevRect shown = current;
            // The old frame has to be erased at its old place, and the overlay reads current, so
            // the previous rectangle is put back for that one call.
            current = previous;
            overlay.Draw(false, false);
            current = shown;
            overlay.Draw(true, true);
            previous = current;
        }
        // The callback hears of the pointer's moves only, and gets a copy it cannot change the drag through.
        const AVDevRect copy = current;
        // Since moved is measured from the start, a pointer resting elsewhere calls the callback
        // on every pass. A 0 from it makes the step return false, where the other ways out return
        // true.
        return !moved || !callback || callback(handle, type, &startRect, &copy, mx, my, clientData) != 0;
    });
    *result = current;
}

// Works like DragRect but keeps the aspect, does no snapping and shows an inverted frame in place
// of the overlay. The result is untouched if there is no working page.
void PageViewTracker::DragRectEx(const AVDevRect* start, AVDevRect* result, ASInt16 type, const AVDevRect* bounds,
                                 DragCallback callback)
{
    RequireArgument(start, kSource, "CVxAVPageView::DragRectEx");
    RequireArgument(result, kSource, "CVxAVPageView::DragRectEx");
    if (!m_view.WorkingPage()) return;
    // The aspect-keeping step works with the right and bottom edges outside the rectangle.
    const AVDevRect from{start->left, start->top, start->right + 1, start->bottom + 1};
    const AVDevRect b = DragBounds(bounds);
    const ASInt32 page = m_view.m_currentPage;
    ASInt32 x0 = 0, y0 = 0;
    m_view.GetMousePosition(&x0, &y0);
    AVDevRect current = *start;
    // The frame shown last, inverted on the view.
    std::optional<AVDevRect> ghost;
    // Resetting ghost makes the next pass draw its frame without an old one to remove; otherwise a
    // frame already gone would be inverted back onto the view.
    const auto eraseGhost = [&] {
        if (!ghost) return;
        m_view.SetPageNum(page);
        m_view.GhostRectOutline(nullptr, &*ghost);
        ghost.reset();
    };
    // The last frame goes however the drag ends.
    [[maybe_unused]] wxScopeGuard lastGhost = wxMakeGuard(eraseGhost);
    m_dragInProgress = true;
    wxON_BLOCK_EXIT_SET(m_dragInProgress, false);
    vx::fw::TrackingLoop loop(&m_view);
    loop.SetEveryPass(true);
    const auto step = [&](const wxPoint&) {
        m_view.SetPageNum(page);
        ASInt32 mx = 0, my = 0;
        m_view.GetMousePosition(&mx, &my);
        // A pass at the starting point changes nothing: current and the ghost stay as the last
        // step left them.
        if (mx == x0 && my == y0) return true;
        const AVDevRect next = RectangleDrag::StepKeepingAspect(from, type, b, mx - x0, my - y0, my);
        current = {next.left, next.top, next.right - 1, next.bottom - 1};
        // A move held above or below the window scrolls it a line a pass; the frame goes meanwhile.
        if (const int side = PointerBeyondWindow(); type == RectangleDrag::kMove && side != 0) {
            // Erased before the scroll, while the frame is still at the coordinates ghost
            // remembers.
            eraseGhost();
            ScrollLineToward(side);
            return true;
        }
        m_view.SetPageNum(page);
        m_view.GhostRectOutline(&current, ghost ? &*ghost : nullptr);
        ghost = current;
        if (!callback) return true;
        // Both as the drag holds them, in client pixels with the right and bottom edges outside.
        const AVDevRect startClient = ClientRectOf(from), currentClient = ClientRectOf(next);
        // This callback gets the pointer in screen coordinates, where DragRect's gets it in the
        // page's device pixels.
        const wxPoint screen = wxGetMousePosition();
        return callback(m_view.Handle(), type, &startClient, &currentClient, screen.x, screen.y, nullptr) != 0;
    };
    loop.Run(step);
    *result = current;
}

AVDevRect PageViewTracker::ClientRectOf(const AVDevRect& rect)
{
    const wxRect client = m_view.ClientRectOf(rect);
    // GetRight and GetBottom give the last column and row inside a wxRect: x 10 with width 5
    // yields 14.
    return {client.x, client.y, client.GetRight(), client.GetBottom()};
}

// Returns a text the caller then owns and has to destroy, or null without a page, without a text
// object, or if no region was ever taken.
PDText PageViewTracker::TrackText(ASInt32 x, ASInt32 y)
{
    const PageData* start = m_view.WorkingPage();
    if (!start || !start->page) return nullptr;
    const ASInt32 startPage = m_view.m_currentPage;
    ASDoublePoint from{};
    m_view.DevicePointToPage(x, y, &from);
    const PDText text = VX_ENTRY(gPDModelHFT, PDModel_PDTextNew)(start->page);
    if (!text) return nullptr;
    // Dropped on every way out but the one that hands it on.
    wxScopeGuard dropText = wxMakeGuard([text] { VX_ENTRY(gPDModelHFT, PDModel_PDTextDestroy)(text); });
    VX_ENTRY(gPDModelHFT, PDModel_PDTextSetMode)(text, 0);
    // The registration holds the address of shown, so it has to be removed before this function's
    // locals go; the finish guard below does that.
    PageTextHighlight::Record shown{m_view.Handle(), nullptr};
    VX_ENTRY(gZevaDoriHFT, CVxAVApp_RegisterForPageViewDrawing)(&PageTextHighlight::DrawProc, &shown);
    ASInt32 lastPage = startPage, lastX = x, lastY = y;
    // The highlight goes before its text.
    [[maybe_unused]] wxScopeGuard finish = wxMakeGuard([&] {
        m_view.m_timers.Kill(CVxAVPageView::kSweepScrollTimer);
        m_sweepScrollArmed = false;
        VX_ENTRY(gZevaDoriHFT, AVAppUnregisterForPageViewDrawingEx_Internal)(&PageTextHighlight::DrawProc, &shown);
        m_view.SetPageNum(startPage);
    });
    vx::fw::TrackingLoop loop(&m_view);
    loop.SetEveryPass(true);
    const auto step = [&](const wxPoint&) {
        AutoScrollAfterDelay();
        // Follows the pointer onto other pages, so a sweep can span several. The start point stays
        // in the coordinates of startPage.
        m_view.SetPageNumFromMouse();
        ASInt32 mx = 0, my = 0;
        m_view.GetMousePosition(&mx, &my);
        // The page is compared too, because the same device coordinates can recur on another page.
        if (m_view.m_currentPage == lastPage && mx == lastX && my == lastY) return true;
        lastPage = m_view.m_currentPage, lastX = mx, lastY = my;
        ASDoublePoint to{};
        m_view.DevicePointToPage(mx, my, &to);
        // PDTextGetRegion refills the same text object, so the old ranges are copied first to work
        // out what has to be repainted.
        const std::vector<PDTextRange> before = TextRanges(text);
        if (VX_ENTRY(gPDModelHFT, PDModel_PDTextGetRegion)(text, startPage, m_view.m_currentPage, &from, &to, 0, 0)) {
            // Set only after a region was taken, so a click without movement leaves it null and
            // dropText destroys the text.
            shown.text = text;
            PageTextHighlight::InvalidateChange(m_view, before, TextRanges(text));
        }
        return true;
    };
    loop.Run(step);
    // The sweep's text, even one that came back to where it began and holds nothing.
    if (!shown.text) return nullptr;
    dropText.Dismiss();
    return text;
}

void PageViewTracker::DragOutNewRect(ASInt32 x, ASInt32 y, AVDevRect* result)
{
    RequireArgument(result, kSource, "CVxAVPageView::DragOutNewRect");
    m_view.SnapPoint(&x, &y, 0);
    *result = AVDevRect{x, y, x, y};
    const AVDevRect start = *result;
    DragRect(x, y, &start, result, RectangleDrag::kBottomRight, nullptr, nullptr, nullptr);
}

// Moves all the rectangles by one common offset and writes them back even if it is zero. Unlike
// the single-rectangle drags it does not set the drag-in-progress flag.
bool PageViewTracker::DragRects(AVDevRect* rects, ASInt32 count, const AVDevRect* bounds)
{
    RequireArgument(rects, kSource, "CVxAVPageView::DragRects");
    if (count <= 0) VX_ENTRY(gCoreHFT, Core_RaiseError)(kVxErrBadParameter, kSource, __LINE__, "CVxAVPageView::DragRects");
    const AVDevRect b = DragBounds(bounds);
    ASInt32 x0 = 0, y0 = 0;
    m_view.GetMousePosition(&x0, &y0);
    m_view.PumpPaintMessages();
    const std::vector<AVDevRect> start(rects, rects + count);
    // Worked out once from the starting rectangles, which is valid for the whole drag because each
    // pass offsets from start as well.
    const RectangleDrag::Limits limits = RectangleDrag::GroupLimits(start, b);
    std::vector<AVDevRect> working = start;
    CVxAVPageViewDragOverlay overlay(m_view);
    // The overlay holds pointers into working, so the vector must not grow or shrink while the
    // overlay lives; the loop only overwrites elements.
    for (const AVDevRect& rect : working) overlay.Add(&rect);
    wxPoint offset;
    const ASInt32 page = m_view.m_currentPage;
    vx::fw::TrackingLoop loop(&m_view);
    loop.SetEveryPass(true);
    loop.Run([&](const wxPoint& pointer) {
        const wxSize client = m_view.GetClientSize();
        // A pointer beyond the right edge and above the top gives (3, -3), a fixed step however
        // far out it is.
        const wxPoint scroll((pointer.x < 0 ? -kGroupScroll : 0) + (pointer.x >= client.x ? kGroupScroll : 0),
                             (pointer.y < 0 ? -kGroupScroll : 0) + (pointer.y >= client.y ? kGroupScroll : 0));
        if (scroll != wxPoint()) m_view.Scrolled(m_view.m_scrollState.GetPos() + scroll);
        m_view.SetPageNum(page);
        ASInt32 mx = 0, my = 0;
        m_view.GetMousePosition(&mx, &my);
        // Shift is read on each pass, so pressing or releasing it in mid-drag takes effect at
        // once.
        offset = RectangleDrag::GroupOffset(limits, mx - x0, my - y0, wxGetKeyState(WXK_SHIFT));
        // Erase, move, draw: the overlay reads the rectangles through its pointers, so the old
        // frames must go before working changes.
        overlay.Draw(false, false);
        for (size_t i = 0; i < working.size(); ++i) working[i] = RectangleDrag::Moved(start[i], offset.x, offset.y);
        overlay.Draw(true, true);
        return true;
    });
    std::copy(working.begin(), working.end(), rects);
    // Moved along either axis counts: a one-axis move is a move too.
    return offset != wxPoint();
}
