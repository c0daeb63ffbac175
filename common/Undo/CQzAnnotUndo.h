// One user-level change to annotations for the document's undo manager: annotations added or
// removed (placement records) or entries of annotation dictionaries changed (change records).
// Undo and redo put the recorded Cos values back, move annotations between pages, and take
// annotations off their pages or put them back, marked with the private entry "VxOpen" while off.
#pragma once

#include "Utilities/CQzArray.h"
#include "VxTypes.h"
#include "tables/PDModelTable.h"
#include "tables/ViewerRecords.h"

enum QzAnnotUndoKind : ASInt32 {
    kQzAnnotAdded = 0,
    kQzAnnotRemoved = 1,
    kQzAnnotChanged = 2,
    kQzAnnotInkEdit = 3,
};

struct QzAnnotUndoPlacement {
    PDAnnot annot;
    // The page dictionary that holds it.
    CosObj page;
};

// annotationDictionary[outerKey][innerKey][key], the levels whose atom is kNoAtom left out; the
// null object stands for an absent entry.
struct QzAnnotUndoChange {
    PDAnnot annot;
    CosObj before;
    CosObj after;
    Atom key = kNoAtom;
    Atom innerKey = kNoAtom;
    Atom outerKey = kNoAtom;
    ASInt32 pageBefore = 0;
    ASInt32 pageAfter = 0;

    void Init();
};

class CQzAnnotUndo : public CQzArray {
public:
    // Takes ownership of the first record when one is given.
    CQzAnnotUndo(AVDoc doc, ASInt32 kind, void* record = nullptr);
    ~CQzAnnotUndo() override;

    AVDoc GetDoc() const { return m_doc; }
    // Takes ownership of a record of the undo's kind.
    void AddRecord(void* record);
    // 1 undoes, 0 redoes; false when a placement's page is gone.
    bool DoUndoRedo(int undo);
    static void MoveAnnotToPage(PDAnnot annot, ASInt32 fromPage, ASInt32 toPage);

private:
    bool Place(const QzAnnotUndoPlacement& placement, bool takeOff);
    bool ChangeEntry(const QzAnnotUndoChange& change, int undo, bool movePages);
    bool PlaceInk(const QzAnnotUndoChange& change, int undo);
    // Off its page, marked "VxOpen"; the free-text editing object is told first.
    void TakeOff(PDPage page, PDAnnot annot, bool tellEditor);
    void PutBack(PDPage page, PDAnnot annot);
    void Repaint(PDAnnot annot, ASInt32 page, bool now);

    AVDoc m_doc;
    ASInt32 m_kind;
};

// Opens the named undo section (when the title is given) and adds the undo as its action. The
// undo section owns the record from then on; a refused registration deletes it and leaves no
// section behind.
bool RegisterAnnotUndo(CQzAnnotUndo* undo, const wchar_t* title);
