// The "Names" arrays of a name tree's leaves, in tree order, for lookups and removals by key.
#pragma once

#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "VxTypes.h"

// Where a key was found: its "Names" array, the key's index in it, and the value after the key.
struct QzNamePosition {
    CosObj names;
    int index = 0;
    CosObj value;
};

class CQzNameTreeArray {
public:
    // The document's "Dests" tree.
    explicit CQzNameTreeArray(PDDoc doc);
    // Any name tree by its root (the structure tree's "IDTree").
    explicit CQzNameTreeArray(CosObj tree) : m_tree(tree) {}

    // Walks the tree once; a node already seen is not walked again.
    void Collect();
    int GetCount() const { return static_cast<int>(m_namesArrays.size()); }
    CosObj GetAt(int index) const { return m_namesArrays[static_cast<size_t>(index)]; }
    // Keys are compared bytewise in the tree's ascending order.
    std::optional<QzNamePosition> Lookup(std::string_view key) const;
    // Removes the key at index and its value; an array left empty leaves the collection (it
    // stays in the tree). An indirect value is left in the file: something else may refer to it.
    void Remove(CosObj names, int index);

private:
    void NameTreeEnum(CosObj node, int depth, std::set<int>& visited);
    bool IsCollected(CosObj names) const;

    CosObj m_tree;
    std::vector<CosObj> m_namesArrays;
};
