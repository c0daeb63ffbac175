/*
 * Flattens a name or number tree into its entries. Leaves walks the nodes with a stack and gathers
 * the leaf arrays; Entries splits these into pairs through Leaf, while Lookup scans them directly.
 * An entry remembers its leaf and index, which is what Remove works with.
 */
#include "PdfTree.h"

#include <unordered_set>

#include "document/CosAccess.h"

namespace vx::core {

std::vector<PdfTree::Entry> PdfTree::Entries(CosAccess& access, pdf_obj* root, pdf_obj* leafKey)
{
    std::vector<pdf_obj*> leaves;
    access.Call([&] { leaves = Leaves(access.Ctx(), root, leafKey); });
    std::vector<Entry> entries;
    for (pdf_obj* leaf : leaves) Leaf(access, leaf, entries);
    return entries;
}

std::vector<pdf_obj*> PdfTree::Leaves(fz_context* ctx, pdf_obj* root, pdf_obj* leafKey)
{
    std::vector<pdf_obj*> leaves;
    std::unordered_set<pdf_obj*> seen;
    std::vector<pdf_obj*> pending{root};
    while (!pending.empty()) {
        pdf_obj* node = pdf_resolve_indirect(ctx, pending.back());
        pending.pop_back();
        if (!pdf_is_dict(ctx, node) || !seen.insert(node).second) continue;
        // A node with both a leaf array and "Kids" gives its own entries first.
        if (pdf_obj* leaf = pdf_dict_get(ctx, node, leafKey)) leaves.push_back(leaf);
        // Kids go on the stack last first, so the first kid is walked next.
        pdf_obj* kids = pdf_dict_get(ctx, node, PDF_NAME(Kids));
        for (int i = pdf_array_len(ctx, kids) - 1; i >= 0; --i) pending.push_back(pdf_array_get(ctx, kids, i));
    }
    return leaves;
}

pdf_obj* PdfTree::Lookup(fz_context* ctx, pdf_obj* root, pdf_obj* leafKey, pdf_obj* key)
{
    // Every pair is compared in turn without using "Limits" or the key order, so unsorted keys are
    // found too.
    for (pdf_obj* leaf : Leaves(ctx, root, leafKey))
        for (int i = 0; i + 1 < pdf_array_len(ctx, leaf); i += 2)
            if (!pdf_objcmp(ctx, key, pdf_array_get(ctx, leaf, i))) return pdf_array_get(ctx, leaf, i + 1);
    return nullptr;
}

void PdfTree::Leaf(CosAccess& access, pdf_obj* leaf, std::vector<Entry>& entries)
{
    fz_context* ctx = access.Ctx();
    int length = 0;
    access.Call([&] { length = pdf_is_array(ctx, leaf) ? pdf_array_len(ctx, leaf) : 0; });
    // A last key without a value is dropped: 5 items give pairs at 0 and 2.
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

// Looks at the root alone: one of the two arrays is enough, and the nodes below aren't checked.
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

// Entries gathered earlier keep their index, so those further on in the same leaf are then 2 too
// high. Removing several from one leaf works from the last to the first.
void PdfTree::Remove(CosAccess& access, const Entry& entry)
{
    access.Call([&] {
        // The value goes first, since deleting the key would move the value down to the key's
        // place.
        pdf_array_delete(access.Ctx(), entry.leaf, entry.index + 1);
        pdf_array_delete(access.Ctx(), entry.leaf, entry.index);
    });
    access.Changed();
}

}  // namespace vx::core
