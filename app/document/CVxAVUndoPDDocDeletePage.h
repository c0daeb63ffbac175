// A page about to be deleted from a document: Undo puts it back at its index, Redo deletes it again.
#pragma once

#include "CVxAVUndoAction.h"
#include "VxTypes.h"

class CVxAVUndoPDDocDeletePage : public CVxAVUndoAction {
public:
    // Before the page is deleted: keeps the page's object and the document's Cos document.
    CVxAVUndoPDDocDeletePage(PDDoc doc, ASInt32 pageIndex);

    int Undo() override;
    int Redo() override;

private:
    CosDoc m_cosDoc;
    CosObj m_page;
    ASInt32 m_index;
};
