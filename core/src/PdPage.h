#pragma once

#include <mupdf/pdf.h>

#include "tables/PDModelTable.h"

class PdDocument;

// One acquired page: counted acquisitions, the page's boxes in PDF user space (y up) and the
// display list of its contents, made on the first drawing and kept with the page.
class PdPage {
public:
    PdPage(PdDocument& doc, int index, pdf_page* page);
    static PdPage& FromHandle(PDPage page);

    PDPage Handle() { return reinterpret_cast<PDPage>(this); }
    PdDocument& Document() { return m_doc; }

    // Both under the document's lock.
    void Retain() { ++m_refs; }
    void Release();

    ASDoubleRect CropBox();
    ASInt32 Rotate();

    // Call under the document's lock. The list holds the contents only, in MuPDF's page space;
    // `userToList` maps PDF user space into that space.
    fz_display_list* DisplayList(fz_context* ctx, fz_matrix& userToList);

private:
    friend class PdDocument;  // frees the pages left acquired when the core ends
    ~PdPage();

    PdDocument& m_doc;
    int m_index;
    pdf_page* m_page;
    fz_display_list* m_list = nullptr;
    int m_refs = 1;
};
