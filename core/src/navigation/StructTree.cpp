/*
 * Reads and edits the structure tree directly in the document's dictionaries. The root hangs on
 * the catalog, and an element's kids sit under "K", which holds either one kid or an array of
 * them; KidCount, Kid and RemoveKid handle both forms. Changes to the tree end with a call to
 * CosAccess::Changed.
 */
#include "StructTree.h"

#include <algorithm>
#include <cstring>

#include "document/CosAccess.h"
#include "document/PdDocument.h"

namespace vx::core {

namespace {
pdf_obj* CatalogOf(CosAccess& access)
{
    pdf_obj* catalog = nullptr;
    access.Call([&] { catalog = pdf_dict_get(access.Ctx(), pdf_trailer(access.Ctx(), access.Pdf()), PDF_NAME(Root)); });
    return catalog;
}

bool SameKid(fz_context* ctx, pdf_obj* a, pdf_obj* b)
{
    // A reference equals only a reference with the same object number, so a reference to object 7
    // doesn't match the integer 7. Direct kids match when they are the same object or equal
    // integers, the form that marked-content ids take.
    if (pdf_is_indirect(ctx, a) || pdf_is_indirect(ctx, b))
        return pdf_is_indirect(ctx, a) && pdf_is_indirect(ctx, b) && pdf_to_num(ctx, a) == pdf_to_num(ctx, b);
    return a == b || (pdf_is_int(ctx, a) && pdf_is_int(ctx, b) && pdf_to_int(ctx, a) == pdf_to_int(ctx, b));
}
}  // namespace

CosObj StructTree::Root(PdDocument& doc)
{
    CosAccess access(doc);
    pdf_obj* catalog = CatalogOf(access);
    pdf_obj* root = nullptr;
    access.Call([&] { root = pdf_dict_gets(access.Ctx(), catalog, "StructTreeRoot"); });
    return access.Wrap(root, catalog);
}

void StructTree::RemoveRoot(PdDocument& doc)
{
    CosAccess access(doc);
    pdf_obj* catalog = CatalogOf(access);
    // Only the catalog's entry is removed; the elements themselves aren't deleted here.
    access.Call([&] { pdf_dict_dels(access.Ctx(), catalog, "StructTreeRoot"); });
    access.Changed();
}

ASInt32 StructTree::KidCount(CosObj element)
{
    CosAccess access(element);
    pdf_obj* dict = access.Dict(element);
    int count = 0;
    access.Call([&] {
        pdf_obj* kids = pdf_dict_get(access.Ctx(), dict, PDF_NAME(K));
        count = pdf_is_array(access.Ctx(), kids) ? pdf_array_len(access.Ctx(), kids) : kids ? 1 : 0;
    });
    return count;
}

CosObj StructTree::Kid(CosObj element, ASInt32 index)
{
    CosAccess access(element);
    pdf_obj* dict = access.Dict(element);
    pdf_obj* kid = nullptr;
    pdf_obj* container = dict;
    access.Call([&] {
        pdf_obj* kids = pdf_dict_get(access.Ctx(), dict, PDF_NAME(K));
        if (pdf_is_array(access.Ctx(), kids)) {
            // The handle is wrapped with the object that directly holds the kid: the array here,
            // the element for a lone kid.
            container = kids;
            kid = pdf_array_get(access.Ctx(), kids, index);
        } else if (index == 0) {
            kid = kids;
        }
    });
    // An index out of range ends here in both forms: the array lookup gives null, and a lone kid
    // answers only to index 0.
    if (!kid) CoreErrors::Raise(kVxErrBadParameter);
    return access.Wrap(kid, container);
}

ASInt32 StructTree::Id(CosObj element, char* buffer, ASInt32 size)
{
    CosAccess access(element);
    pdf_obj* dict = access.Dict(element);
    const char* bytes = nullptr;
    size_t length = 0;
    access.Call([&] { bytes = pdf_to_string(access.Ctx(), pdf_dict_get(access.Ctx(), dict, PDF_NAME(ID)), &length); });
    // Copies at most `size` bytes and adds no closing zero, but the full length is returned. A
    // 10-byte id with size 4 copies 4 bytes and returns 10, so a call with a null buffer can ask
    // for the length first.
    if (buffer && size > 0) std::memcpy(buffer, bytes, std::min<size_t>(length, size));
    return static_cast<ASInt32>(length);
}

void StructTree::RemoveKid(CosObj element, CosObj kid)
{
    CosAccess access(element);
    pdf_obj* dict = access.Dict(element);
    pdf_obj* target = access.Object(kid);
    fz_context* ctx = access.Ctx();
    access.Call([&] {
        pdf_obj* kids = pdf_dict_get(ctx, dict, PDF_NAME(K));
        if (!pdf_is_array(ctx, kids)) {
            if (kids && SameKid(ctx, kids, target)) pdf_dict_del(ctx, dict, PDF_NAME(K));
            return;
        }
        // Runs backward because a deletion moves the later kids down. Repeated kids all go, and an
        // emptied array stays in place with a count of 0.
        for (int i = pdf_array_len(ctx, kids) - 1; i >= 0; --i)
            if (SameKid(ctx, pdf_array_get(ctx, kids, i), target)) pdf_array_delete(ctx, kids, i);
    });
    access.Changed();
}

}  // namespace vx::core
