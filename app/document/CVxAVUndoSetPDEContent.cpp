/*
 * Swaps a page's content by writing one of two stored pairs into the page's dictionary, so that
 * Undo and Redo share one path.
 */
#include "CVxAVUndoSetPDEContent.h"

#include "CVxAVUndoPage.h"
#include "CVxAVUndoView.h"
#include "Cos/CQzCosObj.h"
#include "VxTableCells.h"
#include "tables/COSTable.h"
#include "tables/PDModelTable.h"

int CVxAVUndoSetPDEContent::Apply(const Content& content, const char* function)
{
    ASInt32 pageNum = -1;
    PDDoc doc = nullptr;
    const int done = Guarded("CVxAVUndoActions", function, __LINE__, [&] {
        // Both entries must be in place before the refresh below, which works from the page's
        // object.
        VX_ENTRY(gCOSHFT, COS_DictPut)(m_page, QzAtom("Contents"), content.contents);
        VX_ENTRY(gCOSHFT, COS_DictPut)(m_page, QzAtom("Resources"), content.resources);
        const CVxAVUndoPage page(m_page);
        VX_ENTRY(gPDModelHFT, PDModel_PageRefreshContent)(page.Get(), 0);
        doc = VX_ENTRY(gPDModelHFT, PDModel_PageGetDoc)(page.Get());
        pageNum = page.Number();
        return 1;
    });
    // doc is set only after the refresh, so a step that failed earlier repaints nothing.
    if (doc) CVxAVUndoView::ShowPage(pageNum, doc);
    return done;
}
