// A page's annotations in drawing order: by draw category (pop-ups first, then signatures,
// widgets, links, markup, everything else last, on top), then by their index in the page's
// list. Hit tests walk it backwards, so what is drawn on top is found first.
#pragma once

#include <functional>
#include <map>
#include <utility>

#include "VxTypes.h"
#include "tables/PDModelTable.h"

class AnnotDrawCache {
public:
    // The category of an annotation subtype by name.
    static ASInt32 CategoryOf(const char* subtype);

    // False when an entry of that category and index is there already.
    bool Insert(ASInt32 category, ASInt32 index, PDAnnot annot);
    // An annotation was inserted into the page's list at index: the entries at or above it take
    // the index the page now gives their annotation, then the new one goes in.
    void Added(ASInt32 category, ASInt32 index, PDAnnot annot, const std::function<ASInt32(PDAnnot)>& indexOf);
    // The annotation at index is about to leave the page's list.
    void Removing(ASInt32 category, ASInt32 index);

    // Calls proc in drawing order (or backwards) until it answers 0; that answer, or 1.
    ASBool Enumerate(bool descending, const std::function<ASBool(PDAnnot)>& proc) const;
    size_t Size() const { return m_entries.size(); }

private:
    std::map<std::pair<ASInt32, ASInt32>, PDAnnot> m_entries;
};
