#pragma once

#include <mupdf/pdf.h>

#include "tables/PDModelTable.h"

namespace vx::core {

class CancelPoll;
class PdDocument;

// One acquired page: counted acquisitions, the page's boxes in PDF user space (y up) and the
// display list of its contents (kept by the document, see DisplayListCache).
class PdPage {
public:
    PdPage(PdDocument& doc, int index, pdf_page* page);
    // A page whose document is busy on this thread raises the busy code.
    static PdPage& FromHandle(PDPage page);
    // Whether the page's document is busy on this thread: drawing then draws nothing.
    static bool IsBusy(PDPage page);

    PDPage Handle() { return reinterpret_cast<PDPage>(this); }
    PdDocument& Document() { return m_doc; }
    // The page's number, -1 while it is out of the page tree.
    int Index() const { return m_index; }
    void SetIndex(int index) { m_index = index; }
    pdf_obj* Object() { return m_page->obj; }
    pdf_page* Pdf() { return m_page; }

    // The page as loaded from the document read again from its saved file; under the lock.
    void Rebind(pdf_page* page);

    // Both under the document's lock.
    void Retain() { ++m_refs; }
    void Release();

    ASDoubleRect CropBox();
    ASInt32 Rotate();
    // key: MediaBox or CropBox.
    void SetBox(pdf_obj* key, const ASDoubleRect& box);
    // From user space to the page as shown: crop box origin at 0, rotation applied, y up.
    ASDoubleMatrix DefaultMatrix();
    // Puts resource under category/name of the page's own resources; null removes the entry.
    void SetResource(const char* category, const char* name, pdf_obj* resource);
    // The contents changed: the next drawing reads them again.
    void ContentsChanged();

    // Call under the document's lock; the list is valid until the lock is left. It holds the
    // contents only, in MuPDF's page space; `userToList` maps PDF user space into that space.
    // With a poll, making the list stops when the poll says so, giving null.
    fz_display_list* DisplayList(fz_context* ctx, fz_matrix& userToList, CancelPoll* poll = nullptr);
    // The list when one is kept, else null; userToList is set either way.
    fz_display_list* KeptDisplayList(fz_context* ctx, fz_matrix& userToList);

private:
    friend class PdDocument;  // frees the pages left acquired when the core ends
    ~PdPage();

    PdDocument& m_doc;
    int m_index;
    pdf_page* m_page;
    int m_refs = 1;
};

}  // namespace vx::core
