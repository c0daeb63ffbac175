/*
 * Copies an object graph inside one document by walking it recursively. Copy sends references to
 * CopyIndirect and containers to Filled, and both come back to Copy for what lies inside. m_copies
 * maps original to new object numbers for the life of the copier, and each helper drops its
 * unfinished object before passing a MuPDF error on.
 */
#include "CosDeepCopy.h"

namespace vx::core {

pdf_obj* CosDeepCopy::Copy(pdf_obj* obj)
{
    if (pdf_is_indirect(m_ctx, obj)) return CopyIndirect(obj);
    if (pdf_is_array(m_ctx, obj)) return Filled(pdf_new_array(m_ctx, m_doc, pdf_array_len(m_ctx, obj)), obj);
    if (pdf_is_dict(m_ctx, obj)) return Filled(pdf_new_dict(m_ctx, m_doc, pdf_dict_len(m_ctx, obj)), obj);
    // Scalars do not change in place, so the copy shares them and just takes another reference.
    return pdf_keep_obj(m_ctx, obj);
}

// The new container with copies of the original's members; it goes again when a member fails.
pdf_obj* CosDeepCopy::Filled(pdf_obj* copy, pdf_obj* original)
{
    fz_try(m_ctx)
    {
        if (pdf_is_array(m_ctx, original))
            for (int i = 0; i < pdf_array_len(m_ctx, original); ++i)
                pdf_array_push_drop(m_ctx, copy, Copy(pdf_array_get(m_ctx, original, i)));
        else
            for (int i = 0; i < pdf_dict_len(m_ctx, original); ++i)
                pdf_dict_put_drop(m_ctx, copy, pdf_dict_get_key(m_ctx, original, i),
                                  Copy(pdf_dict_get_val(m_ctx, original, i)));
    }
    fz_catch(m_ctx)
    {
        pdf_drop_obj(m_ctx, copy);
        fz_rethrow(m_ctx);
    }
    return copy;
}

// The number is taken before the members are copied, so a member leading back finds it.
pdf_obj* CosDeepCopy::CopyIndirect(pdf_obj* ref)
{
    auto found = m_copies.find(pdf_to_num(m_ctx, ref));
    if (found != m_copies.end()) return pdf_new_indirect(m_ctx, m_doc, found->second, 0);
    int number = pdf_create_object(m_ctx, m_doc);
    // If object 5 leads to 7 and 7 back to 5, 5 might get 20 and 7 get 21; the way back then finds
    // 20 and stops.
    m_copies[pdf_to_num(m_ctx, ref)] = number;
    pdf_obj* copy = pdf_new_indirect(m_ctx, m_doc, number, 0);
    fz_try(m_ctx) Fill(copy, ref);
    fz_catch(m_ctx)
    {
        pdf_drop_obj(m_ctx, copy);
        fz_rethrow(m_ctx);
    }
    return copy;
}

void CosDeepCopy::Fill(pdf_obj* copy, pdf_obj* ref)
{
    pdf_obj* value = Copy(pdf_resolve_indirect(m_ctx, ref));
    fz_try(m_ctx) pdf_update_object(m_ctx, m_doc, pdf_to_num(m_ctx, copy), value);
    fz_always(m_ctx) pdf_drop_obj(m_ctx, value);
    fz_catch(m_ctx) fz_rethrow(m_ctx);
    if (!pdf_is_stream(m_ctx, ref)) return;
    fz_buffer* data = pdf_load_raw_stream(m_ctx, ref);
    // The raw data is still encoded, as the final 1 tells MuPDF, so it matches the filter entries
    // copied with the dictionary.
    fz_try(m_ctx) pdf_update_stream(m_ctx, m_doc, copy, data, 1);
    fz_always(m_ctx) fz_drop_buffer(m_ctx, data);
    fz_catch(m_ctx) fz_rethrow(m_ctx);
}

}  // namespace vx::core
