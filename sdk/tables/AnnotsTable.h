// "Annots": the table of the annotation plug-in (outside this system), as the page view's tools
// call it to mark up selected text and to add notes.
#pragma once

#include "PDModelTable.h"
#include "ViewerRecords.h"

#define VX_ANNOTS_TABLE(X)                                                                   \
    X(Annots_NewNote, 1, PDAnnot, (AVPageView pageView, ASInt32 x, ASInt32 y))               \
    X(Annots_MarkUpText, 2, PDAnnot, (AVPageView pageView, PDText text, Atom subtype))       \
    X(Annots_ReplaceText, 3, PDAnnot, (AVPageView pageView, PDText text))                    \
    X(Annots_EditNote, 6, void, (AVDoc doc, PDAnnot annot))

VX_ANNOTS_TABLE(VX_DECLARE_ENTRY)
