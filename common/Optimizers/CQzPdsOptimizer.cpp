/*
 * Prunes the structure tree of content whose page is gone, then removes the matching parent-tree
 * entries. The constructor only gathers stale keys; Optimize does the removing through
 * RemoveInvalidStructTreeRoot. For each element RemoveInvalidKids reads a kid with GetK, which
 * settles its kind and its own or inherited page, and hands those without a present page to
 * RemoveKid, which recurses before deciding. One visited set serves the whole walk, so loops end.
 * The readers catch their own errors, so a malformed entry yields a partly filled result instead
 * of ending the walk.
 */
#include "CQzPdsOptimizer.h"

#include <string>

#include "CommonStringIds.h"
#include "Cos/CQzCosObj.h"
#include "Utilities/QzGuard.h"
#include "tables/COSTable.h"
#include "tables/PDModelTable.h"
#include "tables/PDSWriteTable.h"

namespace {
constexpr const char* kSource = "Utilities\\CQzOptimizer";
// Raised and caught within the same reader, so it ends that read without reaching the caller.
constexpr ASErrorCode kMalformedEntry = 3;
// Structure trees nest a few dozen levels; a deeper chain is hostile and is left as it is.
constexpr int kMaxDepth = 256;

int TypeOf(CosObj obj) { return QZ_CALL(gCOSHFT, COS_ObjGetType)(obj); }
bool Has(CosObj dict, const char* key) { return QZ_CALL(gCOSHFT, COS_DictKnown)(dict, QzAtom(key)); }
CosObj Entry(CosObj dict, const char* key) { return QZ_CALL(gCOSHFT, COS_DictGet)(dict, QzAtom(key)); }
int KidCount(CosObj element) { return QZ_CALL(gPDSReadHFT, PDSRead_ElementGetKidCount)(element); }

// The dictionary's own page: its "Pg" when that is a reference, else the null object.
CosObj OwnPage(CosObj dict)
{
    const CosObj page = Has(dict, "Pg") ? Entry(dict, "Pg") : CosObj{};
    // Pages are compared by object number, so a "Pg" that is not a reference cannot be judged and
    // is treated as absent.
    return page.id != 0 && QZ_CALL(gCOSHFT, COS_ObjIsIndirect)(page) ? page : CosObj{};
}

// True when the element was met before in this walk (structure trees may loop).
bool Seen(CosObj element, std::set<int>& visited)
{
    const int number = QZ_CALL(gCOSHFT, COS_ObjGetID)(element);
    return number > 0 && !visited.insert(number).second;
}
}  // namespace

CQzPdsOptimizer::CQzPdsOptimizer(PDDoc doc, CosObj root, const std::vector<int>& pageIds)
    : CQzOptimizerBase(doc, &pageIds), m_root(root)
{
    QZ_LOG_AND_GO_ON(kSource, "CQzPdsOptimizer::CQzPdsOptimizer", [&] {
        if (!Has(m_root, "ParentTree")) return;
        m_parentTree = Entry(m_root, "ParentTree");
        // Keys are gathered now and removed later, so the number tree does not change while it is
        // being enumerated.
        QZ_CALL(gPDModelHFT, PDModel_NumTreeEnum)(m_parentTree, &CollectStaleKey, this);
    });
}

// A parent-tree entry is stale when its (first) element's page is gone.
ASBool CQzPdsOptimizer::CollectStaleKey(CosObj key, CosObj value, void* optimizer)
{
    auto* self = static_cast<CQzPdsOptimizer*>(optimizer);
    QZ_LOG_AND_GO_ON(kSource, "CQzPdsOptimizer::CollectStaleKey", [&] {
        CosObj element = value;
        // An array is judged by its first element alone: [a, b, c] is stale when the page of a is
        // gone. An empty array gives the null object, which the type check below lets stay.
        if (TypeOf(value) == kQzCosArray)
            element = QZ_CALL(gCOSHFT, COS_ArrayLength)(value) > 0 ? QZ_CALL(gCOSHFT, COS_ArrayGet)(value, 0) : CosObj{};
        if (TypeOf(element) != kQzCosDict || !Has(element, "Pg")) return;
        if (!self->IsPageReference(Entry(element, "Pg")))
            self->m_staleKeys.push_back(QZ_CALL(gCOSHFT, COS_IntegerValue)(key));
    });
    // True keeps the enumeration going, even after an error in this entry.
    return true;
}

bool CQzPdsOptimizer::Optimize()
{
    int kids = 0;
    QZ_LOG_AND_GO_ON(kSource, "CQzPdsOptimizer::Optimize",
               [&] { kids = QZ_CALL(gPDSReadHFT, PDSRead_StructTreeRootGetKidCount)(m_root); });
    const int work = static_cast<int>(m_staleKeys.size()) + kids;
    if (work > 0) {
        m_monitor.BeginOperation(CommonStringIds::kRemovingStaleStructure, work);
        RemoveInvalidStructTreeRoot();
        m_monitor.EndOperation();
    }
    return true;
}

bool CQzPdsOptimizer::RemoveInvalidStructTreeRoot()
{
    return QZ_GUARDED(kSource, "CQzPdsOptimizer::RemoveInvalidStructTreeRoot", [&] {
        std::set<int> visited;
        Seen(m_root, visited);
        // The count can be read once because the root's direct kids are not removed here, only
        // what lies beneath them.
        const int kids = QZ_CALL(gPDSReadHFT, PDSRead_StructTreeRootGetKidCount)(m_root);
        for (int i = 0; i < kids; ++i) {
            m_monitor.SetValue(i);
            PDSElement kid;
            QZ_CALL(gPDSReadHFT, PDSRead_StructTreeRootGetKid)(m_root, i, &kid);
            RemoveInvalidKids(kid, 0, visited);
        }
        // This loop shares the guard with the one above, so an error that escapes from the kids
        // leaves the stale keys in place.
        for (int key : m_staleKeys) {
            m_monitor.Step();
            QZ_CALL(gPDModelHFT, PDModel_NumTreeRemove)(m_parentTree, key);
        }
    });
}

int CQzPdsOptimizer::RemoveInvalidKids(CosObj element)
{
    std::set<int> visited;
    return RemoveInvalidKids(element, 0, visited);
}

int CQzPdsOptimizer::RemoveInvalidKids(CosObj element, int depth, std::set<int>& visited)
{
    // A refused element is left unchanged. At the depth limit it therefore still has its kids,
    // which makes RemoveKid keep it.
    if (depth >= kMaxDepth || TypeOf(element) != kQzCosDict || Seen(element, visited)) return 0;
    int i = 0;
    for (int n = KidCount(element); i < n; ++i) {
        const Kid kid = GetK(element, i);
        // A kid whose own or inherited page is present stays, and nothing below it is examined.
        if (kid.page.id != 0 && IsPageReference(kid.page)) continue;
        if (!RemoveKid(element, kid, depth, visited)) continue;
        const int remaining = KidCount(element);
        // After a removal the later kids move down, so the same index must be read again. With 4
        // kids and index 1 removed, n becomes 3 and i goes to 0 and back to 1, the former kid 2.
        // If the count did not fall, i moves on, so the loop cannot stick.
        if (remaining < n) {
            n = remaining;
            --i;
        }
    }
    return i;
}

// A structure element on a page that is gone goes only when none of its own kids is on a page
// that is still there; an element's page goes only when it is itself gone, so the kids that
// take their page from the element keep it.
bool CQzPdsOptimizer::RemoveKid(CosObj element, const Kid& kid, int depth, std::set<int>& visited)
{
    if (kid.kind == QzAtom("StructElem")) {
        // The kids must be pruned before the count below is taken, since an element emptied here
        // can then go itself.
        RemoveInvalidKids(kid.object, depth + 1, visited);
        // Without a page of its own or from an ancestor there is no sign that the element's page
        // is gone, so it stays.
        if (kid.page.id == 0) return false;
        if (KidCount(kid.object) > 0) {
            DropStalePage(kid.object);
            return false;
        }
    } else if (kid.kind != QzAtom("MC") && TypeOf(kid.object) != kQzCosDict) {
        // Covers kids that GetK could not make out: their kind is unset and their object is no
        // dictionary. Marked content given as a plain integer passes on to removal.
        return false;
    }
    QZ_CALL(gPDSWriteHFT, PDSWrite_ElementRemoveKid)(element, kid.object);
    DropStalePage(element);
    // An integer kid has no dictionary and so no ID to forget.
    if (TypeOf(kid.object) == kQzCosDict) ForgetId(kid.object);
    return true;
}

void CQzPdsOptimizer::DropStalePage(CosObj element)
{
    // IsStalePage is false for the null object, so an element with no usable "Pg" is left alone.
    if (IsStalePage(OwnPage(element))) QZ_CALL(gCOSHFT, COS_DictRemove)(element, QzAtom("Pg"));
}

// The removed element's ID leaves the root's "IDTree".
void CQzPdsOptimizer::ForgetId(CosObj element)
{
    // The first call, without a buffer, only asks for the length; the second fills a string of
    // that size.
    const ASInt32 length = QZ_CALL(gPDSReadHFT, PDSRead_ElementGetID)(element, nullptr, 0);
    if (length <= 0 || !Has(m_root, "IDTree")) return;
    std::string id(static_cast<size_t>(length), '\0');
    QZ_CALL(gPDSReadHFT, PDSRead_ElementGetID)(element, id.data(), length);
    // The ID tree is collected at the first removed element that has an ID, then reused for later
    // ones.
    if (!m_ids) {
        m_ids = std::make_unique<CQzNameTreeArray>(Entry(m_root, "IDTree"));
        m_ids->Collect();
    }
    if (const std::optional<QzNamePosition> found = m_ids->Lookup(id)) m_ids->Remove(found->names, found->index);
}

CosObj CQzPdsOptimizer::GetKParent(CosObj element, bool* parentIsRoot)
{
    CosObj parent;
    if (parentIsRoot) *parentIsRoot = false;
    QZ_LOG_AND_GO_ON(kSource, "CQzPdsOptimizer::GetKParent", [&] {
        if (TypeOf(element) != kQzCosDict || !Has(element, "P")) QzRaiseError(kMalformedEntry, __func__, __LINE__);
        const CosObj p = Entry(element, "P");
        if (!QZ_CALL(gCOSHFT, COS_ObjIsIndirect)(p)) QzRaiseError(kMalformedEntry, __func__, __LINE__);
        // Set before the type is examined, so an error in reading "Type" still returns the parent,
        // with parentIsRoot false.
        parent = p;
        if (parentIsRoot && TypeOf(p) == kQzCosDict && Has(p, "Type"))
            *parentIsRoot = QZ_CALL(gCOSHFT, COS_NameValue)(Entry(p, "Type")) == QzAtom("StructTreeRoot");
    });
    return parent;
}

// The object's own page, else its parent's unless the parent is the root.
CosObj CQzPdsOptimizer::GetKPage(CosObj object)
{
    CosObj page;
    QZ_LOG_AND_GO_ON(kSource, "CQzPdsOptimizer::GetKPage", [&] {
        CosObj current = object;
        // Climbs through as many ancestors as needed: if neither an element nor its parent has a
        // "Pg" but the grandparent does, the grandparent's is returned. The limit also ends a
        // chain of parents that loops. Reaching the root or a missing parent gives the null
        // object.
        for (int depth = 0; depth < kMaxDepth; ++depth) {
            if (TypeOf(current) != kQzCosDict) QzRaiseError(kMalformedEntry, __func__, __LINE__);
            page = OwnPage(current);
            if (page.id != 0) return;
            bool parentIsRoot = false;
            current = GetKParent(current, &parentIsRoot);
            if (current.id == 0 || parentIsRoot) return;
        }
    });
    return page;
}

Atom CQzPdsOptimizer::GetKType(CosObj object)
{
    Atom kind = kNoAtom;
    QZ_LOG_AND_GO_ON(kSource, "CQzPdsOptimizer::GetKType", [&] {
        const int type = TypeOf(object);
        if (type == kQzCosInteger) {
            kind = QzAtom("MC");
            return;
        }
        if (type != kQzCosDict) QzRaiseError(kMalformedEntry, __func__, __LINE__);
        // "Type" is optional in a structure element, so a dictionary without it is taken for one.
        if (!Has(object, "Type")) {
            kind = QzAtom("StructElem");
            return;
        }
        const CosObj name = Entry(object, "Type");
        if (TypeOf(name) != kQzCosName) QzRaiseError(kMalformedEntry, __func__, __LINE__);
        kind = QZ_CALL(gCOSHFT, COS_NameValue)(name);
        // Both forms of marked content, integer and "MCR" dictionary, get the same kind, so
        // callers test for "MC" alone.
        if (kind == QzAtom("MCR")) kind = QzAtom("MC");
    });
    return kind;
}

// A dictionary kid's page is its own "Pg", else the element's.
CQzPdsOptimizer::Kid CQzPdsOptimizer::GetK(CosObj element, int index)
{
    Kid kid;
    QZ_LOG_AND_GO_ON(kSource, "CQzPdsOptimizer::GetK", [&] {
        if (TypeOf(element) != kQzCosDict) QzRaiseError(kMalformedEntry, __func__, __LINE__);
        if (!Has(element, "K")) return;
        kid.object = Entry(element, "K");
        // "K" may hold a single kid directly instead of an array; index is then ignored.
        if (TypeOf(kid.object) == kQzCosArray) kid.object = QZ_CALL(gCOSHFT, COS_ArrayGet)(kid.object, index);
        switch (TypeOf(kid.object)) {
        case kQzCosInteger:
            kid.kind = QzAtom("MC");
            kid.mcid = QZ_CALL(gCOSHFT, COS_IntegerValue)(kid.object);
            kid.page = GetKPage(element);
            return;
        case kQzCosDict:
            kid.kind = GetKType(kid.object);
            kid.page = OwnPage(kid.object);
            if (kid.page.id == 0) kid.page = GetKPage(element);
            if (kid.kind != QzAtom("MC")) return;
            // Kind and page are already set here, so a bad "MCID" leaves mcid at -1 but the kid
            // can still be judged by its page.
            if (TypeOf(Entry(kid.object, "MCID")) != kQzCosInteger) QzRaiseError(kMalformedEntry, __func__, __LINE__);
            kid.mcid = QZ_CALL(gCOSHFT, COS_IntegerValue)(Entry(kid.object, "MCID"));
            return;
        default: kid.page = GetKPage(element);
        }
    });
    return kid;
}
