#pragma once

#include <string_view>
#include <vector>

#include <mupdf/pdf.h>

#include "VxTypes.h"

namespace vx::core {

class CosAccess;

// The leaves of a name tree ("Names") or number tree ("Nums") in key order: each entry is a
// key at an even place of a leaf array, its value after it. Nodes reached twice (a looping
// "Kids") are walked once.
class PdfTree {
public:
    struct Entry {
        pdf_obj* leaf;  // the "Names" or "Nums" array
        int index;      // of the key
        pdf_obj* key;
        pdf_obj* value;
    };

    // leafKey: PDF_NAME(Names) or PDF_NAME(Nums).
    static std::vector<Entry> Entries(CosAccess& access, pdf_obj* root, pdf_obj* leafKey);
    static bool IsValid(CosAccess& access, pdf_obj* root, pdf_obj* leafKey);
    // Calls proc on each entry with key and value handles, outside MuPDF, until it returns false.
    template <class Proc>
    static void Enumerate(CosAccess& access, pdf_obj* root, pdf_obj* leafKey, Proc&& proc);
    // Removes the entry's key and value from its leaf.
    static void Remove(CosAccess& access, const Entry& entry);

    // Inside MuPDF's guard (its errors escape): the leaf arrays in key order, each node walked
    // once, so a tree whose kids loop or repeat costs no more than its nodes.
    static std::vector<pdf_obj*> Leaves(fz_context* ctx, pdf_obj* root, pdf_obj* leafKey);
    // Inside MuPDF's guard: the value of the first entry whose key equals `key`, or null.
    static pdf_obj* Lookup(fz_context* ctx, pdf_obj* root, pdf_obj* leafKey, pdf_obj* key);

private:
    static void Leaf(CosAccess& access, pdf_obj* leaf, std::vector<Entry>& entries);
    static CosObj WrapKey(CosAccess& access, const Entry& entry);
    static CosObj WrapValue(CosAccess& access, const Entry& entry);
};

template <class Proc>
void PdfTree::Enumerate(CosAccess& access, pdf_obj* root, pdf_obj* leafKey, Proc&& proc)
{
    for (const Entry& entry : Entries(access, root, leafKey))
        if (!proc(WrapKey(access, entry), WrapValue(access, entry))) return;
}

}  // namespace vx::core
