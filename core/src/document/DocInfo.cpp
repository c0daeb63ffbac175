/*
 * Reads and writes the Info texts, the catalog's Metadata stream and the version of an open
 * document. Apart from InfoDict, the entries take the document's lock, do their MuPDF work inside
 * MuPdfCall's guard and raise a failure only after leaving it. The setters mark the document
 * changed as their last step, so a write that raises leaves the flags alone.
 */
#include "DocInfo.h"

#include <mutex>

#include "errors/CoreErrors.h"
#include "runtime/MuPdfCall.h"
#include "document/PdDocument.h"

namespace vx::core {

namespace {
template <class Body>
void Run(PdDocument& doc, Body&& body)
{
    if (ASErrorCode code = MuPdfCall::Run(doc.Context(), body)) CoreErrors::Raise(code);
}

// Copies by length, so zero bytes inside survive; the buffer stays the caller's to drop.
std::string Bytes(fz_context* ctx, fz_buffer* buffer)
{
    unsigned char* data = nullptr;
    size_t size = fz_buffer_storage(ctx, buffer, &data);
    return std::string(reinterpret_cast<const char*>(data), size);
}
}  // namespace

std::string DocInfo::Text(PdDocument& doc, const char* key)
{
    std::lock_guard lock(doc.Mutex());
    fz_context* ctx = doc.Context();
    const char* text = "";
    size_t size = 0;
    Run(doc, [&] {
        pdf_obj* info = pdf_dict_get(ctx, pdf_trailer(ctx, doc.Pdf()), PDF_NAME(Info));
        text = pdf_to_string(ctx, pdf_dict_gets(ctx, info, key), &size);
    });
    // The pointer leads into the document's own string object, so the copy is made while the lock
    // is still held. A missing Info dictionary or key gives an empty string.
    return std::string(text, size);
}

void DocInfo::SetText(PdDocument& doc, const char* key, const std::string& bytes)
{
    std::lock_guard lock(doc.Mutex());
    fz_context* ctx = doc.Context();
    Run(doc, [&] {
        pdf_dict_puts_drop(ctx, InfoDict(ctx, doc.Pdf()), key, pdf_new_string(ctx, bytes.data(), bytes.size()));
    });
    doc.Flags().MarkChanged();
}

pdf_obj* DocInfo::InfoDict(fz_context* ctx, pdf_document* pdf)
{
    pdf_obj* info = pdf_dict_get(ctx, pdf_trailer(ctx, pdf), PDF_NAME(Info));
    if (pdf_is_dict(ctx, info)) return info;
    // The first new object gives the document a new trailer: it is asked for after the object.
    pdf_obj* made = pdf_add_new_dict(ctx, pdf, 4);
    // The trailer takes over the reference to the new object, so the entry is fetched again and
    // returned borrowed: callers must not drop it.
    pdf_dict_put_drop(ctx, pdf_trailer(ctx, pdf), PDF_NAME(Info), made);
    return pdf_dict_get(ctx, pdf_trailer(ctx, pdf), PDF_NAME(Info));
}

std::string DocInfo::Metadata(PdDocument& doc)
{
    std::lock_guard lock(doc.Mutex());
    fz_context* ctx = doc.Context();
    fz_buffer* buffer = nullptr;
    ASErrorCode code = MuPdfCall::Run(ctx, [&] {
        pdf_obj* metadata = pdf_dict_get(ctx, pdf_dict_get(ctx, pdf_trailer(ctx, doc.Pdf()), PDF_NAME(Root)),
                                         PDF_NAME(Metadata));
        if (pdf_is_stream(ctx, metadata)) buffer = pdf_load_stream(ctx, metadata);
    });
    std::string xml = buffer ? Bytes(ctx, buffer) : std::string();
    // Dropped before the raise, which would otherwise skip it; dropping null does nothing.
    fz_drop_buffer(ctx, buffer);
    if (code) CoreErrors::Raise(code);
    return xml;
}

// The packet stays readable as it stands: it is stored without compression.
void DocInfo::SetMetadata(PdDocument& doc, const std::string& xml)
{
    std::lock_guard lock(doc.Mutex());
    fz_context* ctx = doc.Context();
    fz_buffer* buffer = nullptr;
    ASErrorCode code = MuPdfCall::Run(ctx, [&] {
        buffer = fz_new_buffer_from_copied_data(ctx, reinterpret_cast<const unsigned char*>(xml.data()), xml.size());
        pdf_obj* root = pdf_dict_get(ctx, pdf_trailer(ctx, doc.Pdf()), PDF_NAME(Root));
        pdf_obj* metadata = pdf_dict_get(ctx, root, PDF_NAME(Metadata));
        if (pdf_is_stream(ctx, metadata)) {
            // The stream object is kept and only its contents change, so the catalog's reference
            // to it stays valid.
            pdf_update_stream(ctx, doc.Pdf(), metadata, buffer, 0);
            // Leaves the lambda only: the buffer's drop, the code check and MarkChanged still
            // follow.
            return;
        }
        pdf_obj* stream = pdf_add_stream(ctx, doc.Pdf(), buffer, nullptr, 0);
        pdf_dict_put(ctx, stream, PDF_NAME(Type), PDF_NAME(Metadata));
        pdf_dict_put(ctx, stream, PDF_NAME(Subtype), PDF_NAME(XML));
        pdf_dict_put_drop(ctx, root, PDF_NAME(Metadata), stream);
    });
    fz_drop_buffer(ctx, buffer);
    if (code) CoreErrors::Raise(code);
    doc.Flags().MarkChanged();
}

int DocInfo::Version(PdDocument& doc)
{
    std::lock_guard lock(doc.Mutex());
    fz_context* ctx = doc.Context();
    int version = 0;
    Run(doc, [&] { version = pdf_version(ctx, doc.Pdf()); });
    return version;
}

}  // namespace vx::core
