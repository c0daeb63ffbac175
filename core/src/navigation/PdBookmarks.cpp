/*
 * Walks and edits the outline tree, in which items point at their parent, their siblings and their
 * first and last child. FirstChild and Next read through Member, which hands out a link only when
 * the document's outline check lets it be followed. Unlink and Destroy share UnlinkItem, which
 * joins the neighbours, moves the parent's ends and then corrects the counts upward.
 */
#include "PdBookmarks.h"

#include <cstdlib>
#include <set>
#include <vector>

#include "document/CosAccess.h"
#include "cos/CosObjects.h"
#include "cos/LiveDict.h"
#include "navigation/PdActions.h"
#include "document/PdDocument.h"

namespace vx::core {

namespace {
int CountOf(fz_context* ctx, pdf_obj* item) { return pdf_dict_get_int(ctx, item, PDF_NAME(Count)); }

// Points whatever referred to `item` as `key` at `replacement` instead (null removes the key).
void Relink(fz_context* ctx, pdf_obj* owner, pdf_obj* key, pdf_obj* item, pdf_obj* replacement)
{
    // The comparison gives 0 for equal objects. An owner whose link points elsewhere is left
    // alone: a middle child is neither "First" nor "Last" of its parent, so both of those links
    // stay.
    if (!pdf_objcmp_resolve(ctx, pdf_dict_get(ctx, owner, key), item)) {
        if (replacement)
            pdf_dict_put(ctx, owner, key, replacement);
        else
            pdf_dict_del(ctx, owner, key);
    }
}

// Open ancestors count their visible descendants; a closed one counts them negatively and
// hides the change from those above it.
void Uncount(fz_context* ctx, pdf_obj* parent, int removed)
{
    // Object numbers already met end the climb when the "Parent" links loop.
    std::set<int> seen;
    while (pdf_is_dict(ctx, parent) && removed > 0 && seen.insert(pdf_to_num(ctx, parent)).second) {
        int count = CountOf(ctx, parent);
        // A closed parent at -3 that loses 1 becomes -2 and the climb ends. An open one at 5 that
        // loses 2 becomes 3, and its own parent is next. The limits at 0 keep a wrong count from
        // changing its sign.
        if (count < 0) {
            pdf_dict_put_int(ctx, parent, PDF_NAME(Count), std::min(0, count + removed));
            return;
        }
        pdf_dict_put_int(ctx, parent, PDF_NAME(Count), std::max(0, count - removed));
        parent = pdf_dict_get(ctx, parent, PDF_NAME(Parent));
    }
}

void UnlinkItem(fz_context* ctx, pdf_obj* item)
{
    pdf_obj* parent = pdf_dict_get(ctx, item, PDF_NAME(Parent));
    pdf_obj* prev = pdf_dict_get(ctx, item, PDF_NAME(Prev));
    pdf_obj* next = pdf_dict_get(ctx, item, PDF_NAME(Next));
    if (prev) Relink(ctx, prev, PDF_NAME(Next), item, next);
    if (next) Relink(ctx, next, PDF_NAME(Prev), item, prev);
    if (parent) {
        Relink(ctx, parent, PDF_NAME(First), item, next);
        Relink(ctx, parent, PDF_NAME(Last), item, prev);
        // The item counts as 1, plus its visible descendants when it is open. With a "Count" of 2
        // it takes 3 away; closed, with -2, it takes away only 1.
        Uncount(ctx, parent, 1 + std::max(0, CountOf(ctx, item)));
    }
    // The item's own links go last, because `parent`, `prev` and `next` are borrowed from its
    // dictionary and must stay usable for the relinking above.
    pdf_dict_del(ctx, item, PDF_NAME(Parent));
    pdf_dict_del(ctx, item, PDF_NAME(Prev));
    pdf_dict_del(ctx, item, PDF_NAME(Next));
}
}  // namespace

CosObj PdBookmarks::Root(PdDocument& doc)
{
    CosAccess access(doc);
    pdf_obj* root = nullptr;
    access.Call([&] {
        fz_context* ctx = access.Ctx();
        root = pdf_dict_getp(ctx, pdf_trailer(ctx, access.Pdf()), "Root/Outlines");
        if (!pdf_is_dict(ctx, root)) root = nullptr;
    });
    return access.Wrap(root);
}

bool PdBookmarks::IsValid(CosObj bookmark) { return LiveDict::Is(bookmark); }

CosObj PdBookmarks::Member(CosObj bookmark, pdf_obj* key)
{
    CosAccess access(bookmark);
    pdf_obj* object = access.Dict(bookmark);
    pdf_obj* member = nullptr;
    access.Call([&] {
        member = pdf_dict_get(access.Ctx(), object, key);
        if (!pdf_is_dict(access.Ctx(), member)) member = nullptr;
    });
    // A refused link looks to the caller just like a missing one, so the list simply ends there.
    if (member && !access.Document().Outline().Follows(access, object, key)) member = nullptr;
    return access.Wrap(member);
}

CosObj PdBookmarks::FirstChild(CosObj bookmark) { return Member(bookmark, PDF_NAME(First)); }

CosObj PdBookmarks::Next(CosObj bookmark) { return Member(bookmark, PDF_NAME(Next)); }

CosObj PdBookmarks::Action(CosObj bookmark)
{
    CosAccess access(bookmark);
    pdf_obj* object = access.Dict(bookmark);
    pdf_obj* action = nullptr;
    pdf_obj* dest = nullptr;
    access.Call([&] {
        action = pdf_dict_get(access.Ctx(), object, PDF_NAME(A));
        dest = pdf_dict_get(access.Ctx(), object, PDF_NAME(Dest));
    });
    // "A" wins when the item has both entries.
    if (!action && dest) return PdActions::GoToFor(access, dest);
    return access.Wrap(action, object);
}

void PdBookmarks::SetAction(CosObj bookmark, CosObj action)
{
    CosAccess access(bookmark);
    pdf_obj* object = access.Dict(bookmark);
    pdf_obj* value = CosObjects::ValueFor(access, action);
    access.Call([&] {
        pdf_dict_put(access.Ctx(), object, PDF_NAME(A), value);
        // An outline item carries either an action or a destination, so the old "Dest" goes when
        // "A" is set.
        pdf_dict_del(access.Ctx(), object, PDF_NAME(Dest));
    });
    access.Handles().PlacedIn(access.Ctx(), action, object);
    access.Changed();
}

// "First" and "Last" of the item are kept, so its children stay reachable from it after it has
// left the tree.
void PdBookmarks::Unlink(CosObj bookmark)
{
    CosAccess access(bookmark);
    pdf_obj* object = access.Dict(bookmark);
    access.Call([&] { UnlinkItem(access.Ctx(), object); });
    access.Changed();
}

void PdBookmarks::Destroy(CosObj bookmark)
{
    std::vector<CosObj> items;
    {
        CosAccess access(bookmark);
        pdf_obj* object = access.Dict(bookmark);
        fz_context* ctx = access.Ctx();
        access.Call([&] {
            // An item without a "Parent", such as one that Unlink has already taken out, has no
            // place in the tree to mend.
            if (pdf_dict_get(ctx, object, PDF_NAME(Parent))) UnlinkItem(ctx, object);
        });
        std::set<int> seen;
        std::vector<pdf_obj*> pending{object};
        while (!pending.empty()) {
            pdf_obj* item = pending.back();
            pending.pop_back();
            int number = 0;
            pdf_obj* first = nullptr;
            pdf_obj* next = nullptr;
            access.Call([&] {
                number = pdf_to_num(ctx, item);
                first = pdf_dict_get(ctx, item, PDF_NAME(First));
                // The siblings of the starting item aren't part of what is destroyed, so its
                // "Next" is not followed. Below it, "Next" is the way to the remaining children.
                if (item != object) next = pdf_dict_get(ctx, item, PDF_NAME(Next));
            });
            // Direct objects all have number 0 and skip the check; otherwise the second one would
            // be taken for a repeat.
            if (number && !seen.insert(number).second) continue;
            items.push_back(access.Wrap(item));
            for (pdf_obj* more : {first, next})
                if (more) pending.push_back(more);
        }
    }
    // The links that lead through the subtree are stored in the items themselves, so the walk has
    // to finish before the first one is destroyed.
    for (CosObj item : items) CosObjects::Destroy(item);
}

}  // namespace vx::core
