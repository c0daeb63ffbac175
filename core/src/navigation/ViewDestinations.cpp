/*
 * Builds, reads and resolves destination arrays of the form [page /Fit numbers]. One table of fit
 * types drives both directions, so the writer and the reader agree on where each number sits.
 * Names and strings are first looked up in the catalog, a dictionary is then replaced by its D
 * entry, and an array is the one form that comes out. Calls into MuPDF run inside CosAccess::Call,
 * while bad parameters are raised before it.
 */
#include "ViewDestinations.h"

#include <cstring>
#include <string_view>

#include "runtime/CoreRuntime.h"
#include "document/CosAccess.h"
#include "document/PdDocument.h"
#include "navigation/PdfTree.h"
#include "tables/PDModelObjects.h"

namespace vx::core {

namespace {
// Fit types with the places of their coordinates after the fit name (-1: not given):
// left, top, right, bottom, zoom.
struct FitType {
    const char* name;
    int left, top, right, bottom, zoom;
    int count;  // numbers after the name
};

// A row holds places, not values: in FitR the numbers run left, bottom, right, top, so left is 0,
// bottom 1, right 2 and top 3. A new row must keep each place below its count.
constexpr FitType kFitTypes[] = {
    {"XYZ", 0, 1, -1, -1, 2, 3},  {"Fit", -1, -1, -1, -1, -1, 0}, {"FitH", -1, 0, -1, -1, -1, 1},
    {"FitV", 0, -1, -1, -1, -1, 1}, {"FitR", 0, 3, 2, 1, -1, 4},  {"FitB", -1, -1, -1, -1, -1, 0},
    {"FitBH", -1, 0, -1, -1, -1, 1}, {"FitBV", 0, -1, -1, -1, -1, 1},
};

// The match is exact and case-sensitive. The result points into the static table, so callers may
// hold it without owning it.
const FitType* FitTypeNamed(std::string_view name)
{
    for (const FitType& type : kFitTypes)
        if (name == type.name) return &type;
    return nullptr;
}

// The value of one coordinate place, kPDViewDestNull when it is not given.
double Coordinate(const ASDoubleRect& rect, double zoom, const FitType& type, int place)
{
    // Places asked for run from 0 up, so the -1 of an absent coordinate matches none of these
    // tests.
    if (place == type.left) return rect.left;
    if (place == type.top) return rect.top;
    if (place == type.right) return rect.right;
    if (place == type.bottom) return rect.bottom;
    if (place == type.zoom) return zoom;
    return kPDViewDestNull;
}

// Leaves the target alone when the fit type lacks this coordinate or the array holds no number
// there, so the caller's default stands.
void Read(fz_context* ctx, pdf_obj* array, int place, double& into)
{
    if (place < 0) return;
    // Page and fit name fill the first two elements: the top of a FitR, place 3, is element 5.
    pdf_obj* number = pdf_array_get(ctx, array, place + 2);
    if (pdf_is_number(ctx, number)) into = pdf_to_real(ctx, number);
}
}  // namespace

CosObj ViewDestinations::Create(PdDocument& doc, PdDocument* pageDoc, pdf_obj* page, Atom fitType,
                                const ASDoubleRect& rect, double zoom, ASInt32 pageNumber)
{
    // The array will refer to the page object directly, which works only within one document. A
    // null pageDoc passes this test.
    if (pageDoc && pageDoc != &doc) CoreErrors::Raise(kVxErrBadParameter);
    const FitType* type = FitTypeNamed(CosAccess::NameOf(fitType));
    if (!type) CoreErrors::Raise(kVxErrBadParameter);
    CosAccess access(doc);
    fz_context* ctx = access.Ctx();
    pdf_obj* made = nullptr;
    access.Call([&] {
        // MuPDF counts pages from zero, and so does pageNumber here.
        pdf_obj* target = page ? page : pdf_lookup_page_obj(ctx, access.Pdf(), pageNumber);
        made = pdf_new_array(ctx, access.Pdf(), type->count + 2);
        pdf_array_push(ctx, made, target);
        pdf_array_push_name(ctx, made, type->name);
        for (int place = 0; place < type->count; ++place) {
            double value = Coordinate(rect, zoom, *type, place);
            // A null keeps the later numbers in their places: XYZ without a left but with top 700
            // and zoom 2 becomes [page /XYZ null 700 2].
            if (value == kPDViewDestNull)
                pdf_array_push(ctx, made, PDF_NULL);
            else
                pdf_array_push_real(ctx, made, value);
        }
    });
    return access.Adopt(made);
}

ViewDestinations::Attrs ViewDestinations::AttrsOf(CosObj dest)
{
    CosAccess access(dest);
    pdf_obj* array = access.Array(dest);
    fz_context* ctx = access.Ctx();
    Attrs attrs;
    ASDoubleRect& r = attrs.rect;
    // Coordinates the array does not give stay kPDViewDestNull, but a zoom it does not give stays
    // 0.
    r.left = r.top = r.right = r.bottom = kPDViewDestNull;
    const char* fit = nullptr;
    access.Call([&] {
        pdf_obj* page = pdf_array_get(ctx, array, 0);
        // The first element may be a zero-based number instead of a page object. It is taken as it
        // stands; PageNumber does the range check.
        attrs.page = pdf_is_int(ctx, page) ? pdf_to_int(ctx, page) : pdf_lookup_page_number(ctx, access.Pdf(), page);
        fit = pdf_to_name(ctx, pdf_array_get(ctx, array, 1));
    });
    const FitType* type = FitTypeNamed(fit);
    // With an unknown fit name only the page is filled in and fitType stays kNoAtom.
    if (!type) return attrs;
    attrs.fitType = CoreRuntime::Get().Atoms().FromString(type->name);
    access.Call([&] {
        Read(ctx, array, type->left, r.left);
        Read(ctx, array, type->top, r.top);
        Read(ctx, array, type->right, r.right);
        Read(ctx, array, type->bottom, r.bottom);
        Read(ctx, array, type->zoom, attrs.zoom);
    });
    return attrs;
}

ASInt32 ViewDestinations::PageNumber(CosObj dest, PdDocument& doc)
{
    if (dest.id == 0 || &CosHandleTable::OwnerOf(dest) != &doc) return 0;
    ASInt32 page = AttrsOf(dest).page;
    // Turns the zero-based index into the one-based result: in a document of 5 pages, 4 gives 5,
    // while 5 and -1 give 0.
    return page >= 0 && page < doc.PageCount() ? page + 1 : 0;
}

// As MuPDF looks names up (the older "Dests" dictionary first), walking each tree node once.
pdf_obj* ViewDestinations::NamedDest(fz_context* ctx, pdf_document* doc, pdf_obj* name)
{
    pdf_obj* root = pdf_dict_get(ctx, pdf_trailer(ctx, doc), PDF_NAME(Root));
    // When the older dictionary exists it decides alone: a name missing there is not looked up in
    // the name tree.
    if (pdf_obj* older = pdf_dict_get(ctx, root, PDF_NAME(Dests)))
        return pdf_is_name(ctx, name) ? pdf_dict_get(ctx, older, name) : pdf_dict_gets(ctx, older, pdf_to_str_buf(ctx, name));
    pdf_obj* tree = pdf_dict_getp(ctx, root, "Names/Dests");
    return tree ? PdfTree::Lookup(ctx, tree, PDF_NAME(Names), name) : nullptr;
}

CosObj ViewDestinations::FindNamed(PdDocument& doc, CosObj name)
{
    CosAccess access(doc);
    pdf_obj* needle = access.Object(name);
    pdf_obj* found = nullptr;
    access.Call([&] {
        fz_context* ctx = access.Ctx();
        // Any other type leaves found null, and Resolved then has no array to wrap.
        if (pdf_is_name(ctx, needle) || pdf_is_string(ctx, needle)) found = NamedDest(ctx, access.Pdf(), needle);
    });
    return Resolved(access, found);
}

CosObj ViewDestinations::Resolved(CosAccess& access, pdf_obj* dest)
{
    fz_context* ctx = access.Ctx();
    pdf_obj* array = nullptr;
    access.Call([&] {
        pdf_obj* target = dest;
        // The lookup comes before the dictionary test because a named value may itself be a
        // dictionary: a string naming <</D [page /Fit]>> yields the inner array. Only one name is
        // followed, so a name that leads to another name gives no array.
        if (pdf_is_name(ctx, target) || pdf_is_string(ctx, target)) target = NamedDest(ctx, access.Pdf(), target);
        if (pdf_is_dict(ctx, target)) target = pdf_dict_get(ctx, target, PDF_NAME(D));
        if (pdf_is_array(ctx, target)) array = target;
    });
    return access.Wrap(array);
}

}  // namespace vx::core
