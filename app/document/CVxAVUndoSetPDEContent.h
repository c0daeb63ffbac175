// A page's "Contents" and "Resources" replaced: Undo puts the previous pair back, Redo the new one;
// the core rebuilds the page's content and the document's view repaints.
#pragma once

#include "CVxAVUndoAction.h"
#include "VxTypes.h"

class CVxAVUndoSetPDEContent : public CVxAVUndoAction {
public:
    CVxAVUndoSetPDEContent(CosObj page, CosObj previousContents, CosObj previousResources, CosObj newContents,
                           CosObj newResources)
        : m_page(page), m_previous{previousContents, previousResources}, m_new{newContents, newResources}
    {
    }

    int Undo() override { return Apply(m_previous, "CVxAVUndoSetPDEContent::Undo"); }
    int Redo() override { return Apply(m_new, "CVxAVUndoSetPDEContent::Redo"); }

private:
    struct Content {
        CosObj contents;
        CosObj resources;
    };
    int Apply(const Content& content, const char* function);

    CosObj m_page;
    Content m_previous;
    Content m_new;
};
