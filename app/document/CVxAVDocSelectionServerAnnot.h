// The "Annotation" selection server: a document's annotation selection (CQzAnnotSelection)
// while it is the current selection. Its annotations are framed on every paint of their page;
// Delete takes them off their pages as one undoable step.
#pragma once

#include "VxTypes.h"
#include "tables/ViewerRecords.h"

class CQzAnnotSelection;

class CVxAVDocSelectionServerAnnot {
public:
    // Registers the server (start-up, after the Image server).
    static void Register();
    // The selected annotations and their pop-ups leave their pages as one undo step; false when
    // nothing is selected or the document refuses annotation changes.
    static bool DeleteSelected(CQzAnnotSelection& selection);

private:
    static Atom GetType();
    static void GettingSelection(AVDoc doc, void* data, ASBool highlight);
    static void LosingSelection(AVDoc doc, void* data, ASBool highlight);
    static ASBool CanDelete(AVDoc doc, void* data);
    static ASBool Delete(AVDoc doc, void* data);
    static void UpdateViewProc(AVPageView pageView, AVDevRect* updateRect, void* clientData);
};
