#pragma once

#include <atomic>
#include <cstdio>
#include <map>
#include <mutex>
#include <string>

#include <mupdf/pdf.h>

#include "CosHandleTable.h"
#include "DocFlags.h"
#include "DocSecurity.h"
#include "tables/PDModelTable.h"

class MuPdfContext;
class PdPage;

// An open PDF. The handle given out by DocOpen holds one reference and every acquired page one
// more, so a page released after DocClose still finds its document. Every MuPDF call on the
// document runs under its lock (see MuPdfContext for the threading rule).
class PdDocument {
public:
    // Opens a local file; raises the core code of the failure.
    static PdDocument* Open(MuPdfContext& mupdf, const std::string& path, PDAuthProc authProc, bool repair);
    // A new document with no pages and no file.
    static PdDocument* Create(MuPdfContext& mupdf);
    // The open document of a handle; a closed one raises like any stale handle.
    static PdDocument& FromHandle(PDDoc doc);
    // Frees every document and page still open, for the end of the core.
    static void FreeAll();

    PDDoc Handle() { return reinterpret_cast<PDDoc>(this); }
    std::recursive_mutex& Mutex() { return m_mutex; }
    pdf_document* Pdf() { return m_pdf; }
    CosHandleTable& Handles() { return m_handles; }
    DocFlags& Flags() { return m_flags; }
    DocSecurity& Security() { return m_security; }
    // This thread's MuPDF context.
    fz_context* Context();

    int PageCount();
    PdPage& AcquirePage(int index);
    // Called by a page at its last release, under the document's lock.
    void ForgetPage(int index);

    void Retain() { ++m_refs; }
    void Release();
    // Gives up the handle's reference; pages still acquired keep the document until released.
    void Close();

private:
    PdDocument(MuPdfContext& mupdf, FILE* file, pdf_document* pdf);
    ~PdDocument();
    void CheckOpenable(PDAuthProc authProc, bool repair);

    MuPdfContext& m_mupdf;
    FILE* m_file;
    pdf_document* m_pdf;
    std::atomic<int> m_refs{1};
    std::atomic<bool> m_closed{false};
    std::recursive_mutex m_mutex;
    std::map<int, PdPage*> m_pages;
    CosHandleTable m_handles{*this};
    DocFlags m_flags;
    DocSecurity m_security;
};
