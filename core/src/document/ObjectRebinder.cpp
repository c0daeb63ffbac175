/*
 * Translates an object of one MuPDF document into its counterpart in another. Rebound turns MuPDF
 * errors into core codes around Bound, which chooses between a new reference, the matching
 * container found by Placed, and a copy. Copied sends each member through Bound again, so a loose
 * container may hold references and placed parts alike.
 */
#include "ObjectRebinder.h"

#include "errors/CoreErrors.h"
#include "runtime/MuPdfCall.h"

namespace vx::core {

pdf_obj* ObjectRebinder::Rebound(pdf_obj* obj)
{
    pdf_obj* result = nullptr;
    if (ASErrorCode code = MuPdfCall::Run(m_ctx, [&] { result = Bound(obj); })) CoreErrors::Raise(code);
    return result;
}

pdf_obj* ObjectRebinder::Bound(pdf_obj* obj)
{
    if (!obj) return nullptr;
    // Asked before the array and dictionary tests, because those look through a reference to its
    // target. Reference 12 0 becomes 12 0 again, but resolves in m_to.
    if (pdf_is_indirect(m_ctx, obj))
        return pdf_new_indirect(m_ctx, m_to, pdf_to_num(m_ctx, obj), pdf_to_gen(m_ctx, obj));
    if (!pdf_is_array(m_ctx, obj) && !pdf_is_dict(m_ctx, obj)) return pdf_keep_obj(m_ctx, obj);
    pdf_obj* placed = Placed(obj);
    // Find gives a borrowed pointer into the new document, so it is kept here to hand the caller a
    // reference of its own; Copied already returns a new one.
    return placed ? pdf_keep_obj(m_ctx, placed) : Copied(obj);
}

pdf_obj* ObjectRebinder::Placed(pdf_obj* obj)
{
    int parent = pdf_obj_parent_num(m_ctx, obj);
    if (parent <= 0) return nullptr;
    return Find(Top(m_from, parent), Top(m_to, parent), obj);
}

// Walks the old and the new object side by side; indirect members lead out of the object.
pdf_obj* ObjectRebinder::Find(pdf_obj* oldNode, pdf_obj* newNode, pdf_obj* target)
{
    // Compares identity, not content: two equal arrays within one object are different places.
    if (oldNode == target) return newNode;
    if (!newNode || pdf_is_indirect(m_ctx, oldNode)) return nullptr;
    pdf_obj* found = nullptr;
    // Members are matched by key, as their order may differ between the documents; array elements
    // are matched by index, so the third element leads to the third.
    if (pdf_is_dict(m_ctx, oldNode)) {
        for (int i = 0; !found && i < pdf_dict_len(m_ctx, oldNode); ++i)
            found = Find(pdf_dict_get_val(m_ctx, oldNode, i),
                         pdf_dict_get(m_ctx, newNode, pdf_dict_get_key(m_ctx, oldNode, i)), target);
    } else if (pdf_is_array(m_ctx, oldNode)) {
        for (int i = 0; !found && i < pdf_array_len(m_ctx, oldNode); ++i)
            found = Find(pdf_array_get(m_ctx, oldNode, i), pdf_array_get(m_ctx, newNode, i), target);
    }
    return found;
}

pdf_obj* ObjectRebinder::Copied(pdf_obj* obj)
{
    if (pdf_is_array(m_ctx, obj)) {
        pdf_obj* copy = pdf_new_array(m_ctx, m_to, pdf_array_len(m_ctx, obj));
        for (int i = 0; i < pdf_array_len(m_ctx, obj); ++i)
            pdf_array_push_drop(m_ctx, copy, Bound(pdf_array_get(m_ctx, obj, i)));
        return copy;
    }
    pdf_obj* copy = pdf_new_dict(m_ctx, m_to, pdf_dict_len(m_ctx, obj));
    for (int i = 0; i < pdf_dict_len(m_ctx, obj); ++i)
        pdf_dict_put_drop(m_ctx, copy, pdf_dict_get_key(m_ctx, obj, i), Bound(pdf_dict_get_val(m_ctx, obj, i)));
    return copy;
}

// The object itself, held by the document's cross-reference table.
pdf_obj* ObjectRebinder::Top(pdf_document* doc, int number)
{
    pdf_obj* ref = pdf_new_indirect(m_ctx, doc, number, 0);
    pdf_obj* top = nullptr;
    fz_try(m_ctx) top = pdf_resolve_indirect(m_ctx, ref);
    fz_always(m_ctx) pdf_drop_obj(m_ctx, ref);
    fz_catch(m_ctx) fz_rethrow(m_ctx);
    return top;
}

}  // namespace vx::core
