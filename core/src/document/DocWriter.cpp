/*
 * Writes a document with MuPDF into a scratch file and then opens the result as a separate
 * document to prove it readable. Write drives the steps: Produce serialises, and when a whole save
 * meets damage, DropUnreadable nulls the objects that fail to load and Produce runs once more.
 * ReadBack comes last and judges whatever bytes the final Produce left. MuPDF's failures come back
 * from MuPdfCall as codes, so outputs, streams and documents are dropped before a code is raised.
 */
#include "DocWriter.h"

#include <mupdf/pdf.h>

#include "errors/CoreErrors.h"
#include "files/DescriptorOutput.h"
#include "errors/ErrorStrings.h"
#include "files/FileStream.h"
#include "runtime/MuPdfCall.h"
#include "document/PdDocument.h"
#include "files/ScratchFile.h"

namespace vx::core {

namespace {
// Codes that say the bytes MuPDF met were not a sound PDF, rather than that reading them failed.
bool IsUnsound(ASErrorCode code)
{
    return VxErrorSystem(code) == kVxErrSysParse || VxErrorSystem(code) == kVxErrSysPDDoc;
}
}  // namespace

std::vector<int> DocWriter::Write(PdDocument& doc, bool incremental, ScratchFile& scratch)
{
    if (doc.PageCount() == 0) CoreErrors::Raise(kVxErrNoPages);
    std::vector<int> dropped;
    ASErrorCode code = Produce(doc, incremental, scratch.Descriptor());
    // If nothing could be dropped, a second try would meet the same damage, so the first code
    // stands.
    if (code == kVxErrDamagedFile && !incremental) {
        dropped = DropUnreadable(doc);
        if (!dropped.empty()) {
            // The failed attempt may have left part of a file, and the second must start from an
            // empty one.
            scratch.Clear();
            code = Produce(doc, incremental, scratch.Descriptor());
        }
    }
    if (code) CoreErrors::Raise(code);
    ReadBack(doc, scratch.Descriptor());
    return dropped;
}

// An added section comes after a copy of the document's own bytes, which MuPDF makes itself.
ASErrorCode DocWriter::Produce(PdDocument& doc, bool incremental, int descriptor)
{
    fz_context* ctx = doc.Context();
    fz_output* out = nullptr;
    ASErrorCode code = MuPdfCall::Run(ctx, [&] {
        out = DescriptorOutput::Open(ctx, descriptor);
        pdf_write_options options = pdf_default_write_options;
        options.do_incremental = incremental;
        // The copy stays encrypted as the document is, which is why ReadBack has to unlock it
        // before counting pages.
        options.do_encrypt = PDF_ENCRYPT_KEEP;
        pdf_write_document(ctx, doc.Pdf(), out, &options);
        // Closing flushes what is still buffered and can fail, so it belongs inside the guarded
        // call; dropping the output would not report that failure.
        fz_close_output(ctx, out);
    });
    fz_drop_output(ctx, out);
    return code;
}

// Such objects could never be read, so the document shows nothing less without them.
std::vector<int> DocWriter::DropUnreadable(PdDocument& doc)
{
    fz_context* ctx = doc.Context();
    int count = 0;
    if (ASErrorCode code = MuPdfCall::Run(ctx, [&] { count = pdf_xref_len(ctx, doc.Pdf()); })) CoreErrors::Raise(code);
    std::vector<int> unreadable;
    // Object 0 heads the list of free objects and holds nothing. With a table length of 4, objects
    // 1, 2 and 3 are tried.
    for (int number = 1; number < count; ++number)
        if (IsUnreadable(doc, number)) unreadable.push_back(number);
    for (int number : unreadable)
        if (ASErrorCode code = MuPdfCall::Run(ctx, [&] { pdf_update_object(ctx, doc.Pdf(), number, PDF_NULL); }))
            CoreErrors::Raise(code);
    return unreadable;
}

bool DocWriter::IsUnreadable(PdDocument& doc, int number)
{
    fz_context* ctx = doc.Context();
    pdf_obj* object = nullptr;
    ASErrorCode code = MuPdfCall::Run(ctx, [&] {
        pdf_xref_entry* entry = pdf_get_xref_entry(ctx, doc.Pdf(), number);
        // Only entries in use are loaded, from the file ('n') or from an object stream ('o'); a
        // free entry leaves the code at 0 and counts as readable.
        if (entry && (entry->type == 'n' || entry->type == 'o')) object = pdf_load_object(ctx, doc.Pdf(), number);
    });
    pdf_drop_obj(ctx, object);
    // Other failures, such as a lack of memory, must not condemn an object, since its content
    // would be replaced by null.
    return code == kVxErrDamagedFile;
}

void DocWriter::ReadBack(PdDocument& doc, int descriptor)
{
    int expected = doc.PageCount();
    fz_context* ctx = doc.Context();
    fz_stream* stream = nullptr;
    pdf_document* written = nullptr;
    int pages = -1;
    int repaired = 0;
    ASErrorCode code = MuPdfCall::Run(ctx, [&] {
        stream = FileStream::Open(ctx, descriptor);
        written = pdf_open_document_with_stream(ctx, stream);
    });
    bool unlocked = !code && doc.Security().Unlock(ctx, written);
    if (unlocked) code = MuPdfCall::Run(ctx, [&] {
        pages = pdf_count_pages(ctx, written);
        repaired = pdf_was_repaired(ctx, written);
    });
    pdf_drop_document(ctx, written);
    fz_drop_stream(ctx, stream);
    // A failure that says nothing about the bytes, such as a read error, keeps its own code; an
    // unsound file goes on to be named below.
    if (code && !IsUnsound(code)) CoreErrors::Raise(code);
    // The first fault that applies wins, because the later values mean something only when the
    // earlier steps succeeded: pages is still -1 if the file did not open or unlock.
    const char* fault = code                ? "It does not open."
                        : !unlocked         ? "The document's password does not open it."
                        : repaired          ? "It opens only when repaired."
                        : pages != expected ? "It has a different number of pages."
                                            : nullptr;
    if (!fault) return;
    ErrorStrings::Captured(kVxErrSaveNotReadable, fault);
    CoreErrors::Raise(kVxErrSaveNotReadable);
}

}  // namespace vx::core
