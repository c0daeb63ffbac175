/*
 * Carries the named destinations and outline items of a source document over to a target, as far
 * as they lead to copied pages. PageCopied has to record the pages before Merge runs, because
 * Mapped finds a destination's new page in those records and gives null when there is none. Merge
 * loads the source's names once and uses them for both the name tree and the outline. Copied
 * outline items are linked by object number through a Chain, which Attach ties to its parent once
 * its items exist.
 */
#include "InsertedNavigation.h"

#include <cstdlib>
#include <cstring>

#include "navigation/PdfTree.h"

namespace vx::core {

namespace {
// Outline levels followed at most: deeper items are left out.
constexpr int kDeepest = 64;

// A borrowed object: callers do not drop it.
pdf_obj* Root(fz_context* ctx, pdf_document* doc) { return pdf_dict_get(ctx, pdf_trailer(ctx, doc), PDF_NAME(Root)); }
}  // namespace

void InsertedNavigation::PageCopied(pdf_obj* from, pdf_obj* copy)
{
    // Numbers are kept because a destination refers to its page by reference. A page copied twice
    // leads to its latest copy.
    m_pages[pdf_to_num(m_ctx, from)] = pdf_to_num(m_ctx, copy);
}

void InsertedNavigation::Merge(pdf_graft_map* map)
{
    m_map = map;
    pdf_obj* names = NamedDests(m_source);
    fz_try(m_ctx)
    {
        MergeNames(names);
        MergeOutline(names);
    }
    fz_always(m_ctx) pdf_drop_obj(m_ctx, names);
    fz_catch(m_ctx) fz_rethrow(m_ctx);
}

// A destination array leading to a copied page, made for the target; else null.
pdf_obj* InsertedNavigation::Mapped(pdf_obj* dest)
{
    // A named destination may be the array itself or a dictionary holding it under D.
    pdf_obj* const array = pdf_is_dict(m_ctx, dest) ? pdf_dict_get(m_ctx, dest, PDF_NAME(D)) : dest;
    pdf_obj* page = pdf_array_get(m_ctx, array, 0);
    // The array gives its element unresolved, so the page's object number can be read. A page that
    // is missing or given as a plain number is no reference, and the destination is left out.
    auto found = pdf_is_indirect(m_ctx, page) ? m_pages.find(pdf_to_num(m_ctx, page)) : m_pages.end();
    return found == m_pages.end() ? nullptr : MappedArray(array, found->second);
}

// The destination array with its page replaced by the copy; apart from the choice above, so
// that nothing MuPDF's guard must keep is set on two paths.
pdf_obj* InsertedNavigation::MappedArray(pdf_obj* array, int pageCopy)
{
    pdf_obj* mapped = pdf_new_array(m_ctx, m_target, pdf_array_len(m_ctx, array));
    fz_try(m_ctx)
    {
        // Only the page changes; the rest is grafted as it is. With page 12 copied to object 40,
        // [12 0 R /XYZ 0 700 0] becomes [40 0 R /XYZ 0 700 0].
        pdf_array_push_drop(m_ctx, mapped, pdf_new_indirect(m_ctx, m_target, pageCopy, 0));
        for (int i = 1; i < pdf_array_len(m_ctx, array); ++i)
            pdf_array_push_drop(m_ctx, mapped, pdf_graft_mapped_object(m_ctx, m_map, pdf_array_get(m_ctx, array, i)));
    }
    // Dropped here only on failure; otherwise the caller owns the array.
    fz_catch(m_ctx)
    {
        pdf_drop_obj(m_ctx, mapped);
        fz_rethrow(m_ctx);
    }
    return mapped;
}

// Every named destination: the name tree's and the catalog's older dictionary's.
pdf_obj* InsertedNavigation::NamedDests(pdf_document* doc)
{
    pdf_obj* names = pdf_new_dict(m_ctx, doc, 4);
    LoadNames(names, pdf_dict_getp(m_ctx, Root(m_ctx, doc), "Names/Dests"));
    pdf_obj* older = pdf_dict_get(m_ctx, Root(m_ctx, doc), PDF_NAME(Dests));
    // A name that the tree already gave wins over the older dictionary's.
    for (int i = 0; i < pdf_dict_len(m_ctx, older); ++i)
        if (!pdf_dict_get(m_ctx, names, pdf_dict_get_key(m_ctx, older, i)))
            pdf_dict_put(m_ctx, names, pdf_dict_get_key(m_ctx, older, i), pdf_dict_get_val(m_ctx, older, i));
    return names;
}

// The tree's names into a dictionary, as MuPDF's pdf_load_name_tree does, each node read once.
void InsertedNavigation::LoadNames(pdf_obj* names, pdf_obj* tree)
{
    for (pdf_obj* leaf : PdfTree::Leaves(m_ctx, tree, PDF_NAME(Names)))
        for (int i = 0; i + 1 < pdf_array_len(m_ctx, leaf); i += 2) {
            pdf_obj* key = pdf_array_get(m_ctx, leaf, i);
            pdf_obj* value = pdf_array_get(m_ctx, leaf, i + 1);
            // The dictionary is keyed by names, so a string key is first turned into UTF-8 text.
            if (pdf_is_name(m_ctx, key))
                pdf_dict_put(m_ctx, names, key, value);
            else if (pdf_is_string(m_ctx, key))
                pdf_dict_puts(m_ctx, names, pdf_to_text_string(m_ctx, key), value);
        }
}

// The target's tree becomes one sorted leaf holding its names and the new ones.
void InsertedNavigation::MergeNames(pdf_obj* sourceNames)
{
    // A dictionary of its own, so the target's tree stays untouched until the new leaf is
    // complete.
    pdf_obj* merged = NamedDests(m_target);
    fz_try(m_ctx)
    {
        int added = 0;
        for (int i = 0; i < pdf_dict_len(m_ctx, sourceNames); ++i) {
            pdf_obj* key = pdf_dict_get_key(m_ctx, sourceNames, i);
            if (pdf_dict_get(m_ctx, merged, key)) continue;
            pdf_obj* mapped = Mapped(pdf_dict_get_val(m_ctx, sourceNames, i));
            if (!mapped) continue;
            pdf_dict_put_drop(m_ctx, merged, key, mapped);
            ++added;
        }
        // With nothing new the target keeps its tree as it was.
        if (added) {
            // Readers search a name tree by order, so its keys have to be sorted.
            pdf_sort_dict(m_ctx, merged);
            pdf_obj* leaf = pdf_new_array(m_ctx, m_target, 2 * pdf_dict_len(m_ctx, merged));
            for (int i = 0; i < pdf_dict_len(m_ctx, merged); ++i) {
                const char* name = pdf_to_name(m_ctx, pdf_dict_get_key(m_ctx, merged, i));
                pdf_array_push_drop(m_ctx, leaf, pdf_new_string(m_ctx, name, std::strlen(name)));
                pdf_array_push(m_ctx, leaf, pdf_dict_get_val(m_ctx, merged, i));
            }
            pdf_obj* root = Root(m_ctx, m_target);
            pdf_obj* trees = pdf_dict_get(m_ctx, root, PDF_NAME(Names));
            // An existing Names dictionary is kept for the other trees in it.
            if (!pdf_is_dict(m_ctx, trees)) trees = pdf_dict_put_dict(m_ctx, root, PDF_NAME(Names), 1);
            // This puts a fresh dictionary in place of the old tree, so no Kids or Limits of it
            // remain beside the new leaf.
            pdf_obj* tree = pdf_dict_put_dict(m_ctx, trees, PDF_NAME(Dests), 1);
            pdf_dict_put_drop(m_ctx, tree, PDF_NAME(Names), leaf);
        }
    }
    fz_always(m_ctx) pdf_drop_obj(m_ctx, merged);
    fz_catch(m_ctx) fz_rethrow(m_ctx);
}

// The item's destination for the target: a mapped array, or its name when that name leads to a
// copied page; else null.
pdf_obj* InsertedNavigation::ItemDest(pdf_obj* item, pdf_obj* names)
{
    pdf_obj* dest = pdf_dict_get(m_ctx, item, PDF_NAME(Dest));
    pdf_obj* action = pdf_dict_get(m_ctx, item, PDF_NAME(A));
    // The item's own Dest comes first; a GoTo action is asked only without one. With neither, dest
    // stays null and Mapped gives null.
    if (!dest && pdf_name_eq(m_ctx, pdf_dict_get(m_ctx, action, PDF_NAME(S)), PDF_NAME(GoTo)))
        dest = pdf_dict_get(m_ctx, action, PDF_NAME(D));
    if (!pdf_is_name(m_ctx, dest) && !pdf_is_string(m_ctx, dest)) return Mapped(dest);
    const char* name = pdf_is_name(m_ctx, dest) ? pdf_to_name(m_ctx, dest) : pdf_to_str_buf(m_ctx, dest);
    // Made only to learn whether the name leads to a copied page, then dropped: the item keeps the
    // name itself.
    pdf_obj* named = Mapped(pdf_dict_gets(m_ctx, names, name));
    if (!named) return nullptr;
    pdf_drop_obj(m_ctx, named);
    return pdf_graft_mapped_object(m_ctx, m_map, dest);
}

void InsertedNavigation::MergeOutline(pdf_obj* sourceNames)
{
    pdf_obj* outline = pdf_dict_get(m_ctx, Root(m_ctx, m_source), PDF_NAME(Outlines));
    pdf_obj* root = Root(m_ctx, m_target);
    pdf_obj* target = pdf_dict_get(m_ctx, root, PDF_NAME(Outlines));
    pdf_obj* made = nullptr;
    // made stays null when the target has an outline, and dropping null does nothing.
    if (!pdf_is_dict(m_ctx, target)) target = made = pdf_add_new_dict(m_ctx, m_target, 3);
    fz_try(m_ctx)
    {
        Chain chain{target};
        // New items follow the target's present last item; without one this is 0 and the chain
        // starts empty.
        chain.last = pdf_to_num(m_ctx, pdf_dict_get(m_ctx, target, PDF_NAME(Last)));
        CopyItems(pdf_dict_get(m_ctx, outline, PDF_NAME(First)), sourceNames, chain, 0);
        // A new outline enters the catalog only when an item was copied, so the target does not
        // gain an empty one.
        if (chain.count && made) {
            pdf_dict_put(m_ctx, made, PDF_NAME(Type), PDF_NAME(Outlines));
            pdf_dict_put(m_ctx, root, PDF_NAME(Outlines), made);
        }
        if (chain.count) Attach(target, chain, true);
    }
    fz_always(m_ctx) pdf_drop_obj(m_ctx, made);
    fz_catch(m_ctx) fz_rethrow(m_ctx);
}

void InsertedNavigation::CopyItems(pdf_obj* item, pdf_obj* names, Chain& chain, int depth)
{
    // Bounds the recursion for deeply nested outlines.
    if (depth >= kDeepest) return;
    // An item reached again (a loop, an item placed twice) ends its list: each is copied once.
    for (; item && m_walked.insert(pdf_resolve_indirect(m_ctx, item)).second;
         item = pdf_dict_get(m_ctx, item, PDF_NAME(Next))) {
        pdf_obj* dest = ItemDest(item, names);
        if (!dest) {
            // The children join the same chain, in the place their parent would have had.
            CopyItems(pdf_dict_get(m_ctx, item, PDF_NAME(First)), names, chain, depth + 1);
            continue;
        }
        CopyItem(item, dest, names, chain, depth);
    }
}

// One item that leads to a copied page, with its children; the destination made for it is taken.
void InsertedNavigation::CopyItem(pdf_obj* item, pdf_obj* dest, pdf_obj* names, Chain& chain, int depth)
{
    pdf_obj* copy = nullptr;
    // MuPDF leaves fz_try by longjmp; without fz_var, locals changed inside it could hold stale
    // values in the blocks below.
    fz_var(copy);
    fz_var(dest);
    fz_try(m_ctx)
    {
        copy = pdf_add_new_dict(m_ctx, m_target, 8);
        // pdf_dict_put_drop drops its value even when it fails, so dest is cleared first; else the
        // block below would drop it a second time.
        pdf_obj* taken = dest;
        dest = nullptr;
        pdf_dict_put_drop(m_ctx, copy, PDF_NAME(Dest), taken);
        for (pdf_obj* key : {PDF_NAME(Title), PDF_NAME(C), PDF_NAME(F)})
            if (pdf_obj* value = pdf_dict_get(m_ctx, item, key))
                pdf_dict_put_drop(m_ctx, copy, key, pdf_graft_mapped_object(m_ctx, m_map, value));
        Append(chain, copy);
        Chain children{copy};
        CopyItems(pdf_dict_get(m_ctx, item, PDF_NAME(First)), names, children, depth + 1);
        // A positive Count in the source means the item was open, and the copy is shown the same
        // way.
        if (children.count) Attach(copy, children, pdf_dict_get_int(m_ctx, item, PDF_NAME(Count)) > 0);
    }
    fz_always(m_ctx)
    {
        pdf_drop_obj(m_ctx, copy);
        pdf_drop_obj(m_ctx, dest);
    }
    fz_catch(m_ctx) fz_rethrow(m_ctx);
}

void InsertedNavigation::Append(Chain& chain, pdf_obj* copy)
{
    int number = pdf_to_num(m_ctx, copy);
    pdf_dict_put(m_ctx, copy, PDF_NAME(Parent), chain.parent);
    // Links both ways: with 20 last and 31 new, 20 gets Next 31, 31 gets Prev 20, and 31 becomes
    // the last.
    if (chain.last) {
        pdf_obj* last = pdf_new_indirect(m_ctx, m_target, chain.last, 0);
        fz_try(m_ctx) PutReference(last, PDF_NAME(Next), number);
        fz_always(m_ctx) pdf_drop_obj(m_ctx, last);
        fz_catch(m_ctx) fz_rethrow(m_ctx);
        PutReference(copy, PDF_NAME(Prev), chain.last);
    }
    if (!chain.first) chain.first = number;
    chain.last = number;
    ++chain.count;
}

// Links the chain's ends into its parent and counts it: open items count their visible children.
void InsertedNavigation::Attach(pdf_obj* parent, const Chain& chain, bool open)
{
    // First is already there only when the target had items; the new ones then follow them.
    if (!pdf_dict_get(m_ctx, parent, PDF_NAME(First))) PutReference(parent, PDF_NAME(First), chain.first);
    PutReference(parent, PDF_NAME(Last), chain.last);
    int count = pdf_dict_get_int(m_ctx, parent, PDF_NAME(Count));
    // A negative Count marks a closed item. An open outline with Count 5 and 2 new items gets 7; a
    // closed copy with 3 new children goes from 0 to -3.
    int shown = std::abs(count) + chain.count;
    pdf_dict_put_int(m_ctx, parent, PDF_NAME(Count), open ? shown : -shown);
}

void InsertedNavigation::PutReference(pdf_obj* dict, pdf_obj* key, int number)
{
    pdf_dict_put_drop(m_ctx, dict, key, pdf_new_indirect(m_ctx, m_target, number, 0));
}

}  // namespace vx::core
