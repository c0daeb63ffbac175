#pragma once

#include <unordered_map>
#include <unordered_set>

#include <mupdf/pdf.h>

namespace vx::core {

// What of a source document's navigation leads to pages copied into a target, for an insert that
// takes everything: named destinations join the target's (a name the target has keeps its own
// destination) and outline items are appended to the target's outline, leading to the copies.
// An item leading elsewhere is left out, its children taking its place; each item is walked
// once, however its links loop. Runs inside MuPDF's guard after the pages were copied; MuPDF
// errors escape.
class InsertedNavigation {
public:
    InsertedNavigation(fz_context* ctx, pdf_document* source, pdf_document* target)
        : m_ctx(ctx), m_source(source), m_target(target)
    {
    }

    void PageCopied(pdf_obj* from, pdf_obj* copy);
    // map: the one the pages were copied with.
    void Merge(pdf_graft_map* map);

private:
    // A run of copied items under one parent, by object number (0: none yet).
    struct Chain {
        pdf_obj* parent;
        int first = 0;
        int last = 0;
        int count = 0;
    };

    pdf_obj* Mapped(pdf_obj* dest);
    pdf_obj* MappedArray(pdf_obj* array, int pageCopy);
    pdf_obj* NamedDests(pdf_document* doc);
    pdf_obj* ItemDest(pdf_obj* item, pdf_obj* names);
    void LoadNames(pdf_obj* names, pdf_obj* tree);
    void MergeNames(pdf_obj* sourceNames);
    void MergeOutline(pdf_obj* sourceNames);
    void CopyItems(pdf_obj* item, pdf_obj* names, Chain& chain, int depth);
    void CopyItem(pdf_obj* item, pdf_obj* dest, pdf_obj* names, Chain& chain, int depth);
    void Append(Chain& chain, pdf_obj* copy);
    void Attach(pdf_obj* parent, const Chain& chain, bool open);
    void PutReference(pdf_obj* dict, pdf_obj* key, int number);

    fz_context* m_ctx;
    pdf_graft_map* m_map = nullptr;
    pdf_document* m_source;
    pdf_document* m_target;
    std::unordered_map<int, int> m_pages;
    std::unordered_set<pdf_obj*> m_walked;
};

}  // namespace vx::core
