/*
 * Repaints the place an undo action changed. Both entry points find a page view, one from the
 * front document and one from the given document, and hand it to OnPage, which switches page, runs
 * the repaint and switches back.
 */
#include "CVxAVUndoView.h"

#include "Utilities/QzGuard.h"
#include "VxTableCells.h"
#include "tables/ZevaDoriEntries.h"

namespace {

constexpr const char* kSource = "CVxAVUndoActions";

// Runs show with the page current in the view, then makes the page it showed current again.
template <class Show>
void OnPage(AVPageView view, ASInt32 pageNum, const char* function, int line, Show&& show)
{
    // A document without a view, or no front document, leaves nothing to repaint.
    if (!view) return;
    ASInt32 previous = -1;
    QzLogAndGoOn(kSource, function, line, [&] {
        previous = VX_ENTRY(gZevaDoriHFT, AVPageViewSetPageNum_Internal)(view, pageNum);
        show(view);
    });
    // This has a guard of its own, so the old page returns even when show fails. If the first
    // switch failed, previous is still -1 and there is nothing to restore.
    if (previous >= 0)
        QzLogAndGoOn(kSource, function, line, [&] { VX_ENTRY(gZevaDoriHFT, AVPageViewSetPageNum_Internal)(view, previous); });
}

AVPageView ViewOf(AVDoc doc)
{
    return doc ? VX_ENTRY(gZevaDoriHFT, AVDocGetPageView_Internal)(doc) : nullptr;
}

}  // namespace

void CVxAVUndoView::ShowAnnot(ASInt32 pageNum, PDAnnot annot)
{
    const AVPageView view = ViewOf(VX_ENTRY(gZevaDoriHFT, AVAppGetActiveDoc_Internal)());
    OnPage(view, pageNum, "CVxAVUndoView::ShowAnnot", __LINE__, [annot](AVPageView v) {
        // The rectangle is asked for while the annotation's page is current, because it is a place
        // in this view.
        AVDevRect rect;
        VX_ENTRY(gZevaDoriHFT, AVPageViewGetAnnotRect_Internal)(v, annot, &rect);
        VX_ENTRY(gZevaDoriHFT, AVPageViewInvalidateRect_Internal)(v, &rect);
        VX_ENTRY(gZevaDoriHFT, AVPageViewDrawNow_Internal)(v);
    });
}

void CVxAVUndoView::ShowPage(ASInt32 pageNum, PDDoc doc)
{
    const AVPageView view = ViewOf(VX_ENTRY(gZevaDoriHFT, AVDocFromPDDoc_Internal)(doc));
    OnPage(view, pageNum, "CVxAVUndoView::ShowPage", __LINE__,
           [](AVPageView v) { VX_ENTRY(gZevaDoriHFT, AVPageViewInvalidateRect_Internal)(v, nullptr); });
}
