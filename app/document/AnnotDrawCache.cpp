/*
 * Holds the annotations in a map keyed by (category, index), so that walking the map gives the
 * drawing order with no sorting. CategoryOf supplies the first half of the key, and the page's
 * list supplies the second. A map's keys cannot be changed in place, so Added and Removing build a
 * renumbered map and swap it in.
 */
#include "AnnotDrawCache.h"

#include <cstring>
#include <algorithm>
#include <vector>

namespace {

constexpr const char* kMarkupSubtypes[] = {"Text",      "Line",     "Square",   "Circle",    "Polygon",
                                           "PolyLine",  "Highlight", "Underline", "Squiggly", "StrikeOut",
                                           "Stamp",     "Caret",    "Ink",      "FreeText"};

}  // namespace

ASInt32 AnnotDrawCache::CategoryOf(const char* subtype)
{
    // A null subtype ranks with the unknown ones, in the last category.
    if (!subtype) return 5;
    const auto is = [subtype](const char* name) { return std::strcmp(subtype, name) == 0; };
    if (is("Popup")) return 0;
    if (is("SignatureStamp") || is("SignatureField")) return 1;
    if (is("Widget")) return 2;
    if (is("Link")) return 3;
    for (const char* markup : kMarkupSubtypes)
        if (is(markup)) return 4;
    return 5;
}

bool AnnotDrawCache::Insert(ASInt32 category, ASInt32 index, PDAnnot annot)
{
    return m_entries.emplace(std::make_pair(category, index), annot).second;
}

void AnnotDrawCache::Added(ASInt32 category, ASInt32 index, PDAnnot annot,
                           const std::function<ASInt32(PDAnnot)>& indexOf)
{
    // Renumbered before the new entry goes in, so that it never meets its neighbour's old index.
    std::map<std::pair<ASInt32, ASInt32>, PDAnnot> renumbered;
    // Indices run across all categories, so entries of every category are renumbered. With index
    // 2, key (4, 1) stays, while (4, 2) takes the index that indexOf answers.
    for (const auto& [key, entry] : m_entries)
        renumbered.emplace(std::make_pair(key.first, key.second >= index ? indexOf(entry) : key.second), entry);
    m_entries = std::move(renumbered);
    Insert(category, index, annot);
}

void AnnotDrawCache::Removing(ASInt32 category, ASInt32 index)
{
    // Erased first: after removing index 2, key (4, 3) becomes (4, 2), and emplace would drop it
    // if the old entry were still there.
    m_entries.erase({category, index});
    std::map<std::pair<ASInt32, ASInt32>, PDAnnot> renumbered;
    for (const auto& [key, entry] : m_entries)
        renumbered.emplace(std::make_pair(key.first, key.second > index ? key.second - 1 : key.second), entry);
    m_entries = std::move(renumbered);
}

ASBool AnnotDrawCache::Enumerate(bool descending, const std::function<ASBool(PDAnnot)>& proc) const
{
    // A copy: the procedure may add or remove annotations.
    std::vector<PDAnnot> order;
    for (const auto& [key, entry] : m_entries) order.push_back(entry);
    if (descending) std::reverse(order.begin(), order.end());
    ASBool result = 1;
    for (const PDAnnot& annot : order)
        if ((result = proc(annot)) == 0) break;
    return result;
}
