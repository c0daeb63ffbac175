/*
 * Finds the label range that holds a page, in one pass over the entries of the catalog's number
 * tree. The greatest key not above the page starts the range and the smallest key above it ends
 * the range one page earlier, so the entries need not be sorted. The label leaves as a handle,
 * either to the document's own dictionary or to a copy with a corrected start number.
 */
#include "PageLabels.h"

#include <algorithm>

#include "document/CosAccess.h"
#include "document/PdDocument.h"
#include "navigation/PdfTree.h"

namespace vx::core {

namespace {
// The label dictionary with its start number clamped: the document's own when it needs none.
pdf_obj* Clamped(fz_context* ctx, pdf_obj* label, bool& copied)
{
    pdf_obj* start = pdf_dict_gets(ctx, label, "St");
    if (!start) return label;
    int value = pdf_to_int(ctx, start);
    int clamped = std::clamp(value, 1, PageLabels::kHighestStart);
    // An "St" of 0 becomes 1; a value that is no integer object is replaced even when it lies in
    // range.
    if (pdf_is_int(ctx, start) && clamped == value) return label;
    copied = true;
    pdf_obj* copy = pdf_copy_dict(ctx, label);
    pdf_dict_puts_drop(ctx, copy, "St", pdf_new_int(ctx, clamped));
    return copy;
}
}  // namespace

PageLabels::Range PageLabels::Lookup(PdDocument& doc, ASInt32 page)
{
    int pageCount = doc.PageCount();
    CosAccess access(doc);
    fz_context* ctx = access.Ctx();
    pdf_obj* tree = nullptr;
    access.Call([&] { tree = pdf_dict_getp(ctx, pdf_trailer(ctx, access.Pdf()), "Root/PageLabels"); });
    Range range;
    if (page < 0 || page >= pageCount || !tree) return range;
    pdf_obj* label = nullptr;
    for (const PdfTree::Entry& entry : PdfTree::Entries(access, tree, PDF_NAME(Nums))) {
        int key = -1;
        int isDict = 0;
        access.Call([&] {
            key = pdf_is_int(ctx, entry.key) ? pdf_to_int(ctx, entry.key) : -1;
            isDict = pdf_is_dict(ctx, entry.value);
        });
        if (key < 0 || !isDict) continue;
        // With keys 0, 4 and 10, page 6 gives first 4 and last 9. Of two equal keys the later
        // entry wins.
        if (key <= page && key >= range.first) {
            range.first = key;
            label = entry.value;
        } else if (key > page && (range.last < 0 || key - 1 < range.last)) {
            range.last = key - 1;
        }
    }
    // A fresh Range, because a key beyond the page may already have set `last`.
    if (!label) return Range{};
    if (range.last < 0) range.last = pageCount - 1;
    bool copied = false;
    pdf_obj* result = nullptr;
    access.Call([&] { result = Clamped(ctx, label, copied); });
    range.label = copied ? access.Adopt(result) : access.Wrap(label);
    return range;
}

}  // namespace vx::core
