/*
 * Keeps the list of annotations selected in one document and highlights, moves and removes them
 * through the host's function tables. The last item in the list is the primary one and gets its
 * own outline colour, so removing it means redrawing its successor. Work that depends on a page
 * runs inside OnPage, which switches the page view and switches it back. Move checks the whole
 * selection before it changes anything, then records old and new dictionary values for undo. Two
 * host notifications, tied to the object's lifetime, drop items when annotations change or the
 * document closes.
 */
#include "CQzAnnotSelection.h"

#include <cstring>
#include <memory>

#include "CommonStringIds.h"
#include "Cos/CQzCosObj.h"
#include "CQzAnnotUndo.h"
#include "QzAnnotHostEntries.h"
#include "Utilities/QzGuard.h"
#include "Utilities/QzHostEntries.h"
#include "Utilities/QzModuleStrings.h"
#include "Utilities/QzOwnerIdentity.h"
#include "tables/COSTable.h"

namespace {

constexpr const char* kSource = "Utilities\\CQzAnnotSelection";
constexpr ASInt32 kLockedFlag = 0x80;
constexpr ASInt32 kPermAnnots = 6, kPermModify = 4;
constexpr ASInt16 kShift = 1;
constexpr ASInt16 kLeft = 28, kRight = 29, kUp = 30, kDown = 31;

struct KindFlag {
    const char* subtype;
    ASInt32 flag;
};
// One bit per subtype, so that a single mask can name several kinds: 0x100 | 0x200 means Highlight
// and Underline.
constexpr KindFlag kKindFlags[] = {
    {"Text", 0x1},          {"Link", 0x2},          {"FreeText", 0x4},      {"Line", 0x8},
    {"Square", 0x10},       {"Circle", 0x20},       {"Polygon", 0x40},      {"PolyLine", 0x80},
    {"Highlight", 0x100},   {"Underline", 0x200},   {"StrikeOut", 0x400},   {"Stamp", 0x800},
    {"Caret", 0x1000},      {"Ink", 0x2000},        {"Popup", 0x4000},      {"FileAttachment", 0x8000},
    {"Sound", 0x10000},     {"Movie", 0x20000},     {"Widget", 0x40000},    {"Screen", 0x80000},
    {"PrinterMark", 0x100000}, {"TrapNet", 0x200000}, {"Redact", 0x400000},
};
constexpr const char* kMarkupSubtypes[] = {"Text",      "Line",      "Square",    "Circle",   "Polygon",
                                           "PolyLine",  "Highlight", "Underline", "Squiggly", "StrikeOut",
                                           "Stamp",     "Caret",     "Ink"};
// Text markup stays on the text it marks.
constexpr ASInt32 kUnmovableKinds = 0x100 | 0x200 | 0x400 | 0x1000;

const AVColorValue kPrimaryOuter{1, {1, 0, 0}};
const AVColorValue kOtherOuter{1, {0, 0.4, 1}};

AVColorValue Inner(const AVColorValue& outer)
{
    AVColorValue inner = outer;
    // Moves each component a third of the way to 1, which lightens the colour: 0.4 becomes 0.6,
    // and 1 stays 1.
    for (double& c : inner.value) c += (1 - c) / 3;
    return inner;
}

CosObj DictOf(PDAnnot annot)
{
    return QZ_CALL(gPDModelHFT, PDModel_AnnotGetCosObj)(annot);
}

CosObj Entry(CosObj dict, const char* key)
{
    return QZ_CALL(gCOSHFT, COS_DictGet)(dict, QzAtom(key));
}

bool IsType(CosObj obj, ASInt32 type)
{
    return QZ_CALL(gCOSHFT, COS_ObjGetType)(obj) == type;
}

bool SubtypeIs(PDAnnot annot, const char* name)
{
    return QZ_CALL(gPDModelHFT, PDModel_AnnotGetSubtype)(annot) == QzAtom(name);
}

bool IsValid(PDAnnot annot)
{
    return QZ_CALL(gPDModelHFT, PDModel_AnnotIsValid)(annot) != 0;
}

bool Equal(PDAnnot a, PDAnnot b)
{
    return QZ_CALL(gPDModelHFT, PDModel_AnnotEqual)(a, b) != 0;
}

AVPageView PageViewOf(AVDoc doc)
{
    return QZ_CALL(gZevaDoriHFT, qzhost::AVDocGetPageView_Internal)(doc);
}

AVNotificationProc Proc(auto proc)
{
    // The callbacks differ in signature but are registered through one procedure type. Subscribing
    // and unsubscribing use the same cast, so both pass the same pointer.
    return reinterpret_cast<AVNotificationProc>(proc);
}

// A group member: its "IRT" is a dictionary and its "RT" the name Group.
bool IsGroupMember(CosObj dict, CosObj* head)
{
    const CosObj irt = Entry(dict, "IRT");
    const CosObj rt = Entry(dict, "RT");
    // The type tests come first so that the name is read only from a name object. The head is
    // stored only when the result is true.
    if (!IsType(irt, kQzCosDict) || !IsType(rt, kQzCosName) || QZ_CALL(gCOSHFT, COS_NameValue)(rt) != QzAtom("Group"))
        return false;
    *head = irt;
    return true;
}

AVDevRect Offset(AVDevRect rect, ASInt32 dx, ASInt32 dy)
{
    return {rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

bool Inside(const AVDevRect& rect, const AVDevRect& bounds)
{
    // Touching an edge still counts as inside.
    return rect.left >= bounds.left && rect.top >= bounds.top && rect.right <= bounds.right &&
           rect.bottom <= bounds.bottom;
}

// Reads the current value under the key, so it must be called before that entry is changed. The
// caller fills in the value after the change. Both page fields get the same number, since a move
// stays on its page.
QzAnnotUndoChange* ChangeRecord(PDAnnot annot, CosObj dict, Atom key, ASInt32 page)
{
    auto* change = new QzAnnotUndoChange;
    change->Init();
    change->annot = annot;
    change->key = key;
    change->before = QZ_CALL(gCOSHFT, COS_DictGet)(dict, key);
    change->pageBefore = change->pageAfter = page;
    return change;
}

}  // namespace

CQzAnnotSelection::CQzAnnotSelection(AVDoc doc) : m_doc(doc)
{
    const auto subscribe = QZ_CALL(gZevaDoriHFT, qzhost::AVAppRegisterNotification_Internal);
    // The object passes itself as client data, which is how the static callbacks find it. Both
    // registrations must therefore be cancelled before the object goes away.
    subscribe(kPDAnnotEvent, QzGetOwnerIdentity(), Proc(&AnnotSelectionCoreNotifyProc), this);
    subscribe(1008, QzGetOwnerIdentity(), Proc(&AnnotSelectionDocClosingProc), this);
}

CQzAnnotSelection::~CQzAnnotSelection()
{
    // Removing the items first lets each annotation lose its highlight and its handler hear of it
    // while the object is still whole.
    RemoveAll();
    QZ_LOG_AND_GO_ON(kSource, "CQzAnnotSelection::~CQzAnnotSelection", [&] {
        const auto unsubscribe = QZ_CALL(gZevaDoriHFT, qzhost::AVAppUnregisterNotification_Internal);
        unsubscribe(kPDAnnotEvent, QzGetOwnerIdentity(), Proc(&AnnotSelectionCoreNotifyProc), this);
        unsubscribe(1008, QzGetOwnerIdentity(), Proc(&AnnotSelectionDocClosingProc), this);
    });
}

// The document's selection pointer is cast only when its type is "Annotation", since another type
// would hold a different object. Otherwise the result is null or, with create, a new empty
// selection that has been set on the document.
CQzAnnotSelection* CQzAnnotSelection::FromDocSelection(AVDoc doc, bool create)
{
    const Atom type = QzAtom("Annotation");
    if (QZ_CALL(gZevaDoriHFT, qzhost::AVDocGetSelectionType_Internal)(doc) == type)
        return static_cast<CQzAnnotSelection*>(QZ_CALL(gZevaDoriHFT, qzhost::AVDocGetSelection_Internal)(doc));
    if (!create) return nullptr;
    auto* selection = new CQzAnnotSelection(doc);
    QZ_CALL(gZevaDoriHFT, qzhost::AVDocSetSelection_Internal)(doc, type, selection, 1);
    return selection;
}

ASInt32 CQzAnnotSelection::GetAnnotKindFlag(PDAnnot annot)
{
    // -1 stands both for an invalid annotation and for a subtype that is not in the table.
    if (!IsValid(annot)) return -1;
    const Atom subtype = QZ_CALL(gPDModelHFT, PDModel_AnnotGetSubtype)(annot);
    for (const KindFlag& kind : kKindFlags)
        if (subtype == QzAtom(kind.subtype)) return kind.flag;
    return -1;
}

bool CQzAnnotSelection::IsMarkupAnnot(PDAnnot annot)
{
    bool markup = false;
    QZ_LOG_AND_GO_ON(kSource, "CQzAnnotSelection::IsMarkupAnnot", [&] {
        // Once one subtype matches, the || skips the remaining host calls.
        for (const char* subtype : kMarkupSubtypes) markup = markup || SubtypeIs(annot, subtype);
    });
    return markup;
}

void CQzAnnotSelection::AddItem(PDAnnot annot, ASInt32 pageNum)
{
    // Appending makes the new item the primary one. A repeated annotation is not detected here;
    // FindAnnot tells whether it is already listed.
    Add(new QzAnnotSelItem{annot, pageNum});
}

QzAnnotSelItem* CQzAnnotSelection::GetItem(int index) const
{
    return static_cast<QzAnnotSelItem*>(ElementAt(index));
}

int CQzAnnotSelection::FindAnnot(PDAnnot annot) const
{
    // Compares through the host and not by handle value. If an annotation is listed twice, the
    // lower index is returned.
    for (int i = 0; i < GetSize(); ++i)
        if (Equal(GetItem(i)->annot, annot)) return i;
    return -1;
}

bool CQzAnnotSelection::IsLastSelected(PDAnnot annot) const
{
    // The size test keeps an empty selection from being asked for its last item.
    return GetSize() > 0 && Equal(GetItem(kQzLastIndex)->annot, annot);
}

bool CQzAnnotSelection::CanUseThisKindOfAnnot(PDAnnot annot) const
{
    QZ_LOG_AND_GO_ON(kSource, "CQzAnnotSelection::CanUseThisKindOfAnnot", [&] { IsValid(annot); });
    return true;
}

// Works from either side of a group. A member names its head in IRT, so other receives the head
// and isHead 0. Failing that, the page's annotations are searched for a member that names this one
// as head; other then receives that member and isHead 1. Both pointers may be null, and they are
// written only when a group is found.
bool CQzAnnotSelection::IsAnnotInGroup(PDAnnot annot, PDAnnot* other, int* isHead) const
{
    bool found = false;
    QZ_LOG_AND_GO_ON(kSource, "CQzAnnotSelection::IsAnnotInGroup", [&] {
        const CosObj dict = DictOf(annot);
        CosObj head{};
        if (IsGroupMember(dict, &head)) {
            if (other) *other = QZ_CALL(gPDModelHFT, PDModel_AnnotFromCosObj)(head);
            if (isHead) *isHead = 0;
            found = true;
            return;
        }
        const CosObj annots = Entry(Entry(dict, "P"), "Annots");
        if (!IsType(annots, kQzCosArray)) return;
        // Runs from the end, so of several members the one latest in the array is reported.
        for (ASInt32 i = QZ_CALL(gCOSHFT, COS_ArrayLength)(annots) - 1; i >= 0 && !found; --i) {
            // Each element has its own guard, so a failure on one does not end the search.
            QZ_LOG_AND_GO_ON(kSource, "CQzAnnotSelection::IsAnnotInGroup", [&] {
                const CosObj element = QZ_CALL(gCOSHFT, COS_ArrayGet)(annots, i);
                CosObj memberHead{};
                if (!IsGroupMember(element, &memberHead) ||
                    !Equal(QZ_CALL(gPDModelHFT, PDModel_AnnotFromCosObj)(memberHead), annot))
                    return;
                if (other) *other = QZ_CALL(gPDModelHFT, PDModel_AnnotFromCosObj)(element);
                if (isHead) *isHead = 1;
                found = true;
            });
        }
    });
    return found;
}

bool CQzAnnotSelection::IsLockedAnnotIncluded() const
{
    bool locked = false;
    QZ_LOG_AND_GO_ON(kSource, "CQzAnnotSelection::IsLockedAnnotIncluded", [&] {
        const PDDoc pdDoc = QZ_CALL(gZevaDoriHFT, qzhost::AVDocGetPDDoc_Internal)(m_doc);
        // Only the low 16 bits of the answer count. A nonzero value there marks the whole
        // selection as locked, and the loop over the items is skipped.
        locked = (QZ_CALL(gPDModelHFT, PDModel_DocPermRequest)(pdDoc, kPermAnnots, kPermModify, nullptr) & 0xFFFF) != 0;
        for (int i = GetSize() - 1; i >= 0 && !locked; --i) {
            QZ_LOG_AND_GO_ON(kSource, "CQzAnnotSelection::IsLockedAnnotIncluded", [&] {
                const PDAnnot annot = GetItem(i)->annot;
                // An invalid annotation does not count as locked, and its flags are not read.
                locked = IsValid(annot) && (QZ_CALL(gPDModelHFT, PDModel_AnnotGetFlags)(annot) & kLockedFlag) != 0;
            });
        }
    });
    return locked;
}

bool CQzAnnotSelection::CanMove() const
{
    for (int i = 0; i < GetSize(); ++i) {
        const PDAnnot annot = GetItem(i)->annot;
        const ASInt32 kind = GetAnnotKindFlag(annot);
        // -1 has all bits set, so without the first test a subtype outside the table would match
        // the mask. The mask covers Highlight, Underline, StrikeOut and Caret.
        if (kind != -1 && (kind & kUnmovableKinds)) return false;
        // With QuadPoints a redaction is tied to the areas those points mark; without them it can
        // move as a plain rectangle.
        if (SubtypeIs(annot, "Redact") && QZ_CALL(gCOSHFT, COS_DictKnown)(DictOf(annot), QzAtom("QuadPoints")))
            return false;
    }
    return true;
}

// Runs what with the view set to the given page, then restores the earlier page. A negative page
// means that the view is used as it stands and nothing is restored.
template <class What>
void CQzAnnotSelection::OnPage(AVPageView pageView, ASInt32 page, What&& what)
{
    const auto setPage = QZ_CALL(gZevaDoriHFT, qzhost::AVPageViewSetPageNum_Internal);
    const ASInt32 previous = page >= 0 ? setPage(pageView, page) : -1;
    try {
        what();
    } catch (...) {
        // The page is restored on failure too, and the exception goes on to the caller's guard.
        if (previous >= 0) setPage(pageView, previous);
        throw;
    }
    if (previous >= 0) setPage(pageView, previous);
}

// Takes the item off the list first, so that the drawing code and the annotation's handler already
// see the selection without it. An index without an item is ignored.
void CQzAnnotSelection::Remove(int index)
{
    QzAnnotSelItem* item = GetItem(index);
    if (!item) return;
    // The copy is needed because the item is deleted before its annotation and page are used
    // below.
    const QzAnnotSelItem removed = *item;
    // Must be worked out before RemoveAt shrinks the list: index 2 is the last of three items, but
    // not of the two that remain.
    const bool wasLast = index == GetSize() - 1;
    RemoveAt(index);
    delete item;
    QZ_LOG_AND_GO_ON(kSource, "CQzAnnotSelection::Remove", [&] {
        const AVPageView pageView = PageViewOf(m_doc);
        if (!pageView) return;
        // An annotation that is no longer valid just leaves the list, with no redraw and no call
        // to its handler.
        if (IsValid(removed.annot)) {
            OnPage(pageView, removed.pageNum, [&] {
                HighlightAnnot(pageView, removed.annot, 0);
                // A separate guard, so that a failing handler does not keep the new primary item
                // below from being redrawn.
                QZ_LOG_AND_GO_ON(kSource, "CQzAnnotSelection::Remove", [&] {
                    const AVAnnotHandler handler = QZ_CALL(gZevaDoriHFT, qzhost::AVAppGetAnnotHandlerByType_Internal)(
                        QZ_CALL(gPDModelHFT, PDModel_AnnotGetSubtype)(removed.annot));
                    using Unselected = void (*)(AVAnnotHandler, PDAnnot, AVPageView);
                    if (handler && handler->procs1[1])
                        reinterpret_cast<Unselected>(handler->procs1[1])(handler, removed.annot, pageView);
                });
            });
        }
        // The item that is now last was outlined in the other colour; drawing it again gives it
        // the primary one.
        if (wasLast && GetSize() > 0) {
            const QzAnnotSelItem& primary = *GetItem(kQzLastIndex);
            OnPage(pageView, primary.pageNum, [&] { HighlightAnnot(pageView, primary.annot, 1); });
        }
    });
}

void CQzAnnotSelection::RemoveAll()
{
    // Going from the end means that no remaining item changes its index.
    for (int i = GetSize() - 1; i >= 0; --i) Remove(i);
}

// Follows the group link from annotation to partner. Each call removes its own annotation before
// it looks further, so the recursion ends at the first partner that is not in the list, even where
// head and member lead back to each other.
void CQzAnnotSelection::RemoveAnnotWithGroup(PDAnnot annot)
{
    const int index = FindAnnot(annot);
    if (index < 0) return;
    Remove(index);
    PDAnnot partner{};
    if (IsAnnotInGroup(annot, &partner, nullptr)) RemoveAnnotWithGroup(partner);
}

// Draws or clears the outline of one annotation. The view must already show the annotation's page,
// which callers arrange through OnPage.
void CQzAnnotSelection::HighlightAnnot(AVPageView pageView, PDAnnot annot, int highlight)
{
    QZ_LOG_AND_GO_ON(kSource, "CQzAnnotSelection::HighlightAnnot", ([&] {
        const AVTool tool = QZ_CALL(gZevaDoriHFT, qzhost::AVDocGetActiveTool_Internal)(m_doc);
        using DrawSelection = ASBool (*)(AVPageView, PDAnnot, ASInt32, CQzAnnotSelection*);
        auto* extra = tool ? static_cast<void**>(tool->extraProcs) : nullptr;
        // The active tool may draw the highlight itself; a nonzero result from slot 1 means it
        // has, and the standard outline is skipped.
        if (extra && extra[1] && reinterpret_cast<DrawSelection>(extra[1])(pageView, annot, highlight, this)) return;
        AVDevRect rect{};
        QZ_CALL(gZevaDoriHFT, qzhost::AVPageViewGetAnnotRect_Internal)(pageView, annot, &rect);
        // Clearing draws nothing over the outline: the area is invalidated and the page repaints
        // itself there.
        if (!highlight) {
            QZ_CALL(gZevaDoriHFT, qzhost::AVPageViewInvalidateRectOutline_Internal)(pageView, &rect, 2);
            QZ_CALL(gZevaDoriHFT, qzhost::AVPageViewDrawNow_Internal)(pageView);
            return;
        }
        // The colour depends on the list as it is now, so the list must be up to date before this
        // call.
        const AVColorValue& outer = IsLastSelected(annot) ? kPrimaryOuter : kOtherOuter;
        const AVColorValue inner = Inner(outer);
        const auto setColor = QZ_CALL(gZevaDoriHFT, qzhost::AVPageViewSetColor_Internal);
        const auto outline = QZ_CALL(gZevaDoriHFT, qzhost::AVPageViewDrawRectOutline_Internal);
        setColor(pageView, &outer);
        outline(pageView, &rect, 1, nullptr, 0);
        // One unit in from each side, so that the lighter frame lies just within the outer one:
        // 10, 10, 50, 30 becomes 11, 11, 49, 29.
        const AVDevRect inset{rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1};
        setColor(pageView, &inner);
        outline(pageView, &inset, 1, nullptr, 0);
    }));
}

void CQzAnnotSelection::HighlightSelection(int highlight)
{
    QZ_LOG_AND_GO_ON(kSource, "CQzAnnotSelection::HighlightSelection", [&] {
        const AVPageView pageView = PageViewOf(m_doc);
        if (!pageView) return;
        for (int i = 0; i < GetSize(); ++i) {
            // A guard for each item, so that one that fails does not leave the others undrawn.
            QZ_LOG_AND_GO_ON(kSource, "CQzAnnotSelection::HighlightSelection", [&] {
                const PDAnnot annot = GetItem(i)->annot;
                if (!IsValid(annot)) return;
                const CosObj page = Entry(DictOf(annot), "P");
                // Without a "P" entry the number is -1, and OnPage leaves the view on its current
                // page.
                const ASInt32 number = IsType(page, kQzCosNull) ? -1 : QZ_CALL(gPDModelHFT, PDModel_AnnotGetPageNumber)(page);
                OnPage(pageView, number, [&] { HighlightAnnot(pageView, annot, highlight); });
            });
        }
        QZ_CALL(gZevaDoriHFT, qzhost::AVPageViewDrawNow_Internal)(pageView);
    });
}

// Tests the whole selection before anything moves, so one item that does not fit stops the move
// for all. Each item is tested on its own page, against bounds if given and otherwise against the
// page's crop box.
bool CQzAnnotSelection::FitsAfterMove(AVPageView pageView, ASInt32 dx, ASInt32 dy, const AVDevRect* bounds) const
{
    for (int i = 0; i < GetSize(); ++i) {
        const QzAnnotSelItem& item = *GetItem(i);
        bool fits = false;
        QZ_LOG_AND_GO_ON(kSource, "CQzAnnotSelection::Move", [&] {
            OnPage(pageView, item.pageNum, [&] {
                AVDevRect limits{};
                if (bounds) {
                    limits = *bounds;
                } else {
                    ASDoubleRect crop{};
                    // The page comes from the view, which OnPage has just set to the item's page.
                    QZ_CALL(gPDModelHFT, PDModel_PageGetCropBox)(
                        QZ_CALL(gZevaDoriHFT, qzhost::AVPageViewGetPage_Internal)(pageView), &crop);
                    QZ_CALL(gZevaDoriHFT, qzhost::AVPageViewRectToDevice_Internal)(pageView, &crop, &limits);
                }
                ASDoubleRect box{};
                QZ_CALL(gPDModelHFT, PDModel_AnnotGetRect)(item.annot, &box);
                AVDevRect rect{};
                QZ_CALL(gZevaDoriHFT, qzhost::AVPageViewRectToDevice_Internal)(pageView, &box, &rect);
                // Both rectangles are in device units, as dx and dy are. With the limit's left
                // edge at 0, an item at left 10 may move by -10 but not by -11.
                fits = Inside(Offset(rect, dx, dy), limits);
            });
        });
        // An item that cannot be checked does not move blindly off its page.
        if (!fits) return false;
    }
    return true;
}

// Builds a new array and leaves the old one as it was, because the undo record keeps the old one
// as its value before the move.
CosObj CQzAnnotSelection::OffsetPointArray(AVPageView pageView, CosObj array, ASInt32 dx, ASInt32 dy) const
{
    const ASInt32 length = QZ_CALL(gCOSHFT, COS_ArrayLength)(array);
    const CosDoc cosDoc = QZ_CALL(gCOSHFT, COS_ObjGetDoc)(array);
    const CosObj moved = QZ_CALL(gCOSHFT, COS_NewArray)(cosDoc, 0, length);
    // Takes the numbers in pairs of x and y, and stops before a last number that has no partner.
    for (ASInt32 i = 0; i + 1 < length; i += 2) {
        ASDoublePoint point{QZ_CALL(gCOSHFT, COS_RealValue)(QZ_CALL(gCOSHFT, COS_ArrayGet)(array, i)),
                            QZ_CALL(gCOSHFT, COS_RealValue)(QZ_CALL(gCOSHFT, COS_ArrayGet)(array, i + 1))};
        ASInt32 x = 0, y = 0;
        // The offset is in device units, so each point is converted to the device, shifted and
        // converted back. Device positions are whole numbers, so the result is rounded to that
        // grid.
        QZ_CALL(gZevaDoriHFT, qzhost::AVPageViewPointToDevice_Internal)(pageView, &point, &x, &y);
        QZ_CALL(gZevaDoriHFT, qzhost::AVPageViewDevicePointToPage_Internal)(pageView, x + dx, y + dy, &point);
        QZ_CALL(gCOSHFT, COS_ArrayPut)(moved, i, QZ_CALL(gCOSHFT, COS_NewReal)(cosDoc, 0, point.h));
        QZ_CALL(gCOSHFT, COS_ArrayPut)(moved, i + 1, QZ_CALL(gCOSHFT, COS_NewReal)(cosDoc, 0, point.v));
    }
    return moved;
}

// Gives false, with nothing changed, for an empty, locked or unmovable selection, for a missing
// page view and for a move that does not fit. True means that the move was carried out and
// registered for undo; it does not report on single items.
bool CQzAnnotSelection::Move(ASInt32 dx, ASInt32 dy, const AVDevRect* bounds)
{
    if (GetSize() == 0) return false;
    bool moved = false;
    QZ_LOG_AND_GO_ON(kSource, "CQzAnnotSelection::Move", [&] {
        if (IsLockedAnnotIncluded() || !CanMove()) return;
        const AVPageView pageView = PageViewOf(m_doc);
        if (!pageView || !FitsAfterMove(pageView, dx, dy, bounds)) return;
        // Loaded before the first change, so that a failure here leaves the annotations untouched.
        const std::wstring title = QzLoadString(CommonStringIds::kMoveAnnotation);
        auto* undo = new CQzAnnotUndo(m_doc, kQzAnnotChanged);
        const Atom rectKey = QzAtom("Rect");
        for (int i = 0; i < GetSize(); ++i) {
            // A copy stays usable even if the item leaves the list while the host is being called.
            const QzAnnotSelItem item = *GetItem(i);
            QZ_LOG_AND_GO_ON(kSource, "CQzAnnotSelection::Move", ([&] {
                OnPage(pageView, item.pageNum, [&] {
                    const CosObj dict = DictOf(item.annot);
                    // Records are added once their value after is known: a step that failed half-way
                    // leaves none that would wipe the entry on redo.
                    std::unique_ptr<QzAnnotUndoChange> rect(ChangeRecord(item.annot, dict, rectKey, item.pageNum));
                    AVDevRect device{};
                    // The old area has to be invalidated before Rect changes, since afterwards the
                    // view reports the new place.
                    QZ_CALL(gZevaDoriHFT, qzhost::AVPageViewGetAnnotRect_Internal)(pageView, item.annot, &device);
                    QZ_CALL(gZevaDoriHFT, qzhost::AVPageViewInvalidateRect_Internal)(pageView, &device);
                    ASDoubleRect box{};
                    QZ_CALL(gPDModelHFT, PDModel_AnnotGetRect)(item.annot, &box);
                    AVDevRect shifted{};
                    // Starts from the annotation's own rectangle and not from the view's, which
                    // serves only for repainting. The shifted result is converted back to page
                    // units for storing.
                    QZ_CALL(gZevaDoriHFT, qzhost::AVPageViewRectToDevice_Internal)(pageView, &box, &shifted);
                    shifted = Offset(shifted, dx, dy);
                    QZ_CALL(gZevaDoriHFT, qzhost::AVPageViewDeviceRectToPage_Internal)(pageView, &shifted, &box);
                    // In PDF, "CL" is the callout line of a free text annotation and "Vertices"
                    // the corners of a polygon or polyline. Both hold page coordinates of their
                    // own and would stay behind if only Rect moved.
                    for (const char* name : {"CL", "Vertices"}) {
                        const Atom key = QzAtom(name);
                        if (!QZ_CALL(gCOSHFT, COS_DictKnown)(dict, key)) continue;
                        std::unique_ptr<QzAnnotUndoChange> points(ChangeRecord(item.annot, dict, key, item.pageNum));
                        QZ_CALL(gCOSHFT, COS_DictPut)(dict, key, OffsetPointArray(pageView, points->before, dx, dy));
                        // Read back from the dictionary, so that redo gets the value as stored
                        // there.
                        points->after = QZ_CALL(gCOSHFT, COS_DictGet)(dict, key);
                        undo->AddRecord(points.release());
                    }
                    QZ_CALL(gPDModelHFT, PDModel_AnnotSetRect)(item.annot, &box);
                    rect->after = QZ_CALL(gCOSHFT, COS_DictGet)(dict, rectKey);
                    // The same steps again for the new place, so that both the old and the new
                    // area are repainted.
                    QZ_CALL(gZevaDoriHFT, qzhost::AVPageViewGetAnnotRect_Internal)(pageView, item.annot, &device);
                    QZ_CALL(gZevaDoriHFT, qzhost::AVPageViewInvalidateRect_Internal)(pageView, &device);
                    QZ_CALL(gZevaDoriHFT, qzhost::AVPageViewDrawNow_Internal)(pageView);
                    undo->AddRecord(rect.release());
                });
            }));
        }
        // Called once after the loop, so that a single undo step covers the whole move.
        RegisterAnnotUndo(undo, title.c_str());
        QZ_CALL(gZevaDoriHFT, qzhost::AVPageViewEnforceDraw_Internal)(pageView);
        QZ_CALL(gZevaDoriHFT, qzhost::AVPageViewDrawNow_Internal)(pageView);
        moved = true;
    });
    return moved;
}

// Moves the selection by one arrow key press: 5 device units, or 1 with Shift held. Device y grows
// downwards, so the up key gives a negative dy. Passing no bounds keeps each item within its
// page's crop box. False means another key or a refused move.
bool CQzAnnotSelection::NudgeByKey(ASInt16 key)
{
    const ASInt32 step = (QZ_CALL(gZevaDoriHFT, qzhost::AVSysGetModifiers_Internal)() & kShift) ? 1 : 5;
    switch (key) {
    case kLeft: return Move(-step, 0, nullptr);
    case kRight: return Move(step, 0, nullptr);
    case kUp: return Move(0, -step, nullptr);
    case kDown: return Move(0, step, nullptr);
    default: return false;
    }
}

void CQzAnnotSelection::AnnotSelectionCoreNotifyProc(intptr_t, PDAnnot annot, intptr_t, void* clientData)
{
    // An annotation that is not selected changes nothing, because the search in
    // RemoveAnnotWithGroup fails at once.
    if (auto* selection = static_cast<CQzAnnotSelection*>(clientData)) selection->RemoveAnnotWithGroup(annot);
}

void CQzAnnotSelection::AnnotSelectionDocClosingProc(AVDoc doc, void* clientData)
{
    auto* selection = static_cast<CQzAnnotSelection*>(clientData);
    // The notification names the document that is closing, so a selection in a different document
    // keeps its items. The list is emptied, but the object itself is not deleted here.
    if (selection && selection->m_doc == doc) selection->RemoveAll();
}
