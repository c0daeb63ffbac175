/*
 * Opens a PDF in a MuPDF context of its own for each call, runs one action on it and drops
 * everything again. The public functions pass that action as a lambda to WithDocument, which turns
 * a MuPDF error into false, and they carry results out through captured locals. Nothing is shared
 * between calls.
 */
#include "MuPdfFiles.h"

#include <cstring>

#include <mupdf/pdf.h>

namespace {
void NoteWarning(void* warned, const char*) { *static_cast<bool*>(warned) = true; }

// Runs body on a freshly opened document; false when MuPDF failed, warned or had to repair the file.
template <class Body>
bool WithDocument(const std::string& path, Body body)
{
    fz_context* ctx = fz_new_context(nullptr, nullptr, FZ_STORE_DEFAULT);
    bool warned = false;
    fz_set_warning_callback(ctx, &NoteWarning, &warned);
    pdf_document* doc = nullptr;
    bool ok = true;
    fz_try(ctx)
    {
        doc = pdf_open_document(ctx, path.c_str());
        body(ctx, doc);
        // Asked after the body, because MuPDF reads objects lazily and can warn or repair while
        // the body runs.
        ok = !pdf_was_repaired(ctx, doc) && !warned;
    }
    fz_catch(ctx) ok = false;
    pdf_drop_document(ctx, doc);
    fz_drop_context(ctx);
    return ok;
}
}  // namespace

bool MuPdfFiles::Encrypt(const std::string& in, const std::string& out, const char* user, const char* owner,
                         int permissions)
{
    return WithDocument(in, [&](fz_context* ctx, pdf_document* doc) {
        pdf_write_options options = pdf_default_write_options;
        options.do_encrypt = PDF_ENCRYPT_RC4_128;
        options.permissions = permissions;
        // Stops one byte short, so the zero from the default options still ends a password that is
        // cut.
        std::strncpy(options.upwd_utf8, user, sizeof options.upwd_utf8 - 1);
        std::strncpy(options.opwd_utf8, owner, sizeof options.opwd_utf8 - 1);
        pdf_save_document(ctx, doc, out.c_str(), &options);
    });
}

int MuPdfFiles::PageCount(const std::string& path)
{
    int count = -1;
    return WithDocument(path, [&](fz_context* ctx, pdf_document* doc) { count = pdf_count_pages(ctx, doc); }) ? count
                                                                                                             : -1;
}

std::string MuPdfFiles::InfoText(const std::string& path, const char* key)
{
    std::string text;
    bool ok = WithDocument(path, [&](fz_context* ctx, pdf_document* doc) {
        pdf_obj* info = pdf_dict_get(ctx, pdf_trailer(ctx, doc), PDF_NAME(Info));
        // Copied into a std::string while the document is alive, since MuPDF owns the text. A
        // missing Info or key gives an empty string, not the failure text.
        text = pdf_to_text_string(ctx, pdf_dict_gets(ctx, info, key));
    });
    return ok ? text : "(unsound file)";
}
