/*
 * Walks the bookmark tree and then the named destinations, removing links whose target page number
 * is not in the shared page list. Optimize counts the leaves for the progress range, then
 * RemoveInvalid works from the bottom up, asking IsActionValid, which leads through
 * FollowDestination to an explicit destination array. Both passes use m_names, which the
 * constructor fills. The bookmark pass must come first: a name that is not found counts as valid,
 * so bookmarks to dead names would stay if those names had already gone.
 */
#include "CQzBmkOptimizer.h"

#include <string_view>

#include "CommonStringIds.h"
#include "Cos/CQzCosObj.h"
#include "Utilities/QzGuard.h"
#include "tables/COSTable.h"
#include "tables/PDModelTable.h"

namespace {
constexpr const char* kSource = "Utilities\\CQzOptimizer";
// Outlines nest a few levels; a deeper chain is hostile and is left as it is.
constexpr int kMaxDepth = 256;
// Destinations named by names, or dictionaries within dictionaries, end within a few steps.
constexpr int kMaxHops = 16;

CosObj DictOf(PDBookmark bookmark) { return CosObj{bookmark.id}; }
int TypeOf(CosObj obj) { return QZ_CALL(gCOSHFT, COS_ObjGetType)(obj); }
int LengthOf(CosObj array) { return QZ_CALL(gCOSHFT, COS_ArrayLength)(array); }
CosObj ElementOf(CosObj array, int index) { return QZ_CALL(gCOSHFT, COS_ArrayGet)(array, index); }
bool HasChildren(PDBookmark bookmark) { return QZ_CALL(gPDModelHFT, PDModel_BookmarkHasChildren)(bookmark); }
PDBookmark FirstChild(PDBookmark bookmark) { return QZ_CALL(gPDModelHFT, PDModel_BookmarkGetFirstChild)(bookmark); }
PDBookmark NextOf(PDBookmark bookmark) { return QZ_CALL(gPDModelHFT, PDModel_BookmarkGetNext)(bookmark); }

// The dictionary's "D", or the null object.
CosObj DestinationIn(CosObj dict)
{
    const Atom d = QzAtom("D");
    return QZ_CALL(gCOSHFT, COS_DictKnown)(dict, d) ? QZ_CALL(gCOSHFT, COS_DictGet)(dict, d) : CosObj{};
}

// True when the bookmark was met before in this walk (outlines may loop).
bool Seen(PDBookmark bookmark, std::set<int>& visited)
{
    // An object without a positive number is never reported as seen. For the others insert gives
    // second == false when the number is already held, so the first visit answers false and a
    // later one true.
    const int number = QZ_CALL(gCOSHFT, COS_ObjGetID)(DictOf(bookmark));
    return number > 0 && !visited.insert(number).second;
}
}  // namespace

// The base keeps a pointer to pageIds, not a copy, so the vector must outlive this object.
CQzBmkOptimizer::CQzBmkOptimizer(PDDoc doc, const std::vector<int>& pageIds)
    : CQzOptimizerBase(doc, &pageIds), m_names(doc)
{
    m_names.Collect();
}

bool CQzBmkOptimizer::Optimize()
{
    PDBookmark root;
    int leaves = 0;
    QZ_LOG_AND_GO_ON(kSource, "CQzBmkOptimizer::Optimize", [&] {
        root = QZ_CALL(gPDModelHFT, PDModel_DocGetBookmarkRoot)(m_doc);
        if (root.id != 0 && HasChildren(root)) leaves = GetBmkNumber(root);
    });
    // When counting raises an error, leaves stays 0 and the bookmarks are left untouched, while
    // the named destinations are still handled.
    if (leaves > 0) {
        m_monitor.BeginOperation(CommonStringIds::kRemovingDeadBookmarks, leaves);
        RemoveInvalidBmkRecursively(root);
        m_monitor.EndOperation();
    }
    if (m_names.GetCount() > 0) {
        m_monitor.BeginOperation(CommonStringIds::kRemovingDeadNamedDests, m_names.GetCount());
        RemoveInvalidNamedDests();
        m_monitor.EndOperation();
    }
    return true;
}

int CQzBmkOptimizer::GetBmkNumber(PDBookmark bookmark)
{
    int count = 0;
    QZ_LOG_AND_GO_ON(kSource, "CQzBmkOptimizer::GetBmkNumber", [&] {
        std::set<int> visited;
        // The start is entered first, so a chain that leads back to it ends there.
        Seen(bookmark, visited);
        count = CountLeaves(bookmark, 0, visited);
    });
    return count;
}

int CQzBmkOptimizer::CountLeaves(PDBookmark bookmark, int depth, std::set<int>& visited)
{
    // A bookmark at the depth limit counts as one leaf, whatever lies below it. A root with one
    // plain child and one child holding three leaves gives 1 + 3 = 4.
    if (depth >= kMaxDepth || !HasChildren(bookmark)) return 1;
    int count = 0;
    for (PDBookmark child = FirstChild(bookmark); child.id != 0 && !Seen(child, visited); child = NextOf(child))
        count += CountLeaves(child, depth + 1, visited);
    return count;
}

bool CQzBmkOptimizer::RemoveInvalidBmkRecursively(PDBookmark bookmark)
{
    std::set<int> visited;
    bool ok = false;
    QZ_LOG_AND_GO_ON(kSource, "CQzBmkOptimizer::RemoveInvalidBmkRecursively", [&] {
        Seen(bookmark, visited);
        ok = RemoveInvalid(bookmark, 0, visited);
    });
    return ok;
}

// Children first, each next sibling taken before its elder goes; after a failure the remaining
// children are passed over.
bool CQzBmkOptimizer::RemoveInvalid(PDBookmark bookmark, int depth, std::set<int>& visited)
{
    if (bookmark.id == 0) return true;
    bool ok = true;
    const bool done = QZ_GUARDED(kSource, "CQzBmkOptimizer::RemoveInvalidBmkRecursively", [&] {
        if (depth < kMaxDepth && HasChildren(bookmark)) {
            // A failure in one child ends this loop, but the bookmark itself is still judged
            // below. The visited set is shared by the whole walk, so a sibling met before also
            // ends the row.
            for (PDBookmark child = FirstChild(bookmark); ok && child.id != 0 && !Seen(child, visited);) {
                const PDBookmark next = NextOf(child);
                ok = RemoveInvalid(child, depth + 1, visited);
                child = next;
            }
        }
        if (!QZ_CALL(gPDModelHFT, PDModel_BookmarkIsValid)(bookmark)) return;
        const PDAction action = QZ_CALL(gPDModelHFT, PDModel_BookmarkGetAction)(bookmark);
        if (action.id == 0 || IsActionValid(action)) return;
        // Asked again because the loop may have removed children. A parent that lost all of them
        // is removed whole; one that keeps some, or lies at the depth limit with its children
        // unvisited, loses only its link.
        if (HasChildren(bookmark)) {
            RemoveLink(bookmark, action);
            return;
        }
        QZ_CALL(gPDModelHFT, PDModel_BookmarkUnlink)(bookmark);
        QZ_CALL(gPDModelHFT, PDModel_ActionDestroy)(action);
        QZ_CALL(gPDModelHFT, PDModel_BookmarkDestroy)(bookmark);
    });
    m_monitor.Step();
    return ok && done;
}

void CQzBmkOptimizer::RemoveLink(PDBookmark bookmark, PDAction action)
{
    // A bookmark can hold its target as an action under "A" or directly under "Dest", so both keys
    // go; otherwise the one left would still lead to the missing page.
    QZ_CALL(gCOSHFT, COS_DictRemove)(DictOf(bookmark), QzAtom("A"));
    QZ_CALL(gCOSHFT, COS_DictRemove)(DictOf(bookmark), QzAtom("Dest"));
    QZ_CALL(gPDModelHFT, PDModel_ActionDestroy)(action);
}

// A go-to-remote action leads into another file, whose pages are not this document's.
bool CQzBmkOptimizer::IsActionValid(PDAction action)
{
    // Starts true so that an error while reading the subtype keeps the bookmark, as does any
    // action other than "GoTo".
    bool valid = true;
    QZ_LOG_AND_GO_ON(kSource, "CQzBmkOptimizer::IsActionValid", [&] {
        if (QZ_CALL(gPDModelHFT, PDModel_ActionGetSubtype)(action) == QzAtom("GoTo"))
            valid = ProcessDestinationJump(QZ_CALL(gPDModelHFT, PDModel_ActionGetCosObj)(action));
    });
    return valid;
}

bool CQzBmkOptimizer::ProcessDestinationJump(CosObj dest)
{
    // Starts false, so an error raised while following the destination makes the link count as
    // dead.
    bool valid = false;
    QZ_LOG_AND_GO_ON(kSource, "CQzBmkOptimizer::ProcessDestinationJump", [&] { valid = FollowDestination(dest, 0); });
    return valid;
}

bool CQzBmkOptimizer::FollowDestination(CosObj dest, int hops)
{
    // Giving up counts as valid, so an endless chain of names keeps its bookmark. A usual path is
    // short: action dictionary at hop 0, its "D" string at 1, the tree's dictionary at 2, the
    // array inside that at 3.
    if (hops > kMaxHops) return true;
    switch (TypeOf(dest)) {
    case kQzCosName:
    case kQzCosString: {
        const std::optional<QzNamePosition> found = LookupName(dest);
        return found ? FollowDestination(found->value, hops + 1) : true;
    }
    case kQzCosDict: {
        const CosObj inner = DestinationIn(dest);
        return inner.id == 0 || FollowDestination(inner, hops + 1);
    }
    // No position is passed, so following a bookmark does not change the name tree; dead entries
    // wait for RemoveInvalidNamedDests.
    case kQzCosArray: return IsExplicitDestValid(dest, std::nullopt);
    default: return false;
    }
}

std::optional<QzNamePosition> CQzBmkOptimizer::LookupName(CosObj name)
{
    if (TypeOf(name) == kQzCosName) {
        const char* text = QZ_CALL(gCoreHFT, Core_AtomToString)(QZ_CALL(gCOSHFT, COS_NameValue)(name));
        return m_names.Lookup(text ? text : "");
    }
    // A string's bytes may include zeros, so its length is passed along instead of relying on a
    // terminator.
    ASInt32 length = 0;
    const char* bytes = QZ_CALL(gCOSHFT, COS_StringValue)(name, &length);
    return m_names.Lookup(std::string_view(bytes ? bytes : "", bytes ? length : 0));
}

bool CQzBmkOptimizer::IsExplicitDestValid(CosObj dest, const std::optional<QzNamePosition>& position)
{
    bool valid = false;
    QZ_LOG_AND_GO_ON(kSource, "CQzBmkOptimizer::IsExplicitDestValid", [&] {
        const CosObj page = ElementOf(dest, 0);
        // A first element that is not an indirect reference, such as a plain page number, gives
        // false but does not remove a named destination. Removal needs a reference whose number is
        // missing from the page list.
        if (!QZ_CALL(gCOSHFT, COS_ObjIsIndirect)(page)) return;
        valid = IsPageReference(page);
        if (!valid && position) m_names.Remove(position->names, position->index);
    });
    return valid;
}

// Every entry of the "Dests" tree whose explicit destination names a page that is gone leaves
// the tree, whichever bookmarks or links led to it.
void CQzBmkOptimizer::RemoveInvalidNamedDests()
{
    QZ_LOG_AND_GO_ON(kSource, "CQzBmkOptimizer::RemoveInvalidNamedDests", [&] {
        for (int i = 0; i < m_names.GetCount();) {
            const CosObj names = m_names.GetAt(i);
            const int arrays = m_names.GetCount();
            // The array holds name and value in turn, so j is a name's index and j + 1 its
            // value's. Both lengths are read afresh because the call below may remove a pair.
            for (int j = 0; j + 1 < LengthOf(names);) {
                CosObj dest = ElementOf(names, j + 1);
                if (TypeOf(dest) == kQzCosDict) dest = DestinationIn(dest);
                const int length = LengthOf(names);
                if (TypeOf(dest) == kQzCosArray) IsExplicitDestValid(dest, QzNamePosition{names, j, dest});
                // After a removal the next pair has moved down to j, so j stays. With 6 elements
                // and the pair at 2 removed, the length is 4 and index 2 now holds the former
                // third pair.
                if (LengthOf(names) == length) j += 2;
            }
            // The same holds for the list of arrays: if it became shorter, index i already denotes
            // the next array.
            if (m_names.GetCount() == arrays) ++i;
            m_monitor.Step();
        }
    });
}
