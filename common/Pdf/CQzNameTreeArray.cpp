/*
 * Gathers the leaf arrays of a name tree by a depth-first walk, then searches and edits those
 * arrays directly. Collect must run before Lookup, which otherwise finds nothing. A position from
 * Lookup is what Remove expects, and it holds only until the array changes.
 */
#include "CQzNameTreeArray.h"

#include <algorithm>

#include "Cos/CQzCosObj.h"
#include "Utilities/QzGuard.h"
#include "tables/COSTable.h"
#include "tables/PDModelTable.h"

namespace {
constexpr const char* kSource = "Pdf\\CQzNameTree";
// Name trees are shallow; a deeper chain of kids is hostile.
constexpr int kMaxDepth = 64;

CosObj DictEntry(CosObj dict, const char* key) { return QZ_CALL(gCOSHFT, COS_DictGet)(dict, QzAtom(key)); }
int TypeOf(CosObj obj) { return QZ_CALL(gCOSHFT, COS_ObjGetType)(obj); }
int LengthOf(CosObj array) { return QZ_CALL(gCOSHFT, COS_ArrayLength)(array); }
CosObj ElementOf(CosObj array, int index) { return QZ_CALL(gCOSHFT, COS_ArrayGet)(array, index); }

// Negative when a orders before b, bytewise with a proper prefix first.
int CompareBytes(std::string_view a, std::string_view b)
{
    // Bytes are compared unsigned, so 0x80 orders after 0x7F even where char is signed. "ab"
    // against "abc" has no differing byte and falls to the lengths, giving -1.
    const size_t common = std::min(a.size(), b.size());
    for (size_t i = 0; i < common; ++i)
        if (a[i] != b[i]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]) ? -1 : 1;
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

void DestroyUnlessIndirect(CosObj obj)
{
    if (!QZ_CALL(gCOSHFT, COS_ObjIsIndirect)(obj)) QZ_CALL(gCOSHFT, COS_ObjDestroy)(obj);
}
}  // namespace

CQzNameTreeArray::CQzNameTreeArray(PDDoc doc)
{
    QZ_LOG_AND_GO_ON(kSource, "CQzNameTreeArray::CQzNameTreeArray",
               [&] { m_tree = QZ_CALL(gPDModelHFT, PDModel_DocGetNameTree)(doc, QzAtom("Dests")); });
}

void CQzNameTreeArray::Collect()
{
    m_namesArrays.clear();
    std::set<int> visited;
    QZ_LOG_AND_GO_ON(kSource, "CQzNameTreeArray::Collect", [&] {
        if (m_tree.id != 0 && QZ_CALL(gPDModelHFT, PDModel_NameTreeIsValid)(m_tree)) NameTreeEnum(m_tree, 0, visited);
    });
}

// Each level has its own guard: a core error in one kid is logged and its siblings are still
// walked. A node with a "Names" array counts as a leaf, and its "Kids" are not looked at.
void CQzNameTreeArray::NameTreeEnum(CosObj node, int depth, std::set<int>& visited)
{
    QZ_LOG_AND_GO_ON(kSource, "CQzNameTreeArray::NameTreeEnum", [&] {
        if (depth > kMaxDepth || TypeOf(node) != kQzCosDict) return;
        const int number = QZ_CALL(gCOSHFT, COS_ObjGetID)(node);
        // This stops cycles among numbered nodes; a node without a positive number is not recorded
        // and is bounded by the depth limit alone.
        if (number > 0 && !visited.insert(number).second) return;
        const CosObj names = DictEntry(node, "Names");
        if (TypeOf(names) == kQzCosArray) {
            if (!IsCollected(names)) m_namesArrays.push_back(names);
            return;
        }
        const CosObj kids = DictEntry(node, "Kids");
        if (TypeOf(kids) != kQzCosArray) return;
        for (int i = 0, n = LengthOf(kids); i < n; ++i) NameTreeEnum(ElementOf(kids, i), depth + 1, visited);
    });
}

bool CQzNameTreeArray::IsCollected(CosObj names) const
{
    return std::any_of(m_namesArrays.begin(), m_namesArrays.end(),
                       [&](CosObj known) { return QZ_CALL(gCOSHFT, COS_ObjEqual)(known, names); });
}

std::optional<QzNamePosition> CQzNameTreeArray::Lookup(std::string_view key) const
{
    for (CosObj names : m_namesArrays) {
        // Entries are key and value pairs. A last key without a value is skipped: length 5 gives
        // pairs at 0 and 2 only.
        for (int i = 0, n = LengthOf(names); i + 1 < n; i += 2) {
            const CosObj entry = ElementOf(names, i);
            if (TypeOf(entry) != kQzCosString) continue;
            ASInt32 length = 0;
            const char* bytes = QZ_CALL(gCOSHFT, COS_StringValue)(entry, &length);
            const int order = CompareBytes(key, std::string_view(bytes ? bytes : "", bytes ? length : 0));
            if (order == 0) return QzNamePosition{names, i, ElementOf(names, i + 1)};
            // Ends the whole search, not just this array, since keys ascend across the collected
            // arrays as well.
            if (order < 0) return std::nullopt;
        }
    }
    return std::nullopt;
}

void CQzNameTreeArray::Remove(CosObj names, int index)
{
    const CosObj key = ElementOf(names, index);
    // Removing the key moves its value down to the same index, so index is read and removed twice.
    // In [k0 v0 k1 v1] with index 2, v1 sits at 2 once k1 is gone. Later pairs move down by two.
    QZ_CALL(gCOSHFT, COS_ArrayRemoveAt)(names, index);
    const CosObj value = ElementOf(names, index);
    QZ_CALL(gCOSHFT, COS_ArrayRemoveAt)(names, index);
    DestroyUnlessIndirect(key);
    DestroyUnlessIndirect(value);
    if (LengthOf(names) > 0) return;
    // The collection shrinks here, so a caller looping over GetAt must not rely on an earlier
    // count.
    m_namesArrays.erase(std::remove_if(m_namesArrays.begin(), m_namesArrays.end(),
                                       [&](CosObj known) { return QZ_CALL(gCOSHFT, COS_ObjEqual)(known, names); }),
                        m_namesArrays.end());
}
