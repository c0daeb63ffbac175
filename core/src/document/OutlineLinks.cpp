/*
 * Answers from a table whether an outline link may be followed, filling the table by walking the
 * outline when the document's edition has changed. Follows looks an item up and starts a further
 * Walk for one the root did not lead to. The walks of one edition share m_reached, so an item
 * claimed by one is not claimed again by another.
 */
#include "OutlineLinks.h"

#include <vector>

#include "document/CosAccess.h"
#include "document/PdDocument.h"

namespace vx::core {

bool OutlineLinks::Follows(CosAccess& access, pdf_obj* item, pdf_obj* key)
{
    fz_context* ctx = access.Ctx();
    unsigned long edition = access.Document().Edition();
    if (edition != m_edition || !m_rootWalked) {
        m_reached.clear();
        m_items.clear();
        m_rootWalked = false;
        m_edition = edition;
        pdf_obj* root = nullptr;
        access.Call([&] { root = Linked(ctx, pdf_dict_get(ctx, pdf_trailer(ctx, access.Pdf()), PDF_NAME(Root)),
                                        PDF_NAME(Outlines)); });
        if (root) Walk(access, root);
        // Set only once the walk has finished, so a walk ended by an exception is begun afresh at
        // the next question.
        m_rootWalked = true;
    }
    pdf_obj* resolved = nullptr;
    // The table is keyed by the resolved dictionary, so a reference and the dictionary it leads to
    // find the same entry.
    access.Call([&] { resolved = pdf_resolve_indirect(ctx, item); });
    auto found = m_items.find(resolved);
    if (found == m_items.end()) {
        Walk(access, resolved);
        found = m_items.find(resolved);
    }
    if (found == m_items.end()) return false;
    return pdf_name_eq(ctx, key, PDF_NAME(First)) ? found->second.first : found->second.next;
}

// Children before later siblings, as the outline reads; an item is claimed by the first link
// that reaches it.
void OutlineLinks::Walk(CosAccess& access, pdf_obj* start)
{
    fz_context* ctx = access.Ctx();
    if (!m_reached.insert(start).second) return;
    // An explicit stack keeps a deeply nested or very long outline from exhausting the call stack.
    std::vector<pdf_obj*> pending{start};
    while (!pending.empty()) {
        pdf_obj* item = pending.back();
        pending.pop_back();
        pdf_obj* first = nullptr;
        pdf_obj* next = nullptr;
        access.Call([&] {
            first = Linked(ctx, item, PDF_NAME(First));
            next = Linked(ctx, item, PDF_NAME(Next));
        });
        Links& links = m_items[item];
        // insert reports true only for the first arrival. An item whose Next is itself is already
        // in the set, so that link stays false.
        links.first = first && m_reached.insert(first).second;
        links.next = next && m_reached.insert(next).second;
        // The sibling goes on the stack first so that the child comes off first: A with First B
        // and Next C is handled as A, B, C.
        if (links.next) pending.push_back(next);
        if (links.first) pending.push_back(first);
    }
}

// The dictionary an item's link leads to, or null.
pdf_obj* OutlineLinks::Linked(fz_context* ctx, pdf_obj* item, pdf_obj* key)
{
    pdf_obj* linked = pdf_resolve_indirect(ctx, pdf_dict_get(ctx, item, key));
    return pdf_is_dict(ctx, linked) ? linked : nullptr;
}

}  // namespace vx::core
