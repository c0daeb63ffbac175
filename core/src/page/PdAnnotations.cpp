/*
 * Reads and edits a page's Annots array and the dictionaries of single annotations. A handle is an
 * object handle under another type, so each access goes through CosAccess; ReadAnnot and
 * ChangeAnnot wrap that for one dictionary. Create makes a dictionary that is on no page yet, and
 * Add puts it into the array and links it back to the page. Add and Remove close their access
 * before they broadcast that the change is done.
 */
#include "PdAnnotations.h"

#include "runtime/CoreRuntime.h"
#include "document/CosAccess.h"
#include "cos/CosObjects.h"
#include "document/PdDocument.h"
#include "document/PdPage.h"
#include "document/PdfRect.h"
#include "tables/AVExtraTable.h"

namespace vx::core {

namespace {
CosObj ObjOf(PDAnnot annot) { return CosObj{annot.id}; }
PDAnnot AnnotOf(CosObj obj) { return PDAnnot{obj.id}; }

// Changes an annotation's dictionary under MuPDF's guard.
template <class Body>
void ChangeAnnot(PDAnnot annot, Body&& body)
{
    // Opened from the annotation alone: its handle leads to the owning document, so no page is
    // needed.
    CosAccess access(ObjOf(annot));
    pdf_obj* dict = access.Dict(ObjOf(annot));
    access.Call([&] { body(access.Ctx(), dict); });
    // Comes after the guarded call, so the document is reported as changed once the edit is in
    // place.
    access.Changed();
}

// Reads an annotation's dictionary under MuPDF's guard.
template <class T, class Body>
T ReadAnnot(PDAnnot annot, Body&& body)
{
    CosAccess access(ObjOf(annot));
    pdf_obj* dict = access.Dict(ObjOf(annot));
    // Lives outside the guarded call so the result can leave it; T therefore needs a default
    // value.
    T value{};
    access.Call([&] { value = body(access.Ctx(), dict); });
    return value;
}

// Two references to one object can be different pointers, so indirect objects are compared by
// number. Direct objects match only as the same pointer.
bool SameObject(fz_context* ctx, pdf_obj* a, pdf_obj* b)
{
    return a == b || (pdf_is_indirect(ctx, a) && pdf_is_indirect(ctx, b) && pdf_to_num(ctx, a) == pdf_to_num(ctx, b));
}
}  // namespace

int PdAnnotations::Count(PdPage& page)
{
    CosAccess access(page.Document());
    int count = 0;
    // A missing or malformed Annots entry has length 0 in MuPDF, so it counts as no annotations.
    access.Call([&] { count = pdf_array_len(access.Ctx(), pdf_dict_get(access.Ctx(), page.Object(), PDF_NAME(Annots))); });
    return count;
}

PDAnnot PdAnnotations::At(PdPage& page, int index)
{
    CosAccess access(page.Document());
    pdf_obj* annot = nullptr;
    pdf_obj* annots = nullptr;
    access.Call([&] {
        // The array may itself be an indirect object. It is resolved so that Wrap gets the real
        // container together with the entry.
        annots = pdf_resolve_indirect(access.Ctx(), pdf_dict_get(access.Ctx(), page.Object(), PDF_NAME(Annots)));
        annot = pdf_array_get(access.Ctx(), annots, index);
    });
    // An index outside the array, or a page without one, leaves null here. The error is raised
    // after the guarded call has ended.
    if (!annot) CoreErrors::Raise(kVxErrBadParameter);
    return AnnotOf(access.Wrap(annot, annots));
}

int PdAnnotations::IndexOf(PdPage& page, PDAnnot annot)
{
    if (annot.id == 0) return -1;
    CosAccess access(page.Document());
    pdf_obj* wanted = access.Object(ObjOf(annot));
    fz_context* ctx = access.Ctx();
    int index = -1;
    access.Call([&] {
        pdf_obj* annots = pdf_dict_get(ctx, page.Object(), PDF_NAME(Annots));
        // Stops at the first match, so an annotation listed twice reports its lower index.
        for (int i = 0; index < 0 && i < pdf_array_len(ctx, annots); ++i)
            if (SameObject(ctx, pdf_array_get(ctx, annots, i), wanted)) index = i;
    });
    return index;
}

void PdAnnotations::Add(PdPage& page, int index, PDAnnot annot)
{
    {
        CosAccess access(page.Document());
        pdf_obj* dict = access.Dict(ObjOf(annot));
        fz_context* ctx = access.Ctx();
        access.Call([&] {
            pdf_obj* annots = pdf_dict_get(ctx, page.Object(), PDF_NAME(Annots));
            // A missing entry, or one that is no array, is replaced by a new array.
            if (!pdf_is_array(ctx, annots)) annots = pdf_dict_put_array(ctx, page.Object(), PDF_NAME(Annots), 1);
            // With 3 entries, -1 and 3 both append, while 1 inserts before the second entry.
            if (index < 0 || index >= pdf_array_len(ctx, annots))
                pdf_array_push(ctx, annots, dict);
            else
                pdf_array_insert(ctx, annots, dict, index);
            // Points the annotation at its new page, replacing a link to another page if it had
            // one.
            pdf_dict_put(ctx, dict, PDF_NAME(P), page.Object());
        });
        access.Changed();
    }
    CoreRuntime::Get().Notifications().Broadcast<PDPageDidAddAnnotProc>(kPDPageDidAddAnnot, page.Handle(), annot);
}

void PdAnnotations::Remove(PdPage& page, int index)
{
    // Raises for a bad index before any listener hears of a removal. The handle is kept because
    // the index may not survive the broadcast.
    PDAnnot annot = At(page, index);
    auto& notifications = CoreRuntime::Get().Notifications();
    notifications.Broadcast<PDPageWillRemoveAnnotProc>(kPDPageWillRemoveAnnot, page.Handle(), ASInt32(index));
    {
        CosAccess access(page.Document());
        // A listener may have changed the array, so the annotation is looked up again: if one was
        // inserted before it, index 2 is now 3. If it is gone, the method ends without the closing
        // event.
        index = IndexOf(page, annot);
        if (index < 0) return;
        access.Call([&] {
            pdf_array_delete(access.Ctx(), pdf_dict_get(access.Ctx(), page.Object(), PDF_NAME(Annots)), index);
        });
        access.Changed();
    }
    // Carries the index the annotation was really removed from, which can differ from the one
    // announced before.
    notifications.Broadcast<PDAnnotEventProc>(kPDAnnotEvent, reinterpret_cast<intptr_t>(page.Handle()), annot,
                                               intptr_t{index});
}

// The page serves only to find the document; neither its Annots nor the new dictionary's P is
// written here.
PDAnnot PdAnnotations::Create(PdPage& page, Atom subtype, const ASDoubleRect& rect)
{
    const char* name = CosAccess::NameOf(subtype);
    CosAccess access(page.Document());
    fz_context* ctx = access.Ctx();
    pdf_obj* dict = nullptr;
    access.Call([&] {
        dict = pdf_new_dict(ctx, access.Pdf(), 4);
        pdf_dict_put(ctx, dict, PDF_NAME(Type), PDF_NAME(Annot));
        pdf_dict_put_name(ctx, dict, PDF_NAME(Subtype), name);
        pdf_dict_put_rect(ctx, dict, PDF_NAME(Rect), PdfRect::FromUser(rect));
    });
    return AnnotOf(CosObjects::Made(access, dict, true));
}

// Having a Subtype name is the whole test; being listed on a page is not required. A handle that
// cannot be read counts as invalid instead of raising.
bool PdAnnotations::IsValid(PDAnnot annot)
{
    if (annot.id == 0) return false;
    try {
        return ReadAnnot<bool>(annot, [](fz_context* ctx, pdf_obj* dict) {
            return pdf_is_name(ctx, pdf_dict_get(ctx, dict, PDF_NAME(Subtype))) != 0;
        });
    } catch (CVxException*) {
        return false;
    }
}

// Null stands for a missing or non-name Subtype, and becomes kNoAtom outside the guarded read.
Atom PdAnnotations::Subtype(PDAnnot annot)
{
    const char* name = ReadAnnot<const char*>(annot, [](fz_context* ctx, pdf_obj* dict) {
        pdf_obj* subtype = pdf_dict_get(ctx, dict, PDF_NAME(Subtype));
        return pdf_is_name(ctx, subtype) ? pdf_to_name(ctx, subtype) : nullptr;
    });
    return name ? CoreRuntime::Get().Atoms().FromString(name) : kNoAtom;
}

// A missing F entry reads as 0, the same as no flags set.
ASInt32 PdAnnotations::Flags(PDAnnot annot)
{
    return ReadAnnot<ASInt32>(annot, [](fz_context* ctx, pdf_obj* dict) { return pdf_dict_get_int(ctx, dict, PDF_NAME(F)); });
}

void PdAnnotations::SetFlags(PDAnnot annot, ASInt32 flags)
{
    ChangeAnnot(annot, [&](fz_context* ctx, pdf_obj* dict) { pdf_dict_put_int(ctx, dict, PDF_NAME(F), flags); });
}

// The guarded read yields MuPDF's rectangle; the conversion to user space follows it. SetRect
// converts the other way, so both must use PdfRect.
ASDoubleRect PdAnnotations::Rect(PDAnnot annot)
{
    return PdfRect::ToUser(ReadAnnot<fz_rect>(
        annot, [](fz_context* ctx, pdf_obj* dict) { return pdf_dict_get_rect(ctx, dict, PDF_NAME(Rect)); }));
}

void PdAnnotations::SetRect(PDAnnot annot, const ASDoubleRect& rect)
{
    ChangeAnnot(annot, [&](fz_context* ctx, pdf_obj* dict) {
        pdf_dict_put_rect(ctx, dict, PDF_NAME(Rect), PdfRect::FromUser(rect));
    });
}

void PdAnnotations::SetOpen(PDAnnot annot, bool open)
{
    ChangeAnnot(annot, [&](fz_context* ctx, pdf_obj* dict) {
        // The open state is written to the pop-up when the annotation has one. Without it, as for
        // an annotation that is a pop-up itself, it goes on the annotation's own dictionary.
        pdf_obj* popup = pdf_dict_get(ctx, dict, PDF_NAME(Popup));
        pdf_dict_put_bool(ctx, pdf_is_dict(ctx, popup) ? popup : dict, PDF_NAME(Open), open);
    });
}

}  // namespace vx::core
