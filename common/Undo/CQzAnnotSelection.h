// The annotations selected in one document: the selection data of the "Annotation" selection
// server. The last item is the primary one and is framed in red, the others in blue. The
// selection follows annotations that leave their page, groups ("RT" Group under an "IRT" head)
// leave it together, and a move of all items is one undoable step.
#pragma once

#include "Utilities/CQzArray.h"
#include "VxTypes.h"
#include "tables/PDModelTable.h"
#include "tables/ViewerRecords.h"

struct QzAnnotSelItem {
    PDAnnot annot;
    // 0-based page that holds it; negative for none.
    ASInt32 pageNum = -1;
};

class CQzAnnotSelection : public CQzArray {
public:
    explicit CQzAnnotSelection(AVDoc doc);
    ~CQzAnnotSelection() override;

    // The document's annotation selection; with `create` a new one becomes the document's
    // selection when it has none.
    static CQzAnnotSelection* FromDocSelection(AVDoc doc, bool create);
    // One bit per annotation subtype; -1 for other subtypes and invalid annotations.
    static ASInt32 GetAnnotKindFlag(PDAnnot annot);
    static bool IsMarkupAnnot(PDAnnot annot);

    AVDoc GetDoc() const { return m_doc; }
    // Takes ownership of the item, which becomes the primary one.
    void AddItem(PDAnnot annot, ASInt32 pageNum);
    int FindAnnot(PDAnnot annot) const;
    bool IsLastSelected(PDAnnot annot) const;
    bool CanUseThisKindOfAnnot(PDAnnot annot) const;
    // The partner of a group member (its head) or of a head (its member with the highest index
    // on the page); other and isHead may be null.
    bool IsAnnotInGroup(PDAnnot annot, PDAnnot* other, int* isHead) const;
    // The document refuses annotation changes, or an item is locked.
    bool IsLockedAnnotIncluded() const;
    // No text markup (highlight, underline, strike-out, caret, redaction over text) is selected.
    bool CanMove() const;

    void Remove(int index);
    void RemoveAll() override;
    void RemoveAnnotWithGroup(PDAnnot annot);
    // Moves every item by device pixels of its own page, as one undo step; bounds (device
    // space) may be null: each item then stays inside its page's crop box. False, with nothing
    // changed, when an item may not move or would leave the bounds, or nothing is selected.
    bool Move(ASInt32 dx, ASInt32 dy, const AVDevRect* bounds);
    // The arrow keys (28 to 31) move by 5 pixels, by 1 with Shift.
    bool NudgeByKey(ASInt16 key);

    virtual void HighlightSelection(int highlight);
    virtual void HighlightAnnot(AVPageView pageView, PDAnnot annot, int highlight);
    virtual QzAnnotSelItem* GetItem(int index) const;

private:
    // Runs what with the page view's working page set to the page (none when negative), then
    // sets the previous one back.
    template <class What>
    static void OnPage(AVPageView pageView, ASInt32 page, What&& what);
    bool FitsAfterMove(AVPageView pageView, ASInt32 dx, ASInt32 dy, const AVDevRect* bounds) const;
    CosObj OffsetPointArray(AVPageView pageView, CosObj array, ASInt32 dx, ASInt32 dy) const;
    static void AnnotSelectionCoreNotifyProc(intptr_t word, PDAnnot annot, intptr_t other, void* clientData);
    static void AnnotSelectionDocClosingProc(AVDoc doc, void* clientData);

    AVDoc m_doc;
};
