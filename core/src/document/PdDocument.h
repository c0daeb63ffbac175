#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

#include <mupdf/pdf.h>

#include "document/CosHandleTable.h"
#include "document/DisplayListCache.h"
#include "document/DocBusy.h"
#include "document/DocFlags.h"
#include "document/DocSecurity.h"
#include "files/FileStamp.h"
#include "document/OutlineLinks.h"
#include "document/PageContentsCache.h"
#include "tables/PDModelTable.h"

namespace vx::core {

class CoreFile;
class MuPdfContext;
class PdPage;

// An open PDF. The handle given out by DocOpen holds one reference and every acquired page one
// more, so a page released after DocClose still finds its document. Every MuPDF call on the
// document runs under its lock (see MuPdfContext for the threading rule).
class PdDocument {
public:
    // Reads the document from the file, which it keeps open and closes when it goes; raises the
    // core code of the failure (the file is closed then too). A document MuPDF had to repair is
    // refused unless repair is wanted, else announced and marked as needing a full save.
    static PdDocument* Open(MuPdfContext& mupdf, CoreFile& file, PDAuthProc authProc, bool repair);
    // A new document with no pages and no file.
    static PdDocument* Create(MuPdfContext& mupdf);
    // The open document of a handle; a closed one raises like any stale handle, one busy on this
    // thread raises the busy code.
    static PdDocument& FromHandle(PDDoc doc);
    // Frees every document and page still open, for the end of the core.
    static void FreeAll();

    PDDoc Handle() { return reinterpret_cast<PDDoc>(this); }
    CosDoc CosHandle() { return reinterpret_cast<CosDoc>(this); }
    // The file the document was read from; null for a new document.
    CoreFile* File() { return m_file; }
    // The file's state when the document read it.
    const FileStamp& Stamp() const { return m_stamp; }
    // The document's own writes (a section added to its file) are its file's new state.
    void Restamp() { m_stamp = FileStamp::Of(*m_file); }
    // The file no longer holds what the document read, and no save may read from it again.
    void ForgetStamp() { m_stamp = FileStamp{}; }
    // MuPDF repairs when it opens the file, or later when an object first fails to read.
    bool WasRepaired();
    // Moves on whenever what the document's objects say may have changed: an edit, or MuPDF
    // repairing the file as it read on. What is worked out from the objects is kept for an edition.
    unsigned long Edition() { return m_flags.Changes() << 1 | (WasRepaired() ? 1 : 0); }
    std::recursive_mutex& Mutex() { return m_mutex; }
    pdf_document* Pdf() { return m_pdf; }
    CosHandleTable& Handles() { return m_handles; }
    DocFlags& Flags() { return m_flags; }
    DocSecurity& Security() { return m_security; }
    // The page texts' cache, which the text code makes on first use.
    std::unique_ptr<PageContentsCache>& TextCache() { return m_texts; }
    DisplayListCache& Lists() { return m_lists; }
    OutlineLinks& Outline() { return m_outline; }
    DocBusy& Busy() { return m_busy; }
    // This thread's MuPDF context.
    fz_context* Context();

    int PageCount();
    PdPage& AcquirePage(int index);
    // Called by a page at its last release, under the document's lock.
    void ForgetPage(PdPage* page);
    // Gives acquired pages their new numbers after pages were inserted or deleted; a page taken
    // out of the page tree keeps its handle, with number -1, until it is put back or released.
    void RenumberPages();

    // Reads the document again from the file it was saved to and keeps that file (another one it
    // had is closed): MuPDF's state refers to the bytes it read. Acquired pages and CosObj handles
    // stay, bound to the same objects by number; the old MuPDF document lives on unread until the
    // end, for what still points into it. A failure leaves the document as it was.
    void Reopen(CoreFile& file);

    void Retain() { ++m_refs; }
    void Release();
    // Gives up the handle's reference; pages still acquired keep the document until released.
    void Close();

private:
    PdDocument(MuPdfContext& mupdf, CoreFile* file, pdf_document* pdf);
    ~PdDocument();
    void CheckOpenable(PDAuthProc authProc, bool repair);
    bool Authorized(PDAuthProc authProc);
    static ASErrorCode Read(fz_context* ctx, CoreFile& file, pdf_document*& pdf);
    ASErrorCode LoadPages(fz_context* ctx, pdf_document* fresh, std::map<int, pdf_page*>& loaded);

    MuPdfContext& m_mupdf;
    CoreFile* m_file;
    pdf_document* m_pdf;
    FileStamp m_stamp;
    std::atomic<int> m_refs{1};
    std::atomic<bool> m_closed{false};
    std::recursive_mutex m_mutex;
    std::map<int, PdPage*> m_pages;
    std::set<PdPage*> m_detached;
    CosHandleTable m_handles{*this};
    DocFlags m_flags;
    DocSecurity m_security;
    std::unique_ptr<PageContentsCache> m_texts;
    DisplayListCache m_lists;
    OutlineLinks m_outline;
    DocBusy m_busy;
    std::vector<pdf_document*> m_retired;
};

}  // namespace vx::core
