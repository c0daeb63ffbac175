/*
 * Tints selected text and a selected image directly on a page view through cairo, and queues the
 * areas they cover for repainting. The view's working page is the shared state: OnEachVisiblePage
 * moves it from page to page, and the helpers look up the page through it. Text reaches the code
 * as quads passed to callbacks, which either add them to a cairo path or invalidate their bounding
 * boxes. Drawing goes through OnPort, which acquires and releases the port, while the invalidating
 * functions finish by flushing what they queued.
 */
#include "PageTextHighlight.h"

#include <cairo.h>

#include <algorithm>
#include <memory>
#include <type_traits>

#include "CVxAVPageView.h"
#include "PageData.h"
#include "SubtractTextRanges.h"
#include "Utilities/QzGuard.h"
#include "VxTableCells.h"
#include "tables/PDModelTable.h"

namespace {

constexpr const char* kSource = "CVxAVPageView";
// In device pixels. HighlightImage and InvalidateImage must widen the image by the same margin, or
// a repaint would leave parts of the frame behind.
constexpr int kImageMargin = 3;
// The image's tint, RGB(204, 230, 255), and its frame in the text tint.
constexpr double kImageRed = 204 / 255.0, kImageGreen = 230 / 255.0, kImageBlue = 1.0;
constexpr double kFrameWidth = 3;

// Carries the view and the context through the callback's single client data pointer; it need only
// live as long as the enumeration.
struct QuadTint {
    CVxAVPageView* view;
    cairo_t* cr;
};

// Only adds the quad's outline to the current path; TintWorkingPage fills the path once all quads
// are in.
ASBool TintQuad(const ASDoubleQuad* quad, void* clientData)
{
    auto& tint = *static_cast<QuadTint*>(clientData);
    // The corners go round the outline in turn; any crossing order would fill a bow tie instead of
    // the quad.
    const ASDoublePoint corners[] = {quad->tl, quad->tr, quad->br, quad->bl};
    for (int i = 0; i < 4; ++i) {
        ASInt32 x = 0, y = 0;
        tint.view->PointToDevice(&corners[i], &x, &y);
        if (i == 0)
            cairo_move_to(tint.cr, x, y);
        else
            cairo_line_to(tint.cr, x, y);
    }
    cairo_close_path(tint.cr);
    return 1;
}

// Queues the device rectangle around the quad for drawing again.
ASBool InvalidateQuad(const ASDoubleQuad* quad, void* clientData)
{
    auto& view = *static_cast<CVxAVPageView*>(clientData);
    AVDevRect box{};
    // The first corner sets the box; starting from the zeroed one would stretch it to the device
    // origin. Taking all four corners keeps the box right for turned text too.
    bool first = true;
    for (const ASDoublePoint& corner : {quad->tl, quad->tr, quad->br, quad->bl}) {
        ASInt32 x = 0, y = 0;
        view.PointToDevice(&corner, &x, &y);
        box = first ? AVDevRect{x, y, x, y}
                    : AVDevRect{std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
                                std::max(box.bottom, y)};
        first = false;
    }
    view.InvalidateRect(&box);
    return 1;
}

// Null when the view has no record for its working page, which callers must check.
PDPage WorkingPage(CVxAVPageView& view)
{
    const PageData* record = view.GetPageData(view.GetPageNum(), true);
    return record ? record->page : nullptr;
}

// Runs the work with each visible page as the working page in turn, then puts the working page back.
template <typename Work>
void OnEachVisiblePage(CVxAVPageView& view, Work work)
{
    const ASInt32 working = view.GetPageNum();
    // A negative first visible page ends the loop before it starts.
    for (ASInt32 page = view.GetFirstVisiblePage(); page >= 0 && page <= view.GetLastVisiblePage(); ++page) {
        view.SetPageNum(page);
        work();
    }
    // A negative number means there was no working page to go back to.
    if (working >= 0) view.SetPageNum(working);
}

// Runs the drawing on a port of the working page; the port's context is released on every path.
template <typename Draw>
void OnPort(CVxAVPageView& view, const char* function, Draw draw)
{
    const AVMachinePort port = view.AcquireMachinePort();
    if (!port) return;
    cairo_t* cr = port->dc;
    // Saving and restoring keeps the operator, colour and line width set by the drawing from
    // staying in the port's context.
    cairo_save(cr);
    QZ_LOG_AND_GO_ON(kSource, function, [&] { draw(cr); });
    cairo_restore(cr);
    view.ReleaseMachinePort(port);
}

// The text of the ranges is drawn again, through a selection of them made for the purpose on the
// page's document.
void InvalidateRanges(CVxAVPageView& view, PDPage page, const std::vector<PDTextRange>& ranges)
{
    // Ranges with a negative page stand for no text; when there are no others, no selection is
    // made.
    if (std::none_of(ranges.begin(), ranges.end(), [](const PDTextRange& r) { return r.page >= 0; })) return;
    // The pointer's deleter destroys the temporary selection on every way out, after
    // InvalidateText has used it.
    const std::unique_ptr<std::remove_pointer_t<PDText>, void (*)(PDText)> text(
        VX_ENTRY(gPDModelHFT, PDModel_PDTextNew)(page), [](PDText t) { VX_ENTRY(gPDModelHFT, PDModel_PDTextDestroy)(t); });
    if (!text) return;
    VX_ENTRY(gPDModelHFT, PDModel_PDTextSelectRects)(text.get(), ranges.data(), static_cast<ASInt32>(ranges.size()));
    PageTextHighlight::InvalidateText(view, text.get());
}

// The selection's box comes in page coordinates and is converted for the working page, so that
// page must be the one holding the image.
AVDevRect ImageDeviceRect(CVxAVPageView& view, PDImageSelection image)
{
    ASDoubleRect box{};
    VX_ENTRY(gPDModelHFT, PDModel_ImageSelectionDraw)(image, &box);
    AVDevRect r{};
    view.RectToDevice(&box, &r);
    return r;
}

}  // namespace

void PageTextHighlight::TintWorkingPage(CVxAVPageView& view, PDText text)
{
    const PDPage page = WorkingPage(view);
    if (!text || !page) return;
    OnPort(view, "CVxAVPageView::HighlightText", [&](cairo_t* cr) {
        QuadTint tint{&view, cr};
        // All quads go into one path and are filled together, so a pixel is multiplied at most
        // once; filling quad by quad would darken places where they overlap.
        VX_ENTRY(gPDModelHFT, PDModel_PDTextEnumRangeQuads)(text, page, &TintQuad, &tint);
        // Multiplying turns white into the tint, 255 becoming 136 in red, and leaves black text
        // black.
        cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
        cairo_set_source_rgb(cr, kTintRed, kTintGreen, kTintBlue);
        cairo_fill(cr);
    });
}

void PageTextHighlight::Highlight(CVxAVPageView& view, PDText text)
{
    if (!text) return;
    OnEachVisiblePage(view, [&] { TintWorkingPage(view, text); });
}

void PageTextHighlight::Invalidate(CVxAVPageView& view)
{
    // Queues the whole shown area, whatever text was selected.
    view.AddPendingInvalidation(view.ShownArea());
    view.FlushPendingInvalidations();
    view.PumpPaintMessages();
}

void PageTextHighlight::InvalidateText(CVxAVPageView& view, PDText text)
{
    OnEachVisiblePage(view, [&] {
        const PDPage pdPage = WorkingPage(view);
        if (!pdPage) return;
        QZ_LOG_AND_GO_ON(kSource, "CVxAVPageView::InvalidateText", [&] {
            VX_ENTRY(gPDModelHFT, PDModel_PDTextEnumRangeQuads)(text, pdPage, &InvalidateQuad, &view);
        });
    });
    // Flushed once after the loop, so the boxes from all visible pages go together.
    view.FlushPendingInvalidations();
    view.PumpPaintMessages();
}

void PageTextHighlight::InvalidateChange(CVxAVPageView& view, const std::vector<PDTextRange>& before,
                                         const std::vector<PDTextRange>& after)
{
    // This page only serves to create the temporary selections; the ranges themselves may lie on
    // other pages.
    const PDPage page = WorkingPage(view);
    // Without a page to make the selections with, the whole view.
    if (!page) {
        Invalidate(view);
        return;
    }
    // If the selection held words A and B and now holds B and C, this call repaints A and the next
    // one C, while B is left alone.
    InvalidateRanges(view, page, SubtractTextRanges(before, after));
    InvalidateRanges(view, page, SubtractTextRanges(after, before));
}

void PageTextHighlight::InvalidateImage(CVxAVPageView& view, PDImageSelection image)
{
    AVDevRect r = ImageDeviceRect(view, image);
    r.left -= kImageMargin;
    r.top -= kImageMargin;
    r.right += kImageMargin;
    r.bottom += kImageMargin;
    // The widened rectangle is queued and flushed, but paint messages are not pumped here as they
    // are for text.
    view.InvalidateRect(&r);
    view.FlushPendingInvalidations();
}

void PageTextHighlight::HighlightImage(CVxAVPageView& view, PDImageSelection image)
{
    if (!image) return;
    // A selection the core no longer knows draws nothing.
    OnPort(view, "CVxAVPageView::HighlightImage", [&](cairo_t* cr) {
        const AVDevRect r = ImageDeviceRect(view, image);
        const double left = r.left - kImageMargin, top = r.top - kImageMargin;
        // An image from 100 to 200 gives a left edge of 97 and a width of 106, so the area ends at
        // 203.
        const double width = r.right - r.left + 2 * kImageMargin, height = r.bottom - r.top + 2 * kImageMargin;
        cairo_rectangle(cr, left, top, width, height);
        cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
        cairo_set_source_rgb(cr, kImageRed, kImageGreen, kImageBlue);
        cairo_fill(cr);
        // The frame is drawn in its plain colour; under the multiply operator it would mix with
        // the fill below it.
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        cairo_set_source_rgb(cr, kTintRed, kTintGreen, kTintBlue);
        // With edges at 97 and 203, the path runs from 98.5 to 201.5 and the line covers 1.5
        // pixels on both sides of it, so the frame ends exactly at the area's edges.
        cairo_set_line_width(cr, kFrameWidth);
        // The frame's 3-pixel line is centred on the second pixel from each edge.
        cairo_rectangle(cr, left + 1.5, top + 1.5, width - 3, height - 3);
        cairo_stroke(cr);
    });
}

// Draws the tint as part of a repaint, for the view's working page only and whatever the update
// rectangle is. The client data is read on each call, so the Record must live as long as the
// procedure can be called.
void PageTextHighlight::DrawProc(AVPageView pageView, AVDevRect*, void* clientData)
{
    const auto* record = static_cast<const Record*>(clientData);
    // A record made for another page view draws nothing here.
    if (!record || record->pageView != pageView || !record->text) return;
    if (CVxAVPageView* view = CVxAVPageView::FromHandle(pageView)) TintWorkingPage(*view, record->text);
}
