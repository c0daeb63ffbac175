/*
 * Copies an object tree into m_doc, giving every indirect object it reaches a new number. Copy
 * walks arrays and dictionaries, CopyIndirect handles references, and m_copies maps old numbers to
 * new ones, so two references to object 5 lead to one shared copy.
 */
#include "CosDeepCopy.h"

pdf_obj* CosDeepCopy::Copy(pdf_obj* obj)
{
    // This test must come first: MuPDF's array and dictionary tests look through references, so a
    // referenced array would otherwise be copied inline.
    if (pdf_is_indirect(m_ctx, obj)) return CopyIndirect(obj);
    if (pdf_is_array(m_ctx, obj)) {
        pdf_obj* copy = pdf_new_array(m_ctx, m_doc, pdf_array_len(m_ctx, obj));
        for (int i = 0; i < pdf_array_len(m_ctx, obj); ++i)
            pdf_array_push_drop(m_ctx, copy, Copy(pdf_array_get(m_ctx, obj, i)));
        return copy;
    }
    if (pdf_is_dict(m_ctx, obj)) {
        pdf_obj* copy = pdf_new_dict(m_ctx, m_doc, pdf_dict_len(m_ctx, obj));
        for (int i = 0; i < pdf_dict_len(m_ctx, obj); ++i)
            pdf_dict_put_drop(m_ctx, copy, pdf_dict_get_key(m_ctx, obj, i), Copy(pdf_dict_get_val(m_ctx, obj, i)));
        return copy;
    }
    // Other values are shared by adding a reference, so the caller drops every result alike.
    return pdf_keep_obj(m_ctx, obj);
}

// The number is taken before the members are copied, so a member leading back finds it.
pdf_obj* CosDeepCopy::CopyIndirect(pdf_obj* ref)
{
    auto found = m_copies.find(pdf_to_num(m_ctx, ref));
    if (found != m_copies.end()) return pdf_new_indirect(m_ctx, m_doc, found->second, 0);
    int number = pdf_create_object(m_ctx, m_doc);
    m_copies[pdf_to_num(m_ctx, ref)] = number;
    pdf_obj* copy = pdf_new_indirect(m_ctx, m_doc, number, 0);
    pdf_obj* value = Copy(pdf_resolve_indirect(m_ctx, ref));
    pdf_update_object(m_ctx, m_doc, number, value);
    pdf_drop_obj(m_ctx, value);
    if (pdf_is_stream(m_ctx, ref)) {
        // The raw bytes are still encoded; the final 1 tells MuPDF so, and it keeps the copied
        // Filter entry.
        fz_buffer* data = pdf_load_raw_stream(m_ctx, ref);
        pdf_update_stream(m_ctx, m_doc, copy, data, 1);
        fz_drop_buffer(m_ctx, data);
    }
    return copy;
}
