/*
 * Reads from an FDF file the name of the document it belongs to. The file is opened as a PDF
 * through a stream over the caller's CoreFile, and the name is copied out before the document and
 * stream are dropped; closing the CoreFile is left to the caller.
 */
#include "FdfReader.h"

#include <mupdf/pdf.h>

#include "files/FileStream.h"
#include "runtime/MuPdfCall.h"
#include "VxErrors.h"

namespace vx::core {

namespace {
// The /F entry is a string, or a dictionary whose Unicode name is the most exact.
pdf_obj* TargetName(fz_context* ctx, pdf_obj* fileSpec)
{
    if (!pdf_is_dict(ctx, fileSpec)) return fileSpec;
    pdf_obj* name = pdf_dict_get(ctx, fileSpec, PDF_NAME(UF));
    if (!pdf_is_string(ctx, name)) name = pdf_dict_get(ctx, fileSpec, PDF_NAME(F));
    if (!pdf_is_string(ctx, name)) name = pdf_dict_get(ctx, fileSpec, PDF_NAME(Unix));
    return name;
}
}  // namespace

ASErrorCode FdfReader::ReadTarget(fz_context* ctx, CoreFile& file, std::string& target)
{
    // Declared outside the body so that the drops below see whatever was opened before a failure.
    fz_stream* stream = nullptr;
    pdf_document* fdf = nullptr;
    bool isFdf = false;
    const char* bytes = nullptr;
    size_t length = 0;
    ASErrorCode code = MuPdfCall::Run(ctx, [&] {
        stream = FileStream::Open(ctx, file);
        fdf = pdf_open_document_with_stream(ctx, stream);
        pdf_obj* dict = pdf_dict_gets(ctx, pdf_dict_get(ctx, pdf_trailer(ctx, fdf), PDF_NAME(Root)), "FDF");
        isFdf = pdf_is_dict(ctx, dict);
        // The name may itself be a reference, so it is resolved before its type is tested.
        pdf_obj* name = pdf_resolve_indirect_chain(ctx, TargetName(ctx, pdf_dict_get(ctx, dict, PDF_NAME(F))));
        if (pdf_is_string(ctx, name)) bytes = pdf_to_string(ctx, name, &length);
    });
    // A file that opens but has no FDF dictionary in its root is refused. One that merely lacks a
    // name succeeds with an empty target.
    if (!code && !isFdf) code = kVxErrUnsupportedType;
    // The bytes belong to the FDF's objects, so they are copied before the document goes. The
    // length is passed along because a text string may hold zero bytes.
    if (!code) target.assign(bytes ? bytes : "", length);
    pdf_drop_document(ctx, fdf);
    fz_drop_stream(ctx, stream);
    return code;
}

}  // namespace vx::core
