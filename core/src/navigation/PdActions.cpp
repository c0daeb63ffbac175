/*
 * Reads, makes and destroys action dictionaries. MuPDF calls run inside CosAccess::Call, and
 * results leave as handles. A bare destination, whether passed in or found as the document's
 * "OpenAction", becomes a go-to action through the one helper NewGoTo. Destroy first gathers the
 * handles of the whole "Next" chain and only then destroys them.
 */
#include "PdActions.h"

#include <set>
#include <vector>

#include "document/CosAccess.h"
#include "cos/CosNameEntry.h"
#include "cos/CosObjects.h"
#include "cos/LiveDict.h"
#include "document/PdDocument.h"
#include "navigation/ViewDestinations.h"

namespace vx::core {

namespace {
// The object of a handle, or null for the null object.
pdf_obj* ObjectOf(CosAccess& access, CosObj obj) { return obj.id ? access.Object(obj) : nullptr; }

// Objects of the "Next" entry: one action or an array of them.
std::vector<pdf_obj*> NextOf(CosAccess& access, pdf_obj* action)
{
    fz_context* ctx = access.Ctx();
    std::vector<pdf_obj*> next;
    pdf_obj* entry = nullptr;
    int count = 0;
    access.Call([&] {
        entry = pdf_dict_get(ctx, action, PDF_NAME(Next));
        // -1 marks an entry that is no array, so that an empty array, with length 0, isn't taken
        // for a single action.
        count = pdf_is_array(ctx, entry) ? pdf_array_len(ctx, entry) : -1;
    });
    if (count < 0) {
        if (entry) next.push_back(entry);
        return next;
    }
    for (int i = 0; i < count; ++i) {
        pdf_obj* item = nullptr;
        access.Call([&] { item = pdf_array_get(ctx, entry, i); });
        next.push_back(item);
    }
    return next;
}
// A new direct go-to action; the caller owns it.
pdf_obj* NewGoTo(CosAccess& access, pdf_obj* dest)
{
    pdf_obj* made = nullptr;
    access.Call([&] {
        fz_context* ctx = access.Ctx();
        made = pdf_new_dict(ctx, access.Pdf(), 2);
        pdf_dict_put(ctx, made, PDF_NAME(S), PDF_NAME(GoTo));
        // The dictionary takes its own reference to `dest`, so whoever holds the destination keeps
        // its claim on it.
        pdf_dict_put(ctx, made, PDF_NAME(D), dest);
    });
    return made;
}
}  // namespace

bool PdActions::IsValid(CosObj action) { return LiveDict::Is(action, PDF_NAME(S)); }

Atom PdActions::Subtype(CosObj action) { return CosNameEntry::AtomOf(action, PDF_NAME(S)); }

CosObj PdActions::Dest(CosObj action)
{
    CosAccess access(action);
    pdf_obj* object = access.Dict(action);
    pdf_obj* dest = nullptr;
    access.Call([&] { dest = pdf_dict_get(access.Ctx(), object, PDF_NAME(D)); });
    return ViewDestinations::Resolved(access, dest);
}

CosObj PdActions::NewFromDest(PdDocument& doc, CosObj dest)
{
    CosAccess access(doc);
    return CosObjects::Made(access, NewGoTo(access, CosObjects::ValueFor(access, dest)), true);
}

CosObj PdActions::GoToFor(CosAccess& access, pdf_obj* dest) { return access.Adopt(NewGoTo(access, dest)); }

CosObj PdActions::OpenAction(PdDocument& doc)
{
    CosAccess access(doc);
    fz_context* ctx = access.Ctx();
    pdf_obj* open = nullptr;
    int isDest = 0;
    access.Call([&] {
        open = pdf_dict_getp(ctx, pdf_trailer(ctx, access.Pdf()), "Root/OpenAction");
        // An array is an explicit destination, and a name or string is a named one. A dictionary
        // is already an action and is wrapped as it stands.
        isDest = pdf_is_array(ctx, open) || pdf_is_name(ctx, open) || pdf_is_string(ctx, open);
    });
    return isDest ? GoToFor(access, open) : access.Wrap(open);
}

void PdActions::Destroy(CosObj action)
{
    if (action.id == 0) return;
    std::vector<CosObj> chain;
    {
        CosAccess access(action);
        std::set<pdf_obj*> seen;
        std::vector<pdf_obj*> pending{ObjectOf(access, action)};
        while (!pending.empty()) {
            pdf_obj* next = pending.back();
            pending.pop_back();
            pdf_obj* resolved = nullptr;
            access.Call([&] { resolved = pdf_resolve_indirect(access.Ctx(), next); });
            // Two references to one action are different pointers, so the resolved objects are
            // compared. In a chain A, B, A the second A is dropped here, which ends the loop.
            if (!resolved || !seen.insert(resolved).second) continue;
            chain.push_back(access.Wrap(next));
            for (pdf_obj* item : NextOf(access, next)) pending.push_back(item);
        }
    }
    // Destroying waits until the walk is over, because each action's "Next" must still be readable
    // while the chain is gathered. The collected handles outlast the access, which is closed by
    // now.
    for (CosObj link : chain) CosObjects::Destroy(link);
}

}  // namespace vx::core
