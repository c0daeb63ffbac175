/*
 * Replays recorded annotation changes backwards or forwards for the host's undo manager.
 * RegisterAnnotUndo hands the object over with three callbacks; the first two enter DoUndoRedo,
 * and the third deletes the object with its records. DoUndoRedo picks a handler by the undo's
 * kind: whole annotations go on or off a page, while single entries are rewritten in the
 * annotation's dictionary. TakeOff and PutBack share the "VxOpen" entry, and the handlers
 * invalidate the areas they touch before a final redraw of the page view.
 */
#include "CQzAnnotUndo.h"

#include "Converters/CCT2ASText.h"
#include "CQzAnnotSelection.h"
#include "CQzFreeTextEdit.h"
#include "Cos/CQzCosObj.h"
#include "QzAnnotHostEntries.h"
#include "Utilities/QzGuard.h"
#include "Utilities/QzHostEntries.h"
#include "tables/COSTable.h"

namespace {

constexpr const char* kSource = "Utilities\\CQzAnnotUndo";
constexpr const char* kDoUndoRedo = "CQzAnnotUndo::DoUndoRedo";
// An annotation put back goes to the end of the page's list, since the records keep no earlier
// index.
constexpr ASInt32 kAppendIndex = -2;
constexpr ASInt32 kTextEditorChanged = 32;

CosObj Null()
{
    return QZ_CALL(gCOSHFT, COS_NewNull)();
}

bool IsNull(CosObj obj)
{
    return QZ_CALL(gCOSHFT, COS_ObjEqual)(obj, Null()) != 0;
}

CosObj DictOf(PDAnnot annot)
{
    return QZ_CALL(gPDModelHFT, PDModel_AnnotGetCosObj)(annot);
}

PDDoc PDDocOf(AVDoc doc)
{
    return QZ_CALL(gZevaDoriHFT, qzhost::AVDocGetPDDoc_Internal)(doc);
}

// The dictionary under the key; a missing one is made and attached so the change lands in the
// document.
CosObj Descend(CosObj dict, Atom key)
{
    // Only an absent entry is replaced by a new dictionary. An entry of another type raises an
    // error, so that existing data is not overwritten.
    const CosObj entry = QZ_CALL(gCOSHFT, COS_DictGet)(dict, key);
    const ASInt32 type = QZ_CALL(gCOSHFT, COS_ObjGetType)(entry);
    if (type == kQzCosDict) return entry;
    if (type != kQzCosNull) QzRaiseError(0, kDoUndoRedo, __LINE__);
    const CosObj made = QZ_CALL(gCOSHFT, COS_NewDict)(QZ_CALL(gCOSHFT, COS_ObjGetDoc)(dict), 0, 1);
    QZ_CALL(gCOSHFT, COS_DictPut)(dict, key, made);
    return QZ_CALL(gCOSHFT, COS_DictGet)(dict, key);
}

int UndoProc(void* clientData)
{
    return static_cast<CQzAnnotUndo*>(clientData)->DoUndoRedo(1) ? 1 : 0;
}

int RedoProc(void* clientData)
{
    return static_cast<CQzAnnotUndo*>(clientData)->DoUndoRedo(0) ? 1 : 0;
}

// Runs when the host drops the action; the destructor then frees the records too.
void FreeProc(void* clientData)
{
    delete static_cast<CQzAnnotUndo*>(clientData);
}

}  // namespace

// Gives before and after valid null objects, which the member initialisers do not do. The annot
// field is left for the caller to fill, and equal page numbers mean no move.
void QzAnnotUndoChange::Init()
{
    before = after = Null();
    key = innerKey = outerKey = kNoAtom;
    pageBefore = pageAfter = 0;
}

CQzAnnotUndo::CQzAnnotUndo(AVDoc doc, ASInt32 kind, void* record) : m_doc(doc), m_kind(kind)
{
    if (record) AddRecord(record);
}

CQzAnnotUndo::~CQzAnnotUndo()
{
    // The base array does not own its elements and holds them as void pointers, so the kind must
    // select the real type for each delete. Ink edits use change records.
    for (int i = 0; i < GetSize(); ++i) {
        void* record = ElementAt(i);
        if (m_kind == kQzAnnotAdded || m_kind == kQzAnnotRemoved)
            delete static_cast<QzAnnotUndoPlacement*>(record);
        else
            delete static_cast<QzAnnotUndoChange*>(record);
    }
    CQzArray::RemoveAll();
}

void CQzAnnotUndo::AddRecord(void* record)
{
    Add(record);
}

// Records run from first to last for undo as well as redo, so the records of one undo must not
// depend on each other's order. The first one that reports false ends the loop.
bool CQzAnnotUndo::DoUndoRedo(int undo)
{
    bool complete = true;
    for (int i = 0; i < GetSize() && complete; ++i) {
        void* record = ElementAt(i);
        switch (m_kind) {
        case kQzAnnotAdded:
        case kQzAnnotRemoved:
            // Undoing an addition and redoing a removal both take the annotation off: added with
            // undo 1 gives true == true, removed with undo 0 gives false == false. The two mixed
            // cases put it back.
            complete = Place(*static_cast<QzAnnotUndoPlacement*>(record), (m_kind == kQzAnnotAdded) == (undo != 0));
            break;
        case kQzAnnotChanged: complete = ChangeEntry(*static_cast<QzAnnotUndoChange*>(record), undo, true); break;
        case kQzAnnotInkEdit: complete = PlaceInk(*static_cast<QzAnnotUndoChange*>(record), undo); break;
        default: break;
        }
    }
    QZ_LOG_AND_GO_ON(kSource, kDoUndoRedo, [&] {
        if (const AVPageView pageView = QZ_CALL(gZevaDoriHFT, qzhost::AVDocGetPageView_Internal)(m_doc))
            QZ_CALL(gZevaDoriHFT, qzhost::AVPageViewDrawNow_Internal)(pageView);
    });
    return complete;
}

// Returns false only when the page no longer has a number. An error raised inside the guarded
// block leaves the result true.
bool CQzAnnotUndo::Place(const QzAnnotUndoPlacement& placement, bool takeOff)
{
    bool pageFound = true;
    QZ_LOG_AND_GO_ON(kSource, kDoUndoRedo, [&] {
        // The number is looked up from the page dictionary on each run, because pages inserted or
        // deleted since the recording shift it.
        const ASInt32 number = QZ_CALL(gPDModelHFT, PDModel_AnnotGetPageNumber)(placement.page);
        if (number == -1) {
            pageFound = false;
            return;
        }
        const PDPage page = QZ_CALL(gPDModelHFT, PDModel_DocAcquirePage)(PDDocOf(m_doc), number);
        // The acquired page has to be released on both paths; the rethrow then passes the error to
        // the enclosing guard.
        try {
            if (takeOff)
                TakeOff(page, placement.annot, true);
            else
                PutBack(page, placement.annot);
        } catch (...) {
            QZ_CALL(gPDModelHFT, PDModel_PageRelease)(page);
            throw;
        }
        QZ_CALL(gPDModelHFT, PDModel_PageRelease)(page);
        Repaint(placement.annot, number, true);
    });
    return pageFound;
}

void CQzAnnotUndo::TakeOff(PDPage page, PDAnnot annot, bool tellEditor)
{
    const CosObj dict = DictOf(annot);
    // The mark is written before the index check, so even an annotation that is not on this page
    // gets it.
    QZ_CALL(gCOSHFT, COS_DictPut)(dict, QzAtom("VxOpen"), QZ_CALL(gCOSHFT, COS_NewBoolean)(QZ_CALL(gCOSHFT, COS_ObjGetDoc)(dict), 0, 1));
    const ASInt32 index = QZ_CALL(gPDModelHFT, PDModel_PageGetAnnotIndex)(page, annot);
    if (index == -1) return;
    // The selection data is an untyped pointer, so the cast is valid only after the selection type
    // has been compared.
    if (tellEditor &&
        QZ_CALL(gZevaDoriHFT, qzhost::AVDocGetSelectionType_Internal)(m_doc) == QzAtom("FreeTextAnnot_TextEdit")) {
        if (auto* editor = static_cast<CQzFreeTextEdit*>(QZ_CALL(gZevaDoriHFT, qzhost::AVDocGetSelection_Internal)(m_doc)))
            editor->SetFlags(kTextEditorChanged);
    }
    QZ_CALL(gPDModelHFT, PDModel_PageRemoveAnnot)(page, index);
}

void CQzAnnotUndo::PutBack(PDPage page, PDAnnot annot)
{
    QZ_CALL(gPDModelHFT, PDModel_PageAddAnnot)(page, kAppendIndex, annot);
    const CosObj dict = DictOf(annot);
    const Atom mark = QzAtom("VxOpen");
    // The mark must be read before it is removed, since it decides below whether the annotation is
    // opened again.
    const CosObj open = QZ_CALL(gCOSHFT, COS_DictGet)(dict, mark);
    const bool marked = QZ_CALL(gCOSHFT, COS_ObjGetType)(open) == kQzCosBoolean && QZ_CALL(gCOSHFT, COS_BooleanValue)(open);
    // The private mark never stays in a document that is back to its state with the annotation.
    QZ_CALL(gCOSHFT, COS_DictRemove)(dict, mark);
    if (!marked || !CQzAnnotSelection::IsMarkupAnnot(annot)) return;
    QZ_CALL(gPDModelHFT, PDModel_AnnotSetOpen)(annot, 1);
    const CosObj popup = QZ_CALL(gCOSHFT, COS_DictGet)(dict, QzAtom("Popup"));
    if (QZ_CALL(gCOSHFT, COS_ObjGetType)(popup) != kQzCosDict) return;
    const AVPageView pageView = QZ_CALL(gZevaDoriHFT, qzhost::AVDocGetPageView_Internal)(m_doc);
    if (!pageView) return;
    AVDevRect rect{};
    // The popup is an annotation with its own rectangle, which the caller's repaint of the parent
    // does not cover.
    QZ_CALL(gZevaDoriHFT, qzhost::AVPageViewGetAnnotRect_Internal)(
        pageView, QZ_CALL(gPDModelHFT, PDModel_AnnotFromCosObj)(popup), &rect);
    QZ_CALL(gZevaDoriHFT, qzhost::AVPageViewInvalidateRect_Internal)(pageView, &rect);
}

void CQzAnnotUndo::Repaint(PDAnnot annot, ASInt32 page, bool now)
{
    const AVPageView pageView = QZ_CALL(gZevaDoriHFT, qzhost::AVDocGetPageView_Internal)(m_doc);
    if (!pageView) return;
    const auto setPage = QZ_CALL(gZevaDoriHFT, qzhost::AVPageViewSetPageNum_Internal);
    // A negative page keeps the view's current working page. Otherwise the call returns the page
    // set before, which is restored after the guarded block even if the drawing fails.
    const ASInt32 previous = page >= 0 ? setPage(pageView, page) : -1;
    QZ_LOG_AND_GO_ON(kSource, kDoUndoRedo, [&] {
        AVDevRect rect{};
        QZ_CALL(gZevaDoriHFT, qzhost::AVPageViewGetAnnotRect_Internal)(pageView, annot, &rect);
        QZ_CALL(gZevaDoriHFT, qzhost::AVPageViewInvalidateRect_Internal)(pageView, &rect);
        if (now) QZ_CALL(gZevaDoriHFT, qzhost::AVPageViewDrawNow_Internal)(pageView);
    });
    if (previous >= 0) setPage(pageView, previous);
}

bool CQzAnnotUndo::ChangeEntry(const QzAnnotUndoChange& change, int undo, bool movePages)
{
    QZ_LOG_AND_GO_ON(kSource, kDoUndoRedo, [&] {
        CosObj target = DictOf(change.annot);
        if (change.outerKey != kNoAtom) target = Descend(target, change.outerKey);
        // With pageBefore 2 and pageAfter 5, undo moves the annotation from 5 to 2 and redo from 2
        // to 5.
        const ASInt32 from = undo ? change.pageAfter : change.pageBefore;
        const ASInt32 to = undo ? change.pageBefore : change.pageAfter;
        // The old area must be invalidated before the write, because the rectangle is read from
        // the annotation as it stands.
        Repaint(change.annot, from, false);
        if (movePages && from != to) MoveAnnotToPage(change.annot, from, to);
        QZ_CALL(gPDModelHFT, PDModel_AnnotNotifyWillChange)(change.annot, change.key);
        // The write has its own guard so that a failure still reaches the did-change notice, which
        // must follow every will-change notice and carries the error code.
        const bool written = QZ_GUARDED(kSource, kDoUndoRedo, [&] {
            const CosObj dict = change.innerKey != kNoAtom ? Descend(target, change.innerKey) : target;
            const CosObj value = undo ? change.before : change.after;
            // A null value means that the entry was absent in that state, so it is removed rather
            // than stored.
            if (IsNull(value))
                QZ_CALL(gCOSHFT, COS_DictRemove)(dict, change.key);
            else
                QZ_CALL(gCOSHFT, COS_DictPut)(dict, change.key, value);
        });
        const ASErrorCode error = written ? 0 : QZ_CALL(gCoreHFT, Core_GetCurrentErrorCode)();
        QZ_CALL(gPDModelHFT, PDModel_AnnotNotifyDidChange)(change.annot, change.key, error);
        // The page the annotation stands on now, which is the destination of a move.
        Repaint(change.annot, to, false);
    });
    return true;
}

// The key "InkListRemoved" names no entry to write: it marks that the whole annotation left its
// page, so undo puts it back and redo takes it off. Other keys are ordinary entry changes without
// a page move.
bool CQzAnnotUndo::PlaceInk(const QzAnnotUndoChange& change, int undo)
{
    if (change.key != QzAtom("InkListRemoved")) return ChangeEntry(change, undo, false);
    if (change.pageBefore == -1) return false;
    QZ_LOG_AND_GO_ON(kSource, kDoUndoRedo, [&] {
        const PDPage page = QZ_CALL(gPDModelHFT, PDModel_DocAcquirePage)(PDDocOf(m_doc), change.pageBefore);
        try {
            if (undo)
                PutBack(page, change.annot);
            else
                TakeOff(page, change.annot, false);
        } catch (...) {
            QZ_CALL(gPDModelHFT, PDModel_PageRelease)(page);
            throw;
        }
        QZ_CALL(gPDModelHFT, PDModel_PageRelease)(page);
        Repaint(change.annot, change.pageBefore, true);
    });
    return true;
}

// The annotation must stand on fromPage. Being static, the method finds the document through the
// annotation's own dictionary.
void CQzAnnotUndo::MoveAnnotToPage(PDAnnot annot, ASInt32 fromPage, ASInt32 toPage)
{
    PDPage from = nullptr, to = nullptr;
    QZ_LOG_AND_GO_ON(kSource, "CQzAnnotUndo::MoveAnnotToPage", [&] {
        const PDDoc pdDoc = QZ_CALL(gPDModelHFT, PDModel_DocFromCosDoc)(QZ_CALL(gCOSHFT, COS_ObjGetDoc)(DictOf(annot)));
        from = QZ_CALL(gPDModelHFT, PDModel_DocAcquirePage)(pdDoc, fromPage);
        to = QZ_CALL(gPDModelHFT, PDModel_DocAcquirePage)(pdDoc, toPage);
        const ASInt32 index = QZ_CALL(gPDModelHFT, PDModel_PageGetAnnotIndex)(from, annot);
        QZ_CALL(gPDModelHFT, PDModel_PageRemoveAnnot)(from, index);
        QZ_CALL(gPDModelHFT, PDModel_PageAddAnnot)(to, kAppendIndex, annot);
    });
    // The pointers live outside the guarded block so that whatever was acquired is released after
    // a failure. Each release has its own guard, so one failing does not skip the other.
    for (PDPage page : {from, to})
        if (page) QZ_LOG_AND_GO_ON(kSource, "CQzAnnotUndo::MoveAnnotToPage", [&] { QZ_CALL(gPDModelHFT, PDModel_PageRelease)(page); });
}

// Without an undo object only the section is opened. On success that section is still open on
// return. After false the caller must not use the undo object again, as it has been deleted.
bool RegisterAnnotUndo(CQzAnnotUndo* undo, const wchar_t* title)
{
    bool registered = false;
    bool sectionOpen = false;
    QZ_LOG_AND_GO_ON(kSource, "RegisterAnnotUndo", [&] {
        if (title) {
            CCT2ASText name(title);
            // This leaves only the lambda; registered stays false, so the cleanup below still
            // deletes the undo.
            if (!QZ_CALL(gZevaDoriHFT, qzhost::AVUndoBeginSectionWithASText_Internal)(name.Get())) return;
            sectionOpen = true;
        }
        registered = !undo || QZ_CALL(gZevaDoriHFT, qzhost::AVUndoAddCallback_Internal)(&UndoProc, &RedoProc, &FreeProc, undo) != 0;
    });
    if (registered) return true;
    if (sectionOpen)
        QZ_LOG_AND_GO_ON(kSource, "RegisterAnnotUndo", [] { QZ_CALL(gZevaDoriHFT, qzhost::AVUndoCancelSection_Internal)(); });
    delete undo;
    return false;
}
