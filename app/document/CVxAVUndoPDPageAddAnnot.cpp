/*
 * Takes an annotation off its page and puts it back at its old index. Both steps start from the
 * Cos objects the action holds, and turn them into a page and an annotation afresh. Undo parks the
 * "Popup" entry in m_popup and Redo writes it back, so Redo counts on an Undo before it.
 */
#include "CVxAVUndoPDPageAddAnnot.h"

#include "CVxAVUndoPage.h"
#include "CVxAVUndoView.h"
#include "Cos/CQzCosObj.h"
#include "VxTableCells.h"
#include "tables/COSTable.h"
#include "tables/PDModelTable.h"

namespace {

constexpr const char* kSource = "CVxAVUndoActions";

}  // namespace

int CVxAVUndoPDPageAddAnnot::Undo()
{
    // Stays -1 until the page has changed. An error before that skips the view, while one in the
    // pop-up part still shows the page change.
    ASInt32 pageNum = -1;
    PDAnnot annot;
    const int done = Guarded(kSource, "CVxAVUndoPDPageAddAnnot::Undo", __LINE__, [&] {
        annot = VX_ENTRY(gPDModelHFT, PDModel_AnnotFromCosObj)(m_annot);
        {
            // The inner block releases the page before the annotation's dictionary is touched.
            const CVxAVUndoPage page(m_page);
            // The annotation's place is looked up now rather than taken from m_index, which is
            // where Redo inserts it.
            const ASInt32 index = VX_ENTRY(gPDModelHFT, PDModel_PageGetAnnotIndex)(page.Get(), annot);
            VX_ENTRY(gPDModelHFT, PDModel_PageRemoveAnnot)(page.Get(), index);
            pageNum = page.Number();
        }
        const Atom popup = QzAtom("Popup");
        if (VX_ENTRY(gCOSHFT, COS_DictKnown)(m_annot, popup)) {
            m_popup = VX_ENTRY(gCOSHFT, COS_DictGet)(m_annot, popup);
            VX_ENTRY(gCOSHFT, COS_DictRemove)(m_annot, popup);
        }
        return 1;
    });
    if (pageNum >= 0) CVxAVUndoView::ShowAnnot(pageNum, annot);
    return done;
}

int CVxAVUndoPDPageAddAnnot::Redo()
{
    ASInt32 pageNum = -1;
    PDAnnot annot;
    const int done = Guarded(kSource, "CVxAVUndoPDPageAddAnnot::Redo", __LINE__, [&] {
        annot = VX_ENTRY(gPDModelHFT, PDModel_AnnotFromCosObj)(m_annot);
        {
            const CVxAVUndoPage page(m_page);
            VX_ENTRY(gPDModelHFT, PDModel_PageAddAnnot)(page.Get(), m_index, annot);
            pageNum = page.Number();
        }
        if (VX_ENTRY(gCOSHFT, COS_ObjGetType)(m_popup) != kQzCosNull)
            VX_ENTRY(gCOSHFT, COS_DictPut)(m_annot, QzAtom("Popup"), m_popup);
        return 1;
    });
    if (pageNum >= 0) CVxAVUndoView::ShowAnnot(pageNum, annot);
    return done;
}
