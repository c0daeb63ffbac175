/*
 * Ties one operation to its document: each constructor ends in the one that takes the document's
 * mutex and then its context. Lookups and wrapping go to the document's handle table, and bad
 * kinds or names are raised as core errors.
 */
#include "CosAccess.h"

#include "runtime/CoreRuntime.h"
#include "document/PdDocument.h"

namespace vx::core {

CosAccess::CosAccess(CosObj obj) : CosAccess(CosHandleTable::OwnerOf(obj)) {}

CosAccess::CosAccess(CosDoc doc) : CosAccess(DocumentOf(doc)) {}

// Members are initialised in the order the header declares them, so the lock is held before the
// context is asked for; keep that order.
CosAccess::CosAccess(PdDocument& doc) : m_doc(doc), m_lock(doc.Mutex()), m_ctx(doc.Context()) {}

pdf_document* CosAccess::Pdf() { return m_doc.Pdf(); }

CosHandleTable& CosAccess::Handles() { return m_doc.Handles(); }

void CosAccess::Changed() { m_doc.Flags().MarkChanged(); }

pdf_obj* CosAccess::Object(CosObj obj) { return Handles().Object(obj); }

pdf_obj* CosAccess::OfKind(CosObj obj, int (*test)(fz_context*, pdf_obj*))
{
    pdf_obj* object = Object(obj);
    int matches = 0;
    Call([&] { matches = test(m_ctx, object); });
    if (!matches) CoreErrors::Raise(kVxErrBadParameter);
    return object;
}

pdf_obj* CosAccess::Dict(CosObj obj) { return OfKind(obj, &pdf_is_dict); }

pdf_obj* CosAccess::Array(CosObj obj) { return OfKind(obj, &pdf_is_array); }

CosObj CosAccess::Wrap(pdf_obj* obj, pdf_obj* container) { return Handles().Wrap(m_ctx, obj, container); }

CosObj CosAccess::Adopt(pdf_obj* made)
{
    // The entry's reference is dropped even when Wrap raises; the handle table keeps one of its
    // own.
    struct Drop {
        fz_context* ctx;
        pdf_obj* obj;
        ~Drop() { pdf_drop_obj(ctx, obj); }
    } drop{m_ctx, made};
    return Wrap(made);
}

CosDoc CosAccess::HandleOf(PdDocument& doc) { return reinterpret_cast<CosDoc>(doc.Handle()); }

PdDocument& CosAccess::DocumentOf(CosDoc doc) { return PdDocument::FromHandle(reinterpret_cast<PDDoc>(doc)); }

const char* CosAccess::NameOf(Atom key)
{
    const char* name = CoreRuntime::Get().Atoms().ToString(key);
    // Raising here means callers never receive a null name.
    if (!name) CoreErrors::Raise(kVxErrBadParameter);
    return name;
}

}  // namespace vx::core
