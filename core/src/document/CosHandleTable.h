#pragma once

#include <cstdint>
#include <unordered_map>

#include <mupdf/pdf.h>

#include "VxTypes.h"

namespace vx::core {

class PdDocument;

// The CosObj values of one document. A CosObj is {document tag, handle index}: the index is
// unique across the core, so the second word alone tells objects apart. The same object always
// gets the same value: indirect objects by number, direct ones by their MuPDF object. Every
// handle keeps its object (and, for a direct one, the container it was last found in or put
// into) until the document closes or the object is destroyed, so a handle stays readable after
// its container lets the object go. Used under the document's lock.
class CosHandleTable {
public:
    explicit CosHandleTable(PdDocument& owner);
    CosHandleTable(const CosHandleTable&) = delete;
    CosHandleTable& operator=(const CosHandleTable&) = delete;
    ~CosHandleTable();

    // The open document an object belongs to; raises for the null object and unknown tags.
    static PdDocument& OwnerOf(CosObj obj);

    // The handle of obj (null or missing objects give the null object).
    CosObj Wrap(fz_context* ctx, pdf_obj* obj, pdf_obj* container);
    // The MuPDF object of a handle of this document; null for the null object.
    pdf_obj* Object(CosObj obj) const;
    // The container a direct object was last seen in, or null.
    pdf_obj* Container(CosObj obj) const;
    void PlacedIn(fz_context* ctx, CosObj value, pdf_obj* container);
    // The handle now stands for replacement (a changed direct object).
    void Replace(fz_context* ctx, CosObj obj, pdf_obj* replacement);
    void Forget(fz_context* ctx, CosObj obj);
    // The handles now stand for the same objects of `to`, the document read again from its
    // saved file (see ObjectRebinder).
    void Rebind(fz_context* ctx, pdf_document* from, pdf_document* to);
    // Drops every kept object; called before the MuPDF document goes.
    void DropAll(fz_context* ctx);

private:
    struct Entry {
        pdf_obj* object;
        pdf_obj* container;
    };

    const Entry& EntryOf(CosObj obj) const;
    CosObj Add(fz_context* ctx, pdf_obj* obj, pdf_obj* container);
    CosObj ValueOf(uint32_t index) const;

    uint32_t m_tag;
    std::unordered_map<uint32_t, Entry> m_entries;
    std::unordered_map<int, uint32_t> m_byNumber;
    std::unordered_map<pdf_obj*, uint32_t> m_byPointer;
};

}  // namespace vx::core
