/*
 * Flattens a PDF tree, whose leaves are arrays of alternating keys and values, into a list of
 * entries in document order. Entries walks the nodes with its own stack instead of recursion and
 * has Leaf collect the pairs. An Entry remembers its array and index, which the wrap methods and
 * Remove rely on.
 */
#include "PdfTree.h"

#include <set>

#include "CosAccess.h"

std::vector<PdfTree::Entry> PdfTree::Entries(CosAccess& access, pdf_obj* root, pdf_obj* leafKey)
{
    fz_context* ctx = access.Ctx();
    std::vector<Entry> entries;
    std::set<pdf_obj*> seen;
    std::vector<pdf_obj*> pending{root};
    while (!pending.empty()) {
        pdf_obj* node = pending.back();
        pending.pop_back();
        pdf_obj* resolved = nullptr;
        pdf_obj* leaf = nullptr;
        pdf_obj* kids = nullptr;
        int kidCount = 0;
        access.Call([&] {
            resolved = pdf_resolve_indirect(ctx, node);
            leaf = pdf_dict_get(ctx, node, leafKey);
            kids = pdf_dict_get(ctx, node, PDF_NAME(Kids));
            kidCount = pdf_is_array(ctx, kids) ? pdf_array_len(ctx, kids) : 0;
        });
        // Skips kids that resolve to nothing and nodes already seen, so a tree that loops back on
        // itself still ends. The resolved object is compared, as several references can lead to
        // one node.
        if (!resolved || !seen.insert(resolved).second) continue;
        if (leaf) Leaf(access, leaf, entries);
        // Kids go on the stack last first, so the first kid is walked next.
        for (int i = kidCount - 1; i >= 0; --i) {
            pdf_obj* kid = nullptr;
            access.Call([&] { kid = pdf_array_get(ctx, kids, i); });
            pending.push_back(kid);
        }
    }
    return entries;
}

void PdfTree::Leaf(CosAccess& access, pdf_obj* leaf, std::vector<Entry>& entries)
{
    fz_context* ctx = access.Ctx();
    int length = 0;
    access.Call([&] { length = pdf_is_array(ctx, leaf) ? pdf_array_len(ctx, leaf) : 0; });
    // A last key without a value is left out: five items give pairs at 0 and 2.
    for (int i = 0; i + 1 < length; i += 2) {
        Entry entry{leaf, i, nullptr, nullptr};
        access.Call([&] {
            entry.leaf = pdf_resolve_indirect(ctx, leaf);
            entry.key = pdf_array_get(ctx, leaf, i);
            entry.value = pdf_array_get(ctx, leaf, i + 1);
        });
        entries.push_back(entry);
    }
}

// Looks at the root only; the kids are not checked.
bool PdfTree::IsValid(CosAccess& access, pdf_obj* root, pdf_obj* leafKey)
{
    fz_context* ctx = access.Ctx();
    int valid = 0;
    access.Call([&] {
        valid = pdf_is_dict(ctx, root) &&
                (pdf_is_array(ctx, pdf_dict_get(ctx, root, leafKey)) ||
                 pdf_is_array(ctx, pdf_dict_get(ctx, root, PDF_NAME(Kids))));
    });
    return valid;
}

CosObj PdfTree::WrapKey(CosAccess& access, const Entry& entry) { return access.Wrap(entry.key, entry.leaf); }

CosObj PdfTree::WrapValue(CosAccess& access, const Entry& entry) { return access.Wrap(entry.value, entry.leaf); }

// The value goes first so that the key's index still holds. Later entries of the same array then
// sit two places lower, so entries collected before are stale for them; removing from the last
// backwards avoids this.
void PdfTree::Remove(CosAccess& access, const Entry& entry)
{
    access.Call([&] {
        pdf_array_delete(access.Ctx(), entry.leaf, entry.index + 1);
        pdf_array_delete(access.Ctx(), entry.leaf, entry.index);
    });
    access.Changed();
}
