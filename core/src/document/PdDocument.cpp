/*
 * Opens, holds and frees a PDF together with its pages, its handles and the file it reads from.
 * Open and Create build the object, which registers itself as live so that FromHandle can check
 * what callers pass in. References from the handle and from acquired pages decide when it is
 * deleted. Page calls share one recursive lock and the index map, which RenumberPages rebuilds
 * after edits, while Reopen swaps in a freshly read MuPDF document underneath.
 */
#include "PdDocument.h"

#include <memory>
#include <string>
#include <vector>

#include "runtime/AllocationBudget.h"
#include "errors/CoreErrors.h"
#include "files/CoreFile.h"
#include "runtime/CoreRuntime.h"
#include "files/FileStream.h"
#include "errors/ForeignCall.h"
#include "runtime/LiveHandles.h"
#include "runtime/MuPdfCall.h"
#include "runtime/MuPdfContext.h"
#include "document/PdPage.h"

namespace vx::core {

namespace {
LiveHandles<PdDocument>& LiveDocuments()
{
    static LiveHandles<PdDocument> live;
    return live;
}

// Readers accept a PDF whose header lies within the first 1024 bytes.
constexpr size_t kHeaderWindow = 1024;

// A file that failed to open is of another type, not a damaged PDF, when it has no PDF header.
bool HasPdfHeader(CoreFile& file)
{
    std::string head(kHeaderWindow, '\0');
    size_t read = 0;
    // When the header cannot even be read, the answer is yes, so the caller keeps the damage code
    // instead of claiming another file type.
    if (ForeignCall::Run([&] {
            file.SetPos(0);
            read = file.Read(head.data(), head.size());
        }))
        return true;
    // A short file leaves zeros at the end of the buffer, which are cut off. In a full window the
    // five-byte mark is found at offset 1019 at the latest.
    head.resize(read);
    return head.find("%PDF-") != std::string::npos;
}

fz_context* ContextOrRaise(MuPdfContext& mupdf)
{
    fz_context* ctx = mupdf.ForThisThread();
    if (!ctx) CoreErrors::Raise(kVxErrNoMemory);
    return ctx;
}
}  // namespace

PdDocument* PdDocument::Open(MuPdfContext& mupdf, CoreFile& file, PDAuthProc authProc, bool repair)
{
    fz_context* ctx = mupdf.ForThisThread();
    pdf_document* pdf = nullptr;
    // A missing context becomes a code here instead of being raised at once, so the file is closed
    // on this path too.
    ASErrorCode code = ctx ? Read(ctx, file, pdf) : kVxErrNoMemory;
    if (code) {
        file.Close();
        CoreErrors::Raise(code);
    }
    // From here a raise releases the only reference, which deletes the document and closes its
    // file. The deleter is needed because the destructor is private.
    std::unique_ptr<PdDocument, void (*)(PdDocument*)> doc(new PdDocument(mupdf, &file, pdf),
                                                           [](PdDocument* d) { d->Release(); });
    doc->Restamp();
    doc->CheckOpenable(authProc, repair);
    return doc.release();
}

// Reading (and repairing) a file needs memory in proportion to the file, whatever object numbers
// or sizes it claims: a file that needs more is damaged beyond repair.
ASErrorCode PdDocument::Read(fz_context* ctx, CoreFile& file, pdf_document*& pdf)
{
    int64_t size = 0;
    if (ASErrorCode code = ForeignCall::Run([&] { size = file.GetEof(); })) return code;
    AllocationBudget budget(AllocationBudget::ForFile(size));
    fz_stream* stream = nullptr;
    ASErrorCode code = MuPdfCall::Run(ctx, [&] {
        stream = FileStream::Open(ctx, file);
        pdf = pdf_open_document_with_stream(ctx, stream);
    });
    // An opened document keeps its own reference to the stream, so this one goes whether the open
    // worked or not.
    fz_drop_stream(ctx, stream);
    // Tested before the code itself is looked at, since running over the budget means damage
    // whatever MuPDF called the failure.
    if (code && budget.Exceeded()) return kVxErrDamagedFile;
    if (code == kVxErrDamagedFile && !HasPdfHeader(file)) return kVxErrUnsupportedType;
    return code;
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
    // The password comes before the page count, because an encrypted document cannot be read
    // properly until it is unlocked.
    if (pdf_needs_password(ctx, m_pdf) && !Authorized(authProc)) CoreErrors::Raise(kVxErrWrongPassword);
    // Counting reads objects and may itself set off a repair, so WasRepaired is asked only
    // afterwards.
    int pages = PageCount();
    if (WasRepaired()) {
        // A repair that found no page read a file cut short or damaged, not an empty document.
        if (!repair || pages == 0) CoreErrors::Raise(kVxErrDamagedFile);
        // MuPDF adds no section to bytes it had to repair.
        m_flags.Set(kPDDocRequiresFullSave);
        CoreRuntime::Get().Notifications().Broadcast<CosDocDidRepairProc>(kCosDocDidRepair, CosHandle(),
                                                                          kCosDocRepaired, ASBool{0});
    }
    if (pages == 0) CoreErrors::Raise(kVxErrNoPages);
}

bool PdDocument::WasRepaired() { return pdf_was_repaired(Context(), m_pdf) != 0; }

// The caller's procedure may prompt and fail; what it raises ends the open with its code.
bool PdDocument::Authorized(PDAuthProc authProc)
{
    ASBool granted = 0;
    if (ASErrorCode code = ForeignCall::Run([&] { granted = authProc ? authProc(Handle()) : 0; }))
        CoreErrors::Raise(code);
    // The procedure's consent is not enough: the security object must also have been authorised.
    // Without a procedure the answer is no.
    return granted && m_security.Authorized();
}

PdDocument& PdDocument::FromHandle(PDDoc doc)
{
    PdDocument& document = LiveDocuments().Check(doc);
    // A closed document can still be live while acquired pages hold it, so being registered does
    // not make its handle usable.
    if (document.m_closed) CoreErrors::Raise(kVxErrBadParameter);
    document.m_busy.Refuse();
    return document;
}

PdDocument::PdDocument(MuPdfContext& mupdf, CoreFile* file, pdf_document* pdf) : m_mupdf(mupdf), m_file(file), m_pdf(pdf)
{
    if (m_file) m_file->Hold();
    LiveDocuments().Add(this);
}

void PdDocument::FreeAll()
{
    // Deletes whatever references are still held, so no handle or page may be used afterwards.
    for (PdDocument* document : LiveDocuments().TakeAll()) delete document;
}

PdDocument::~PdDocument()
{
    // The order matters: the document leaves the register first, then pages, handles and lists go
    // before the MuPDF documents they point into, and the file goes last because those documents
    // read from it.
    LiveDocuments().Remove(this);
    while (!m_pages.empty()) delete m_pages.begin()->second;
    while (!m_detached.empty()) delete *m_detached.begin();
    m_handles.DropAll(m_mupdf.ForThisThread());
    m_lists.Clear(m_mupdf.ForThisThread());
    pdf_drop_document(m_mupdf.ForThisThread(), m_pdf);
    for (pdf_document* retired : m_retired) pdf_drop_document(m_mupdf.ForThisThread(), retired);
    if (m_file) m_file->CloseHeld();
}

fz_context* PdDocument::Context() { return ContextOrRaise(m_mupdf); }

int PdDocument::PageCount()
{
    // The lock is recursive because AcquirePage calls this while already holding it.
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
    if (index < 0 || index >= PageCount()) CoreErrors::Raise(kVxErrBadParameter);
    // One PdPage serves all holders of an index; a further acquisition only adds to that page's
    // own count.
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
    // Taken once for each new PdPage, not for each acquisition of it.
    Retain();
    return *page;
}

void PdDocument::ForgetPage(PdPage* page)
{
    auto found = m_pages.find(page->Index());
    // The page is compared as well as the index, so a different page registered under that number
    // is not removed.
    if (found != m_pages.end() && found->second == page) m_pages.erase(found);
    m_detached.erase(page);
}

void PdDocument::RenumberPages()
{
    std::lock_guard lock(m_mutex);
    // Both groups are gathered before the containers are emptied, since a page may move either
    // way. With pages 0, 1 and 2 acquired and page 1 deleted, page 2 becomes 1 and the deleted one
    // is set aside with -1.
    std::vector<PdPage*> pages(m_detached.begin(), m_detached.end());
    for (auto& [index, page] : m_pages) pages.push_back(page);
    m_pages.clear();
    m_detached.clear();
    fz_context* ctx = Context();
    for (PdPage* page : pages) {
        int index = -1;
        // A failed lookup leaves index at -1, the same as for a page out of the tree, so the code
        // is not needed.
        MuPdfCall::Run(ctx, [&] { index = pdf_lookup_page_number(ctx, m_pdf, page->Object()); });
        page->SetIndex(index);
        if (index >= 0)
            m_pages[index] = page;
        else
            m_detached.insert(page);
    }
}

void PdDocument::Reopen(CoreFile& file)
{
    std::lock_guard lock(m_mutex);
    fz_context* ctx = Context();
    FileStamp stamp;
    pdf_document* fresh = nullptr;
    std::map<int, pdf_page*> loaded;
    ASErrorCode code = ForeignCall::Run([&] { stamp = FileStamp::Of(file); });
    if (!code) code = Read(ctx, file, fresh);
    if (!code && !m_security.Unlock(ctx, fresh)) code = kVxErrWrongPassword;
    if (!code) code = LoadPages(ctx, fresh, loaded);
    // Nothing in the document has changed up to here, so a failure only discards the new parts.
    // The file passed in is closed unless it is the one the document already uses.
    if (code) {
        for (auto& [index, page] : loaded) fz_drop_page(ctx, &page->super);
        pdf_drop_document(ctx, fresh);
        if (&file != m_file) file.Close();
        CoreErrors::Raise(code);
    }
    pdf_document* old = m_pdf;
    m_retired.push_back(old);
    m_pdf = fresh;
    // Matching handles by their place reads objects of the old document, so this must come before
    // its stream is detached below.
    m_handles.Rebind(ctx, old, fresh);
    m_lists.Clear(ctx);
    for (auto& [index, page] : m_pages) page->Rebind(loaded[index]);
    // The retired document stays in memory but is cut off from its file before that file may be
    // closed.
    FileStream::Detach(old->file);
    if (m_file != &file) {
        if (m_file) m_file->CloseHeld();
        m_file = &file;
        m_file->Hold();
    }
    m_stamp = stamp;
    m_flags.SectionsAllowed();
}

// Every acquired page again, before anything changes; pages out of the page tree keep their old
// MuPDF page until they are put back.
ASErrorCode PdDocument::LoadPages(fz_context* ctx, pdf_document* fresh, std::map<int, pdf_page*>& loaded)
{
    for (const auto& entry : m_pages) {
        const int index = entry.first;
        pdf_page* again = nullptr;
        if (ASErrorCode code = MuPdfCall::Run(ctx, [&] { again = pdf_load_page(ctx, fresh, index); })) return code;
        // Stored at once, so that if a later page fails the caller can drop those already loaded.
        loaded[index] = again;
    }
    return 0;
}

void PdDocument::Close()
{
    // The exchange lets exactly one caller close; a second one raises instead of giving up a
    // reference it does not have.
    if (m_closed.exchange(true)) CoreErrors::Raise(kVxErrBadParameter);
    Release();
}

void PdDocument::Release()
{
    // With two different pages acquired the count is 3; closing leaves 2, and the release of the
    // last page deletes the document.
    if (--m_refs == 0) delete this;
}

}  // namespace vx::core
