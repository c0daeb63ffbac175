/*
 * Opens, creates and frees PDF documents, and hands out their pages. Open checks the file, lets
 * MuPDF parse it, registers the document in the live set and then decides whether it may be used.
 * AcquirePage keeps one PdPage for each index in use. The document is deleted when its last
 * reference goes, or by FreeAll whatever the count.
 */
#include "PdDocument.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "CoreErrors.h"
#include "LiveHandles.h"
#include "MuPdfCall.h"
#include "MuPdfContext.h"
#include "OsErrorMap.h"
#include "PdPage.h"

namespace {
// Opens for reading without blocking on a FIFO; folders and other non-files are refused.
FILE* OpenLocalFile(const std::string& path)
{
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) CoreErrors::Raise(OsErrorMap::FromErrno(errno));
    struct stat info;
    // The first failing test decides: a folder gives EISDIR, a FIFO or device EACCES, a regular
    // file 0.
    int error = fstat(fd, &info) != 0 ? errno : S_ISDIR(info.st_mode) ? EISDIR : !S_ISREG(info.st_mode) ? EACCES : 0;
    if (error == 0) fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    FILE* file = error ? nullptr : fdopen(fd, "rb");
    if (!file) {
        // The error is saved before close, which may overwrite errno.
        error = error ? error : errno;
        close(fd);
        CoreErrors::Raise(OsErrorMap::FromErrno(error));
    }
    return file;
}

LiveHandles<PdDocument>& LiveDocuments()
{
    static LiveHandles<PdDocument> live;
    return live;
}

fz_context* ContextOrRaise(MuPdfContext& mupdf)
{
    fz_context* ctx = mupdf.ForThisThread();
    if (!ctx) CoreErrors::Raise(kVxErrNoMemory);
    return ctx;
}
}  // namespace

PdDocument* PdDocument::Open(MuPdfContext& mupdf, const std::string& path, PDAuthProc authProc, bool repair)
{
    fz_context* ctx = ContextOrRaise(mupdf);
    FILE* file = OpenLocalFile(path);
    fz_stream* stream = nullptr;
    pdf_document* pdf = nullptr;
    ASErrorCode code = MuPdfCall::Run(ctx, [&] {
        // MuPDF does not close this FILE, so it is closed here on failure and by the destructor
        // otherwise.
        stream = fz_open_file_ptr_no_close(ctx, file);
        pdf = pdf_open_document_with_stream(ctx, stream);
    });
    // The opened document holds its own reference to the stream, so this one is dropped in either
    // case.
    fz_drop_stream(ctx, stream);
    if (code) {
        fclose(file);
        CoreErrors::Raise(code);
    }
    // If the checks raise, the deleter gives up the only reference, which frees the document and
    // closes its file; on success that reference passes to the handle.
    std::unique_ptr<PdDocument, void (*)(PdDocument*)> doc(new PdDocument(mupdf, file, pdf),
                                                           [](PdDocument* d) { d->Release(); });
    doc->CheckOpenable(authProc, repair);
    return doc.release();
}

PdDocument* PdDocument::Create(MuPdfContext& mupdf)
{
    fz_context* ctx = ContextOrRaise(mupdf);
    pdf_document* pdf = nullptr;
    if (ASErrorCode code = MuPdfCall::Run(ctx, [&] { pdf = pdf_create_document(ctx); })) CoreErrors::Raise(code);
    return new PdDocument(mupdf, nullptr, pdf);
}

void PdDocument::CheckOpenable(PDAuthProc authProc, bool repair)
{
    fz_context* ctx = Context();
    // The procedure receives a handle that is already live, because the constructor has registered
    // the document.
    if (pdf_needs_password(ctx, m_pdf) && !(authProc && authProc(Handle()) && !pdf_needs_password(ctx, m_pdf)))
        CoreErrors::Raise(kVxErrWrongPassword);
    // Counting comes before the repair test because MuPDF reads objects on demand and may repair
    // the file while doing so.
    int pages = PageCount();
    if (!repair && pdf_was_repaired(ctx, m_pdf)) CoreErrors::Raise(kVxErrDamagedFile);
    if (pages == 0) CoreErrors::Raise(kVxErrNoPages);
}

PdDocument& PdDocument::FromHandle(PDDoc doc)
{
    PdDocument& document = LiveDocuments().Check(doc);
    // A closed document stays in the live set while pages hold it, so the closed flag is tested as
    // well.
    if (document.m_closed) CoreErrors::Raise(kVxErrBadParameter);
    return document;
}

PdDocument::PdDocument(MuPdfContext& mupdf, FILE* file, pdf_document* pdf) : m_mupdf(mupdf), m_file(file), m_pdf(pdf)
{
    LiveDocuments().Add(this);
}

void PdDocument::FreeAll()
{
    for (PdDocument* document : LiveDocuments().TakeAll()) delete document;
}

// The order matters. Each page's destructor takes itself out of m_pages, which ends the loop, and
// still needs the document's context. Handles go before the PDF they belong to, and the file last,
// since MuPDF reads from it.
PdDocument::~PdDocument()
{
    LiveDocuments().Remove(this);
    while (!m_pages.empty()) delete m_pages.begin()->second;
    m_handles.DropAll(m_mupdf.ForThisThread());
    pdf_drop_document(m_mupdf.ForThisThread(), m_pdf);
    if (m_file) fclose(m_file);
}

fz_context* PdDocument::Context() { return ContextOrRaise(m_mupdf); }

int PdDocument::PageCount()
{
    std::lock_guard lock(m_mutex);
    fz_context* ctx = Context();
    int count = 0;
    ASErrorCode code = MuPdfCall::Run(ctx, [&] { count = pdf_count_pages(ctx, m_pdf); });
    if (code) CoreErrors::Raise(code);
    return count;
}

PdPage& PdDocument::AcquirePage(int index)
{
    std::lock_guard lock(m_mutex);
    // Indexes start at 0, so five pages allow 0 to 4. PageCount locks again, which the recursive
    // mutex permits.
    if (index < 0 || index >= PageCount()) CoreErrors::Raise(kVxErrBadParameter);
    auto found = m_pages.find(index);
    if (found != m_pages.end()) {
        found->second->Retain();
        return *found->second;
    }
    fz_context* ctx = Context();
    pdf_page* loaded = nullptr;
    ASErrorCode code = MuPdfCall::Run(ctx, [&] { loaded = pdf_load_page(ctx, m_pdf, index); });
    if (code) CoreErrors::Raise(code);
    auto* page = new PdPage(*this, index, loaded);
    m_pages[index] = page;
    // One reference for each PdPage, not for each acquisition, matching the single release when
    // the page's own count runs out.
    Retain();
    return *page;
}

void PdDocument::ForgetPage(int index) { m_pages.erase(index); }

void PdDocument::Close()
{
    // The exchange lets just one of several concurrent calls give up the handle's reference.
    if (m_closed.exchange(true)) CoreErrors::Raise(kVxErrBadParameter);
    Release();
}

void PdDocument::Release()
{
    if (--m_refs == 0) delete this;
}
