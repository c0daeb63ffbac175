// An annotation added to a page at an index. Undo takes it off the page and out of its pop-up's
// link ("Popup"), Redo puts both back; the front document's view shows the change.
#pragma once

#include "CVxAVUndoAction.h"
#include "VxTypes.h"

class CVxAVUndoPDPageAddAnnot : public CVxAVUndoAction {
public:
    CVxAVUndoPDPageAddAnnot(CosObj page, CosObj annot, ASInt32 index) : m_page(page), m_annot(annot), m_index(index) {}

    int Undo() override;
    int Redo() override;

private:
    CosObj m_page;
    CosObj m_annot;
    ASInt32 m_index;
    // The "Popup" entry Undo took out, the null object when there was none.
    CosObj m_popup;
};
